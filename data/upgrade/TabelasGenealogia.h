#pragma once
// The genealogy tables: insemination bulls, embryo-donor cows and the
// ancestors, the last filled with the bulls when it is created.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Create their table without looking whether it exists (the sequence asks
// first); false after the "E R R O" message.
bool CriarTabelaTbTouros(const db::Database& db);
bool CriarTabelaTbDadorasEmbrioes(const db::Database& db);
// Creates `TbAscendentes` when missing, with one male row per bull of
// `TbTouros`, in one transaction; false after its own message.
bool AdicionarTabelaTbAscendentes(const db::Database& DBase);

}  // namespace mod_VerEstruturas
