#include "platform/db/TableReader.h"

#include "platform/db/Catalog.h"
#include "platform/db/Definitions.h"
#include "platform/db/Statement.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace db {

namespace {

bool declares(const QString& declared, std::initializer_list<const char*> words)
{
    // A substring test on the upper-cased declaration, so "BIGINT" matches "INT" and "DATETIME"
    // matches "DATE".
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return declared.contains(word); });
}

// A column that the catalogue does not describe: its type read from the
// declaration as SQLite's affinity rules would, sizes from "(n)".
Field guessedField(const QString& name, const QString& declaration, bool notNull)
{
    const QString declared = declaration.toUpper();
    Field field;
    field.name = name;
    field.required = notNull;
    // The order of tests settles overlaps: "FLOATING POINT" contains "INT", which is tested before
    // "FLOA", so it becomes Long.
    if (declares(declared, {"BOOL"})) {
        field.type = FieldType::Boolean;
    } else if (declares(declared, {"INT"})) {
        field.type = FieldType::Long;
    } else if (declares(declared, {"DATE", "TIME"})) {
        field.type = FieldType::Date;
    } else if (declares(declared, {"CURRENCY", "MONEY"})) {
        field.type = FieldType::Currency;
    } else if (declares(declared, {"REAL", "FLOA", "DOUB", "NUM", "DEC"})) {
        field.type = FieldType::Double;
    } else {
        // Compiled once. Example: "VARCHAR(40)" gives Text of size 40, while "VARCHAR(300)", plain
        // "TEXT" (size 0) or "BLOB" gives Memo.
        static const QRegularExpression sized(R"(\(\s*(\d+)\s*\))");
        const auto match = sized.match(declared);
        const int size = match.hasMatch() ? match.captured(1).toInt() : 0;
        const bool text = declares(declared, {"CHAR", "TEXT"}) && size >= 1 && size <= 255;
        field.type = text ? FieldType::Text : FieldType::Memo;
        field.size = size;
        field.allowZeroLength = true;  // nothing there refuses ""
    }
    return normalized(field);
}

// Fields in column order; pkColumns gets the columns of a declared PRIMARY
// KEY in key order.
QList<Field> readFields(const Database& db, const QString& table,
                        const catalog::StoredTable& stored, QStringList& pkColumns)
{
    // The table and schema are passed as arguments, so the schema db names is the one read; cid
    // order is column position order.
    Statement s(db.connection(), "SELECT name, type, \"notnull\", pk FROM pragma_table_info(?, ?)"
                                 " ORDER BY cid");
    s.bindAll({table, db.schema()});
    QList<Field> fields;
    QMap<int, QString> keyed;
    while (s.step()) {
        const QString name = s.value(0).toString();
        // The catalogue keys fields by upper-case name; the name is then reset to the file's
        // spelling.
        Field field = stored.fields.contains(name.toUpper())
                          ? stored.fields.value(name.toUpper())
                          : guessedField(name, s.value(1).toString(), s.value(2).toBool());
        field.name = name;
        fields.append(field);
        // pk is the column's 1-based place in the primary key and 0 for other columns; the QMap
        // sorts by it, so pk 2 on "B" and 1 on "A" give ["A", "B"].
        if (const int pk = s.value(3).toInt(); pk > 0)
            keyed.insert(pk, name);
    }
    pkColumns = keyed.values();
    return fields;
}

QList<IndexField> readIndexFields(const Database& db, const QString& sqlName)
{
    // key = 1 drops the extra rowid entry xinfo lists, and rows with a null name (expression
    // columns) are skipped below.
    Statement s(db.connection(), "SELECT name, \"desc\" FROM pragma_index_xinfo(?, ?)"
                                 " WHERE key = 1 ORDER BY seqno");
    s.bindAll({sqlName, db.schema()});
    QList<IndexField> fields;
    while (s.step()) {
        if (!s.isNull(0))
            fields.append({s.value(0).toString(), s.value(1).toBool()});
    }
    return fields;
}

QString foreignIndexName(const QString& table, const QString& sqlName, bool primary)
{
    // An unknown index SQLite made for a primary key is named "PrimaryKey"; otherwise the
    // "table__" prefix is removed without regard to case, e.g. "Orders__ByDate" on Orders gives
    // "ByDate", and other names stay as they are.
    if (primary)
        return "PrimaryKey";
    const QString prefix = table + "__";
    return sqlName.startsWith(prefix, Qt::CaseInsensitive) ? sqlName.mid(prefix.size()) : sqlName;
}

struct FoundIndex {
    Index index;
    QString sqlName;
    // The index's place in the catalogue list, or INT_MAX for an index the catalogue lacks.
    int order;
};

QList<FoundIndex> readIndexes(const Database& db, const QString& table,
                              const catalog::StoredTable& stored)
{
    Statement s(db.connection(), "SELECT name, \"unique\", origin FROM pragma_index_list(?, ?)");
    s.bindAll({table, db.schema()});
    QList<FoundIndex> found;
    while (s.step()) {
        FoundIndex entry;
        entry.sqlName = s.value(0).toString();
        entry.index.unique = s.value(1).toBool();
        entry.index.fields = readIndexFields(db, entry.sqlName);
        const auto storedIt =
            std::find_if(stored.indexes.begin(), stored.indexes.end(), [&](const auto& index) {
                return index.sqlName.compare(entry.sqlName, Qt::CaseInsensitive) == 0;
            });
        if (storedIt != stored.indexes.end()) {
            entry.index.name = storedIt->name;
            entry.index.primary = storedIt->primary;
            entry.index.required = storedIt->required;
            // The position in the catalogue list gives creation order.
            entry.order = static_cast<int>(storedIt - stored.indexes.begin());
        } else {
            // origin "pk" marks an index SQLite made for a PRIMARY KEY constraint.
            entry.index.primary = s.value(2).toString() == "pk";
            entry.index.name = foreignIndexName(table, entry.sqlName, entry.index.primary);
            entry.order = std::numeric_limits<int>::max();
        }
        found.append(entry);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    return found;
}

// An INTEGER PRIMARY KEY of a table made outside the layer has no index of
// its own in SQLite: it is the rowid.
Index rowidKey(const QStringList& pkColumns)
{
    Index key;
    key.name = "PrimaryKey";
    key.primary = true;
    key.unique = true;
    // Fields in key order, all ascending; required stays false.
    for (const QString& column : pkColumns)
        key.fields.append({column, false});
    return key;
}

}  // namespace

std::optional<QString> storedName(const Database& db, const QString& type, const QString& name)
{
    // NOCASE makes "orders" find "Orders", but SQLite folds only ASCII letters, so an accented
    // name must match its case; the first row found is taken.
    Statement s(db.connection(), QString("SELECT name FROM %1 WHERE type = ? AND name = ?"
                                         " COLLATE NOCASE AND %2")
                                     .arg(db.qualify("sqlite_master"),
                                          catalog::excludeInternal("name")));
    s.bindAll({type, name});
    if (!s.step())
        return std::nullopt;
    return s.value(0).toString();
}

TableLayout readTable(const Database& db, const QString& name)
{
    const auto actual = storedName(db, "table", name);
    if (!actual)
        throw schemaError(ErrTableNotFound, name, "tableDef");
    const catalog::StoredTable stored = catalog::read(db, *actual);
    TableLayout layout;
    layout.known = stored.known;
    layout.def.name = *actual;
    layout.def.properties = stored.properties;
    QStringList pkColumns;
    layout.def.fields = readFields(db, *actual, stored, pkColumns);
    for (const FoundIndex& found : readIndexes(db, *actual, stored)) {
        layout.def.indexes.append(found.index);
        layout.indexSqlNames.append(found.sqlName);
    }
    // Added only when no index is already flagged primary, so a key the catalogue knows is not
    // listed twice; the empty SQLite name keeps indexSqlNames parallel.
    if (!pkColumns.isEmpty() && !layout.def.primaryKey()) {
        layout.def.indexes.append(rowidKey(pkColumns));
        layout.indexSqlNames.append(QString());
    }
    return layout;
}

}  // namespace db
