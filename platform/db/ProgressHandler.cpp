/*
 * Installs the connection's progress callback for the object's lifetime and removes it on
 * destruction; call() runs the stored tick.
 */
#include "platform/db/ProgressHandler.h"

#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <utility>

namespace db {

ProgressHandler::ProgressHandler(Connection& connection, int steps, std::function<void()> tick)
    : connection_(connection), tick_(std::move(tick))
{
    sqlite3_progress_handler(connection_.handle(), steps, &ProgressHandler::call, this);
}

ProgressHandler::~ProgressHandler()
{
    // Zero steps and a null callback take the handler off the connection.
    sqlite3_progress_handler(connection_.handle(), 0, nullptr, nullptr);
}

// Nothing may unwind through the engine's frames.
int ProgressHandler::call(void* self)
{
    try {
        static_cast<ProgressHandler*>(self)->tick_();
        return 0;
    } catch (...) {
        // A nonzero return makes SQLite interrupt the running statement.
        return 1;
    }
}

}  // namespace db
