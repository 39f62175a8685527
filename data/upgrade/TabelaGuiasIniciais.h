#pragma once
// `GuiasIniciais`, the animals that entered a holding's book without a
// document, and the parent fields added to it later.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Creates the table (twenty fields) in the given file without looking
// whether it exists; false after the "E R R O" message.
bool CriarTabelaGuiasIniciais(const db::Database& db);
// Creates the table when missing; the creator's answer, true when present.
bool AdicionarTabelaGuiasIniciais(const db::Database& DBase);
// Adds `NomePai` ("" in existing rows), then `Inseminacao` (0), each in a
// transaction of its own. False after its own message, or silently when the
// table is missing (its creation failure was reported already).
bool AdicionarCamposGuiasIniciaisNomePaiInseminacao(const db::Database& DBase);
// Adds `NomeMae` ("" in existing rows); false as above.
bool AdicionarCampoGuiasIniciaisNomeMae(const db::Database& DBase);

}  // namespace mod_VerEstruturas
