/*
 * Hands the message layer a guard that lets each message through when no write transaction is
 * open; otherwise it records a test failure naming the message's text and title.
 */
#include "tests/support/WriteLockGuard.h"

#include "platform/db/WriteTransactions.h"
#include "platform/msg/MsgBox.h"
#include "platform/msg/MsgGuard.h"

#include <gtest/gtest.h>

namespace WriteLockGuard {

void install()
{
    msg::setGuard([](const msg::Message& message) {
        if (!db::anyWriteTransaction())
            return true;
        ADD_FAILURE() << "Message shown while a write transaction is open: \"" << message.text.toStdString()
                      << "\" (title \"" << message.title.toStdString() << "\")";
        return false;
    });
}

}  // namespace WriteLockGuard
