#pragma once
// Reads a table's definition from the file itself: columns and indexes from
// SQLite's schema, completed by the catalogue. Only definitions are read,
// never rows, so it costs the same on a table of any size. A table made by
// plain SQL outside the layer reads too, its types guessed from the
// declarations.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace db {

struct TableLayout {
    TableDef def;
    QStringList indexSqlNames;  // SQLite's name of each index of def
    bool known = false;         // created or rebuilt through the layer
};

// The name as the file spells it, found without regard to case; type is
// "table" or "view".
std::optional<QString> storedName(const Database& db, const QString& type, const QString& name);

// Throws ErrTableNotFound.
TableLayout readTable(const Database& db, const QString& name);

}  // namespace db
