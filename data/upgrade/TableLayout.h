#pragma once
// What the structure steps share: the presence tests they start with, the
// one way a missing table is made under the write lock, and the common shape
// of their failure messages. Their tables are laid out with the builders of
// data/schema/TableBuilders.h.

#include "platform/db/Error.h"
#include "platform/db/Schema.h"

#include <QString>

#include <functional>

namespace upgrade {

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
