#pragma once
// Builders for the fields and indexes of the program's own table layouts,
// shared by the base tables and the structure steps: Text and Memo fields
// allow zero length, no field is required, Text takes its size.

#include "platform/db/Schema.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace schema {

// The name every table's primary key has.
inline const QString PrimaryKeyName = QStringLiteral("PrimaryKey");

db::Field field(const QString& name, db::FieldType type, int textSize = 0);
db::Field text(const QString& name, int size);
db::Field memo(const QString& name);
db::Field integer(const QString& name);
db::Field longInt(const QString& name);
db::Field real(const QString& name);
db::Field date(const QString& name);

// An index over the fields in order with the flags given.
db::Index index(const QString& name, const QStringList& fields, bool primary, bool unique, bool required);
// `PrimaryKey` over the fields: primary, unique and required.
db::Index primaryKey(const QStringList& fields);
// `PrimaryKey` over the fields with Primary set and nothing else.
db::Index primaryOnly(const QStringList& fields);
// A plain index: neither primary, unique nor required.
db::Index plainIndex(const QString& name, const QStringList& fields);

db::TableDef table(const QString& name, const QList<db::Field>& fields, const QList<db::Index>& indexes);

}  // namespace schema
