#pragma once
// The SQLite form of a table definition. Each field becomes a column of the
// affinity the architecture fixes, with CHECK constraints named
// kind_field so that a refusal names its field (len_: Text too long,
// range_: integer out of range or not an integer, azl_: "" where the field
// does not allow it, type_: a Single, Double or Currency that is no number,
// a Date that is no valid ISO date or date-time). Currency is REAL like Single and Double: the program
// binds amounts as doubles and rounds them itself. Indexes get
// table-qualified names, since SQLite's are per file and the program's per
// table.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QString>

namespace db {

QString indexSqlName(const QString& table, const QString& index);

// Whether the table's CREATE statement has the type checks of every field
// of def that has one; files made before those checks lack them.
bool hasTypeChecks(const QString& createSql, const TableDef& def);

// The column definition; notNull for a required or key field. Without
// typeChecks, as files made before those checks have it.
QString columnSql(const Field& field, bool notNull, bool typeChecks = true);

// CREATE TABLE for the fields of def under the given name (indexes apart).
QString createTableSql(const Database& db, const QString& name, const TableDef& def, bool typeChecks = true);
QString createIndexSql(const Database& db, const QString& table, const Index& index);
// Creates every index of def on its table.
void createIndexes(const Database& db, const TableDef& def);

// Runs an ALTER TABLE with SQLite's legacy flag on: saved queries that name
// the table or a dropped field do not block the change (they fail when run,
// as they did in the original engine), and a table renamed into the place of
// a dropped one keeps the views that name it.
void alterTable(const Database& db, const QString& sql);

}  // namespace db
