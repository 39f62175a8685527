/*
 * Writes the SQL that gives a TableDef its SQLite form. Each field gets a declared type plus CHECK
 * constraints for the engine's ranges, Text sizes, the zero-length flag and, when asked, value
 * types, named so the CREATE text can be searched for them. createTableSql joins the columns,
 * adding NOT NULL for fields from notNullFields, and createIndexSql names each index
 * "table__index". hasTypeChecks tells from a table's CREATE text whether the type constraints were
 * written. alterTable runs a statement with legacy_alter_table on and sets it back afterwards.
 */
#include "platform/db/TableSql.h"

#include "platform/db/Collation.h"
#include "platform/db/Definitions.h"

#include <sqlite3.h>

#include <QStringList>

#include <utility>

namespace db {

namespace {

QString declaredType(FieldType type)
{
    switch (type) {
    case FieldType::Text:
    case FieldType::Memo:
        return QString("TEXT COLLATE ") + foldingCollation;
    case FieldType::Date:
        // Dates stay plain TEXT; their ISO form sorts in date order.
        return "TEXT";
    case FieldType::Boolean:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        return "INTEGER";
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        return "REAL";
    }
    return "TEXT";
}

// The engine's range of each integer type; Boolean holds -1 (true) and 0,
// 1 is let in as well since SQL written by hand says true that way.
std::pair<qint64, qint64> integerRange(FieldType type)
{
    switch (type) {
    case FieldType::Boolean:
        return {-1, 1};
    case FieldType::Byte:
        return {0, 255};
    case FieldType::Integer:
        return {-32768, 32767};
    default:
        // Long uses the 32-bit range; constraints calls this only for the four integer types.
        return {-2147483648LL, 2147483647LL};
    }
}

QString check(const QString& kind, const QString& field, const QString& condition)
{
    // Named kind_field, e.g. "range_Qty"; hasTypeChecks finds the "type_" names this way.
    return QString(" CONSTRAINT %1 CHECK (%2)").arg(Database::quote(kind + '_' + field), condition);
}

QString constraints(const Field& field, bool typeChecks)
{
    const QString column = Database::quote(field.name);
    switch (field.type) {
    case FieldType::Boolean:
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: {
        const auto [low, high] = integerRange(field.type);
        // Example: a Byte field Qty gives CHECK ("Qty" IS NULL OR (typeof("Qty") = 'integer' AND
        // "Qty" BETWEEN 0 AND 255)), so 300 and 3.5 are refused.
        return check("range", field.name,
                     QString("%1 IS NULL OR (typeof(%1) = 'integer' AND %1 BETWEEN %2 AND %3)")
                         .arg(column)
                         .arg(low)
                         .arg(high));
    }
    case FieldType::Text:
    case FieldType::Memo: {
        QString sql;
        if (field.type == FieldType::Text)
            sql += check("len", field.name, QString("length(%1) <= %2").arg(column).arg(field.size));
        if (!field.allowZeroLength)
            sql += check("azl", field.name, column + " <> ''");
        return sql;
    }
    case FieldType::Currency:
    case FieldType::Single:
    case FieldType::Double:
        // Real-valued and Date fields get their type check only when asked; hasTypeChecks looks
        // for these constraints.
        if (!typeChecks)
            return QString();
        return check("type", field.name, QString("%1 IS NULL OR typeof(%1) IN ('integer', 'real')").arg(column));
    case FieldType::Date:
        if (!typeChecks)
            return QString();
        // With a modifier, date() and datetime() give back a valid value
        // unchanged, move an impossible day ("2024-02-30") to another one
        // and give Null for what is no date (so IS: a Null CHECK passes).
        return check("type", field.name,
                     QString("%1 IS NULL OR (typeof(%1) = 'text' AND (%1 IS date(%1, '+0 days') OR "
                             "%1 IS datetime(%1, '+0 days')))")
                         .arg(column));
    }
    return QString();
}

struct LegacyAlterReset {
    sqlite3* handle;
    bool wasLegacy;
    ~LegacyAlterReset()
    {
        if (!wasLegacy)
            sqlite3_exec(handle, "PRAGMA legacy_alter_table = OFF", nullptr, nullptr, nullptr);
    }
};

}  // namespace

bool hasTypeChecks(const QString& createSql, const TableDef& def)
{
    for (const Field& field : def.fields) {
        const bool typed = field.type == FieldType::Currency || field.type == FieldType::Single
                           || field.type == FieldType::Double || field.type == FieldType::Date;
        // Looks for the quoted name "type_<field>" in the CREATE text without regard to case; one
        // real-valued or Date field without it gives false, and a table with no such field gives
        // true.
        if (typed && !createSql.contains(Database::quote("type_" + field.name), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

QString indexSqlName(const QString& table, const QString& index)
{
    // e.g. table "Orders" and index "ByDate" give "Orders__ByDate", the prefix the reader strips
    // again.
    return table + "__" + index;
}

QString columnSql(const Field& field, bool notNull, bool typeChecks)
{
    return Database::quote(field.name) + ' ' + declaredType(field.type)
           + (notNull ? " NOT NULL" : "") + constraints(field, typeChecks);
}

QString createTableSql(const Database& db, const QString& name, const TableDef& def, bool typeChecks)
{
    const QSet<QString> notNull = notNullFields(def);
    QStringList columns;
    for (const Field& field : def.fields)
        columns << columnSql(field, notNull.contains(field.name.toUpper()), typeChecks);
    return QString("CREATE TABLE %1 (%2)").arg(db.qualify(name), columns.join(", "));
}

QString createIndexSql(const Database& db, const QString& table, const Index& index)
{
    QStringList fields;
    for (const IndexField& field : index.fields)
        fields << Database::quote(field.name) + (field.descending ? " DESC" : "");
    // A primary index is made UNIQUE too; only the index name is qualified, because SQLite takes
    // the table after ON from the index's own schema.
    return QString("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.unique || index.primary ? "UNIQUE " : "",
             db.qualify(indexSqlName(table, index.name)), Database::quote(table),
             fields.join(", "));
}

void createIndexes(const Database& db, const TableDef& def)
{
    // Indexes are created in def order, one script each.
    for (const Index& index : def.indexes)
        db.connection().executeScript(createIndexSql(db, def.name, index));
}

void alterTable(const Database& db, const QString& sql)
{
    Connection& connection = db.connection();
    // The previous value is read first so LegacyAlterReset can set it back.
    const bool wasLegacy = connection.scalar("PRAGMA legacy_alter_table").toBool();
    connection.executeScript("PRAGMA legacy_alter_table = ON");
    // Set back however the statement ends; a pragma that cannot fail here.
    const LegacyAlterReset reset{connection.handle(), wasLegacy};
    connection.executeScript(sql);
}

}  // namespace db
