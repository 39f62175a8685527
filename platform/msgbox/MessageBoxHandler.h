#pragma once
// The handler that shows messages as real message boxes, over the window
// in use; the program installs it at start.

#include "platform/msg/MsgBox.h"

namespace msgbox {

class MessageBoxHandler : public msg::Handler {
public:
    msg::Answer show(const msg::Message& message) override;
    void beep() override;
};

// Makes every message from now on a message box.
void installMessageBoxes();

}  // namespace msgbox
