#pragma once
// The reference tables shipped with every new work file: Portugal's
// territorial division (one row per parish) and the native cattle breeds,
// read from the CSV files built into the program (see SOURCES.md beside
// them).

#include "platform/db/Database.h"

namespace reference {

// Fills `TbTerritorio` (its sixteen fields) and `TbRacas` (code, name,
// notes; aptitude and growth stay Null). Throws csv::FormatError or
// db::Error when a file cannot be read whole; the caller's transaction then
// leaves nothing behind.
void loadTerritory(const db::Database& db);
void loadBreeds(const db::Database& db);

}  // namespace reference
