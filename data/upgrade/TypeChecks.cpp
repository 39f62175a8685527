/*
 * Walks every table of the file and rebuilds, each in a transaction of its own, those lacking
 * their type checks, reporting failures table by table.
 */
#include "data/upgrade/TypeChecks.h"

#include "data/upgrade/UpgradeStep.h"
#include "platform/db/Error.h"
#include "platform/db/Schema.h"
#include "platform/msg/MsgBox.h"

namespace upgrade {

bool addTypeChecks(const db::Database& db)
{
    bool all = true;
    for (const QString& table : db::tableNames(db)) {
        try {
            applyWhenNeeded(
                db, [&] { return db::lacksTypeChecks(db, table); },
                [&] { db::rebuildTable(db, db::tableDef(db, table)); });
        } catch (const db::Error& e) {
            msg::MsgBox("Ocorreu o erro " + QString::number(e.number())
                            + " ao actualizar a estrutura das tabelas (" + table + ").\r\n" + e.description(),
                        msg::OKOnly | msg::Critical, "E R R O");
            // Tables rebuilt earlier stay committed; the loop goes on and only the result records
            // this failure.
            all = false;
        }
    }
    return all;
}

}  // namespace upgrade
