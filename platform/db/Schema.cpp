/*
 * Implements the Definitions helpers and the schema operations on tables, fields, indexes, views
 * and whole files. Each change runs in a Transaction that is committed only at its end, and it
 * finds names through storedName. Table, field and index changes run their DDL and then write the
 * same change to the layer's catalogue, so the stored schema and the catalogue change together.
 * Field and index changes first read the current TableDef and build the wanted one. When the
 * change cannot be made in place (a field not at the end, a required field, or a change in which
 * fields refuse Null), they pass the wanted definition to rebuildTable instead.
 */
#include "platform/db/Schema.h"

#include "platform/db/Catalog.h"
#include "platform/db/Definitions.h"
#include "platform/db/Statement.h"
#include "platform/db/TableReader.h"
#include "platform/db/TableSql.h"
#include "platform/db/Transaction.h"

#include <QFileInfo>

#include <algorithm>

namespace db {

// --- Definitions ---------------------------------------------------------------

int Field::standardSize(FieldType type, int textSize)
{
    // Numeric and date types have fixed byte sizes, Text takes the size it is given, and Memo has
    // 0. A value outside the switch also falls back to textSize.
    switch (type) {
    case FieldType::Boolean:
    case FieldType::Byte:
        return 1;
    case FieldType::Integer:
        return 2;
    case FieldType::Long:
    case FieldType::Single:
        return 4;
    case FieldType::Currency:
    case FieldType::Double:
    case FieldType::Date:
        return 8;
    case FieldType::Text:
        return textSize;
    case FieldType::Memo:
        return 0;
    }
    return textSize;
}

QStringList Index::fieldNames() const
{
    QStringList names;
    for (const IndexField& field : fields)
        names << field.name;
    return names;
}

const Field* TableDef::field(const QString& name) const
{
    const int position = fieldPosition(name);
    // The pointer points into fields and stays valid only while that list is unchanged.
    return position < 0 ? nullptr : &fields[position];
}

int TableDef::fieldPosition(const QString& name) const
{
    // Field names match without regard to case; the first match wins.
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const Index* TableDef::index(const QString& name) const
{
    // Index names match without regard to case, and a missing one gives null.
    const auto it = std::find_if(indexes.begin(), indexes.end(), [&](const Index& index) {
        return index.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == indexes.end() ? nullptr : &*it;
}

const Index* TableDef::primaryKey() const
{
    // The first index flagged primary, or null when none is.
    const auto it = std::find_if(indexes.begin(), indexes.end(),
                                 [](const Index& index) { return index.primary; });
    return it == indexes.end() ? nullptr : &*it;
}

// --- Reading the catalogue -------------------------------------------------------

QStringList tableNames(const Database& db)
{
    const QString master = db.qualify("sqlite_master");
    // Catalogued tables in the order they were created (a rebuild keeps the
    // place), then any made outside the layer.
    const QString sql =
        catalog::exists(db)
            ? QString("SELECT m.name FROM %1 AS m LEFT JOIN %2 AS c ON c.name = m.name"
                      " WHERE m.type = 'table' AND %3 ORDER BY c.rowid IS NULL, c.rowid, m.rowid")
                  .arg(master, db.qualify("hxr_catalog_tables"), catalog::excludeInternal("m.name"))
            : QString("SELECT name FROM %1 WHERE type = 'table' AND %2 ORDER BY rowid")
                  .arg(master, catalog::excludeInternal("name"));
    Statement s(db.connection(), sql);
    QStringList names;
    while (s.step())
        names << s.value(0).toString();
    return names;
}

bool tableExists(const Database& db, const QString& name)
{
    // storedName looks the name up in the stored schema by kind; only whether it found one matters
    // here.
    return storedName(db, "table", name).has_value();
}

TableDef tableDef(const Database& db, const QString& name)
{
    return readTable(db, name).def;
}

// --- Changing definitions ------------------------------------------------------

namespace {

void throwIfNameTaken(const Database& db, const QString& name, const char* function)
{
    // A name is taken whether it belongs to a table or a view, since SQLite keeps both in one
    // namespace.
    if (storedName(db, "table", name) || storedName(db, "view", name))
        throw schemaError(ErrTableExists, name, function);
}

// Adding or dropping an index that changes which fields refuse Null needs the
// table built again; any other index is created or dropped in place.
bool changesNotNull(const TableDef& before, const TableDef& after)
{
    // Compares the sets of fields that refuse Null before and after the change.
    return notNullFields(before) != notNullFields(after);
}

}  // namespace

void createTable(const Database& db, const TableDef& def)
{
    checkDefinition(def);
    const TableDef table = normalized(def);
    // The name check, the catalogue cleanup, CREATE TABLE, its indexes and the catalogue write all
    // share this transaction, and commit is reached only after every step succeeds.
    Transaction transaction(db.connection());
    throwIfNameTaken(db, table.name, "createTable");
    catalog::ensure(db);
    // Rows left by a table that plain SQL dropped must not describe this one.
    catalog::remove(db, table.name);
    db.connection().executeScript(createTableSql(db, table.name, table));
    createIndexes(db, table);
    catalog::write(db, table);
    transaction.commit();
}

void dropTable(const Database& db, const QString& name)
{
    Transaction transaction(db.connection());
    const auto actual = storedName(db, "table", name);
    if (!actual)
        throw schemaError(ErrTableNotFound, name, "dropTable");
    // actual is the name as stored, so both the DROP and the catalogue removal use its spelling,
    // not the caller's.
    db.connection().executeScript("DROP TABLE " + db.qualify(*actual));
    catalog::remove(db, *actual);
    transaction.commit();
}

void addField(const Database& db, const QString& table, const Field& field, int position)
{
    const TableDef current = tableDef(db, table);
    TableDef wanted = current;
    // A negative or too-large position means the end: position 5 on a table of 3 fields appends at
    // 3.
    const bool atEnd = position < 0 || position >= current.fields.size();
    wanted.fields.insert(atEnd ? current.fields.size() : position, field);
    checkDefinition(wanted);
    // A required field cannot be added in place (SQLite wants a default for
    // NOT NULL); the rebuild refuses it on a table with rows, as it should.
    if (!atEnd || field.required) {
        rebuildTable(db, wanted);
        return;
    }
    const Field added = normalized(field);
    Transaction transaction(db.connection());
    // A field that is not required and goes at the end is added with ALTER TABLE ADD COLUMN and
    // one catalogue change, with no rebuild.
    alterTable(db, QString("ALTER TABLE %1 ADD COLUMN %2")
                       .arg(db.qualify(current.name), columnSql(added, false)));
    catalog::addField(db, current.name, added);
    transaction.commit();
}

void dropField(const Database& db, const QString& table, const QString& field)
{
    const TableDef current = tableDef(db, table);
    const Field* dropped = current.field(field);
    if (!dropped)
        throw schemaError(ErrItemNotFound, field, "dropField");
    // A field that any index uses is refused; that index has to be dropped first.
    for (const Index& index : current.indexes) {
        if (index.fieldNames().contains(dropped->name, Qt::CaseInsensitive))
            throw Error(ErrInvalidArgument,
                        QString("Não é possível eliminar o campo '%1': faz parte do índice '%2'.")
                            .arg(dropped->name, index.name),
                        0, QString(), "dropField");
    }
    Transaction transaction(db.connection());
    alterTable(db, QString("ALTER TABLE %1 DROP COLUMN %2")
                       .arg(db.qualify(current.name), Database::quote(dropped->name)));
    catalog::removeField(db, current.name, dropped->name);
    transaction.commit();
}

void createIndex(const Database& db, const QString& table, const Index& index)
{
    const TableDef current = tableDef(db, table);
    TableDef wanted = current;
    wanted.indexes.append(index);
    // The new index is checked together with the whole table, then normalized, so the appended
    // index used below is the normalized one.
    checkDefinition(wanted);
    wanted = normalized(wanted);
    if (changesNotNull(current, wanted)) {
        rebuildTable(db, wanted);
        return;
    }
    Transaction transaction(db.connection());
    db.connection().executeScript(createIndexSql(db, current.name, wanted.indexes.last()));
    catalog::addIndex(db, current.name, wanted.indexes.last());
    transaction.commit();
}

void dropIndex(const Database& db, const QString& table, const QString& index)
{
    const TableLayout current = readTable(db, table);
    const Index* dropped = current.def.index(index);
    if (!dropped)
        throw schemaError(ErrItemNotFound, index, "dropIndex");
    // The pointer's offset into indexes gives the position, which is used both to remove the index
    // from wanted and to take its SQL name from indexSqlNames.
    const int position = static_cast<int>(dropped - current.def.indexes.data());
    TableDef wanted = current.def;
    wanted.indexes.removeAt(position);
    if (changesNotNull(current.def, wanted)) {
        rebuildTable(db, wanted);
        return;
    }
    Transaction transaction(db.connection());
    db.connection().executeScript("DROP INDEX " + db.qualify(current.indexSqlNames[position]));
    catalog::removeIndex(db, current.def.name, dropped->name);
    transaction.commit();
}

std::optional<QString> tableProperty(const Database& db, const QString& table,
                                     const QString& property)
{
    // Read straight from the catalogue.
    return catalog::property(db, table, property);
}

void setTableProperty(const Database& db, const QString& table, const QString& property,
                      const QString& value)
{
    Transaction transaction(db.connection());
    // Setting first resolves the stored name, so the property is written under the table's stored
    // spelling and a missing table throws.
    const auto actual = storedName(db, "table", table);
    if (!actual)
        throw schemaError(ErrTableNotFound, table, "setTableProperty");
    catalog::setProperty(db, *actual, property, value);
    transaction.commit();
}

void copyTableStructure(const Database& source, const QString& sourceTable,
                        const Database& target, const QString& newName, bool withIndexes)
{
    const TableDef original = tableDef(source, sourceTable);
    TableDef copy;
    copy.name = newName;
    // Only name, type and size are copied, with allowZeroLength kept for Text and Memo; every
    // other Field setting keeps its default.
    for (const Field& field : original.fields) {
        Field copied;
        copied.name = field.name;
        copied.type = field.type;
        copied.size = field.size;
        copied.allowZeroLength = (field.type == FieldType::Text || field.type == FieldType::Memo)
                                 && field.allowZeroLength;
        copy.fields.append(copied);
    }
    if (withIndexes) {
        for (const Index& index : original.indexes) {
            Index copied = index;
            // Each copied index has required cleared; everything else in it is kept.
            copied.required = false;
            copy.indexes.append(copied);
        }
    }
    // createTable on the target checks the definition and the name, so a name that is already
    // taken throws ErrTableExists there.
    createTable(target, copy);
}

// --- Saved queries as views -----------------------------------------------------

QStringList viewNames(const Database& db)
{
    // Views are listed in the rowid order of sqlite_master, with no catalogue involved.
    Statement s(db.connection(),
                QString("SELECT name FROM %1 WHERE type = 'view' ORDER BY rowid")
                    .arg(db.qualify("sqlite_master")));
    QStringList names;
    while (s.step())
        names << s.value(0).toString();
    return names;
}

bool viewExists(const Database& db, const QString& name)
{
    return storedName(db, "view", name).has_value();
}

void createView(const Database& db, const QString& name, const QString& selectSql)
{
    Transaction transaction(db.connection());
    throwIfNameTaken(db, name, "createView");
    // The SELECT goes in as given; only the view's name is qualified.
    db.connection().executeScript(QString("CREATE VIEW %1 AS %2").arg(db.qualify(name), selectSql));
    transaction.commit();
}

void dropView(const Database& db, const QString& name)
{
    Transaction transaction(db.connection());
    const auto actual = storedName(db, "view", name);
    if (!actual)
        throw schemaError(ErrTableNotFound, name, "dropView");
    db.connection().executeScript("DROP VIEW " + db.qualify(*actual));
    transaction.commit();
}

// --- Whole files ------------------------------------------------------------------

void createDatabaseFile(const QString& path)
{
    // An existing path is refused, so an existing file is never opened as a new one.
    if (QFileInfo::exists(path))
        throw Error(ErrInvalidArgument, QString("O ficheiro '%1' já existe.").arg(path), 0,
                    QString(), "createDatabaseFile");
    Connection connection;
    Connection::Options options;
    // create lets open make the file, and the catalogue is then set up in one transaction.
    options.create = true;
    connection.open(path, options);
    Transaction transaction(connection);
    catalog::ensure(Database(connection));
    transaction.commit();
}

}  // namespace db
