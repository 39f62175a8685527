#pragma once
// A call back every so many of the engine's steps while the connection
// works, so that a long statement (an index built over a big table) can tell
// how far it has gone and let the screen repaint. One per connection at a
// time; the call back must not use the connection, and an exception it
// throws interrupts the statement (which then fails as interrupted).

#include <functional>

namespace db {

class Connection;

class ProgressHandler {
public:
    ProgressHandler(Connection& connection, int steps, std::function<void()> tick);
    ~ProgressHandler();
    ProgressHandler(const ProgressHandler&) = delete;
    ProgressHandler& operator=(const ProgressHandler&) = delete;

private:
    static int call(void* self);

    Connection& connection_;
    std::function<void()> tick_;
};

}  // namespace db
