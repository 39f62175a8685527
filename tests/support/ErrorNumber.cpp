/*
 * Runs the action and returns the number of the db::Error it throws, or 0 if it returns normally;
 * other exceptions pass through.
 */
#include "tests/support/ErrorNumber.h"

#include "platform/db/Error.h"

int errorNumberOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const db::Error& e) {
        return e.number();
    }
    return 0;
}
