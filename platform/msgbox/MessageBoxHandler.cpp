/*
 * Shows each message as a modal box over the currently active window and beeps through the
 * application; installMessageBoxes registers one static handler.
 */
#include "platform/msgbox/MessageBoxHandler.h"

#include "platform/msgbox/MessageBoxDialog.h"

#include <QApplication>

namespace msgbox {

msg::Answer MessageBoxHandler::show(const msg::Message& message)
{
    MessageBoxDialog box(message, QApplication::activeWindow());
    return box.ask();
}

void MessageBoxHandler::beep()
{
    QApplication::beep();
}

void installMessageBoxes()
{
    static MessageBoxHandler handler;
    msg::setHandler(&handler);
}

}  // namespace msgbox
