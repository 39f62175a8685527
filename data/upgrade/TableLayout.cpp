/*
 * Helpers shared by the structure steps: catalogue lookups for a table's field or index, two ways
 * to create a missing table through applyWhenNeeded so the check is repeated under the write lock,
 * and the text of a cancelled-operation message.
 */
#include "data/upgrade/TableLayout.h"

#include "data/upgrade/UpgradeStep.h"
#include "platform/msg/AvisosAdiados.h"

namespace upgrade {

bool hasField(const db::Database& db, const QString& table, const QString& field)
{
    return db::tableDef(db, table).field(field) != nullptr;
}

bool hasIndex(const db::Database& db, const QString& table, const QString& index)
{
    return db::tableDef(db, table).index(index) != nullptr;
}

void createTableWhenMissing(const db::Database& db, const db::TableDef& def,
                            const std::function<void()>& fill)
{
    // fill runs only in the call that created the table; when the table exists at either look,
    // neither createTable nor fill runs.
    applyWhenNeeded(
        db, [&] { return !db::tableExists(db, def.name); },
        [&] {
            db::createTable(db, def);
            if (fill)
                fill();
        });
}

bool createWhenMissing(const db::Database& db, const QString& name,
                       const std::function<bool(const db::Database&)>& creator)
{
    // A creator's failure is told after the transaction, not under its lock.
    const msg::AvisosAdiados avisos;
    bool created = true;
    // created stays true when the table turns out to exist at either look; a creator that returns
    // false without throwing still lets the transaction commit.
    applyWhenNeeded(
        db, [&] { return !db::tableExists(db, name); }, [&] { created = creator(db); });
    return created;
}

QString cancelledMessage(const db::Error& error, const QString& what)
{
    return "Ocorreu o Erro: " + QString::number(error.number()) + " " + what + "\r\n"
           + error.description() + "\r\n\r\nOperação cancelada!...";
}

}  // namespace upgrade
