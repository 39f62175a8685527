#pragma once
// The running totals per animal, filled from their detail rows when they are
// created, and the tables of the saved parametrised listings.

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Create the totals table when missing and fill it in the same transaction;
// catch nothing (a db::Error reaches the caller with no table left behind).
bool AdicionarTabelaAnimaisAcumAuto(const db::Database& DBase);
bool AdicionarTabelaAnimaisAcumLanc(const db::Database& DBase);

// Creates `Listagens` and `Listagens1`, each when missing; always true.
bool AdicionarTabelasListagens(const db::Database& DBase);
// Create their table without looking; false after the "E R R O" message.
bool CriarTabelaListagens(const db::Database& db);
bool CriarTabelaListagens1(const db::Database& db);

}  // namespace mod_VerEstruturas
