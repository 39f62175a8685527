#pragma once
// The structure of a data file as stable text, so that anyone can compare a
// file with the table layouts: tables by name, each with its fields in
// position order (type, size, flags) and its indexes in creation order
// (fields and flags). Rows are not part of it.
//
//   Table Perfis
//     Field Numero Integer 2
//     Field Designacao Text 50 AllowZeroLength
//     Index PrimaryKey (Numero) Primary Unique Required

#include "platform/db/Schema.h"

#include <QString>

namespace schema {

QString structureDump(const db::Database& db);
QString tableDump(const db::TableDef& table);

// The engine's word for a field type ("Integer", "Text", ...).
QString typeName(db::FieldType type);

}  // namespace schema
