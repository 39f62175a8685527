/*
 * Builds the rows behind a Recordset in one of three ways: a whole table whose order RecordsetRows
 * reads from RecordsetTable only when first needed, a SELECT whose rows are rows of one table and
 * are kept as rowids with values fetched on demand, or a SELECT copied into memory. Each row
 * occupies a slot holding its rowid (-1 in memory) and a deleted flag. Deleting marks a slot
 * instead of removing it, so slot numbers stay stable while positions count only live slots.
 * slotByRowId_ maps keys to slots. It is filled as slots are added for joins and keyed queries,
 * where duplicates must be caught, and built lazily on the first slotOf otherwise.
 */
#include "platform/db/RecordsetRows.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/RecordsetSql.h"
#include "platform/db/RecordsetTable.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <atomic>

namespace db {

namespace {

// The counter is atomic so that sets opened on different threads still get distinct serials. The
// pre-increment makes the first serial 1, so no set gets the 0 that a default Bookmark holds.
quint64 nextSerial()
{
    static std::atomic<quint64> serial{0};
    return ++serial;
}

// SQLite's column metadata functions give null for a result column that is not a table column.
// That null becomes an empty string, which matches no table name.
QString text(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// The column of `source` behind each result column but the last (the
// rowid); empty when some result column is not a plain column of it.
QStringList originColumns(const Statement& statement, const SourceTable& source)
{
    QStringList origins;
    sqlite3_stmt* handle = statement.handle();
    // The bound stops one short of the last column, so the rowid gets no origin. With 4 result
    // columns, origins are taken for columns 0 to 2.
    for (int i = 0; i + 1 < statement.columnCount(); ++i) {
        // A column of another table, or a computed one with no table, makes the whole set unkeyed
        // and so read-only.
        if (text(sqlite3_column_table_name(handle, i)).compare(source.name, Qt::CaseInsensitive)
                != 0
            || text(sqlite3_column_database_name(handle, i))
                       .compare(source.schema, Qt::CaseInsensitive)
                   != 0)
            return QStringList();
        // The origin name is used rather than the result name, so "SELECT price AS p" yields the
        // quoted column price for RecordsetTable's statements.
        origins << Database::quote(text(sqlite3_column_origin_name(handle, i)));
    }
    return origins;
}

// The SELECT with its rowid, prepared, when its rows are rows of one table.
std::unique_ptr<Statement> prepareKeyed(Connection& connection, const QString& sql,
                                        SourceTable& source)
{
    const QString keyedSql = selectWithRowId(sql);
    // An empty result means no rowid column could be added to this SELECT.
    if (keyedSql.isEmpty())
        return nullptr;
    std::unique_ptr<Statement> statement;
    try {
        ReadTables reads(connection);
        statement = std::make_unique<Statement>(connection, keyedSql);
        source = reads.single();
    } catch (const Error&) {
        return nullptr;  // read-only then; the plain SELECT reports its own errors
    }
    // An empty source means the preparation did not resolve to a single table.
    if (source.isEmpty())
        return nullptr;
    return statement;
}

// A join whose fields all come from one table, named once and without an
// alias, that is the table's rows narrowed or ordered by the others: the
// SELECT with that table's rowid, prepared, and the rowid's expression.
// Null for anything else.
std::unique_ptr<Statement> prepareJoinKeyed(Connection& connection, const QString& sql,
                                            SourceTable& source, QString& rowId)
{
    // Only a FROM with a join is tried here; a single-table FROM is handled by prepareKeyed.
    if (!fromHasJoin(sql))
        return nullptr;
    try {
        Statement plain(connection, sql);
        sqlite3_stmt* handle = plain.handle();
        SourceTable one;
        // Every result column must name the same schema and table, and a computed column (empty
        // origin) ends the attempt. Unlike originColumns, these names are compared with case.
        for (int i = 0; i < plain.columnCount(); ++i) {
            const SourceTable field{text(sqlite3_column_database_name(handle, i)),
                                    text(sqlite3_column_table_name(handle, i))};
            if (field.isEmpty() || (!one.isEmpty() && (field.name != one.name || field.schema != one.schema)))
                return nullptr;
            one = field;
        }
        // A table mentioned twice, as in a self-join, would make its rowid ambiguous.
        if (one.isEmpty() || tableMentions(sql, one.name) != 1)
            return nullptr;
        // The rowid is qualified by the table's name so it cannot be taken from one of the joined
        // tables.
        const QString keyedRowId = Database::quote(one.name) + "._rowid_";
        auto statement = std::make_unique<Statement>(connection, selectWithRowId(sql, keyedRowId));
        source = one;
        rowId = keyedRowId;
        return statement;
    } catch (const Error&) {
        return nullptr;
    }
}

// The statement that reads only the keys of a keyed SELECT (one with
// the rowid as its last column) in its order: the engine then computes no
// other column and can walk an index alone. Null when it cannot be so
// read, and the keyed SELECT itself must be stepped.
std::unique_ptr<Statement> keysOnly(Connection& connection, const QString& keyedSql)
{
    try {
        // The keyed SELECT becomes a subquery and only its rowid column is selected. On failure
        // the caller steps the keyed SELECT and reads the key from its last column.
        return std::make_unique<Statement>(
            connection, QString("SELECT %1 FROM (%2)").arg(rowIdColumn, withoutEnd(keyedSql)));
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace

RecordsetRows::RecordsetRows() : serial_(nextSerial()) {}

RecordsetRows::~RecordsetRows() = default;

std::shared_ptr<RecordsetRows> RecordsetRows::ofTable(const Database& db, const QString& table,
                                                      const QString& index)
{
    // Each field's name and type is taken in table order. types_ is complete from the start, so
    // declaredType never calls readTypes for a table set.
    const TableDef def = tableDef(db, table);
    std::shared_ptr<RecordsetRows> rows(new RecordsetRows);
    rows->connection_ = &db.connection();
    QStringList columns;
    for (const Field& field : def.fields) {
        rows->names_ << field.name;
        rows->types_.push_back(field.type);
        columns << Database::quote(field.name);
    }
    QList<RecordsetTable::IndexField> order;
    // An empty index name leaves order empty, and the slots then follow rowid order.
    if (!index.isEmpty()) {
        const Index* found = def.index(index);
        if (!found)
            throw Error(ErrItemNotFound, describe(ErrItemNotFound, index), 0, QString(),
                        "setIndex");
        for (const IndexField& field : found->fields)
            order.append({Database::quote(field.name), field.descending});
        rows->indexName_ = found->name;
    }
    rows->sourceName_ = def.name;
    rows->table_ = std::make_unique<RecordsetTable>(db.connection(), db.qualify(def.name),
                                                    columns, order);
    // wholeTable_ lets slotOf give a slot to a rowid not yet in the set. loaded_ false defers
    // reading the order until the slots are first needed.
    rows->wholeTable_ = true;
    rows->loaded_ = false;
    // Find queries run over every column plus the rowid, exposed under rowIdColumn.
    rows->searchSource_ =
        "SELECT *, _rowid_ AS " + QString(rowIdColumn) + " FROM " + db.qualify(def.name);
    for (int i = 0; i < rows->names_.size(); ++i)
        rows->columns_.insert(rows->names_[i], i);
    return rows;
}

std::shared_ptr<RecordsetRows> RecordsetRows::ofQuery(const Database& db, const QString& sql,
                                                      const QVariantList& params, bool dynaset)
{
    Connection& connection = db.connection();
    std::shared_ptr<RecordsetRows> rows(new RecordsetRows);
    rows->connection_ = &connection;
    SourceTable source;
    QString rowId = "_rowid_";
    // Only a dynaset tries to keep rows by key; a snapshot always goes to memory.
    std::unique_ptr<Statement> statement =
        dynaset ? prepareKeyed(connection, sql, source) : nullptr;
    const bool join = dynaset && !statement;
    if (join)
        statement = prepareJoinKeyed(connection, sql, source, rowId);
    const QStringList origins = statement ? originColumns(*statement, source) : QStringList();
    // With no single-table origin, the plain SELECT is read whole into memory and the set cannot
    // be edited.
    if (origins.isEmpty()) {
        statement = std::make_unique<Statement>(connection, sql);
    } else {
        rows->sourceName_ = source.name;
        rows->table_ = std::make_unique<RecordsetTable>(
            connection, Database::quote(source.schema) + '.' + Database::quote(source.name),
            origins, QList<RecordsetTable::IndexField>());
        // ORDER BY is dropped but WHERE is kept, so the same params bind the search query.
        rows->searchSource_ = withoutOrderBy(selectWithRowId(sql, rowId));
        rows->searchParams_ = params;
    }
    // In a keyed statement the rowid is an extra last column, not a field.
    const int fieldCount = statement->columnCount() - (rows->keyed() ? 1 : 0);
    sqlite3_stmt* handle = statement->handle();
    for (int i = 0; i < fieldCount; ++i) {
        rows->names_ << statement->columnName(i);
        // With duplicate names, as with two "id" columns from a join, the first column keeps the
        // exact-name entry.
        if (!rows->columns_.contains(rows->names_.last()))
            rows->columns_.insert(rows->names_.last(), i);
        // Origins are stored for readTypes; types_ stays empty until declaredType first needs it.
        rows->origins_.push_back({text(sqlite3_column_database_name(handle, i)),
                                  text(sqlite3_column_table_name(handle, i)),
                                  text(sqlite3_column_origin_name(handle, i))});
    }
    if (rows->keyed()) {
        // The values are read when needed; reading only the keys here spares
        // reading every row whole.
        std::unique_ptr<Statement> keys = keysOnly(connection, selectWithRowId(withoutEnd(sql), rowId));
        // keysOnly yields the key at column 0; the full statement has it after the fieldCount
        // fields.
        Statement& reader = keys ? *keys : *statement;
        const int keyColumn = keys ? 0 : fieldCount;
        reader.bindAll(params);
        rows->hashed_ = join;  // a join may give a row twice
        while (reader.step()) {
            const qint64 key = reader.value(keyColumn).toLongLong();
            // A single table gives each rowid once, so slots are added without the duplicate
            // check.
            if (!join) {
                rows->addSlot(key);
            } else if (!rows->addKey(key)) {
                reader.reset();
                return ofQuery(db, sql, params, false);  // its rows are not the table's: read-only
            }
        }
        reader.reset();
        return rows;
    }
    // In-memory rows: each row's values are copied and its slot gets rowid -1.
    statement->bindAll(params);
    while (statement->step()) {
        QVariantList values(fieldCount);
        for (int i = 0; i < fieldCount; ++i)
            values[i] = statement->value(i);
        rows->values_.push_back(std::move(values));
        rows->addSlot(-1);
    }
    return rows;
}

std::shared_ptr<RecordsetRows> RecordsetRows::ofKeyedQuery(const Database& db,
                                                           const QString& keyTable,
                                                           const QString& statement,
                                                           const QVariantList& params)
{
    const QString sql = withoutEnd(statement);
    auto refuse = [&](const QString& why) {
        return Error(ErrInvalidArgument, why, 0, sql, "openKeyed");
    };
    Connection& connection = db.connection();
    const QString rowId = Database::quote(keyTable) + "._rowid_";
    const QString keyedSql = selectWithRowId(sql, rowId);
    const qsizetype from = fromPosition(sql);
    // A query with no FROM, or one where no rowid column could be added, is refused with
    // ErrInvalidArgument.
    if (keyedSql.isEmpty() || from < 0)
        throw refuse("A consulta não dá linhas de uma tabela.");

    std::shared_ptr<RecordsetRows> rows(new RecordsetRows);
    rows->connection_ = &connection;
    rows->sourceName_ = keyTable;
    rows->searchSource_ = withoutOrderBy(keyedSql);
    rows->searchParams_ = params;

    // The fields, and which of them are columns of the key table.
    Statement whole(connection, keyedSql);
    sqlite3_stmt* handle = whole.handle();
    const int fieldCount = whole.columnCount() - 1;
    QString schema;
    QStringList columns;
    for (int i = 0; i < fieldCount; ++i) {
        const Origin origin{text(sqlite3_column_database_name(handle, i)),
                            text(sqlite3_column_table_name(handle, i)),
                            text(sqlite3_column_origin_name(handle, i))};
        // A field is the key table's own when its table name matches keyTable, ignoring case. The
        // schema comes from the last such field.
        const bool own = origin.table.compare(keyTable, Qt::CaseInsensitive) == 0;
        if (own)
            schema = origin.schema;
        rows->names_ << whole.columnName(i);
        if (!rows->columns_.contains(rows->names_.last()))
            rows->columns_.insert(rows->names_.last(), i);
        rows->origins_.push_back(origin);
        rows->readOnly_.push_back(!own);
        // Other fields get an empty column name, so the columns stay aligned with field positions
        // while readOnly_ blocks writing them.
        columns << (own ? Database::quote(origin.column) : QString());
    }
    if (schema.isEmpty())
        schema = "main";
    rows->table_ = std::make_unique<RecordsetTable>(
        connection, Database::quote(schema) + '.' + Database::quote(keyTable), columns,
        QList<RecordsetTable::IndexField>());

    // A row read again by its key needs none of the conditions that chose it.
    rows->rowQuery_ = std::make_unique<Statement>(
        connection, sql.left(fromEnd(sql)) + " WHERE " + rowId + " = ?");
    // Any parameter left in the fields or FROM part cannot be bound when re-reading a row, since
    // only the rowid is bound.
    if (sqlite3_bind_parameter_count(rows->rowQuery_->handle()) != 1)
        throw refuse("Os campos da consulta não podem ter parâmetros.");

    std::unique_ptr<Statement> keys = keysOnly(connection, keyedSql);
    Statement& reader = keys ? *keys : whole;
    const int keyColumn = keys ? 0 : fieldCount;
    reader.bindAll(params);
    // hashed_ is set before stepping, so addKey sees every earlier key. A repeat throws here,
    // whereas ofQuery falls back to memory.
    rows->hashed_ = true;
    while (reader.step()) {
        if (!rows->addKey(reader.value(keyColumn).toLongLong())) {
            reader.reset();
            throw refuse("A consulta dá a mesma linha mais de uma vez.");
        }
    }
    reader.reset();
    return rows;
}

// Returns false for a key already present and adds nothing.
bool RecordsetRows::addKey(qint64 rowId)
{
    if (slotByRowId_.contains(rowId))
        return false;
    addSlot(rowId);
    return true;
}

bool RecordsetRows::writable(int column) const
{
    // readOnly_ is filled only by ofKeyedQuery, so in other keyed sets every field is writable.
    return keyed()
           && (readOnly_.empty() || !readOnly_[static_cast<size_t>(column)]);
}

int RecordsetRows::column(const QString& name) const
{
    // An exact-case match is found through the hash; otherwise the first field equal ignoring case
    // is taken. Returns -1 when none matches.
    const auto exact = columns_.constFind(name);
    if (exact != columns_.constEnd())
        return exact.value();
    for (int i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<FieldType> RecordsetRows::declaredType(int column)
{
    // A types_ shorter than names_ means the types were never read; they are read on the first
    // call.
    if (static_cast<qsizetype>(types_.size()) < names_.size())
        readTypes();
    return types_[static_cast<size_t>(column)];
}

void RecordsetRows::readTypes()
{
    QHash<QString, TableDef> defs;
    for (const Origin& origin : origins_) {
        const QString key = origin.schema + '.' + origin.table;
        // Each schema.table definition is read once and cached in defs. A computed column has an
        // empty table and is not looked up.
        if (!origin.table.isEmpty() && !defs.contains(key))
            defs.insert(key, tableDef(Database(*connection_, origin.schema), origin.table));
        const TableDef& def = defs[key];
        const Field* field = def.field(origin.column);
        types_.push_back(field ? std::optional<FieldType>(field->type) : std::nullopt);
    }
}

void RecordsetRows::ensureLoaded()
{
    if (loaded_)
        return;
    loaded_ = true;
    // loaded_ is set before reading the order.
    for (const qint64 rowId : table_->orderedRowIds())
        addSlot(rowId);
}

void RecordsetRows::addSlot(qint64 rowId)
{
    // deleted_ is kept parallel to rowIds_, so a slot's number is its index in both.
    rowIds_.push_back(rowId);
    deleted_.push_back(0);
    if (hashed_)
        slotByRowId_.insert(rowId, static_cast<int>(rowIds_.size()) - 1);
}

int RecordsetRows::slotCount()
{
    // The count includes deleted slots.
    ensureLoaded();
    return static_cast<int>(rowIds_.size());
}

int RecordsetRows::liveCount()
{
    return slotCount() - deletedCount_;
}

// Steps over deleted slots. With 5 slots and slot 3 deleted, nextLive(2, 1) gives 4 and
// nextLive(4, 1) gives 5, one past the end.
int RecordsetRows::nextLive(int slot, int direction)
{
    const int count = slotCount();
    do {
        slot += direction;
    } while (slot >= 0 && slot < count && !isLive(slot));
    return slot;
}

int RecordsetRows::position(int slot)
{
    // Without deletions a slot is its own position. Otherwise live slots before it are counted:
    // slot 4 with slot 1 deleted is position 3.
    if (deletedCount_ == 0)
        return slot;
    int position = 0;
    for (int i = 0; i < slot; ++i)
        position += isLive(i) ? 1 : 0;
    return position;
}

int RecordsetRows::slotAt(int position)
{
    if (deletedCount_ == 0)
        return position;
    for (int slot = 0; slot < slotCount(); ++slot) {
        // Counts live slots down to the wanted one. With slot 1 deleted, position 1 gives slot 2.
        // A position at or past the live count gives -1.
        if (isLive(slot) && position-- == 0)
            return slot;
    }
    return -1;
}

int RecordsetRows::slotOf(qint64 rowId)
{
    ensureLoaded();
    // Unhashed sets build the map on the first lookup; from then on addSlot keeps it current.
    if (!hashed_) {
        slotByRowId_.reserve(static_cast<qsizetype>(rowIds_.size()));
        for (size_t i = 0; i < rowIds_.size(); ++i)
            slotByRowId_.insert(rowIds_[i], static_cast<int>(i));
        hashed_ = true;
    }
    const auto found = slotByRowId_.constFind(rowId);
    if (found != slotByRowId_.constEnd())
        return found.value();
    // For a whole table, an unknown rowid, such as a row found by Seek, gets a new slot at the
    // end; query sets give -1.
    if (!wholeTable_)
        return -1;
    addSlot(rowId);
    return static_cast<int>(rowIds_.size()) - 1;
}

void RecordsetRows::append(qint64 rowId)
{
    // Before loading nothing is appended, because the order read later already includes the new
    // row.
    if (loaded_)
        addSlot(rowId);
}

void RecordsetRows::markDeleted(qint64 rowId)
{
    if (!loaded_)
        return;
    const int slot = slotOf(rowId);
    // Only a live slot is counted, so deleting the same row twice raises deletedCount_ once.
    if (slot >= 0 && isLive(slot)) {
        deleted_[static_cast<size_t>(slot)] = 1;
        ++deletedCount_;
    }
}

bool RecordsetRows::read(int slot, qint64 rowId, QVariantList& values)
{
    // In-memory rows are copied from values_ by slot, and the rowid is not used.
    if (!keyed()) {
        values = values_[static_cast<size_t>(slot)];
        return true;
    }
    if (!rowQuery_)
        return table_->fetch(rowId, values);
    Statement& row = *rowQuery_;
    row.bind(1, rowId);
    const bool found = row.step();
    if (found) {
        values.resize(names_.size());
        for (qsizetype i = 0; i < names_.size(); ++i)
            values[i] = row.value(static_cast<int>(i));
    }
    // The statement is reset so that the next read can bind it again.
    row.reset();
    return found;
}

}  // namespace db

