/*
 * Drives the fCalculosAuto prompt as Mod_Data::ExecutarCalculosAutomaticos opens it. AbrePedido
 * answers pedirCalculos by running the dialog modally while QuandoModal hands it to the test's
 * action, and records the result and whether the action ran. The fixture holds one processed
 * holding with a daily cost of 10 and two animals that entered two days ago, and clears
 * Arranque::ProximoAvisoCalculos before and after each test. The tests cover postponing by each
 * delay, declining, posting every missing day, a failed posting and opening the review.
 */
#include "costs/calculos/fCalculosAuto.h"

#include "core/ProgramState.h"
#include "costs/calculos/fCalculosFaltas.h"
#include "data/lookups/Mod_Data_CalculosAuto.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Statement.h"
#include "tests/costs/JanelasCalculosTeste.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The trigger with the prompt as the main window opens it.
struct AbrePedido : JanelasCalculosTeste {
    // What the test does with the open dialog; resultado keeps exec's return and visto whether the
    // action ran.
    std::function<void(fCalculosAuto&)> accao;
    int resultado = -1;
    bool visto = false;
    void pedirCalculos(const QString& tabela) override
    {
        fCalculosAuto pedido;
        pedido.sTabelaTMP = tabela;
        // QuandoModal hands the dialog to the action once exec has opened it.
        QuandoModal<fCalculosAuto> quando([this](fCalculosAuto& w) { accao(w); });
        resultado = pedido.exec();
        visto = quando.visto();
    }
};

class Pedido : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    AbrePedido janelas;
    const QDate hoje = QDate::currentDate();

    void SetUp() override
    {
        // Cleared here and in TearDown so each test starts with no postponement left by another.
        Arranque::ProximoAvisoCalculos = QDateTime();
        pasta.exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1)");
        pasta.exec("INSERT INTO TbProcessar (Proprietario, Exploracao, Processar) VALUES (1, 'A', 1)");
        pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, CustoDiario) VALUES (1, 'A', 10)");
        animal("PT1", 0.5);
        animal("PT2", 1);
    }
    void TearDown() override { Arranque::ProximoAvisoCalculos = QDateTime(); }
    void animal(const QString& auricular, const QVariant& ganho)
    {
        pasta.exec("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao, DtEntrada, GanhoDiario) "
                   "VALUES (?, 1, 'A', 1, 90, ?, ?)",
                   {auricular, db::dateToText(hoje.addDays(-2)), ganho});
    }
    int linhas() { return pasta.valor("SELECT COUNT(*) FROM AnimaisCalculosAutomaticos").toInt(); }
    void abrir(std::function<void(fCalculosAuto&)> accao)
    {
        janelas.accao = std::move(accao);
        Mod_Data::ExecutarCalculosAutomaticos(janelas);
        // A prompt that never opened fails here rather than as a missing expectation later.
        ASSERT_TRUE(janelas.visto);
    }
    static void clicar(fCalculosAuto& w, const char* botao) { w.findChild<QPushButton*>(botao)->click(); }
};

TEST_F(Pedido, SairPostponesByTheDelayChosen)
{
    const QDateTime agora(hoje, QTime(10, 0));
    // A fixed clock at 10:00 gives each delay an exact expected time; the empty moment at the end
    // lets the clock run again.
    Relogio::FixarMomento(agora);
    const struct {
        int indice;
        QString texto;
        QDateTime ate;
    } casos[] = {
        {0, "1 Minuto", agora.addSecs(60)},       {1, "5 Minutos", agora.addSecs(300)},
        {2, "10 Minutos", agora.addSecs(600)},    {3, "20 Minutos", agora.addSecs(1200)},
        {4, "1 Hora", agora.addSecs(3600)},       {5, "2 Horas", agora.addSecs(7200)},
        {6, "Não avisar mais agora...", agora.addDays(1)},
    };
    // Each case reopens the prompt through a fresh run, so the postponement checked is the one
    // just chosen; the last choice postpones a whole day.
    for (const auto& c : casos) {
        abrir([&](fCalculosAuto& w) {
            auto* aviso = w.findChild<QComboBox*>("Aviso");
            EXPECT_EQ(aviso->count(), 7);
            EXPECT_EQ(aviso->currentIndex(), 0) << "the first delay is chosen at first";
            aviso->setCurrentIndex(c.indice);
            EXPECT_EQ(aviso->currentText(), c.texto);
            clicar(w, "bSair");
        });
        EXPECT_EQ(Arranque::ProximoAvisoCalculos, c.ate) << c.texto.toStdString();
    }
    Relogio::FixarMomento(QDateTime());
    // Leaving the prompt posts no calculation.
    EXPECT_EQ(linhas(), 0);
}

TEST_F(Pedido, DecliningPostsNothingAndPostponesNothing)
{
    mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::No)
        .withTitle("Cálculos Diários")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton1);
    abrir([&](fCalculosAuto& w) { clicar(w, "bCalcular"); });
    EXPECT_EQ(linhas(), 0);
    EXPECT_FALSE(Arranque::ProximoAvisoCalculos.isValid());
}

// Esc and the close box are ignored while the posting runs; the labels
// and the bar show it and go again.
TEST_F(Pedido, PostingEveryMissingDay)
{
    mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
    bool mostrou = false;
    abrir([&](fCalculosAuto& w) {
        // The zero timer can fire only while the posting processes events, so it sees the bar and
        // the tag label shown and Sair disabled, then tries both reject and close, which the test
        // expects to be ignored.
        QTimer::singleShot(0, &w, [&w, &mostrou] {
            mostrou = w.findChild<QProgressBar*>("Fita")->isVisible() && w.findChild<QLabel*>("lAuric")->isVisible()
                      && !w.findChild<QPushButton*>("bSair")->isEnabled();
            static_cast<QDialog&>(w).reject();
            w.close();
        });
        clicar(w, "bCalcular");
        EXPECT_TRUE(w.findChild<QProgressBar*>("Fita")->isHidden());
        EXPECT_TRUE(w.findChild<QLabel*>("lProp")->isHidden());
    });
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(janelas.resultado, QDialog::Accepted);
    // Two animals that entered two days ago miss three days each, giving 6 rows; PT1 takes half
    // the daily cost of 10 each day, 3 × 5 = 15, and an estimated weight of 3 × 0.5 = 1.5.
    EXPECT_EQ(linhas(), 6);
    EXPECT_EQ(pasta.valor("SELECT Sum(CustoAdmin) FROM AnimaisCalculosAutomaticos WHERE Auricular = 'PT1'").toDouble(),
              15);
    EXPECT_EQ(pasta.valor("SELECT PesoEstimado FROM AnimaisAcumAuto WHERE Auricular = 'PT1'").toDouble(), 1.5);
    EXPECT_FALSE(Arranque::ProximoAvisoCalculos.isValid());
}

TEST_F(Pedido, AFailedPostingIsToldAfterTheRollback)
{
    // PT3 has no daily gain, and the test expects the whole posting to be cancelled and rolled
    // back over it.
    animal("PT3", QVariant());
    mensagens.expect("Confirma os cálculos diários em falta?", msg::Answer::Yes);
    mensagens.expect("Operação cancelada!...").withTitle("Cálculos Diários").withIcon(msg::Exclamation);
    abrir([&](fCalculosAuto& w) { clicar(w, "bCalcular"); });
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM AnimaisAcumAuto").toInt(), 0);
}

TEST_F(Pedido, ThePromptClosesAfterTheReview)
{
    bool revisto = false;
    QuandoModal<fCalculosFaltas> revisao([&](fCalculosFaltas& r) {
        // The review must open over the same table the run built.
        revisto = r.sTabelaTMP == Mod_Data::TabelaCalculosDiarios();
        r.findChild<QPushButton*>("bSair")->click();
    });
    abrir([&](fCalculosAuto& w) { clicar(w, "bVisualizar"); });
    EXPECT_TRUE(revisto);
    // Closing the review also accepts the prompt, and nothing is posted.
    EXPECT_EQ(janelas.resultado, QDialog::Accepted);
    EXPECT_EQ(linhas(), 0);
    EXPECT_FALSE(Arranque::ProximoAvisoCalculos.isValid());
}

}  // namespace
