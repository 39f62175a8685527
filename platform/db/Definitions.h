#pragma once
// Rules on table definitions shared by the operations that create or change
// tables: what a valid definition is, the form in which it reads back, and
// when two definitions describe the same table.

#include "platform/db/Error.h"
#include "platform/db/Schema.h"

#include <QSet>
#include <QString>

namespace db {

// Throws (ErrInvalidArgument, ErrDuplicateField, ErrDuplicateIndex) when the
// definition cannot be created: no name, no fields, a bad type or size, a
// field named twice, an index named twice, without fields, on a missing
// field, or a second primary index.
void checkDefinition(const TableDef& def);

// The definition as the catalogue gives it back: sizes are the types' own
// widths, index fields are spelled as their fields, a primary index is unique.
TableDef normalized(const TableDef& def);
Field normalized(const Field& field);

// Same fields in the same order and the same indexes with the same flags
// (properties not compared).
bool sameStructure(const TableDef& a, const TableDef& b);

// The fields (upper case) that refuse Null: the required ones and those of a
// primary or required index.
QSet<QString> notNullFields(const TableDef& def);

// An Error with the standard description of its number.
Error schemaError(int number, const QString& argument, const QString& function);

}  // namespace db
