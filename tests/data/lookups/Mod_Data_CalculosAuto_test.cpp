/*
 * Checks the automatic-calculation trigger against fake windows. CalculosAutoEmDia goes through
 * its rules in order and logs each window call in feito. ExecutarCalculosAutomaticos builds a
 * temporary list table of pending animals. It then either opens the prompt, or asks for a
 * recalculation when the list is empty, and drops the table afterwards. Animals are pending by
 * entry date, situation validity, whether their holding is processed, and the date they were last
 * accumulated. Arranque::ProximoAvisoCalculos and the Relogio clock are shared state that the
 * tests set and reset.
 */
#include "data/lookups/Mod_Data_CalculosAuto.h"

#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "tests/support/PastaDadosTeste.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The windows as the trigger sees them, with a record of what it did.
class JanelasFalsas : public Mod_Data::JanelasCalculos {
public:
    // outraAberta and minimizada steer what the trigger sees; feito records, in order, every call
    // the trigger makes.
    bool outraAberta = false;
    bool minimizada = false;
    QStringList feito;
    QStringList lista;  // the list table's ear tags when the prompt opened
    // Runs while the prompt is "open", so a test can look at the list table before it is dropped.
    std::function<void()> aoPedir;

    void deixarCorrerEventos() override { feito << "eventos"; }
    bool outraJanelaAberta() const override { return outraAberta; }
    bool principalMinimizada() const override { return minimizada; }
    void mostrarOcupado(bool visivel) override { feito << (visivel ? "mostrar" : "esconder"); }
    void pedirCalculos(const QString& tabela) override
    {
        feito << "pedir " + tabela;
        if (aoPedir)
            aoPedir();
    }
    void recalcularAcumulados() override { feito << "recalcular"; }
};

// Gives today's date plus the given number of days, as database date text; this uses the real
// clock and not Relogio.
QString dia(int dias)
{
    return db::dateToText(QDate::currentDate().addDays(dias));
}

class CalculosAuto : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    JanelasFalsas janelas;

    void SetUp() override
    {
        // A postponement left behind by an earlier test would otherwise skip the count.
        Arranque::ProximoAvisoCalculos = QDateTime();
        // Situation 90 is valid and 91 is not; holding A is processed and B is not, so only
        // animals in situation 90 and holding A can be pending.
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1), (91, 'Saiu', 0)");
        pasta.exec("INSERT INTO TbProcessar (Proprietario, Exploracao, Processar) VALUES (1, 'A', 1), (1, 'B', 0)");
    }

    void animal(const QString& auricular, const QString& entrada, int situacao = 90, const QString& exploracao = "A")
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, DtEntrada) VALUES (?, 1, ?, ?, ?)",
                   {auricular, exploracao, situacao, entrada});
    }
    void acumulado(const QString& auricular, const QString& data)
    {
        pasta.exec("INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, DtCalculo) VALUES (?, 1, 'A', ?)",
                   {auricular, data});
    }
    void calculo(const QString& auricular, const QString& data)
    {
        pasta.exec("INSERT INTO AnimaisCalculosAutomaticos (Auricular, Proprietario, Exploracao, DtCalculo) "
                   "VALUES (?, 1, 'A', ?)",
                   {auricular, data});
    }
    // True while the list table exists in the temp schema of the connection.
    bool listaExiste()
    {
        return pasta.valor("SELECT COUNT(*) FROM temp.sqlite_master WHERE name = ?", {Mod_Data::TabelaCalculosDiarios()})
                   .toInt()
               > 0;
    }
};

// The rules in their order: the first that answers ends the check, and
// only the count touches the busy picture.
struct Regra {
    const char* caso;
    std::function<void(JanelasFalsas&)> preparar;
    bool emDia;
    QStringList feito;
};

// Three event yields are logged by the time the other-window and minimised checks answer, and no
// busy picture appears.
const QStringList kAteJanelas = {"eventos", "eventos", "eventos"};
// The full run: the busy picture is shown around the count and hidden again before the answer is
// given.
const QStringList kContagem = {"eventos", "eventos", "eventos", "mostrar", "eventos", "esconder", "eventos"};

class Regras : public CalculosAuto, public ::testing::WithParamInterface<Regra> {};

TEST_P(Regras, AnswerAndSteps)
{
    // PT1 entered ten days ago and was last accumulated yesterday, so it is pending unless the
    // case's preparation changes that.
    animal("PT1", dia(-10));
    acumulado("PT1", dia(-1));
    GetParam().preparar(janelas);
    EXPECT_EQ(Mod_Data::CalculosAutoEmDia(janelas), GetParam().emDia);
    EXPECT_EQ(janelas.feito, GetParam().feito);
}

INSTANTIATE_TEST_SUITE_P(
    CalculosAuto, Regras,
    ::testing::Values(
        Regra{"no work file", [](JanelasFalsas&) { Arranque::Dados().close(); }, true, {}},
        Regra{"no right", [](JanelasFalsas&) { Arranque::PerfilUtilizador = 7; }, true, {"eventos", "eventos"}},
        Regra{"postponed",
              [](JanelasFalsas&) { Arranque::ProximoAvisoCalculos = QDateTime::currentDateTime().addSecs(3600); },
              true, {"eventos", "eventos"}},
        Regra{"another window", [](JanelasFalsas& j) { j.outraAberta = true; }, true, kAteJanelas},
        Regra{"minimised", [](JanelasFalsas& j) { j.minimizada = true; }, true, kAteJanelas},
        Regra{"nothing pending",
              [](JanelasFalsas&) {
                  // Moving every accumulation to today leaves nothing pending, though the count
                  // still runs.
                  Arranque::Dados().connection().execute("UPDATE AnimaisAcumAuto SET DtCalculo = ?", {dia(0)});
              },
              true, kContagem},
        Regra{"something pending", [](JanelasFalsas&) {}, false, kContagem},
        Regra{"postponement over",
              [](JanelasFalsas&) { Arranque::ProximoAvisoCalculos = QDateTime::currentDateTime().addSecs(-1); },
              false, kContagem}),
    [](const ::testing::TestParamInfo<Regra>& info) {
        // Spaces become underscores because gtest test names accept only letters, digits and
        // underscores.
        QString nome = QString::fromUtf8(info.param.caso);
        nome.replace(' ', '_');
        return nome.toStdString();
    });

TEST_F(CalculosAuto, WhichAnimalsArePending)
{
    // Each case resets both tables, inserts only PT9, and compares the answer with the negation of
    // the pending flag.
    const struct {
        const char* caso;
        QString entrada;
        int situacao;
        QString exploracao;
        QString acumuladoEm;
        bool pendente;
    } casos[] = {
        {"entered today without a calculation", dia(0), 90, "A", QString(), true},
        {"enters tomorrow", dia(1), 90, "A", QString(), false},
        {"accumulated yesterday", dia(-5), 90, "A", dia(-1), true},
        {"accumulated today", dia(-5), 90, "A", dia(0), false},
        {"accumulated today at noon", dia(-5), 90, "A", dia(0) + " 12:00:00", false},
        {"situation not valid", dia(-5), 91, "A", QString(), false},
        {"situation without a row", dia(-5), 92, "A", QString(), false},
        {"holding not processed", dia(-5), 90, "B", QString(), false},
        {"holding without a row", dia(-5), 90, "C", QString(), false},
    };
    for (const auto& c : casos) {
        // Clearing both tables keeps earlier cases from leaving an animal or accumulation behind.
        pasta.exec("DELETE FROM Animais");
        pasta.exec("DELETE FROM AnimaisAcumAuto");
        animal("PT9", c.entrada, c.situacao, c.exploracao);
        if (!c.acumuladoEm.isEmpty())
            acumulado("PT9", c.acumuladoEm);
        EXPECT_EQ(Mod_Data::CalculosAutoEmDia(janelas), !c.pendente) << c.caso;
    }
}

TEST_F(CalculosAuto, TheListOpensThePromptAndIsDroppedAfterwards)
{
    animal("PT1", dia(-10));
    animal("PT2", dia(-10));
    animal("PT3", dia(-10));
    calculo("PT1", dia(-3));
    calculo("PT1", dia(-1));
    calculo("PT2", dia(0));
    // PT1 lists its latest calculation date (-1 over -3); PT2, calculated today, is left out; PT3,
    // never calculated, appears with a Null date.
    janelas.aoPedir = [this] {
        EXPECT_EQ(pasta.valor("SELECT group_concat(Auricular || '=' || ifnull(UltDtCalculo, 'nulo')) FROM (SELECT * FROM "
                              + db::Database::quote(Mod_Data::TabelaCalculosDiarios()) + " ORDER BY Auricular)")
                      .toString(),
                  "PT1=" + dia(-1) + ",PT3=nulo");
    };
    Mod_Data::ExecutarCalculosAutomaticos(janelas);
    // The prompt is asked for once with the list table's name, and no recalculation is asked for.
    EXPECT_EQ(janelas.feito, QStringList({"pedir " + Mod_Data::TabelaCalculosDiarios(), "eventos"}));
    EXPECT_FALSE(listaExiste());
}

TEST_F(CalculosAuto, AnEmptyListRecalculatesSilently)
{
    animal("PT1", dia(-10));
    acumulado("PT1", dia(-2));
    calculo("PT1", dia(0));
    // PT1 is pending by accumulation, but its calculation from today keeps it out of the list, so
    // the list is empty.
    ASSERT_FALSE(Mod_Data::CalculosAutoEmDia(janelas));
    // The log from the check is cleared so only the run's own steps are compared.
    janelas.feito.clear();
    Mod_Data::ExecutarCalculosAutomaticos(janelas);
    EXPECT_EQ(janelas.feito, QStringList({"recalcular", "eventos"}));
    EXPECT_FALSE(listaExiste());
}

TEST_F(CalculosAuto, AListLeftBehindIsReplaced)
{
    // A stale temp table with another shape and a row stands in the way; the run must replace it,
    // then find the list empty and recalculate.
    pasta.exec("CREATE TEMP TABLE " + db::Database::quote(Mod_Data::TabelaCalculosDiarios()) + " (x)");
    pasta.exec("INSERT INTO temp." + db::Database::quote(Mod_Data::TabelaCalculosDiarios()) + " VALUES (1)");
    Mod_Data::ExecutarCalculosAutomaticos(janelas);
    EXPECT_EQ(janelas.feito.value(0), "recalcular");
    EXPECT_FALSE(listaExiste());
}

TEST_F(CalculosAuto, ADatabaseErrorPassesAndHidesTheBusyPicture)
{
    // Without the accumulation table the count fails; the busy picture must still be hidden before
    // the error passes up.
    pasta.exec("DROP TABLE AnimaisAcumAuto");
    EXPECT_THROW(Mod_Data::CalculosAutoEmDia(janelas), db::Error);
    EXPECT_EQ(janelas.feito.last(), "esconder");
}

TEST_F(CalculosAuto, ThePromptsErrorStillDropsTheList)
{
    animal("PT1", dia(-10));
    // The prompt throws while the list exists; the list must be dropped anyway and the error must
    // reach the caller.
    janelas.aoPedir = [] { throw db::Error(db::ErrEngine, "falhou"); };
    EXPECT_THROW(Mod_Data::ExecutarCalculosAutomaticos(janelas), db::Error);
    EXPECT_FALSE(listaExiste());
}

// "Nothing due" is kept between ticks, and let go as soon as anything it
// rests on moves: another workstation's commit, this one's own writes, an
// entry coming due, another day.
TEST_F(CalculosAuto, AKeptAnswerSeesEveryChange)
{
    animal("PT1", dia(-10));
    acumulado("PT1", dia(0));
    // The second call must give the same answer from the kept result.
    ASSERT_TRUE(Mod_Data::CalculosAutoEmDia(janelas));
    ASSERT_TRUE(Mod_Data::CalculosAutoEmDia(janelas));

    // A second connection on the same file writes as another workstation would, so the kept answer
    // must notice a commit it did not make.
    db::Connection outra;
    outra.open(Arranque::DBase().connection().path());
    outra.execute("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao, DtEntrada) "
                  "VALUES ('PT2', 1, 'A', 90, ?)",
                  {dia(-1)});
    EXPECT_FALSE(Mod_Data::CalculosAutoEmDia(janelas)) << "another workstation's animal";
    pasta.exec("DELETE FROM Animais WHERE Auricular = 'PT2'");
    EXPECT_TRUE(Mod_Data::CalculosAutoEmDia(janelas)) << "this workstation's change";

    const QDateTime agora = QDateTime::currentDateTime();
    // PT3 enters ten minutes from now and is not yet due; moving the clock eleven minutes ahead
    // (660 s) makes it due.
    animal("PT3", db::dateTimeToText(agora.addSecs(600)));
    EXPECT_TRUE(Mod_Data::CalculosAutoEmDia(janelas)) << "entering in ten minutes";
    EXPECT_TRUE(Mod_Data::CalculosAutoEmDia(janelas));
    Relogio::FixarMomento(agora.addSecs(660));
    EXPECT_FALSE(Mod_Data::CalculosAutoEmDia(janelas)) << "entered now";
    pasta.exec("DELETE FROM Animais WHERE Auricular = 'PT3'");
    Relogio::FixarMomento(agora);
    EXPECT_TRUE(Mod_Data::CalculosAutoEmDia(janelas));
    // Moving the clock to tomorrow makes today's accumulation yesterday's, so PT1 is pending
    // again.
    Relogio::FixarMomento(agora.addDays(1));
    EXPECT_FALSE(Mod_Data::CalculosAutoEmDia(janelas)) << "another day";
    // An empty QDateTime is set again so later tests are not left on a fixed moment.
    Relogio::FixarMomento(QDateTime());
}

TEST_F(CalculosAuto, NothingWithoutTheWorkFile)
{
    // With the work file closed the run does nothing, not even the window calls.
    Arranque::Dados().close();
    Mod_Data::ExecutarCalculosAutomaticos(janelas);
    EXPECT_TRUE(janelas.feito.isEmpty());
}

}  // namespace
