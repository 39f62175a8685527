#pragma once
// Table definitions as the program thinks of them (the field types, sizes,
// zero-length flags and named indexes of the original engine) over SQLite.
// What SQLite cannot hold itself (the engine's type and size of each field,
// its position, required and zero-length flags, index names per table, table
// properties) is kept in catalogue tables of each file, so that reading a
// definition back gives exactly what was created.
//
// Enforcement lives in the SQLite table itself: a Text(n) field refuses a
// longer value, integer fields refuse values out of their range, primary-key
// fields are NOT NULL, text compares ignore case (COLLATE HXR_NOCASE), and
// a field without the zero-length flag refuses "".

#include "platform/db/Database.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace db {

// The engine's own type codes.
enum class FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,   // 16-bit signed
    Long = 4,      // 32-bit signed
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,     // size = maximum characters, 1 to 255
    Memo = 12,
};

struct Field {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;  // Text: maximum characters; other types: their own width
    bool allowZeroLength = false;
    bool required = false;

    // The width the engine reports for a type (Text: the size given).
    static int standardSize(FieldType type, int textSize = 0);
};

struct IndexField {
    QString name;
    bool descending = false;
};

struct Index {
    QString name;
    QList<IndexField> fields;
    bool primary = false;
    bool unique = false;
    bool required = false;

    QStringList fieldNames() const;
};

struct TableDef {
    QString name;
    QList<Field> fields;     // in position order
    QList<Index> indexes;    // in creation order
    QMap<QString, QString> properties;

    // Lookups without regard to case; nullptr / -1 when missing.
    const Field* field(const QString& name) const;
    int fieldPosition(const QString& name) const;
    const Index* index(const QString& name) const;
    const Index* primaryKey() const;
};

// --- Reading the catalogue -------------------------------------------------

// The tables of the file in creation order (catalogue tables excluded).
QStringList tableNames(const Database& db);
// Name compared without regard to case.
bool tableExists(const Database& db, const QString& name);
// The definition as stored; throws ErrTableNotFound.
TableDef tableDef(const Database& db, const QString& name);

// --- Changing definitions --------------------------------------------------
// Each runs in the connection's transaction when one is open (as a savepoint),
// otherwise in one of its own: it changes all it should or nothing.

// Throws ErrTableExists (also for a name differing only in case),
// ErrDuplicateField, ErrDuplicateIndex, ErrInvalidArgument (bad size, index
// on a missing field).
void createTable(const Database& db, const TableDef& def);
void dropTable(const Database& db, const QString& name);

// Adds a field at the end, or at a position (0-based) by rebuilding.
// A required field is added by rebuilding too (refused when rows exist).
void addField(const Database& db, const QString& table, const Field& field, int position = -1);
// Throws ErrItemNotFound, and ErrInvalidArgument for a field that an index
// uses (drop the index first, as the original engine wants).
void dropField(const Database& db, const QString& table, const QString& field);

// Made or dropped in place; the table is rebuilt only when the change alters
// which fields refuse Null (a primary or required index). Throws
// ErrDuplicateIndex, ErrItemNotFound (dropIndex), ErrDuplicateKey (a unique
// index over repeated values).
void createIndex(const Database& db, const QString& table, const Index& index);
void dropIndex(const Database& db, const QString& table, const QString& index);

// Gives the table the new definition (same name): fields matched by name
// (without regard to case) keep their values, new ones are Null, missing ones
// are dropped; rows keep their order; the indexes become those of newDef.
// Used for what SQLite cannot alter in place: a field's size or position, a
// key, the required flag. The table keeps its properties (those of newDef
// are set as well). Does nothing when the table already has that definition.
// Throws (and changes nothing) when a row does not fit the new definition.
void rebuildTable(const Database& db, const TableDef& newDef);
// Whether a field of the table lacks the check of its type (a file made
// before those checks); rebuilding the table with its own definition adds it.
bool lacksTypeChecks(const Database& db, const QString& table);

// Table properties (a table's own named values, e.g. "ModeloB").
std::optional<QString> tableProperty(const Database& db, const QString& table,
                                     const QString& property);
void setTableProperty(const Database& db, const QString& table, const QString& property,
                      const QString& value);

// A new, empty table in target with the fields of the source table (name,
// type, size; the zero-length flag of Text and Memo fields) and, when asked,
// its indexes (fields, order, unique and primary flags). Throws ErrTableExists.
void copyTableStructure(const Database& source, const QString& sourceTable,
                        const Database& target, const QString& newName, bool withIndexes);

// --- Saved queries as views -------------------------------------------------

QStringList viewNames(const Database& db);
bool viewExists(const Database& db, const QString& name);
void createView(const Database& db, const QString& name, const QString& selectSql);
void dropView(const Database& db, const QString& name);

// --- Whole files --------------------------------------------------------------

// Creates an empty data file (with its catalogue tables).
void createDatabaseFile(const QString& path);

// Compacts a closed file: copies it into a new file beside it (the name with
// the extension ".CPK"; one left by an interrupted run is deleted first),
// checks the copy, then replaces the original atomically. The original stays untouched
// on any failure. Throws ErrFileInUse when any connection has it open.
void compactFile(const QString& path);
// Copies each source into its target (which must not exist) as they all
// stand at one moment: the copies are taken in one read transaction over
// every source, then checked (integrity and row counts) and flushed. A
// source another connection holds exclusively is refused; on any failure no
// copy is left.
void copyTogether(const QList<std::pair<QString, QString>>& files);

}  // namespace db
