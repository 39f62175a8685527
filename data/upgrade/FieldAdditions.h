#pragma once
// What most structure steps of the document, code, animal and partner tables
// share: adding the fields a table lacks (and filling them) in one locked
// transaction, and turning a db::Error into the step's own message.

#include "platform/db/Schema.h"

#include <QList>
#include <QString>

#include <functional>

namespace db {
class Error;
}

namespace upgrade {

// The fields of the list that the table lacks, names compared without regard
// to case. Reads the catalogue only; throws when the table is missing.
QList<db::Field> missingFields(const db::Database& db, const QString& table,
                               const QList<db::Field>& fields);

// Adds the fields the table lacks at its end, in the list's order, then runs
// fill, all in one transaction under the write lock; does nothing when none
// is missing. A db::Error rolls everything back and propagates.
void addWhenMissing(const db::Database& db, const QString& table,
                    const QList<db::Field>& fields, const std::function<void()>& fill = {});

// Runs work; a db::Error escaping it (its transaction already rolled back)
// goes to report and the answer is false.
bool reportingFailure(const std::function<void()>& work,
                      const std::function<void(const db::Error&)>& report);

// "UPDATE <table> SET <field> = ?" over every row, with the value bound.
void setEveryRow(const db::Database& db, const QString& table, const QString& field,
                 const QVariant& value);

}  // namespace upgrade
