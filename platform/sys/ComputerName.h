#pragma once
// The workstation's network name, as the system reports it.

#include <QString>

namespace sys {

// The host name, or the HOSTNAME variable when the system gives none.
QString computerName();

}  // namespace sys
