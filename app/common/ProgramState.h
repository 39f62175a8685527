#pragma once
// The program-wide state that the start sets and every other module reads.

#include <QString>

namespace Arranque {

// The root of the data folder's drive or share (see the start for its form).
extern QString DriveTrabalhoActual;

}  // namespace Arranque
