#include "tests/support/OlderForms.h"

#include "platform/db/Connection.h"
#include "tests/support/StockSqlite.h"

#include <stdexcept>

namespace older {

void makeEngineNocaseForm(const QString& path)
{
    const QString error = stock::run(path, "PRAGMA writable_schema = ON;"
                                           "UPDATE sqlite_master SET sql = replace(sql, 'COLLATE HXR_NOCASE',"
                                           " 'COLLATE NOCASE') WHERE sql LIKE '%COLLATE HXR_NOCASE%';"
                                           "PRAGMA writable_schema = OFF;");
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

QString withoutTypeChecks(QString sql)
{
    for (int at = sql.indexOf(" CONSTRAINT \"type_"); at >= 0; at = sql.indexOf(" CONSTRAINT \"type_")) {
        int end = sql.indexOf("CHECK (", at) + 6;
        for (int depth = 0;; ++end) {
            depth += sql[end] == '(' ? 1 : sql[end] == ')' ? -1 : 0;
            if (depth == 0)
                break;
        }
        sql.remove(at, end + 1 - at);
    }
    return sql;
}

void removeTypeChecks(db::Connection& c, const QString& table)
{
    const QString path = c.path();
    const QString sql = c.scalar("SELECT sql FROM sqlite_master WHERE name = ?", {table}).toString();
    c.executeScript("PRAGMA writable_schema = ON");
    c.execute("UPDATE sqlite_master SET sql = ? WHERE name = ?", {withoutTypeChecks(sql), table});
    c.executeScript("PRAGMA writable_schema = OFF");
    c.close();
    c.open(path);
}

}  // namespace older
