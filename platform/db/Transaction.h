#pragma once
// A transaction that rolls back unless committed: declare it, do the work,
// commit(). Nested ones become savepoints of the outer one.

#include "platform/db/Connection.h"

namespace db {

class Transaction {
public:
    explicit Transaction(Connection& connection) : connection_(connection)
    {
        connection_.begin();
    }
    ~Transaction()
    {
        if (open_) {
            try {
                connection_.rollback();
            } catch (...) {
                // Nothing sensible to do in a destructor; the engine has
                // already undone the work when it failed.
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        connection_.commit();
        open_ = false;
    }
    void rollback()
    {
        open_ = false;
        connection_.rollback();
    }

private:
    Connection& connection_;
    bool open_ = true;
};

}  // namespace db
