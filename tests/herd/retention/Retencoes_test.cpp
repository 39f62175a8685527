/*
 * Exercises the retention store functions on the occurrences fixture's animals of owner 7. The
 * first suite covers reading the owner's animals with age and pen, and listing the years. It also
 * covers saving periods under the year of their start, refusing undated rows before anything is
 * written, undoing a save the engine rejects, and reading and deleting periods by year. The
 * parameterised suite fills generated folders with irregular periods. It then requires that the
 * period each animal carries from LerAnimais equals the LerPeriodos entry for the same owner and
 * year, matched by tag in capitals.
 */
#include "herd/retention/Retencoes.h"

#include "tests/herd/occurrences/OcorrenciasFixture.h"
#include "tests/support/OutroPosto.h"

namespace {

using Retencoes::Marcado;

class RetencoesTest : public OcorrenciasFixture {};

TEST_F(RetencoesTest, TheOwnersValidAnimalsComeInOneReadWithAgeAndPen)
{
    // OC05 loses its birth date and gets pen 5. The expected row "OC05|F|0|" shows that a missing
    // birth date gives age 0 and that this pen number gives an empty pen text.
    pasta.exec("UPDATE Animais SET DtNascimento = NULL, Parque = 5 WHERE Auricular = 'OC05'");
    // SEMSIT, with a NULL situation, is expected to be left out of the read. SEXO0, with an empty
    // sex, is still listed, with an empty sex and age 0.
    pasta.exec("INSERT INTO Animais (Auricular, Sexo, Proprietario, Exploracao, Situacao) VALUES ('SEMSIT', 'F', 7,"
               " 'ORI', NULL), ('SEXO0', '', 7, 'ORI', 1)");
    // The date is the reference day for the ages. Against 30 June 2026, OC01 to OC04 all come out
    // as 27.
    const std::vector<Retencoes::Animal> todos = Retencoes::LerAnimais(7, std::nullopt, QDate(2026, 6, 30));
    QStringList vistos;
    for (const Retencoes::Animal& a : todos)
        vistos << a.auricular + "|" + a.sexo + "|" + QString::number(a.idade) + "|" + a.parque;
    EXPECT_EQ(vistos, (QStringList{"OC01|F|27|Pasto", "OC02|M|27|Pasto", "OC03|F|27|Pasto", "OC04|M|27|Pasto",
                                   "OC05|F|0|", "SEXO0||0|"}));
    // Filtering on 'M' keeps OC02 and OC04 only. SEXO0's empty sex does not match.
    EXPECT_EQ(Retencoes::LerAnimais(7, QChar(u'M'), QDate(2026, 6, 30)).size(), 2u);
}

TEST_F(RetencoesTest, TheYearsAreTheCurrentOneThenTheStoredOnesAscending)
{
    // Owner 7 has years 2024 (twice), 2022 and 2026. Owner 8's 2020 row must not leak into owner
    // 7's list.
    pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, DtRetencao) VALUES"
               " (7, 'OC01', 2024, '2024-05-01'), (7, 'OC02', 2022, '2022-05-01'), (7, 'OC03', 2026, '2026-05-01'),"
               " (7, 'OC04', 2024, '2024-05-01'), (8, 'OUT1', 2020, '2020-05-01')");
    // The current year comes first even though OC03 also stores it, and it is not repeated. Then
    // come the other stored years ascending, each once, so 2024 appears a single time.
    EXPECT_EQ(Retencoes::Anos(7, 2026), (QList<int>{2026, 2022, 2024}));
    // An owner without periods still gets the current year alone.
    EXPECT_EQ(Retencoes::Anos(9, 2026), (QList<int>{2026}));
}

TEST_F(RetencoesTest, ASaveAddsOrUpdatesThePeriodOfItsStartsYear)
{
    // Each case is a sequence of saves, one list of marks per save, followed by the rows expected
    // once all of them have run.
    struct Caso {
        const char* nome;
        QList<QList<Marcado>> gravacoes;
        QStringList esperado;
    };
    // A Marcado holds tag, sex text, start and end in dd/MM/yyyy. The expected rows read
    // owner|tag|year|sex|end|start, with "Fêmea" stored as F and "Macho" as M. A start of
    // 01/12/2025 files the period under 2025 although it ends in 2026.
    const QList<Caso> casos = {
        {"two new periods",
         {{{"OC01", "Fêmea", "01/01/2026", "30/06/2026"}, {"OC02", "Macho", "02/01/2026", "02/01/2026"}}},
         {"7|OC01|2026|F|2026-06-30|2026-01-01", "7|OC02|2026|M|2026-01-02|2026-01-02"}},
        {"saved again in the same year: updated",
         {{{"OC01", "Fêmea", "01/01/2026", "30/06/2026"}}, {{"OC01", "Fêmea", "01/03/2026", "31/07/2026"}}},
         {"7|OC01|2026|F|2026-07-31|2026-03-01"}},
        {"a start in another year is stored under it",
         {{{"OC01", "Fêmea", "01/12/2025", "30/06/2026"}}},
         {"7|OC01|2025|F|2026-06-30|2025-12-01"}},
        {"an apostrophe in the tag", {{{"O'C", "Macho", "01/01/2026", "30/06/2026"}}},
         {"7|O'C|2026|M|2026-06-30|2026-01-01"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The table is emptied before each case so that rows from an earlier case do not count
        // toward the next.
        pasta.exec("DELETE FROM AnimaisRetencoes");
        for (const QList<Marcado>& linhas : caso.gravacoes)
            EXPECT_TRUE(Retencoes::GravarRetencoes(7, linhas));
        EXPECT_EQ(retencoes(), caso.esperado);
    }
}

// The dates are checked before the write lock is taken: the warning holds
// no lock and nothing is written, the rows before it included.
TEST_F(RetencoesTest, ARowWithoutDatesStoresNothingAndWarnsWithTheLockFree)
{
    OutroPosto::SalvaAoMostrar salva;
    // exactly() requires the whole text: the warning and the cancellation note joined by two CR-LF
    // pairs.
    mensagens.expect("Existem Animais sem data de fim do período de retenção!...\r\n\r\nGravação Cancelada !...")
        .exactly()
        .withTitle("Período de retenção");
    // OC01 is complete and comes first. The false return and the empty table show that it is not
    // written either.
    EXPECT_FALSE(Retencoes::GravarRetencoes(
        7, {{"OC01", "Fêmea", "01/01/2026", "30/06/2026"}, {"OC03", "Fêmea", "", ""}}));
    EXPECT_EQ(salva.vistas(), 1);
    EXPECT_TRUE(retencoes().isEmpty());
}

TEST_F(RetencoesTest, AnEngineErrorUndoesTheSaveAndIsToldAfterTheRollback)
{
    // The trigger aborts only OC03's insert, so OC01's insert has already succeeded and must be
    // undone.
    pasta.exec("CREATE TRIGGER recusa BEFORE INSERT ON AnimaisRetencoes WHEN NEW.Auricular = 'OC03'"
               " BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    OutroPosto::SalvaAoMostrar salva;
    mensagens.expect("Ocorreu o Erro: ").withTitle("Período de retenção");
    EXPECT_FALSE(Retencoes::GravarRetencoes(
        7, {{"OC01", "Fêmea", "01/01/2026", "30/06/2026"}, {"OC03", "Fêmea", "01/01/2026", "30/06/2026"}}));
    EXPECT_TRUE(retencoes().isEmpty());
    // QList::value(0) gives an empty message when nothing was shown, so the check fails instead of
    // reading past the end.
    EXPECT_TRUE(mensagens.shown().value(0).text.endsWith("\r\n\r\nGravação Cancelada !..."));
}

// A period of the older layout has its start back-filled to 1 January: it
// is read and deleted by the year it is shown under.
TEST_F(RetencoesTest, ADeletionTakesThePeriodOfTheYearShown)
{
    // OC01 has a 2026 row with a NULL start and a 2025 row. OC03's 2026 period starts in December
    // 2025.
    pasta.exec("INSERT INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Sexo, DtRetencao, Inicio) VALUES"
               " (7, 'OC01', 2026, 'F', '2026-06-30', NULL), (7, 'OC01', 2025, 'F', '2025-06-30', '2025-01-01'),"
               " (7, 'OC03', 2026, 'F', '2026-06-30', '2025-12-01')");
    const auto periodos = Retencoes::LerPeriodos(7, 2026);
    // Only the two 2026 rows count. OC01's 2025 period is not part of this year.
    ASSERT_EQ(periodos.size(), 2);
    // The NULL start reads back as 1 January of the requested year.
    EXPECT_EQ(periodos.value("OC01").first, QDate(2026, 1, 1));
    // OC03 keeps its stored start in 2025, because the Ano column, not the start, places it in
    // 2026.
    EXPECT_EQ(periodos.value("OC03").first, QDate(2025, 12, 1));
    EXPECT_TRUE(Retencoes::EliminarRetencoes(7, 2026, {"OC01", "OC03"}));
    // Deleting under 2026 removes OC01's and OC03's 2026 rows and leaves OC01's 2025 period.
    EXPECT_EQ(retencoes(), QStringList{"7|OC01|2025|F|2025-06-30|2025-01-01"});
}

}  // namespace

namespace {

// The periods a load reads with the animals against those a change of year
// reads on their own (all of the owner's year, found by the tag in
// capitals), on generated folders with periods of every form: without a
// start, without an end, of a tag stored in other case, of an animal not
// listed.
class PeriodosGerados : public ::testing::TestWithParam<gerador::Predefinicao> {
protected:
    PastaGerada pasta{pedidoDeComparacao(GetParam())};
    // A fixed day keeps the current year at 2026, so the years read below are known.
    const QDate hoje = QDate(2026, 6, 30);

    void SetUp() override
    {
        const qint32 maior = pasta.resumo().maiorProprietario;
        // The office folder is made without periods: the largest owner's
        // animals get one every third animal, in both years.
        pasta.exec("INSERT OR IGNORE INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Sexo, DtRetencao, Inicio)"
                   " SELECT Proprietario, Auricular, ?2, Sexo, ?2 || '-09-30', ?2 || '-03-01' FROM Animais"
                   " WHERE Proprietario = ?1 AND rowid % 3 = 0",
                   {maior, hoje.year()});
        // Copies every second period to the previous year with a NULL start. OR IGNORE skips
        // copies whose key already exists.
        pasta.exec("INSERT OR IGNORE INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Sexo, DtRetencao, Inicio)"
                   " SELECT Proprietario, Auricular, Ano - 1, Sexo, DtRetencao, NULL FROM AnimaisRetencoes"
                   " WHERE rowid % 2 = 0");
        // Every fifth row loses its start, every seventh its end and every eleventh has its tag
        // lowercased, giving the irregular forms in both years.
        pasta.exec("UPDATE AnimaisRetencoes SET Inicio = NULL WHERE rowid % 5 = 0");
        pasta.exec("UPDATE AnimaisRetencoes SET DtRetencao = NULL WHERE rowid % 7 = 0");
        pasta.exec("UPDATE AnimaisRetencoes SET Auricular = lower(Auricular) WHERE rowid % 11 = 0");
    }

    static QString texto(const std::optional<std::pair<QDate, QDate>>& p)
    {
        // A null date prints as empty, so a period without an end compares as "start|".
        return p ? p->first.toString(Qt::ISODate) + "|" + p->second.toString(Qt::ISODate) : QString();
    }
};

TEST_P(PeriodosGerados, AreThoseAChangeOfYearReads)
{
    // The largest owner is sure to have periods. The lowest and highest owners in the table add
    // others from the generated data.
    const QList<qint32> donos{pasta.resumo().maiorProprietario,
                              pasta.valor("SELECT MIN(Proprietario) FROM AnimaisRetencoes").toInt(),
                              pasta.valor("SELECT MAX(Proprietario) FROM AnimaisRetencoes").toInt()};
    int retidos = 0;
    for (qint32 dono : donos) {
        // The year before holds the copied periods without a start. The year after checks that
        // both reads agree on a year that may hold no periods.
        for (int ano : {hoje.year() - 1, hoje.year(), hoje.year() + 1}) {
            const auto periodos = Retencoes::LerPeriodos(dono, ano);
            for (std::optional<QChar> sexo : {std::optional<QChar>(), std::optional<QChar>(u'F'), std::optional<QChar>(u'M')}) {
                SCOPED_TRACE(QString("%1 %2 %3").arg(dono).arg(ano).arg(sexo.value_or(u'-')).toStdString());
                // Each animal's period from LerAnimais for that year must equal the LerPeriodos
                // entry under its tag in capitals, or both must be absent.
                for (const Retencoes::Animal& a : Retencoes::LerAnimais(dono, sexo, hoje, ano)) {
                    const auto p = periodos.constFind(a.auricular.toUpper());
                    EXPECT_EQ(texto(a.periodo), texto(p == periodos.constEnd() ? std::nullopt : std::optional(*p)))
                        << a.auricular.toStdString();
                    retidos += a.periodo ? 1 : 0;
                }
            }
        }
    }
    // Guards against a pass with nothing compared: over all owners, years and sexes, more than 20
    // animals must carry a period.
    EXPECT_GT(retidos, 20);
}

INSTANTIATE_TEST_SUITE_P(Pastas, PeriodosGerados,
                         ::testing::Values(gerador::Predefinicao::Pequena, gerador::Predefinicao::Escritorio),
                         [](const auto& info) {
                             return info.param == gerador::Predefinicao::Pequena ? "Pequena" : "Escritorio";
                         });

}  // namespace
