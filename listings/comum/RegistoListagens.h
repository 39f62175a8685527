#pragma once
// The listings' windows and the cards they open, put in the table of
// openers at start.

namespace ui {
class RegistoAbridores;
}

namespace RegistoListagens {

void Registar(ui::RegistoAbridores& registo);

}  // namespace RegistoListagens
