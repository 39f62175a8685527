/*
 * Tests the per-animal cost and weight lookups and the per-holding count and daily cost. SetUp
 * builds one animal, PT'1, with price 500 and entry weight 250. Its daily rows and admin costs are
 * in holding A'X, with one more daily row in holding B. The fixed tests trace these numbers by
 * hand, and a parameterised test checks CustoTotalDoAnimal on generated folders against separate
 * per-table sums.
 */
#include "data/lookups/Mod_Data_Producao.h"

#include "core/ProgramState.h"
#include "tests/support/PastaGerada.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

class Producao : public ::testing::Test {
protected:
    PastaGerada pasta;

    // Quotes are doubled inside the SQL literals, so the stored tag is PT'1 and the holding is
    // A'X.
    void SetUp() override
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, PrecoCompra, PesoEntrada) "
                   "VALUES ('PT''1', 1, 'A''X', 500, 250)");
        lancamento("2021-03-01", 10.25, 3);
        lancamento("2021-03-02", 4.75, QVariant());
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, Auricular, DtLancamento, CustoAlimentacao, "
                   "CustoExtras) VALUES (1, 'B', 1, 'PT''1', '2021-03-01', 100, 100)");
        // The two admin cost rows, 1.5 each, exist only for holding A'X.
        for (const char* dia : {"2021-03-01", "2021-03-02"})
            pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Auricular, DtCalculo, "
                       "CustoAdmin) VALUES (1, 'A''X', 'PT''1', ?, 1.5)",
                       {dia});
    }
    // Adds a daily row for PT'1 in A'X, park 1, with the given food and extras costs; either cost
    // may be null.
    void lancamento(const QString& dia, const QVariant& alimentacao, const QVariant& extras)
    {
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, Auricular, DtLancamento, CustoAlimentacao, "
                   "CustoExtras) VALUES (1, 'A''X', 1, 'PT''1', ?, ?, ?)",
                   {dia, alimentacao, extras});
    }
};

TEST_F(Producao, CostsOfTheStayInOneHolding)
{
    // Food is 10.25 + 4.75 = 15. Extras are 3, because the null is skipped. Admin is 1.5 × 2 = 3.
    // The total is 500 + 15 + 3 + 3 = 521.
    EXPECT_DOUBLE_EQ(CustoAlimentacaoDoAnimal("PT'1", 1, "A'X"), 15);
    EXPECT_DOUBLE_EQ(CustoExtrasDoAnimal("PT'1", 1, "A'X"), 3);
    EXPECT_DOUBLE_EQ(CustoAdministrativoDoAnimal("PT'1", 1, "A'X"), 3);
    EXPECT_DOUBLE_EQ(CustoTotalDoAnimal("PT'1", 1, "A'X"), 521);
    // The other holding's costs stay there; the price goes everywhere.
    EXPECT_DOUBLE_EQ(CustoTotalDoAnimal("PT'1", 1, "B"), 700);
    // Owner 2 has no rows, so the sum is 0.
    EXPECT_DOUBLE_EQ(CustoAdministrativoDoAnimal("PT'1", 2, "A'X"), 0);
    // An unknown tag has no price and no rows, so the total is 0.
    EXPECT_DOUBLE_EQ(CustoTotalDoAnimal("PT9", 1, "A'X"), 0);
}

// The data is closed before the calls, yet each answers 0, so an empty tag returns before any
// query runs.
TEST_F(Producao, EmptyTagReadsNothing)
{
    Arranque::Dados().close();
    EXPECT_EQ(CustoAlimentacaoDoAnimal("", 1, "A'X"), 0);
    EXPECT_EQ(CustoExtrasDoAnimal("", 1, "A'X"), 0);
    EXPECT_EQ(CustoAdministrativoDoAnimal("", 1, "A'X"), 0);
    EXPECT_EQ(PesoEstimadoDoAnimal("", 1, "A'X"), 0);
}

// With no AnimaisAcumAuto row, only the entry weight of 250 is returned.
TEST_F(Producao, EstimatedWeightKeepsTheEntryWeightOnlyWhileInTheHolding)
{
    EXPECT_DOUBLE_EQ(PesoEstimadoDoAnimal("PT'1", 1, "A'X"), 250);  // no accumulated gain
    pasta.exec("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, PesoEstimado) "
               "VALUES ('PT''1', 1, 'A''X', 35.5), ('PT''1', 1, 'OLD', 35.5)");
    // 250 + 35.5 = 285.5. The holding also matches in lower case.
    EXPECT_DOUBLE_EQ(PesoEstimadoDoAnimal("PT'1", 1, "A'X"), 285.5);
    EXPECT_DOUBLE_EQ(PesoEstimadoDoAnimal("PT'1", 1, "a'x"), 285.5);
    // "OLD" is not the animal's current holding A'X, so the entry weight is left out and only 35.5
    // is returned.
    EXPECT_DOUBLE_EQ(PesoEstimadoDoAnimal("PT'1", 1, "OLD"), 35.5);
    EXPECT_DOUBLE_EQ(PesoEstimadoDoAnimal("PT'1", 2, "A'X"), 0);
}

// Code 90 is valid and 91 is not. Code 99 has no TbSituacoes row, and one animal has a null
// situation. Parks alternate 1 and 0, so the park does not affect the count.
TEST_F(Producao, PresentAnimalsAndDailyCostOfAHolding)
{
    pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Sim', 1), (91, 'Não', 0)");
    int n = 0;
    for (const QVariant& situacao : QVariantList{90, 90, 90, 91, 91, 99, QVariant()})
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Parque) VALUES (?, 7, 'H''1', ?, ?)",
                   {QString("E%1").arg(++n), situacao, n % 2});
    pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao) VALUES ('OUT', 7, 'H2', 90)");
    // Three animals of owner 7 in H'1 have code 90. The 'OUT' animal is in H2 and is not counted.
    EXPECT_EQ(EfectivoDaExploracao(7, "H'1"), 3);
    EXPECT_EQ(EfectivoDaExploracao(8, "H'1"), 0);

    pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, CustoDiario) VALUES (7, 'H''1', 2.35), (7, 'H2', NULL)");
    EXPECT_DOUBLE_EQ(CustoDiarioDaExploracao(7, "H'1"), 2.35);
    // A null CustoDiario and a missing holding row both give 0.
    EXPECT_EQ(CustoDiarioDaExploracao(7, "H2"), 0);
    EXPECT_EQ(CustoDiarioDaExploracao(7, "H3"), 0);
}

// The value read in one query by the tag's index against the sums of the
// holding's rows, one query each, on generated folders: every animal with
// costs, each in its holding and in another one.
class ValorGerado : public ::testing::TestWithParam<gerador::Predefinicao> {};

// For each animal the expected total is its price plus three sums, each found by its own query.
// The animal is checked in its own holding and in "OUTRA", where only the price counts.
TEST_P(ValorGerado, IsThePriceAndTheThreeSumsOfTheHoldingsRows)
{
    PastaGerada pasta(pedidoDeComparacao(GetParam()));
    const QString soma = "SELECT Coalesce(Sum(%1), 0) FROM %2 WHERE Proprietario = ? AND Exploracao = ? AND Auricular = ?";
    // linhas joins each row's columns with '|', so after the split a[0] is the owner, a[1] the
    // holding and a[2] the tag.
    const QStringList animais = pasta.linhas(
        "SELECT DISTINCT Proprietario, Exploracao, Auricular FROM AnimaisLancamentosDiarios ORDER BY Auricular LIMIT 400");
    // The loop must see enough animals for the comparison to mean something.
    ASSERT_GT(animais.size(), 50);
    for (const QString& linha : animais) {
        const QStringList a = linha.split(u'|');
        for (const QString& exploracao : {a[1], QStringLiteral("OUTRA")}) {
            const QVariantList chave = {a[0].toInt(), exploracao, a[2]};
            const double esperado =
                pasta.valor("SELECT Coalesce(PrecoCompra, 0) FROM Animais WHERE Auricular = ?", {a[2]}).toDouble()
                + pasta.valor(soma.arg("CustoAlimentacao", "AnimaisLancamentosDiarios"), chave).toDouble()
                + pasta.valor(soma.arg("CustoAdmin", "AnimaisCalculosAutomaticos"), chave).toDouble()
                + pasta.valor(soma.arg("CustoExtras", "AnimaisLancamentosDiarios"), chave).toDouble();
            EXPECT_DOUBLE_EQ(CustoTotalDoAnimal(a[2], a[0].toInt(), exploracao), esperado) << linha.toStdString();
        }
    }
}

// Runs the comparison on the two generated presets and names each instance after its preset.
INSTANTIATE_TEST_SUITE_P(Pastas, ValorGerado,
                         ::testing::Values(gerador::Predefinicao::Pequena, gerador::Predefinicao::Escritorio),
                         [](const auto& info) {
                             return info.param == gerador::Predefinicao::Pequena ? "Pequena" : "Escritorio";
                         });

}  // namespace
