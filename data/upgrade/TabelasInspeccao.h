#pragma once
// The book inspection tables and the holding change log, created when
// missing.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// True when the table was there or has been created; false after the
// "E R R O" message, nothing created.
bool AdicionarTabelaLivrosCont(const db::Database& DBase);
bool AdicionarTabelaLivrosCont1(const db::Database& DBase);
bool AdicionarTabelaExploracoesAlt(const db::Database& DBase);

}  // namespace mod_VerEstruturas
