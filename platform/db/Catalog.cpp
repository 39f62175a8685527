/*
 * Keeps a per-database catalogue of table definitions in four SQLite tables: one row for each
 * known table, plus rows per table for fields, indexes and named properties. Writers create the
 * catalogue on demand through ensure. Readers and removers return empty or do nothing when the
 * catalogue is absent, so such a database reads as knowing no tables. read gathers a table's
 * entries into a StoredTable in the order they were written. write replaces a table's fields and
 * indexes but only adds or updates its properties.
 */
#include "platform/db/Catalog.h"

#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/TableSql.h"

#include <algorithm>
#include <functional>

namespace db::catalog {

namespace {

// isCatalogTable and excludeInternal recognise catalogue tables by the shared hxr_catalog_ prefix,
// so any new catalogue table needs it too.
const QString tablesTable = "hxr_catalog_tables";
const QString fieldsTable = "hxr_catalog_fields";
const QString indexesTable = "hxr_catalog_indexes";
const QString propertiesTable = "hxr_catalog_properties";

// A catalogue table's name together with the column list used both to create it and to rebuild it.
struct CatalogTable {
    QString name;
    QString columns;
};

// Names compare without regard to case, as the program's do.
QList<CatalogTable> catalogTables()
{
    // The collation belongs to each name column, so the UNIQUE constraints and the tbl = ? and
    // name = ? lookups all compare with it.
    const QString name = QString("TEXT NOT NULL COLLATE ") + foldingCollation;
    return {
        {tablesTable, QString("name %1 UNIQUE").arg(name)},
        {fieldsTable, QString("tbl %1, name %1, type INTEGER NOT NULL, size INTEGER NOT NULL,"
                              " allow_zero_length INTEGER NOT NULL, required INTEGER NOT NULL, UNIQUE (tbl, name)")
                          .arg(name)},
        {indexesTable, QString("tbl %1, name %1, sql_name %1, primary_key INTEGER NOT NULL,"
                               " required INTEGER NOT NULL, UNIQUE (tbl, name)")
                           .arg(name)},
        {propertiesTable, QString("tbl %1, name %1, value TEXT, UNIQUE (tbl, name)").arg(name)},
    };
}

QString schemaSql(const Database& db)
{
    QString sql;
    for (const CatalogTable& table : catalogTables())
        sql += QString("CREATE TABLE IF NOT EXISTS %1 (%2);").arg(db.qualify(table.name), table.columns);
    return sql;
}

int run(const Database& db, const QString& sql, const QVariantList& params)
{
    return db.connection().execute(sql, params);
}

// Hands each of the table's rows in one catalogue table to read, in the
// order they were written.
void forEachEntry(const Database& db, const QString& catalogTable, const QString& columns, const QString& table,
                  const std::function<void(const Statement&)>& read)
{
    // ORDER BY rowid returns rows in insertion order; since write deletes and re-adds every field
    // and index, that is the order of the definition.
    Statement s(db.connection(), QString("SELECT %1 FROM %2 WHERE tbl = ? ORDER BY rowid")
                                     .arg(columns, db.qualify(catalogTable)));
    s.bind(1, table);
    while (s.step())
        read(s);
}

void readFields(const Database& db, const QString& table, StoredTable& stored)
{
    forEachEntry(db, fieldsTable, "name, type, size, allow_zero_length, required", table, [&](const Statement& s) {
        Field field;
        field.name = s.value(0).toString();
        field.type = static_cast<FieldType>(s.value(1).toInt());
        field.size = s.value(2).toInt();
        field.allowZeroLength = s.value(3).toBool();
        field.required = s.value(4).toBool();
        // Fields are keyed by the upper-cased name, so a lookup must upper-case its key too; the
        // stored Field keeps the original case.
        stored.fields.insert(field.name.toUpper(), field);
    });
}

void readIndexes(const Database& db, const QString& table, StoredTable& stored)
{
    forEachEntry(db, indexesTable, "name, sql_name, primary_key, required", table, [&](const Statement& s) {
        stored.indexes.append(
            {s.value(0).toString(), s.value(1).toString(), s.value(2).toBool(), s.value(3).toBool()});
    });
}

void readProperties(const Database& db, const QString& table, StoredTable& stored)
{
    forEachEntry(db, propertiesTable, "name, value", table,
                 [&](const Statement& s) { stored.properties.insert(s.value(0).toString(), s.value(1).toString()); });
}

}  // namespace

bool isCatalogTable(const QString& name)
{
    // The test ignores case, like the catalogue's own name comparisons.
    return name.startsWith("hxr_catalog_", Qt::CaseInsensitive);
}

QString excludeInternal(const QString& nameColumn)
{
    // Gives a WHERE fragment that leaves out SQLite's sqlite_ tables and the catalogue tables. The
    // backslash escape makes each underscore literal, because an unescaped _ in LIKE matches any
    // single character.
    return QString(R"(%1 NOT LIKE 'sqlite\_%' ESCAPE '\' AND %1 NOT LIKE 'hxr\_catalog\_%' ESCAPE '\')")
        .arg(nameColumn);
}

bool exists(const Database& db)
{
    // Presence is judged by the properties table alone.
    return db.connection()
        .scalar(QString("SELECT count(*) FROM %1 WHERE type = 'table' AND name = ?")
                    .arg(db.qualify("sqlite_master")),
                {propertiesTable})
        .toInt()
           > 0;
}

void ensure(const Database& db)
{
    if (!exists(db))
        db.connection().executeScript(schemaSql(db));
}

void rebuild(const Database& db, const QString& name)
{
    // The name is matched to a catalogue table ignoring case; any other name throws
    // ErrTableNotFound.
    const QList<CatalogTable> tables = catalogTables();
    const auto table = std::find_if(tables.begin(), tables.end(), [&](const CatalogTable& t) {
        return t.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (table == tables.end())
        throw Error(ErrTableNotFound, describe(ErrTableNotFound, name), 0, QString(), "rebuild");
    const QString temporary = table->name + "_rebuilt";
    // The rows are copied in rowid order into a new table built from the current column list, and
    // then the old table is dropped. The copy is renamed to the old name, so the table takes the
    // current schema and keeps its read order.
    db.connection().executeScript(QString("CREATE TABLE %1 (%2);"
                                          "INSERT INTO %1 SELECT * FROM %3 ORDER BY rowid;"
                                          "DROP TABLE %3;")
                                      .arg(db.qualify(temporary), table->columns, db.qualify(table->name)));
    alterTable(db, QString("ALTER TABLE %1 RENAME TO %2").arg(db.qualify(temporary), Database::quote(table->name)));
}

StoredTable read(const Database& db, const QString& table)
{
    StoredTable stored;
    // Without a catalogue the result is a default-constructed StoredTable.
    if (!exists(db))
        return stored;
    // known depends only on the tables row; fields, indexes and properties are read even when it
    // is false.
    stored.known = db.connection()
                       .scalar(QString("SELECT count(*) FROM %1 WHERE name = ?")
                                   .arg(db.qualify(tablesTable)),
                               {table})
                       .toInt()
                   > 0;
    readFields(db, table, stored);
    readIndexes(db, table, stored);
    readProperties(db, table, stored);
    return stored;
}

void write(const Database& db, const TableDef& def)
{
    ensure(db);
    // ON CONFLICT DO NOTHING keeps an existing tables row, so rewriting a known table adds no
    // second row.
    run(db, QString("INSERT INTO %1 (name) VALUES (?) ON CONFLICT DO NOTHING").arg(db.qualify(tablesTable)),
        {def.name});
    // Fields and indexes missing from def are removed along with the rest. Properties are never
    // deleted here, so an old property that def lacks remains.
    run(db, QString("DELETE FROM %1 WHERE tbl = ?").arg(db.qualify(fieldsTable)), {def.name});
    run(db, QString("DELETE FROM %1 WHERE tbl = ?").arg(db.qualify(indexesTable)), {def.name});
    for (const Field& field : def.fields)
        catalog::addField(db, def.name, field);
    for (const Index& index : def.indexes)
        catalog::addIndex(db, def.name, index);
    for (auto it = def.properties.cbegin(); it != def.properties.cend(); ++it)
        catalog::setProperty(db, def.name, it.key(), it.value());
}

void remove(const Database& db, const QString& table)
{
    if (!exists(db))
        return;
    // Removes the table's row and every entry keyed to it in the other three tables; a name never
    // written deletes nothing.
    run(db, QString("DELETE FROM %1 WHERE name = ?").arg(db.qualify(tablesTable)), {table});
    for (const QString& catalogTable : {fieldsTable, indexesTable, propertiesTable})
        run(db, QString("DELETE FROM %1 WHERE tbl = ?").arg(db.qualify(catalogTable)), {table});
}

void addField(const Database& db, const QString& table, const Field& field)
{
    ensure(db);
    // A second field with the same name in the same table breaks UNIQUE (tbl, name), so that
    // insert fails instead of replacing the first.
    run(db,
        QString("INSERT INTO %1 (tbl, name, type, size, allow_zero_length, required)"
                " VALUES (?, ?, ?, ?, ?, ?)")
            .arg(db.qualify(fieldsTable)),
        {table, field.name, static_cast<int>(field.type), field.size, field.allowZeroLength,
         field.required});
}

void removeField(const Database& db, const QString& table, const QString& field)
{
    // Without a catalogue there is nothing to remove, so no catalogue is created here.
    if (exists(db))
        run(db, QString("DELETE FROM %1 WHERE tbl = ? AND name = ?").arg(db.qualify(fieldsTable)),
            {table, field});
}

void addIndex(const Database& db, const QString& table, const Index& index)
{
    ensure(db);
    // sql_name is worked out by indexSqlName from the table and index names when the index is
    // written.
    run(db,
        QString("INSERT INTO %1 (tbl, name, sql_name, primary_key, required)"
                " VALUES (?, ?, ?, ?, ?)")
            .arg(db.qualify(indexesTable)),
        {table, index.name, indexSqlName(table, index.name), index.primary, index.required});
}

void removeIndex(const Database& db, const QString& table, const QString& index)
{
    if (exists(db))
        run(db, QString("DELETE FROM %1 WHERE tbl = ? AND name = ?").arg(db.qualify(indexesTable)),
            {table, index});
}

std::optional<QString> property(const Database& db, const QString& table, const QString& name)
{
    if (!exists(db))
        return std::nullopt;
    Statement s(db.connection(), QString("SELECT value FROM %1 WHERE tbl = ? AND name = ?")
                                     .arg(db.qualify(propertiesTable)));
    s.bindAll({table, name});
    // No row means the property is absent; a stored null comes back as an empty string through
    // toString.
    if (!s.step())
        return std::nullopt;
    return s.value(0).toString();
}

void setProperty(const Database& db, const QString& table, const QString& name,
                 const QString& value)
{
    ensure(db);
    // The upsert on (tbl, name) overwrites an existing value, so setting a property twice leaves
    // one row holding the last value.
    run(db,
        QString("INSERT INTO %1 (tbl, name, value) VALUES (?, ?, ?)"
                " ON CONFLICT (tbl, name) DO UPDATE SET value = excluded.value")
            .arg(db.qualify(propertiesTable)),
        {table, name, value});
}

}  // namespace db::catalog
