/*
 * Tests FichaAnimal::CalcularValoresActuais, which adds an animal's automatic calculations and
 * daily postings, for one owner and holding, to the weights and costs on its Animais record. It
 * also tests the weighings grid filled by CarregarPesagens and laid out by FormatarGrelhaPesagens.
 * The helpers insert rows into AnimaisCalculosAutomaticos, AnimaisLancamentosDiarios and
 * AnimaisPesagens. The fixture animal PT'1 has entry weight 200, purchase price 500, a null origin
 * weight and a daily gain of 0.9. Results are read by key from Textos(), with comma decimals.
 */
#include "masters/animals/card/ValoresActuais.h"

#include "masters/animals/card/GrelhaFicha.h"
#include "platform/db/Recordset.h"
#include "tests/masters/animals/card/FichaFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

using FichaAnimal::CalcularValoresActuais;

class ValoresActuaisTest : public FichaFixture {
protected:
    void SetUp() override
    {
        FichaFixture::SetUp();
        animal("PT'1", {{"PesoEntrada", 200.0}, {"PrecoCompra", 500.0}, {"PesoOrigem", QVariant()},
                        {"GanhoDiario", 0.9}});
    }

    static void calculo(qint32 dono, const QString& exp, const QString& dia, const QString& tag, double peso, double admin)
    {
        insert("AnimaisCalculosAutomaticos", {{"Proprietario", dono}, {"Exploracao", exp}, {"DtCalculo", dia},
                                              {"Auricular", tag}, {"Peso", peso}, {"CustoAdmin", admin}});
    }
    static void lancamento(qint32 dono, const QString& exp, qint32 parque, const QString& dia, const QString& tag,
                           double alim, double extras)
    {
        insert("AnimaisLancamentosDiarios",
               {{"Proprietario", dono}, {"Exploracao", exp}, {"Parque", parque}, {"DtLancamento", dia},
                {"Auricular", tag}, {"CustoAlimentacao", alim}, {"CustoExtras", extras}});
    }
    static void pesagem(qint32 detentor, const QString& exp, const QString& dia, QVariant peso,
                        QVariant crescimento = QVariant())
    {
        insert("AnimaisPesagens", {{"Detentor", detentor}, {"Exploracao", exp}, {"Auricular", "PT'1"},
                                   {"DtPesagem", dia}, {"Peso", peso}, {"Crescimento", crescimento}});
    }

    db::Recordset animalPT1()
    {
        // The apostrophe in PT'1 is passed as a bound value, not inside the SQL text.
        return db::Recordset::openDynaset(base(), "SELECT * FROM Animais WHERE Auricular = ?", {"PT'1"});
    }

    // The column of the key, row by row.
    static QStringList coluna(const GrelhaFicha& g, const char* chave)
    {
        QStringList textos;
        for (int r = 1; r < g.Rows(); ++r)
            textos << g.TextMatrix(r, g.ColIndex(chave));
        return textos;
    }
};

TEST_F(ValoresActuaisTest, SumsOnlyTheOwnersHoldingAndEveryPen)
{
    calculo(7, "EXP'A", "2024-01-01", "PT'1", 1.5, 2.0);
    calculo(7, "EXP'A", "2024-01-02", "PT'1", 0.5, 1.0);
    calculo(7, "OUTRA", "2024-01-03", "PT'1", 100, 100);  // another holding
    calculo(8, "EXP'A", "2024-01-03", "PT'1", 100, 100);  // another owner, same mark
    calculo(7, "EXP'A", "2024-01-03", "PT2", 100, 100);   // another animal
    lancamento(7, "EXP'A", 1, "2024-01-01", "PT'1", 10, 1);
    lancamento(7, "EXP'A", 2, "2024-01-01", "PT'1", 20, 2);  // another pen counts
    lancamento(9, "EXP'A", 1, "2024-01-01", "PT'1", 1000, 1000);
    db::Recordset DN = animalPT1();
    // The owner is given as text and the holding with blanks around it, which the sums must
    // ignore.
    const auto v = CalcularValoresActuais(base(), DN, "7", " EXP'A ", "PT'1");
    const auto t = v.Textos();
    // Weight gained 1.5 + 0.5 = 2 and operating cost 2 + 1 = 3. Feed 10 + 20 = 30 and extras 1 + 2
    // = 3, across both pens. Rows for holding OUTRA, owners 8 or 9, or tag PT2 are left out.
    EXPECT_EQ(t["PesoGanho"], "2,000");
    EXPECT_EQ(t["CustoOperAcum"], "3,00");
    EXPECT_EQ(t["CustoAlimAcum"], "30,00");
    EXPECT_EQ(t["CustoExtrasAcum"], "3,00");
    // Total weight is the entry weight 200 + 2 gained. Operating total is the price 500 + 3. Value
    // is 503 + 30 + 3 = 536.
    EXPECT_EQ(t["PesoTotal"], "202,000");
    EXPECT_EQ(t["CustoOperTotal"], "503,00");
    EXPECT_EQ(t["ValorTotal"], "536,00");
    EXPECT_EQ(t["PesoOrigem"], "0,000");  // null counts as 0
    EXPECT_EQ(t["GanhoDiario"], "0,900");
    EXPECT_EQ(t["PrecoCompra"], "500,00");
}

TEST_F(ValoresActuaisTest, NoOwnerOrNoRecordGivesZeros)
{
    calculo(7, "EXP'A", "2024-01-01", "PT'1", 1.5, 2.0);
    db::Recordset DN = animalPT1();
    // Owner "0" with an empty holding sums nothing, so the value is just the purchase price of
    // 500.
    auto t = CalcularValoresActuais(base(), DN, "0", "", "PT'1").Textos();
    EXPECT_EQ(t["PesoGanho"], "0,000");
    EXPECT_EQ(t["ValorTotal"], "500,00");

    db::Recordset vazio = db::Recordset::openDynaset(base(), "SELECT * FROM Animais WHERE 0");
    // An empty recordset makes the record values zero while the sums still run: 1.5 from the one
    // calculation.
    t = CalcularValoresActuais(base(), vazio, "7", "EXP'A", "PT'1").Textos();
    for (const char* caixa : {"PesoOrigem", "PesoEntrada", "GanhoDiario"})
        EXPECT_EQ(t[caixa], "0,000") << caixa;
    EXPECT_EQ(t["PrecoCompra"], "0,00");
    EXPECT_EQ(t["PesoGanho"], "1,500");
}

TEST_F(ValoresActuaisTest, WeighingsShowTheirRealGrowthAcrossKeepers)
{
    insert("Proprietarios", {{"Numero", 7}, {"Nome", "Ana"}, {"Contribuinte", "1"}});
    pesagem(7, "A", "2024-03-01", 300.0, 1.1);
    pesagem(7, "A", "2024-03-11", 312.0);
    pesagem(9, "B", "2024-03-15", 310.0);  // a loss, at a keeper without a record
    pesagem(9, "C", "2024-03-15", 311.0);  // the same day elsewhere
    pesagem(9, "C", "2024-03-20", 311.0);  // no change
    GrelhaFicha g;
    QAbstractItemModelTester tester(&g, QAbstractItemModelTester::FailureReportingMode::Fatal);
    FichaAnimal::CarregarPesagens(g, base(), "PT'1");
    // Five weighings plus the caption row.
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(coluna(g, "Detentor"), QStringList({"7", "7", "9", "9", "9"}));
    // Keeper 9 has no Proprietarios row, so its name is blank.
    EXPECT_EQ(coluna(g, "NomeDetentor"), QStringList({"Ana", "Ana", "", "", ""}));
    EXPECT_EQ(coluna(g, "DtPesagem")[0], "01/03/2024");
    EXPECT_EQ(coluna(g, "Peso")[1], "312,000");
    // The expected growth is shown only where Crescimento was stored.
    EXPECT_EQ(coluna(g, "CrescPrevisto"), QStringList({"1,100", "", "", "", ""}));
    // The actual growth is the change per day from the previous weighing, whoever the keeper. (312
    // − 300) / 10 = 1.2 and (310 − 312) / 4 = −0.5. It is blank on the first row, on a zero-day
    // gap, and on an unchanged weight.
    EXPECT_EQ(coluna(g, "CrescEfectivo"), QStringList({"", "1,200", "-0,500", "", ""}));
}

TEST_F(ValoresActuaisTest, LayoutHasTheSevenKeyedColumns)
{
    GrelhaFicha g;
    FichaAnimal::FormatarGrelhaPesagens(g);
    ASSERT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.Rows(), 1);
    // Row 0 holds the captions, and column 3 is the weighing date, typed as a date.
    EXPECT_EQ(g.TextMatrix(0, 3), "Dt.Pesagem");
    EXPECT_EQ(g.ColKey(6), "CrescEfectivo");
    EXPECT_EQ(g.ColDataType(3), grid::TipoData);
    // The Peso column must be wider than the text 10000.000 measured in the grid's font.
    EXPECT_GT(g.ColWidth(g.ColIndex("Peso")), g.LarguraTexto("10000.000"));
}

}  // namespace
