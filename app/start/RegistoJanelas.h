#pragma once
// The program's windows that lower windows open through the table of
// openers, registered at start for as long as the registration lives: the
// program keeps it for its whole run.

#include "ui/Abridores.h"

namespace RegistoJanelas {

[[nodiscard]] ui::RegistoAbridores Registar();

}  // namespace RegistoJanelas
