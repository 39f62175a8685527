#pragma once
// The catalogue tables of a file: what SQLite cannot hold of a definition
// (the engine's type and size of each field, its zero-length and required
// flags, index names per table with their primary and required flags, table
// properties, the order in which tables were created). Created on the first
// definition; their names begin with "hxr_catalog_", which no table of the
// program does, and they never show among the file's tables.

#include "platform/db/Database.h"
#include "platform/db/Schema.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace db::catalog {

bool isCatalogTable(const QString& name);
// An SQL condition that leaves out the catalogue and SQLite's own tables.
QString excludeInternal(const QString& nameColumn);

bool exists(const Database& db);
void ensure(const Database& db);
// Builds one catalogue table again under its current definition (the
// folding collation's own name), rows kept in their order, inside the
// caller's transaction. Throws ErrTableNotFound for another name.
void rebuild(const Database& db, const QString& table);

struct StoredIndex {
    QString name;
    QString sqlName;
    bool primary = false;
    bool required = false;
};

struct StoredTable {
    bool known = false;                // created or rebuilt through the layer
    QHash<QString, Field> fields;      // by upper-case name
    QList<StoredIndex> indexes;        // in creation order
    QMap<QString, QString> properties;
};

StoredTable read(const Database& db, const QString& table);

// Records the whole definition: fields and indexes replace the stored ones,
// properties are set one by one (others stay).
void write(const Database& db, const TableDef& def);
// Forgets a table altogether.
void remove(const Database& db, const QString& table);

void addField(const Database& db, const QString& table, const Field& field);
void removeField(const Database& db, const QString& table, const QString& field);
void addIndex(const Database& db, const QString& table, const Index& index);
void removeIndex(const Database& db, const QString& table, const QString& index);

std::optional<QString> property(const Database& db, const QString& table, const QString& name);
void setProperty(const Database& db, const QString& table, const QString& name,
                 const QString& value);

}  // namespace db::catalog
