#pragma once
// The layouts of the 35 base tables of the three data files, as one
// declarative description that the table creators build from, and the two
// further tables that a new installation's files carry (the version table and
// the listing field catalogue of the globals file).

#include "platform/db/Schema.h"

#include <QList>
#include <QString>

namespace schema {

enum class DataFile { Work, Users, Globals };

struct BaseTable {
    DataFile file;
    db::TableDef definition;
};

// The 35 base tables in the order in which each file's table pass checks them:
// users file, globals file, then work file.
const QList<BaseTable>& baseTables();

// The base tables of one file, in that order.
QList<db::TableDef> baseTablesOf(DataFile file);

// The layout of one base table, by name without regard to case; throws
// std::out_of_range for a name that is not a base table.
const db::TableDef& baseTable(const QString& name);

// `xVersao`: the version of the program that last completed a file's table
// set, at most one row of three 16-bit integers.
db::TableDef versionTable();

// `CamposListas` of the globals file: the field catalogue of the
// parametrised animal listing. No creator makes it; it comes with the file.
db::TableDef fieldCatalogueTable();

}  // namespace schema
