#pragma once
// The shape of every structure step: look at the live structure first (a
// catalogue read, so an up-to-date file costs no table scan), and only when
// the change is missing take the write lock, look again (another workstation
// may have just made it) and change, all in one transaction, so that a step
// that fails leaves its tables as they were.

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace upgrade {

// Returns true when nothing was needed or the change committed; a db::Error
// from change() rolls the transaction back and propagates.
template <typename Needed, typename Change>
bool applyWhenNeeded(const db::Database& db, Needed needed, Change change)
{
    if (!needed())
        return true;
    db::Transaction transaction(db.connection());
    if (!needed())
        return true;
    change();
    transaction.commit();
    return true;
}

}  // namespace upgrade
