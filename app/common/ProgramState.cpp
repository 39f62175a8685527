/*
 * Defines the shared work-drive root that the start sets and other modules read.
 */
#include "app/common/ProgramState.h"

namespace Arranque {

QString DriveTrabalhoActual;

}  // namespace Arranque
