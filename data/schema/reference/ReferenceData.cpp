/*
 * Loads the built-in reference CSV files into their tables. Each public loader names a resource, a
 * target table and the header columns to copy; load reads the resource through csv, finds those
 * columns, prepares one parameterised INSERT and runs it once per row. Columns named in a fixed
 * list are bound as integers, all others as text.
 */
#include "data/schema/reference/ReferenceData.h"

#include "data/schema/reference/Csv.h"
#include "platform/db/Statement.h"

#include <QFile>

namespace reference {

namespace {

csv::Table readResource(const QString& name)
{
    QFile file(":/reference/" + name);
    if (!file.open(QIODevice::ReadOnly))
        throw csv::FormatError(0, "não foi possível ler " + name);
    return csv::Table(csv::parse(csv::decode(file.readAll())));
}

bool isIntegerField(const QString& name)
{
    // The list is checked by name in either table, so Codigo in racas.csv is bound as an integer
    // too.
    static const QStringList integers = {"Distrito", "Concelho", "Freguesia", "RegiaoAgraria",
                                         "ZonaAgraria", "CodNUT1", "CodNUT2", "CodNUT3", "Codigo"};
    return integers.contains(name);
}

// Every row of the file into the table, the fields by the header's names; an
// integer field that does not read as one stops the load.
void load(const db::Database& db, const QString& file, const QString& table, const QStringList& fields)
{
    const csv::Table rows = readResource(file);
    const QList<int> columns = rows.columns(fields);
    QStringList quoted;
    for (const QString& f : fields)
        quoted << db::Database::quote(f);
    db::Statement insert(db.connection(), QString("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(db.qualify(table), quoted.join(", "),
                                                   QStringList(QList<QString>(fields.size(), "?")).join(", ")));
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (int i = 0; i < fields.size(); ++i) {
            const QString value = rows.field(row, columns[i]);
            if (!isIntegerField(fields[i])) {
                // Non-integer fields are bound as the text read, with no conversion.
                insert.bind(i + 1, value);
                continue;
            }
            bool ok = false;
            const int number = value.toInt(&ok);
            // An empty or non-numeric value stops the load; row + 2 gives the file's record
            // number, e.g. data row 0 is record 2 after the header.
            if (!ok)
                throw csv::FormatError(static_cast<int>(row) + 2, fields[i] + " não é um número");
            insert.bind(i + 1, number);
        }
        insert.execute();
        // reset lets the one prepared statement be bound and run again for the next row.
        insert.reset();
    }
}

}  // namespace

void loadTerritory(const db::Database& db)
{
    load(db, "territorio.csv", "TbTerritorio",
         {"Distrito", "Concelho", "Freguesia", "DesDist", "DesConc", "DesFreg", "RegiaoAgraria", "DesRA",
          "ZonaAgraria", "DesZA", "CodNUT1", "DesNUT1", "CodNUT2", "DesNUT2", "CodNUT3", "DesNUT3"});
}

void loadBreeds(const db::Database& db)
{
    load(db, "racas.csv", "TbRacas", {"Codigo", "Designacao", "Obs"});
}

}  // namespace reference
