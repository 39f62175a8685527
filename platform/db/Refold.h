#pragma once
// Files of the older form declare their text fields with the engine's
// NOCASE, the name the folding comparison once replaced: a stock tool reads
// such a column with its own NOCASE and may have rebuilt its indexes in that
// order. These find such tables and build them again under the folding
// collation's own name (Collation.h).

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace db {

// The tables (the layer's catalogue among them) declared with the engine's
// NOCASE, or with an index that names it. One read of the schema.
QStringList tablesNamingEngineNocase(const Database& db);

// Builds such a table again with its own definition (its type checks, or
// their lack, included), its rows keeping their rowids: its text fields are
// then declared with the folding collation's name and every index of it is
// built afresh under it. Runs in the connection's transaction when one is
// open (as a savepoint), otherwise in one of its own.
void refoldTable(const Database& db, const QString& table);

}  // namespace db
