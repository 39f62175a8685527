/*
 * Puts data files into the shapes older releases left them in. Some changes edit the catalogue's
 * SQL directly through writable_schema, to change the collation or remove type checks. Others
 * replace the totals index of the two daily tables through the program's own index helpers.
 */
#include "tests/support/OlderForms.h"

#include "data/schema/TableBuilders.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Definitions.h"
#include "platform/db/Schema.h"
#include "tests/support/StockSqlite.h"

#include <stdexcept>

namespace older {

void makeEngineNocaseForm(const QString& path)
{
    // Only definitions that name the program's collation are changed; a non-empty string returned
    // from stock::run is taken as an error text.
    const QString error = stock::run(path, "PRAGMA writable_schema = ON;"
                                           "UPDATE sqlite_master SET sql = replace(sql, 'COLLATE HXR_NOCASE',"
                                           " 'COLLATE NOCASE') WHERE sql LIKE '%COLLATE HXR_NOCASE%';"
                                           "PRAGMA writable_schema = OFF;");
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

QString withoutTypeChecks(QString sql)
{
    // Each pass removes the first remaining ' CONSTRAINT "type_' clause and then searches again
    // from the start, since the removal shifts every later position.
    for (int at = sql.indexOf(" CONSTRAINT \"type_"); at >= 0; at = sql.indexOf(" CONSTRAINT \"type_")) {
        // end lands on the '(' of 'CHECK (' (the C's index plus 6), so the depth count starts by
        // entering that bracket. With CHECK (typeof(x) IN ('a')), it stops at the bracket that
        // brings depth back to 0.
        int end = sql.indexOf("CHECK (", at) + 6;
        for (int depth = 0;; ++end) {
            depth += sql[end] == '(' ? 1 : sql[end] == ')' ? -1 : 0;
            if (depth == 0)
                break;
        }
        // Removes from the space before CONSTRAINT through that closing bracket, inclusive.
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

void makeOlderTotalsForm(const db::Database& DBase, int rows)
{
    const QList<std::pair<QString, QString>> filled = {
        {"AnimaisCalculosAutomaticos", "Proprietario, Exploracao, Parque, DtCalculo, Auricular, Peso, CustoAdmin"},
        {"AnimaisLancamentosDiarios",
         "Proprietario, Exploracao, Parque, DtLancamento, Auricular, CustoExtras, CustoAlimentacao"}};
    // The recursive CTE gives i from 0 to rows-1, and the seed row 0 comes out even when rows is 0
    // or 1. Each row gets a start date plus i mod 50 days and animal 'PT' followed by i / 50. So
    // rows = 120 gives PT0 and PT1 with 50 days each, and PT2 with 20.
    for (const auto& [table, columns] : filled)
        DBase.connection().execute(
            QString("INSERT INTO %1 (%2) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                    "WHERE i + 1 < ?) SELECT 1, 'A', 1, date('2026-01-01', '+' || (i % 50) || ' days'), "
                    "'PT' || (i / 50), 300.5, 0.25 FROM n")
                .arg(DBase.qualify(table), columns),
            {rows});
    giveOlderTotalsIndex(DBase);
}

void giveOlderTotalsIndex(const db::Database& DBase)
{
    const QList<std::pair<QString, QStringList>> older = {
        {"AnimaisCalculosAutomaticos", {"Proprietario", "Exploracao", "Auricular", "DtCalculo", "Peso", "CustoAdmin"}},
        {"AnimaisLancamentosDiarios",
         {"Proprietario", "Exploracao", "Parque", "Auricular", "DtLancamento", "CustoExtras", "CustoAlimentacao"}}};
    for (const auto& [table, fields] : older) {
        const db::TableDef def = db::tableDef(DBase, table);
        // Either present index is dropped only where the definition has it, so this works on
        // tables with both, one or neither, before the single older iTotais is created.
        for (const char* present : {"iTotais", "iTotaisDia"}) {
            if (def.index(present))
                db::dropIndex(DBase, table, present);
        }
        db::createIndex(DBase, table, schema::plainIndex("iTotais", fields));
    }
}

}  // namespace older
