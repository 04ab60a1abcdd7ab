#pragma once
// The commands of kvq-bank. Each returns the exit code; BankError is told by main().

#include <QCommandLineParser>
#include <QString>

// Prints each error on its own line to standard error; returns the failing exit code.
int fail(const QStringList& errors);

// The value of a numeric option: a whole number of at least `minimum`. Throws BankError naming
// the option and what was given.
int wholeNumber(const QCommandLineParser& parser, const QString& option, int minimum);

int validateOrBuild(const QCommandLineParser& parser, bool build);
int generate(const QCommandLineParser& parser);

int addAccount(const QCommandLineParser& parser);
int removeAccount(const QCommandLineParser& parser);
int listAccounts(const QCommandLineParser& parser);
