#pragma once
// The documents tab of the animal card: every Mod.253 guide, Mod.255/255-B
// declaration and Mod.376-B record that names the ear tag, one row per
// document and direction, by date, number (as text) and model.

#include <QString>

class GrelhaFicha;

namespace db {
class Database;
}

namespace FichaAnimal {

void FormatarGrelhaGuias(GrelhaFicha& gGuias);
void CarregarGuias(GrelhaFicha& gGuias, const db::Database& DBase, const QString& sAuricular);

// What a double-click opens: the model (253, 255 or 376) and the number of
// the document on the current row; model 0 when the row is no data row.
struct GuiaSeleccionada {
    int Modelo = 0;
    QString Numero;
};
GuiaSeleccionada GuiaDaLinha(const GrelhaFicha& gGuias);

}  // namespace FichaAnimal
