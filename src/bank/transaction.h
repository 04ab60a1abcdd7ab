#pragma once

#include <QSqlDatabase>

class Connection;

// Stores several changes as one: committed by commit(), rolled back when it goes out of scope
// without (an error on the way). A killed program leaves all of them or none.
class Transaction {
public:
    // Throws BankError when the transaction cannot begin.
    explicit Transaction(Connection& connection);
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws BankError when the file does not take the changes; they are then rolled back.
    void commit();

private:
    QSqlDatabase db_;
    bool open_ = false;
};
