/*
 * Checks Permanencias::Construir, which builds a table of the animals that meet stay and age
 * thresholds at a reference date, with their gains and costs summed up to that date. The fixture
 * inserts animals whose dates are counted back from kRef, and listados builds the table and reads
 * its tags in order. The tests cover the day thresholds, the optional filters, the sums from the
 * automatic calculations and the daily postings, and a rebuild. A parameterised suite runs over
 * generated folders and checks the new sums against the older queries kept in kPesosComoAntes and
 * kCustosComoAntes.
 */
#include "costs/calculos/Permanencias.h"

#include "core/ProgramState.h"
#include "data/upgrade/CamposAnimais.h"
#include "platform/db/Statement.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/QStringPrinter.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A fixed reference date keeps the dates that animal() counts back from it the same on every run;
// 61 days back is 2026-04-30.
const QDate kRef(2026, 6, 30);

class Permanencia : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    void SetUp() override
    {
        // Adds the chip field to Animais in the fresh folder before the fixture writes any animal.
        mod_VerEstruturas::AdicionarCampoAnimaisChip(Arranque::DBase());
        // Situation 90 is valid and 91 is not, so an animal given 91 counts as one that left.
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1), (91, 'Saiu', 0)");
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Dono'), (2, 'Outro')");
        pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'A', 1, 'Norte')");
    }
    // Born and entered so many days before the reference date.
    void animal(const QString& auricular, const QVariant& nasceuHa, const QVariant& entrouHa, int situacao = 90,
                const QVariant& prop = 1, const QVariant& exp = "A", const QVariant& parque = 1,
                const QVariant& sexo = "M", const QVariant& raca = 1, const QVariant& aptidao = 1)
    {
        // A null count gives a null date, as P4 has; a negative one lands after kRef, as P5's
        // entry does.
        const auto data = [](const QVariant& ha) {
            return ha.isNull() ? QVariant() : QVariant(db::dateToText(kRef.addDays(-ha.toInt())));
        };
        pasta.exec("INSERT INTO Animais (Auricular, DtNascimento, DtEntrada, Situacao, Proprietario, Exploracao, Parque, "
                   "Sexo, Raca, Aptidao, PesoEntrada, PrecoCompra) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 300, 500)",
                   {auricular, data(nasceuHa), data(entrouHa), situacao, prop, exp, parque, sexo, raca, aptidao});
    }
    QStringList listados(const Permanencias::Criterios& c)
    {
        const auto tabela = Permanencias::Construir(c);
        QStringList r;
        // Sql() gives the built table's name in SQL form; ordering by tag lets whole lists be
        // compared.
        db::Statement st(Arranque::DBase().connection(), "SELECT Auricular FROM " + tabela->Sql() + " ORDER BY Auricular");
        while (st.step())
            r << st.value(0).toString();
        return r;
    }
    // With only the date set the defaults apply, and the first test shows where they cut: 61 days
    // of stay and 246 of life pass, 60 or 245 do not.
    static Permanencias::Criterios criterios()
    {
        Permanencias::Criterios c;
        c.DtRef = kRef;
        return c;
    }
};

TEST_F(Permanencia, StayAndAgeThresholds)
{
    animal("P1", 246, 61);
    animal("P2", 246, 60);
    animal("P3", 245, 100);
    animal("P4", QVariant(), QVariant());  // no dates: not removed
    animal("P5", 400, -1);                 // entered after the date
    animal("P6", 400, 200, 91);            // left
    // P4 has no dates to measure and stays; P5 entered after the date and P6's situation is not
    // valid, so neither is listed even under the looser thresholds below.
    EXPECT_EQ(listados(criterios()), (QStringList{"P1", "P4"}));
    auto c = criterios();
    c.DiasPerm = 0;
    c.DiasVida = 1;
    EXPECT_EQ(listados(c), (QStringList{"P1", "P2", "P3", "P4"}));
}

TEST_F(Permanencia, ChoicesKeepFieldsWithoutValue)
{
    animal("P1", 300, 100);
    animal("P2", 300, 100, 90, 1, "a", 2, "F", 2, 2);
    // P3 has no sex, breed or aptitude, so each filter on those lets it through.
    animal("P3", 300, 100, 90, 2, "B", 1, QVariant(), QVariant(), QVariant());
    // P4 has no owner, holding or pen, so those filters keep it, but its empty sex is a value and
    // the sex filter drops it.
    animal("P4", 300, 100, 90, QVariant(), QVariant(), QVariant(), "");
    const struct {
        const char* caso;
        std::function<void(Permanencias::Criterios&)> escolher;
        QStringList esperado;
    } casos[] = {
        {"owner", [](auto& c) { c.Proprietario = 1; }, {"P1", "P2", "P4"}},
        {"owner and holding in other case", [](auto& c) { c.Proprietario = 1; c.Exploracao = " A "; }, {"P1", "P2", "P4"}},
        {"pen", [](auto& c) { c.Proprietario = 1; c.Exploracao = "A"; c.Parque = 2; }, {"P2", "P4"}},
        {"pen without holding is ignored", [](auto& c) { c.Proprietario = 1; c.Parque = 2; }, {"P1", "P2", "P4"}},
        {"sex", [](auto& c) { c.Sexo = "F"; }, {"P2", "P3"}},
        {"aptitude", [](auto& c) { c.Aptidao = 1; }, {"P1", "P3", "P4"}},
        {"breed", [](auto& c) { c.Raca = 2; }, {"P2", "P3"}},
    };
    // The holding is matched without regard to case or surrounding spaces, so " A " picks both A
    // and P2's a; a pen given without a holding is ignored.
    for (const auto& caso : casos) {
        auto c = criterios();
        caso.escolher(c);
        EXPECT_EQ(listados(c), caso.esperado) << caso.caso;
    }
}

TEST_F(Permanencia, SumsToTheDateAtThePresentHolding)
{
    animal("P1", 300, 100);
    animal("P2", 300, 100);
    // The day count also fills the pen column, so these rows sit in different pens of holding A
    // and are summed all the same.
    const auto calculo = [&](const QString& a, const QString& exp, int ha, double peso, double custo) {
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, "
                   "Peso, CustoAdmin) VALUES (1, ?, ?, ?, ?, ?, ?)",
                   {exp, ha, a, db::dateToText(kRef.addDays(-ha)), peso, custo});
    };
    calculo("P1", "A", 0, 1.25, 2.35);
    calculo("P1", "A", 5, 11, 10);
    calculo("P1", "A", -1, 100, 100);  // after the date
    calculo("P1", "B", 3, 100, 100);   // another holding
    pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, Auricular, DtLancamento, "
               "CustoExtras, CustoAlimentacao) VALUES (1, 'A', 1, 'P2', ?, 1.5, 12.35)",
               {db::dateToText(kRef)});
    const auto tabela = Permanencias::Construir(criterios());
    QStringList r;
    db::Statement st(Arranque::DBase().connection(),
                     "SELECT Auricular, Proprietario1, Parque1, PesoGanho, AcumAdmin, AcumExtra, AcumAlim FROM "
                         + tabela->Sql() + " ORDER BY Auricular");
    while (st.step())
        r << QStringList{st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                         st.isNull(3) ? "null" : st.value(3).toString(), st.isNull(4) ? "null" : st.value(4).toString(),
                         st.isNull(5) ? "null" : st.value(5).toString(), st.isNull(6) ? "null" : st.value(6).toString()}
                 .join(u'|');
    // P1's gain is 1.25 + 11 = 12.25 and its cost 2.35 + 10 = 12.35; the later row and holding B's
    // stay out, and sums with no row stay null rather than zero.
    EXPECT_EQ(r, (QStringList{"P1|Dono|Norte|12.25|12.35|null|null", "P2|Dono|Norte|null|null|1.5|12.35"}));
}

// The cost postings are summed per pen before per animal: every pen of the
// present holding counts, another holding or a later day never.
TEST_F(Permanencia, CostPostingsOfEveryPenOfThePresentHolding)
{
    animal("P1", 300, 100);
    animal("P2", 300, 100);
    const auto lancamento = [&](const QString& a, const QString& exp, int parque, int ha, double extras) {
        pasta.exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, Auricular, DtLancamento, "
                   "CustoExtras, CustoAlimentacao) VALUES (1, ?, ?, ?, ?, ?, ?)",
                   {exp, parque, a, db::dateToText(kRef.addDays(-ha)), extras, 10 * extras});
    };
    lancamento("P1", "A", 1, 4, 1);
    lancamento("P1", "A", 2, 2, 2);
    lancamento("P1", "A", 1, 0, 4);
    lancamento("P1", "A", 3, -1, 100);  // after the date
    lancamento("P1", "B", 1, 3, 100);   // another holding
    lancamento("P2", "A", 2, 1, 8);
    lancamento("P3", "A", 1, 1, 100);  // not listed
    const auto tabela = Permanencias::Construir(criterios());
    QStringList r;
    db::Statement st(Arranque::DBase().connection(),
                     "SELECT Auricular, AcumExtra, AcumAlim FROM " + tabela->Sql() + " ORDER BY Auricular");
    while (st.step())
        r << QStringList{st.value(0).toString(), st.value(1).toString(), st.value(2).toString()}.join(u'|');
    // P1 sums 1 + 2 + 4 = 7 from pens 1 and 2 and ten times that for feed; P3 has postings but no
    // animal, so it adds no row.
    EXPECT_EQ(r, (QStringList{"P1|7|70", "P2|8|80"}));
}

TEST_F(Permanencia, ASecondBuildStartsAfresh)
{
    animal("P1", 300, 100);
    auto primeira = Permanencias::Construir(criterios());
    auto c = criterios();
    c.Sexo = "F";
    const auto segunda = Permanencias::Construir(c);
    // The second build replaces the first under the same name: with a filter nothing passes, so no
    // earlier row is left.
    EXPECT_EQ(segunda->Registos(), 0);
    EXPECT_EQ(segunda->Nome(), Permanencias::NomeTabela());
}

// The sums as the listing read them before the daily rows were grouped in
// day order, kept here as the reference.
const QString kPesosComoAntes = QStringLiteral(
    "UPDATE {T} SET (PesoGanho, AcumAdmin) = (SELECT Sum(d.Peso), Sum(d.CustoAdmin) "
    "FROM AnimaisCalculosAutomaticos AS d WHERE d.Proprietario = {T}.Proprietario "
    "AND d.Exploracao = {T}.Exploracao AND d.Auricular = {T}.Auricular AND d.DtCalculo <= ?)");
const QString kCustosComoAntes = QStringLiteral(
    "UPDATE {T} SET AcumExtra = s.x, AcumAlim = s.y FROM (SELECT prop, exp, auric, "
    "Sum(x) AS x, Sum(y) AS y FROM (SELECT Proprietario AS prop, Exploracao AS exp, "
    "Auricular AS auric, Sum(CustoExtras) AS x, Sum(CustoAlimentacao) AS y "
    "FROM AnimaisLancamentosDiarios WHERE DtLancamento <= ? "
    "GROUP BY Proprietario, Exploracao, Parque, Auricular) "
    "GROUP BY prop, exp, auric) AS s "
    "WHERE {T}.Auricular = s.auric AND {T}.Proprietario = s.prop AND {T}.Exploracao = s.exp");

// Generated folders with rows of a tag spelt in other case, costs left
// empty, postings moved to another pen, and a reference date that leaves
// the last day out.
class PermanenciasGeradas : public ::testing::TestWithParam<gerador::Predefinicao> {
protected:
    PastaGerada pasta{pedidoDeComparacao(GetParam())};

    void SetUp() override
    {
        mod_VerEstruturas::AdicionarCampoAnimaisChip(Arranque::DBase());
        // Every seventh row's tag is lower-cased, so the sums must still reach the animal whose
        // tag differs in case.
        for (const char* t : {"AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios"})
            pasta.exec(QStringLiteral("UPDATE %1 SET Auricular = lower(Auricular) WHERE rowid % 7 = 0").arg(t));
        pasta.exec("UPDATE AnimaisCalculosAutomaticos SET CustoAdmin = NULL WHERE Auricular LIKE '%3'");
        pasta.exec("UPDATE AnimaisLancamentosDiarios SET CustoExtras = NULL WHERE Auricular LIKE '%5'");
        // Every fifth posting moves to a pen far beyond the generated ones, and the holding's sums
        // must still count it.
        pasta.exec("UPDATE AnimaisLancamentosDiarios SET Parque = Parque + 1000 WHERE rowid % 5 = 0");
    }
};

TEST_P(PermanenciasGeradas, SumAsTheFormerQueries)
{
    Permanencias::Criterios c;
    // Zero thresholds list every animal, and a date a day before the latest calculation leaves
    // that day out of the sums.
    c.DiasVida = 0;
    c.DiasPerm = 0;
    c.DtRef = pasta.valor("SELECT Max(DtCalculo) FROM AnimaisCalculosAutomaticos").toDate().addDays(-1);
    const QString ref = db::dateToText(c.DtRef);
    const auto tabela = Permanencias::Construir(c);
    const QString ler = "SELECT Auricular, PesoGanho, AcumAdmin, AcumExtra, AcumAlim FROM " + tabela->Sql()
                        + " ORDER BY Auricular";
    const QStringList novas = pasta.linhas(ler);
    // The four sums are cleared and refilled by the older queries, where {T} names the table;
    // equal output shows both agree row for row.
    tabela->Executar("UPDATE {T} SET PesoGanho = NULL, AcumAdmin = NULL, AcumExtra = NULL, AcumAlim = NULL");
    tabela->Executar(kPesosComoAntes, {ref});
    tabela->Executar(kCustosComoAntes, {ref});
    EXPECT_EQ(pasta.linhas(ler), novas);
    // More than 20 rows with both sums set keeps the comparison from passing on mostly empty
    // columns.
    EXPECT_GT(pasta.valor("SELECT count(*) FROM " + tabela->Sql() + " WHERE AcumAdmin IS NOT NULL AND "
                          "AcumExtra IS NOT NULL").toInt(),
              20);
}

INSTANTIATE_TEST_SUITE_P(Pastas, PermanenciasGeradas,
                         ::testing::Values(gerador::Predefinicao::Pequena, gerador::Predefinicao::Escritorio),
                         [](const auto& info) {
                             // Names each instance after its preset.
                             return info.param == gerador::Predefinicao::Pequena ? "Pequena" : "Escritorio";
                         });

}  // namespace
