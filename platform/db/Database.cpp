/*
 * Quotes identifiers by doubling inner quotes: a"b becomes "a""b".
 */
#include "platform/db/Database.h"

namespace db {

QString Database::quote(const QString& identifier)
{
    QString quoted = identifier;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

}  // namespace db
