#pragma once
// A check asked before every message box: the test programs install one
// that refuses a message shown while the program holds a write lock.

#include "platform/msg/MsgBox.h"

#include <functional>

namespace msg {

// False refuses the message: it answers its default button unseen.
using Guard = std::function<bool(const Message& message)>;
// Installs the guard; returns the one it replaces.
Guard setGuard(Guard guard);

}  // namespace msg
