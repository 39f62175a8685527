/*
 * Shared pieces of the structure steps. missingFields compares a wanted field list with the
 * table's catalogue; addWhenMissing uses it both as the applyWhenNeeded test and again inside the
 * work. reportingFailure turns a db::Error into a false answer after its report, and setEveryRow
 * fills one column.
 */
#include "data/upgrade/FieldAdditions.h"

#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Error.h"

namespace upgrade {

QList<db::Field> missingFields(const db::Database& db, const QString& table,
                               const QList<db::Field>& fields)
{
    const db::TableDef current = db::tableDef(db, table);
    QList<db::Field> missing;
    for (const db::Field& field : fields) {
        // A field absent from the current definition goes to the list, keeping the input order.
        if (!current.field(field.name))
            missing.append(field);
    }
    return missing;
}

void addWhenMissing(const db::Database& db, const QString& table,
                    const QList<db::Field>& fields, const std::function<void()>& fill)
{
    applyWhenNeeded(
        db, [&] { return !missingFields(db, table, fields).isEmpty(); },
        [&] {
            // The list is read again inside the work, so the fields added are those missing at
            // that moment.
            for (const db::Field& field : missingFields(db, table, fields))
                db::addField(db, table, field);
            // An empty fill is skipped; a given one sees the fields just added.
            if (fill)
                fill();
        });
}

bool reportingFailure(const std::function<void()>& work,
                      const std::function<void(const db::Error&)>& report)
{
    try {
        work();
        return true;
    } catch (const db::Error& e) {
        report(e);
        return false;
    }
}

void setEveryRow(const db::Database& db, const QString& table, const QString& field,
                 const QVariant& value)
{
    // No WHERE clause: every row gets the one bound value.
    db.connection().execute(
        QString("UPDATE %1 SET %2 = ?").arg(db.qualify(table), db::Database::quote(field)),
        {value});
}

}  // namespace upgrade
