#pragma once
// Data files as older releases of the program left them, for the tests of
// the steps that bring them up to date.

#include <QString>

namespace db {
class Connection;
class Database;
}

namespace older {

// Gives every definition of the file (the catalogue's too) the engine's
// NOCASE in place of the program's collation, as files of the older form
// have it, through the engine alone; their indexes stay in the program's
// order. The file must be closed.
void makeEngineNocaseForm(const QString& path);

// A CREATE statement without its type checks, as files made before them
// have it.
QString withoutTypeChecks(QString sql);

// The table of the open file as a file made before the type checks has it;
// the connection is opened again.
void removeTypeChecks(db::Connection& c, const QString& table);

// The two daily tables (which must exist) with the totals index of the
// previous release, `iTotais` led by the animal and holding the costs, in
// place of the present pair.
void giveOlderTotalsIndex(const db::Database& DBase);
// The same, after giving each table `rows` rows (50 days of each animal).
void makeOlderTotalsForm(const db::Database& DBase, int rows);

}  // namespace older
