#pragma once
// What the files of a new installation hold: every base table of the file,
// the rows that no window edits, and the program's version in `xVersao`, so
// that a copy of a template needs no table pass at its first start.

#include "platform/db/Database.h"

namespace schema {

// The work-file template `Bases/HXR.db`: all work tables; the situations,
// aptitudes and production types with their fixed codes; the territorial
// division and the native breeds from the shipped files (postal codes are
// kept by the users: `TbCPO` starts empty).
void buildWorkTemplate(const db::Database& db);

// The users-file template `Bases/Users.db`: all users tables; the profile
// "Administrador" granted every command at level 2, and the user
// "Administrador" of that profile with an empty password.
void buildUsersTemplate(const db::Database& db);

// The globals file `Globais.db`: `Manutencoes` with the commands that have
// access levels, and the empty field catalogue `CamposListas`.
void buildGlobalsFile(const db::Database& db);

}  // namespace schema
