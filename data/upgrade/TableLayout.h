#pragma once
// What the structure steps share: builders for the fields and indexes of
// the tables they create, the presence tests they start with, the one way a
// missing table is made under the write lock, and the common shape of their
// failure messages.

#include "platform/db/Error.h"
#include "platform/db/Schema.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace upgrade {

// A field as the steps create them: Text and Memo allow zero length, nothing
// is required, Text takes its size.
db::Field field(const QString& name, db::FieldType type, int textSize = 0);
db::Field text(const QString& name, int size);
db::Field memo(const QString& name);
db::Field integer(const QString& name);
db::Field longInt(const QString& name);
db::Field real(const QString& name);
db::Field date(const QString& name);

// An index over the fields in order with the flags given.
db::Index index(const QString& name, const QStringList& fields, bool primary, bool unique,
                bool required);
// `PrimaryKey` over the fields: primary, unique and required.
db::Index primaryKey(const QStringList& fields);
// `PrimaryKey` over the fields with Primary set and nothing else.
db::Index primaryOnly(const QStringList& fields);
// A plain index: neither primary, unique nor required.
db::Index plainIndex(const QString& name, const QStringList& fields);

db::TableDef table(const QString& name, const QList<db::Field>& fields,
                   const QList<db::Index>& indexes);

// Catalogue reads only; names compared without regard to case.
bool hasField(const db::Database& db, const QString& table, const QString& field);
bool hasIndex(const db::Database& db, const QString& table, const QString& index);

// Creates the table when missing and then runs fill, all in one transaction
// under the write lock. A db::Error rolls everything back and propagates.
void createTableWhenMissing(const db::Database& db, const db::TableDef& def,
                            const std::function<void()>& fill = {});

// Runs the creator when the table is missing, under the write lock and after
// looking again, so that two workstations starting together never both create
// it. The creator reports its own failure; its answer is returned, true when
// the table was there already.
bool createWhenMissing(const db::Database& db, const QString& name,
                       const std::function<bool(const db::Database&)>& creator);

// "Ocorreu o Erro: <number> <what>", the error's description, an empty line
// and "Operação cancelada!...", the lines joined by CR LF.
QString cancelledMessage(const db::Error& error, const QString& what);

}  // namespace upgrade
