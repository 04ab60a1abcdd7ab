#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <functional>

// What a run of a command-line program gave: its exit code (-1 when it did not end normally
// within two minutes), standard output and standard error.
struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

struct ToolOptions {
    QByteArray input;                     // written to its standard input, then closed
    QProcessEnvironment environment;      // empty: the tests' own
    std::function<void()> inChild;        // runs in the child before the program
    QString folder;                       // working folder; empty: the tests' own
};

ToolRun runTool(const QString& program, const QStringList& args, const ToolOptions& options = {});
