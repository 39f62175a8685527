#include "controls/listings/ColunasListagem.h"

#include "controls/grid/FlexGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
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
                                    " 2001-01-01 ", "", "2026-02-30", "ontem", QVariant(), 20260329, 1.5};
    for (const QVariant& d : guardados)
        ligacao.execute("INSERT INTO t (d) VALUES (?)", {d});
    db::Database base(ligacao);
    db::Recordset r = db::Recordset::openSnapshot(base, "SELECT d FROM t ORDER BY id");
    const listagens::CamposDaLinha campos(r);
    for (const QVariant& d : guardados) {
        const QDateTime lida = r.dateValue("d");
        const QVariant esperada = lida.isValid() ? QVariant(lida.date()) : QVariant();
        EXPECT_EQ(listagens::Data(r, "d"), esperada) << d.toString().toStdString();
        EXPECT_EQ(listagens::Data(campos, "d"), esperada) << d.toString().toStdString();
        r.moveNext();
    }
    EXPECT_TRUE(r.eof());
}

// A work file with one table of the values a listing's fields hold.
class CamposListagem : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::createDatabaseFile(dir_.filePath("a.db"));
        ligacao_.open(dir_.filePath("a.db"));
        ligacao_.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, v, w TEXT)");
        for (const QVariant& v : valores)
            ligacao_.execute("INSERT INTO t (v, w) VALUES (?, ?)", {v, v.isNull() ? QVariant() : v.toString() + "#"});
    }
    db::Recordset Abrir(const QString& sql) { return db::Recordset::openSnapshot(db::Database(ligacao_), sql); }

    const QVariantList valores = {12, -7, qlonglong(3000000000), -2147483648LL, 3.0, 3.5, " 42 ", "x", "", QVariant()};

private:
    QTemporaryDir dir_;
    db::Connection ligacao_;
};

// Read by a name found once, each record gives what the set gives by that
// name: its text, its number as the text reads (the old reading kept here
// as the reference), a name in another case, a name two fields share.
TEST_F(CamposListagem, EachRecordReadsAsTheSetReadsByName)
{
    db::Recordset r = Abrir("SELECT v, w AS Campo, v AS campo FROM t ORDER BY id");
    const listagens::CamposDaLinha campos(r);
    for (const QVariant& v : valores) {
        SCOPED_TRACE(v.toString().toStdString());
        for (const char* nome : {"v", "V", "Campo", "campo", "CAMPO"}) {
            EXPECT_EQ(listagens::Texto(campos, nome), listagens::Texto(r, nome)) << nome;
            EXPECT_EQ(listagens::Numero(campos, nome), listagens::Texto(r, nome).trimmed().toInt()) << nome;
            EXPECT_EQ(listagens::Numero(r, nome), listagens::Texto(r, nome).trimmed().toInt()) << nome;
        }
        r.moveNext();
    }
    EXPECT_TRUE(r.eof());
}

// A name kept by where its text lay is found again by its text: the same
// memory holding another name later reads that other field.
TEST_F(CamposListagem, ANameWhoseMemoryIsReusedIsFoundAgain)
{
    db::Recordset r = Abrir("SELECT v, w FROM t ORDER BY id");
    const listagens::CamposDaLinha campos(r);
    char nome[2] = "v";
    EXPECT_EQ(listagens::Texto(campos, nome), "12");
    nome[0] = 'w';
    EXPECT_EQ(listagens::Texto(campos, nome), "12#");
    const QByteArray outro("v");
    EXPECT_EQ(listagens::Texto(campos, outro.constData()), "12");
}

TEST_F(CamposListagem, AMissingNameThrowsAsTheSetDoes)
{
    db::Recordset r = Abrir("SELECT v FROM t");
    const listagens::CamposDaLinha campos(r);
    int esperado = 0;
    try {
        r.value("falta");
    } catch (const db::Error& e) {
        esperado = e.number();
    }
    ASSERT_NE(esperado, 0);
    for (int vez = 0; vez < 2; ++vez) {
        try {
            listagens::Texto(campos, "falta");
            ADD_FAILURE() << "no error";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.number(), esperado);
        }
    }
}

// A row written through keys found once holds what one written key by key
// holds: keys in any case, the hidden value, a key no column has.
TEST(ColunasListagemLinhaNova, KeysFoundOnceWriteTheCellsKeyByKeyWould)
{
    FlexGrid g;
    listagens::PrepararColunas(g, {{"Auricular", "Auricular"}, {"Dt", "Data", true}, {"Guia", "Guia"}},
                               listagens::Larguras::Legenda);
    const auto escrever = [](listagens::LinhaNova& linha, const char* chave, const QVariant& valor) {
        linha(chave, valor, QVariant(valor.toString() + "!"));
    };
    const QList<std::pair<const char*, QVariant>> celulas = {
        {"Auricular", "PT1"}, {"dt", QDate(2026, 3, 29)}, {"GUIA", "G7"}, {"Falta", "x"}, {"auricular", "PT2"}};
    listagens::ColunasDaGrelha colunas(g);
    for (int vez = 0; vez < 2; ++vez) {
        listagens::LinhaNova porChave(g);
        listagens::LinhaNova umaVez(colunas);
        for (const auto& [chave, valor] : celulas) {
            porChave(QString::fromLatin1(chave), valor, QVariant(valor.toString() + "!"));
            escrever(umaVez, chave, valor);
        }
        for (int c = 0; c < g.Cols(); ++c) {
            EXPECT_EQ(g.TextMatrix(umaVez.Row(), c), g.TextMatrix(porChave.Row(), c)) << c;
            EXPECT_EQ(g.CellData(umaVez.Row(), c), g.CellData(porChave.Row(), c)) << c;
        }
    }
    EXPECT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(2, 0), "PT2");
}

// A fill lets pending events run, and the user may move a column then: the
// rows after it still reach each key's column.
TEST(ColunasListagemLinhaNova, RowsAfterAColumnMovedReachTheirKeysColumns)
{
    FlexGrid g;
    listagens::PrepararColunas(g, {{"A", "A"}, {"B", "B"}, {"C", "C"}}, listagens::Larguras::Legenda);
    listagens::ColunasDaGrelha colunas(g);
    listagens::LinhaNova antes(colunas);
    antes("A", "a1")("C", "c1");
    g.setColPosition(0, 2);
    listagens::LinhaNova depois(colunas);
    depois("A", "a2")("C", "c2");
    for (int r : {1, 2}) {
        EXPECT_EQ(listagens::Celula(g, r, "A"), QStringLiteral("a%1").arg(r));
        EXPECT_EQ(listagens::Celula(g, r, "C"), QStringLiteral("c%1").arg(r));
        EXPECT_EQ(listagens::Celula(g, r, "B"), QString());
    }
}

}  // namespace
