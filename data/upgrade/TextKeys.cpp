#include "data/upgrade/TextKeys.h"

#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Error.h"
#include "platform/db/Refold.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

#include <QStringList>

namespace upgrade {

namespace {

QString keyText(const db::Index& index, const db::Statement& row)
{
    QStringList parts;
    for (int i = 0; i < index.fields.size(); ++i)
        parts << index.fields[i].name + " = " + row.value(i).toString();
    return parts.join(", ");
}

// The first key of a unique index of the table that the folding repeats
// (grouped with the program's NOCASE, which folds as the new indexes do,
// and without the old index, whose order may be another), to say which rows
// to tell apart; empty when none is found.
QString repeatedKey(const db::Database& db, const QString& table)
{
    for (const db::Index& index : db::tableDef(db, table).indexes) {
        if (!index.unique && !index.primary)
            continue;
        QStringList fields;
        QStringList present;
        for (const db::IndexField& field : index.fields) {
            fields << db::Database::quote(field.name);
            present << db::Database::quote(field.name) + " IS NOT NULL";
        }
        db::Statement rows(db.connection(),
                           QString("SELECT %1 FROM %2 NOT INDEXED WHERE %3 GROUP BY %1 HAVING count(*) > 1 LIMIT 1")
                               .arg(fields.join(", "), db.qualify(table), present.join(" AND ")));
        if (rows.step())
            return keyText(index, rows);
    }
    return QString();
}

QString failure(const db::Database& db, const QString& table, const db::Error& e)
{
    const QString where = table.isEmpty() ? "do ficheiro " + db.path() : "da tabela " + table;
    QString text = "Ocorreu o erro " + QString::number(e.number()) + " ao actualizar os índices " + where + ".\r\n"
                   + e.description();
    if (e.number() == db::ErrDuplicateKey && !table.isEmpty()) {
        try {
            const QString key = repeatedKey(db, table);
            if (!key.isEmpty())
                text += "\r\nChave repetida sem distinção de maiúsculas: " + key + ".";
        } catch (const db::Error&) {
            // The message keeps what it already says.
        }
    }
    return text;
}

}  // namespace

bool refoldTextKeys(const db::Database& db)
{
    QString table;
    try {
        return applyWhenNeeded(
            db, [&] { return !db::tablesNamingEngineNocase(db).isEmpty(); },
            [&] {
                for (const QString& name : db::tablesNamingEngineNocase(db)) {
                    table = name;
                    db::refoldTable(db, name);
                }
                table.clear();  // a failed commit is the file's
            });
    } catch (const db::Error& e) {
        msg::MsgBox(failure(db, table, e), msg::OKOnly | msg::Critical, "E R R O");
        return false;
    }
}

}  // namespace upgrade
