// rebuildTable: what SQLite cannot alter in place (a field's size or
// position, a key, NOT NULL, the type checks a file made before them lacks)
// is done by building the table again under a
// temporary name, copying the rows in rowid order with their rowids, and
// putting the new table in the old one's place, all in one transaction.
// refoldTable does the same with the table's own definition, so that its
// indexes are built afresh under the collation its fields name now.

#include "platform/db/Schema.h"

#include "platform/db/Catalog.h"
#include "platform/db/Collation.h"
#include "platform/db/Definitions.h"
#include "platform/db/Refold.h"
#include "platform/db/Statement.h"
#include "platform/db/TableReader.h"
#include "platform/db/TableSql.h"
#include "platform/db/Transaction.h"

#include <QMap>
#include <QStringList>

#include <algorithm>

namespace db {

namespace {

QString unusedTableName(const Database& db, const QString& base)
{
    QString name = base;
    for (int n = 2; storedName(db, "table", name); ++n)
        name = base + '_' + QString::number(n);
    return name;
}

// Every field that both definitions have keeps its values; rowids (and so
// the order in which rows were written) stay as they were.
void copyRows(const Database& db, const TableDef& from, const TableDef& to, const QString& into)
{
    QStringList targets{"rowid"};
    QStringList sources{"rowid"};
    for (const Field& field : to.fields) {
        if (const Field* old = from.field(field.name)) {
            targets << Database::quote(field.name);
            sources << Database::quote(old->name);
        }
    }
    db.connection().execute(QString("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY rowid")
                                .arg(db.qualify(into), targets.join(", "), sources.join(", "),
                                     db.qualify(from.name)));
}

// The table keeps its properties; those of the new definition are set,
// under the spelling already stored when only the case differs.
QMap<QString, QString> mergedProperties(const TableDef& current, const TableDef& wanted)
{
    QMap<QString, QString> properties = current.properties;
    for (auto it = wanted.properties.cbegin(); it != wanted.properties.cend(); ++it) {
        const QStringList keys = properties.keys();
        const auto same = std::find_if(keys.begin(), keys.end(), [&](const QString& key) {
            return key.compare(it.key(), Qt::CaseInsensitive) == 0;
        });
        properties.insert(same == keys.end() ? it.key() : *same, it.value());
    }
    return properties;
}

QString createSqlOf(const Database& db, const QString& table)
{
    return db.connection()
        .scalar(QString("SELECT sql FROM %1 WHERE type = 'table' AND name = ? COLLATE NOCASE")
                    .arg(db.qualify("sqlite_master")),
                {table})
        .toString();
}

void replaceTable(const Database& db, const TableDef& current, const TableDef& wanted, bool typeChecks = true)
{
    Transaction transaction(db.connection());
    const QString temporary = unusedTableName(db, "hxr_rebuild_" + wanted.name);
    db.connection().executeScript(createTableSql(db, temporary, wanted, typeChecks));
    copyRows(db, current, wanted, temporary);
    db.connection().executeScript("DROP TABLE " + db.qualify(wanted.name));
    alterTable(db, QString("ALTER TABLE %1 RENAME TO %2")
                       .arg(db.qualify(temporary), Database::quote(wanted.name)));
    createIndexes(db, wanted);
    catalog::write(db, wanted);
    transaction.commit();
}

}  // namespace

bool lacksTypeChecks(const Database& db, const QString& table)
{
    const TableLayout layout = readTable(db, table);
    return layout.known && !hasTypeChecks(createSqlOf(db, layout.def.name), layout.def);
}

void rebuildTable(const Database& db, const TableDef& newDef)
{
    checkDefinition(newDef);
    const TableLayout current = readTable(db, newDef.name);
    TableDef wanted = normalized(newDef);
    wanted.name = current.def.name;
    wanted.properties = mergedProperties(current.def, newDef);
    if (current.known && sameStructure(current.def, wanted) && wanted.properties == current.def.properties
        && hasTypeChecks(createSqlOf(db, wanted.name), wanted))
        return;
    replaceTable(db, current.def, wanted);
}

QStringList tablesNamingEngineNocase(const Database& db)
{
    Statement definitions(db.connection(), QString("SELECT tbl_name, sql FROM %1 WHERE type IN ('table', 'index')"
                                                   " AND sql IS NOT NULL ORDER BY rowid")
                                               .arg(db.qualify("sqlite_master")));
    QStringList tables;
    while (definitions.step()) {
        const QString table = definitions.value(0).toString();
        if (!tables.contains(table, Qt::CaseInsensitive) && namesEngineNocase(definitions.value(1).toString()))
            tables << table;
    }
    return tables;
}

void refoldTable(const Database& db, const QString& table)
{
    if (catalog::isCatalogTable(table)) {
        Transaction transaction(db.connection());
        catalog::rebuild(db, table);
        transaction.commit();
        return;
    }
    const TableLayout current = readTable(db, table);
    const TableDef def = normalized(current.def);
    // The type checks stay as they were: adding them is a step of its own,
    // which lets a table whose rows do not fit keep its structure.
    replaceTable(db, current.def, def, hasTypeChecks(createSqlOf(db, def.name), def));
}

}  // namespace db
