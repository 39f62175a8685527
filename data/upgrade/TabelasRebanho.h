#pragma once
// The herd tables of the work file that older files lack: ear-tag
// replacements, premium retention periods (with their start) and weighings.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Creates `Reidentificacoes` when missing. Catches nothing: a db::Error
// reaches the caller with the file unchanged.
bool AdicionarTabelaReidentificacoes(const db::Database& DBase);
// Creates `AnimaisRetencoes` (without `Inicio`) when missing; catches nothing.
bool AdicionarTabelaAnimaisRetencoes(const db::Database& DBase);
// Adds `AnimaisRetencoes.Inicio`, 1 January of each period's end year.
// False after its own message ("Tb Retenções"), the table unchanged.
bool AdicionarCampoAnimaisRetencoesInicio(const db::Database& DBase);
// Creates `AnimaisPesagens` when missing; false after its own message.
bool AdicionarTabelaAnimaisPesagens(const db::Database& DBase);

}  // namespace mod_VerEstruturas
