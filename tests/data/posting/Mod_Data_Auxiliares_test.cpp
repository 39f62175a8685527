/*
 * Checks the posting helpers: month arithmetic, time elapsed against a fixed clock, the daily cost
 * per animal and the counts behind it, whether an animal exists (with an optional warning),
 * reading an ancestor, and the fallbacks used for growth. Each test gets a generated data folder
 * and scripted message boxes. The animal helper inserts into owner 1's holding M'ONTE. Its quote
 * is doubled inside the SQL literal, while the helper calls pass it plain.
 */
#include "data/posting/Mod_Data_Auxiliares.h"

#include "data/lookups/Relogio.h"
#include "tests/support/PastaGerada.h"
#include "tests/support/ScriptedMessages.h"

#include <gtest/gtest.h>

using namespace Mod_Data;

namespace {

// Days past a month's end roll into the next month. 2025-03-31 minus one month would be
// 2025-02-31, which becomes 2025-03-01. Likewise 2024-02-29 plus twelve months becomes 2025-03-01.
// An invalid date stays invalid.
TEST(SomarMeses, CarriesIntoYearsAndPastMonthEndsToTheFirstOfTheNextMonth)
{
    const struct {
        QDate data;
        int meses;
        QDate esperado;
    } casos[] = {{{2025, 5, 15}, -6, {2024, 11, 15}}, {{2025, 3, 31}, -1, {2025, 3, 1}},
                 {{2025, 1, 31}, -6, {2024, 7, 31}},  {{2025, 1, 29}, -24, {2023, 1, 29}},
                 {{2024, 2, 29}, 12, {2025, 3, 1}},   {{2024, 11, 30}, 2, {2025, 1, 30}},
                 {{2025, 12, 10}, 1, {2026, 1, 10}},  {{2025, 1, 10}, -1, {2024, 12, 10}},
                 {{2025, 1, 31}, 1, {2025, 3, 1}},    {{2025, 1, 10}, -23, {2023, 2, 10}}};
    for (const auto& c : casos)
        EXPECT_EQ(SomarMeses(c.data, static_cast<qint16>(c.meses)), c.esperado) << c.data.toString().toStdString();
    EXPECT_FALSE(SomarMeses(QDate(), 3).isValid());
}

class Auxiliares : public ::testing::Test {
protected:
    PastaGerada pasta;
    ScriptedMessages mensagens;

    void animal(const QString& auricular, int situacao, int parque, int raca = 1)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, Parque, Raca)"
                   " VALUES (?, 1, 'M''ONTE', ?, ?, ?)",
                   {auricular, situacao, parque, raca});
    }
};

TEST_F(Auxiliares, TimeElapsedCountsIntervalBoundariesToToday)
{
    // With today fixed at 2026-02-01, interval boundaries crossed are counted, not full lengths.
    // 2026-01-31 is one month back though only a day away, while later 2026-01-01 against
    // 2026-01-31 gives zero. Future dates give negatives, null and unreadable input give 0, and
    // "M" counts months just as "m" does.
    Relogio::Fixar(QDate(2026, 2, 1));
    EXPECT_EQ(TempoDecorrido(QDate(2026, 1, 31), "m"), 1);
    EXPECT_EQ(TempoDecorrido("2025-12-01", "M"), 2);
    EXPECT_EQ(TempoDecorrido(QDateTime(QDate(2026, 3, 31), QTime(5, 0)), "m"), -1);
    EXPECT_EQ(TempoDecorrido(QVariant(), "m"), 0);
    EXPECT_EQ(TempoDecorrido("amanhã", "m"), 0);
    EXPECT_EQ(TempoDecorrido(QDate(2026, 1, 30), "d"), 2);
    EXPECT_EQ(TempoDecorrido(QDate(2025, 12, 31), "yyyy"), 1);
    Relogio::Fixar(QDate(2026, 1, 31));
    EXPECT_EQ(TempoDecorrido(QDate(2026, 1, 1), "m"), 0);
}

TEST_F(Auxiliares, TheDailyCostPerValidAnimalIsRoundedToTheCent)
{
    pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, CustoDiario) VALUES (1, 'M''ONTE', 10),"
               " (2, 'VAZIA', 10), (3, 'SEM', NULL)");
    animal("PTA", 1, 1);
    animal("PTB", 1, 2);
    animal("PTC", 1, 2);
    animal("PTD", 2, 2);   // sold
    animal("PTE", 77, 2);  // a situation without a row
    // Only situation 1 animals count; the sold PTD and PTE in situation 77 do not. So 10 / 3 =
    // 3.333..., rounded to 3.33.
    EXPECT_DOUBLE_EQ(CustoDiarioPorAnimal(1, "M'ONTE"), 3.33);
    // A holding without valid animals, or with a NULL daily cost, gives 0.
    EXPECT_EQ(CustoDiarioPorAnimal(2, "VAZIA"), 0);
    EXPECT_EQ(CustoDiarioPorAnimal(3, "SEM"), 0);
    // -1 counts every pen; 2 counts only PTB and PTC.
    EXPECT_EQ(ContarAnimaisValidos(1, "M'ONTE", -1), 3);
    EXPECT_EQ(ContarAnimaisValidos(1, "M'ONTE", 2), 2);
    EXPECT_TRUE(ExploracaoTemAnimais(1, "M'ONTE"));
    EXPECT_FALSE(ExploracaoTemAnimais(2, "VAZIA"));
    // Animals standing in pens do not make pens exist; only a Parques row does.
    EXPECT_FALSE(ExploracaoTemParques(1, "M'ONTE"));
    pasta.exec("INSERT INTO Parques (Proprietario, Exploracao, Numero) VALUES (1, 'M''ONTE', 1)");
    EXPECT_TRUE(ExploracaoTemParques(1, "M'ONTE"));
}

TEST_F(Auxiliares, AnAnimalMissingIsToldOnlyWhenAsked)
{
    animal("PTA", 1, 1);
    // The lookup matches whatever the case. The flag only decides whether a missing animal shows
    // the warning, which is expected exactly once.
    EXPECT_TRUE(ExisteAnimal("pta", true));
    EXPECT_FALSE(ExisteAnimal("PTZ", false));
    mensagens.expect("Não existe um animal com este número...").exactly().withTitle("Animal Não Existe");
    EXPECT_FALSE(ExisteAnimal("PTZ", true));
}

TEST_F(Auxiliares, AnAncestorIsReadWithWhatItHas)
{
    pasta.exec("INSERT INTO TbAscendentes (SIA, Nome, Sexo, DtNascimento, Mae, Pai) VALUES ('S1', 'Touro', 'M',"
               " '2019-04-02 00:00:00', 'S2', NULL)");
    const DadosAscendente a = LerAscendente("S1");
    EXPECT_TRUE(a.Encontrado);
    EXPECT_EQ(a.Nome, "Touro");
    EXPECT_EQ(a.DtNascimento, QDate(2019, 4, 2));
    EXPECT_EQ(a.Mae, "S2");
    // A NULL Pai reads as an empty string, and the stored date-time text as its date.
    EXPECT_EQ(a.Pai, "");
    // A miss still echoes the SIA asked for, leaving the other fields empty and the date invalid.
    const DadosAscendente n = LerAscendente("S9");
    EXPECT_FALSE(n.Encontrado);
    EXPECT_EQ(n.SIA, "S9");
    EXPECT_TRUE(n.Nome.isEmpty() && !n.DtNascimento.isValid());
}

TEST_F(Auxiliares, GrowthFallsBackFromTheLastWeighingToAnEarlierPositiveOneToTheBreed)
{
    pasta.exec("DELETE FROM TbRacas WHERE Codigo IN (1, 2)");  // names of our own
    pasta.exec("INSERT INTO TbRacas (Codigo, Designacao, Crescimento) VALUES (1, 'Mertolenga', 0.7), (2, 'Outra', NULL)");
    animal("PTA", 1, 1);
    animal("PTB", 1, 1, 2);
    const auto pesagem = [&](const QString& a, const QString& dia, const QVariant& crescimento, int detentor = 1) {
        pasta.exec("INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso, Crescimento)"
                   " VALUES (?, 'M''ONTE', ?, ?, 300, ?)",
                   {detentor, a, dia, crescimento});
    };
    // Without weighings the breed's growth is used. A NULL breed growth, or an unknown breed,
    // gives 0.
    EXPECT_DOUBLE_EQ(CrescimentoDoAnimal("PTA", 1, "M'ONTE"), 0.7);
    EXPECT_EQ(CrescimentoDoAnimal("PTB", 1, "M'ONTE"), 0);
    EXPECT_EQ(CrescimentoDaRaca(9), 0);
    pesagem("PTA", "2026-01-01", 0.9);
    pesagem("PTA", "2026-02-01", 0);
    pesagem("PTA", "2026-03-01", 1.4, 2);  // at another owner
    // Owner 1's last weighing has growth 0, so the earlier positive 0.9 is used; owner 2's 1.4 is
    // never looked at.
    EXPECT_DOUBLE_EQ(CrescimentoDoAnimal("PTA", 1, "M'ONTE"), 0.9);
    pesagem("PTA", "2026-04-01", -0.2);
    // A nonzero last growth is taken as it is, even when negative.
    EXPECT_DOUBLE_EQ(CrescimentoDoAnimal("PTA", 1, "M'ONTE"), -0.2);
}

}  // namespace
