#include "controls/listings/ColunasListagem.h"

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// A listing's date cell is the date the recordset reads, whatever the
// stored text: a day, a day and time, empty, Null or no date at all.
TEST(ColunasListagemData, TheCellHoldsTheDateTheRecordsetReads)
{
    QTemporaryDir dir;
    db::createDatabaseFile(dir.filePath("a.db"));
    db::Connection ligacao;
    ligacao.open(dir.filePath("a.db"));
    ligacao.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, d TEXT)");
    const QVariantList guardados = {"2026-03-29", "2024-02-29", "2026-03-29 00:30:00", "2026-10-25 23:59:59",
                                    " 2001-01-01 ", "", "2026-02-30", "ontem", QVariant()};
    for (const QVariant& d : guardados)
        ligacao.execute("INSERT INTO t (d) VALUES (?)", {d});
    db::Database base(ligacao);
    db::Recordset r = db::Recordset::openSnapshot(base, "SELECT d FROM t ORDER BY id");
    for (const QVariant& d : guardados) {
        const QDateTime lida = r.dateValue("d");
        const QVariant esperada = lida.isValid() ? QVariant(lida.date()) : QVariant();
        EXPECT_EQ(listagens::Data(r, "d"), esperada) << d.toString().toStdString();
        r.moveNext();
    }
    EXPECT_TRUE(r.eof());
}

}  // namespace
