#include "costs/calculos/GruposDiarios.h"
#include "costs/calculos/clsVerificarAcumulados.h"

#include "core/ProgramState.h"
#include "platform/db/Transaction.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PastaGerada.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The totals as the engine grouped them before they were read in day order:
// the reference each rebuild is compared with, value for value.
const QString kAutoComoAntes = QStringLiteral(
    "SELECT Proprietario, Exploracao, Auricular, Max(DtCalculo), Sum(Peso), Sum(CustoAdmin) "
    "FROM AnimaisCalculosAutomaticos GROUP BY Proprietario, Exploracao, Auricular");
const QString kLancComoAntes = QStringLiteral(
    "SELECT Proprietario, Exploracao, Parque, Auricular, Max(DtLancamento), Sum(CustoExtras), Sum(CustoAlimentacao) "
    "FROM AnimaisLancamentosDiarios GROUP BY Proprietario, Exploracao, Parque, Auricular");

// The rebuilt totals in the order they were written.
const QString kAutoEscritos = QStringLiteral(
    "SELECT Proprietario, Exploracao, Auricular, DtCalculo, PesoEstimado, CustoAdmin FROM AnimaisAcumAuto ORDER BY rowid");
const QString kLancEscritos = QStringLiteral(
    "SELECT Proprietario, Exploracao, Parque, Auricular, DtCalculo, CustoExtras, CustoAlimentacao FROM AnimaisAcumLanc "
    "ORDER BY rowid");

template <typename Pasta>
void reconstruir(Pasta& pasta)
{
    pasta.exec("DELETE FROM AnimaisAcumAuto");
    pasta.exec("DELETE FROM AnimaisAcumLanc");
    db::Transaction t(Arranque::DBase().connection());
    clsVerificarAcumulados a;
    ASSERT_TRUE(a.ExecutarAuto(true));
    clsVerificarAcumulados l;
    ASSERT_TRUE(l.ExecutarLanc(true));
    t.commit();
}

// Generated folders with the awkward rows added: some days of a tag or a
// holding spelt in other case (the key is spelt as on the last day), every
// cost of some animals Null, and values that round differently in another
// order.
class TotaisGerados : public ::testing::TestWithParam<gerador::Predefinicao> {
protected:
    PastaGerada pasta{pedidoDeComparacao(GetParam())};

    void SetUp() override
    {
        for (const char* t : {"AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios"})
            pasta.exec(QStringLiteral("UPDATE %1 SET Auricular = lower(Auricular) WHERE rowid % 7 = 0").arg(t));
        pasta.exec("UPDATE AnimaisCalculosAutomaticos SET Exploracao = lower(Exploracao) WHERE rowid % 13 = 0");
        pasta.exec("UPDATE AnimaisCalculosAutomaticos SET CustoAdmin = NULL WHERE Auricular LIKE '%3'");
        pasta.exec("UPDATE AnimaisLancamentosDiarios SET CustoExtras = NULL WHERE Auricular LIKE '%5'");
        pasta.exec("UPDATE AnimaisCalculosAutomaticos SET Peso = Peso + 0.1 WHERE rowid % 3 = 0");
    }
};

TEST_P(TotaisGerados, AreThoseTheEngineGroupedInTheSameOrder)
{
    const QStringList auto_ = pasta.linhas(kAutoComoAntes);
    const QStringList lanc = pasta.linhas(kLancComoAntes);
    ASSERT_GT(auto_.size(), 20);
    ASSERT_GT(lanc.size(), 20);
    reconstruir(pasta);
    EXPECT_EQ(pasta.linhas(kAutoEscritos), auto_);
    EXPECT_EQ(pasta.linhas(kLancEscritos), lanc);
}

INSTANTIATE_TEST_SUITE_P(Pastas, TotaisGerados,
                         ::testing::Values(gerador::Predefinicao::Pequena, gerador::Predefinicao::Escritorio),
                         [](const auto& info) {
                             return info.param == gerador::Predefinicao::Pequena ? "Pequena" : "Escritorio";
                         });

// Small cases the generator does not make: accented tags in both cases, a
// group whose every value is Null, days stored with an hour, holdings and
// pens interleaved.
TEST(TotaisDiarios, GroupAsTheEngineWithAccentsNullsAndHours)
{
    PastaDadosTeste pasta;
    const QVariantList linhas[] = {
        {1, "A", 1, "ÉVORA1", "2026-03-01", 1.1, QVariant()},
        {1, "a", 1, "évora1", "2026-03-02", 2.2, QVariant()},
        {1, "A", 2, "ÉVORA1", "2026-03-03", 0.1, 0.7},
        {1, "B", 1, "PT1", "2026-03-01 10:00:00", 0.3, 0.2},
        {1, "B", 1, "pt1", "2026-03-01", 0.6, 0.1},
        {2, "A", 1, "PT1", "2026-03-04", QVariant(), QVariant()},
        {1, "A", 1, "PT2", "2026-02-28", 3.3, 1.0},
    };
    for (const QVariantList& l : linhas) {
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, "
                   "Peso, CustoAdmin) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   l);
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, Auricular, DtLancamento, "
                   "CustoExtras, CustoAlimentacao) VALUES (?, ?, ?, ?, ?, ?, ?)",
                   l);
    }
    const QStringList auto_ = pasta.linhas(kAutoComoAntes);
    const QStringList lanc = pasta.linhas(kLancComoAntes);
    reconstruir(pasta);
    EXPECT_EQ(pasta.linhas(kAutoEscritos), auto_);
    EXPECT_EQ(pasta.linhas(kLancEscritos), lanc);
    EXPECT_EQ(auto_.filter(QRegularExpression("^1\\|A\\|ÉVORA1\\|2026-03-03\\|")).size(), 1) << auto_.join('\n').toStdString();
    EXPECT_TRUE(auto_.contains("2|A|PT1|2026-03-04|null|null")) << auto_.join('\n').toStdString();
}

}  // namespace
