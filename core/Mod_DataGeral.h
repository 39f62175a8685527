#pragma once
// General procedures over the database layer that nearly every module uses:
// existence tests, structure copy, record counts, field lists.

#include <QString>

namespace db {
class Database;
class Recordset;
struct TableDef;
}  // namespace db

namespace Mod_DataGeral {

// A new, empty table in the target with the source table's fields (and,
// when asked, its indexes). False without a message when the target already
// has a table of that name; false after an "ERRO" message on any failure.
// novoNome loses everything up to its first "." (NomeSemPrefixo).
bool CopiarEstruturaTabela(const db::Database& origem, const db::Database& destino,
                           const QString& tabelaOrigem, QString& novoNome, bool comIndices);

// The name without everything up to and including its first "."; the
// argument receives the result too.
QString NomeSemPrefixo(QString& nome);

// Saved queries (views) and tables, names compared without regard to case.
// Errors are ignored: the answer is false unless a match was seen.
bool EliminarConsulta(const db::Database& db, const QString& nome);
bool ExisteConsulta(const db::Database& db, const QString& nome);
bool ExisteTabela(const db::Database& db, const QString& nome);

// The number of records, whatever the current position, without moving it.
int ContarRegistos(const db::Recordset& rs);
// A current record that may be read: records, at neither end, not adding.
bool TemRegistoActual(const db::Recordset& rs);

// Every read sees what was committed, by this or another workstation: SQLite
// keeps no cache across transactions, so there is nothing to refresh. Kept as
// the one place callers mark "read again after writing".
inline void RefrescarCache() {}

// The table's field names in order joined by ", ", optionally as
// Table.Field and optionally in brackets.
QString ListaCampos(const db::TableDef& tabela, bool comNomeTabela, bool comParentesis);

}  // namespace Mod_DataGeral
