#include "data/upgrade/TextKeys.h"

#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

namespace upgrade {

namespace {

int userVersion(const db::Database& db)
{
    return db.connection().scalar("PRAGMA " + db::Database::quote(db.schema()) + ".user_version").toInt();
}

// Every table, the layer's own catalogue included.
QStringList allTables(const db::Database& db)
{
    QStringList names;
    db::Statement list(db.connection(),
                       QString(R"(SELECT name FROM %1 WHERE type = 'table' AND name NOT LIKE 'sqlite\_%' ESCAPE '\')")
                           .arg(db.qualify("sqlite_master")));
    while (list.step())
        names << list.value(0).toString();
    return names;
}

}  // namespace

bool refoldTextKeys(const db::Database& db)
{
    QString table;
    try {
        return applyWhenNeeded(
            db, [&] { return userVersion(db) < db::foldedKeysVersion; },
            [&] {
                for (const QString& name : allTables(db)) {
                    table = name;
                    db.connection().executeScript("REINDEX " + db.qualify(name));
                }
                db.connection().executeScript(QString("PRAGMA %1.user_version = %2")
                                                  .arg(db::Database::quote(db.schema()))
                                                  .arg(db::foldedKeysVersion));
            });
    } catch (const db::Error& e) {
        msg::MsgBox("Ocorreu o erro " + QString::number(e.number()) + " ao actualizar os índices da tabela " + table
                        + ".\r\n" + e.description(),
                    msg::OKOnly | msg::Critical, "E R R O");
        return false;
    }
}

}  // namespace upgrade
