/*
 * Drives the slaughter results window for one guide and the guide-list window that opens it. The
 * tests check loaded values and totals, and the recomputation after a typed carcass weight or
 * price. They also cover silent or messaged refusals under several number locales, editing rights
 * by access level, and saving with a rollback shown afterwards. The list tests read March 2026 and
 * capture whichever results window opens modally, closing it at once.
 */
#include "herd/slaughter/fLancAbates.h"
#include "herd/slaughter/fLancAbates1.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/FormatoNumero.h"
#include "tests/herd/slaughter/AbatesFixture.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/OutroPosto.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <memory>

namespace {

class fLancAbates1Test : public AbatesFixture {
protected:
    // NumGuia is set before show, and the tests expect the guide's contents to be present as soon
    // as abrir returns.
    std::unique_ptr<fLancAbates1> abrir(const QString& guia = "G1")
    {
        auto w = std::make_unique<fLancAbates1>();
        w->NumGuia = guia;
        w->show();
        return w;
    }
    static QString celula(const fLancAbates1& w, int row, const char* chave)
    {
        return w.grelha_->TextMatrix(row, w.grelha_->ColIndex(chave));
    }
    static QString painel(const fLancAbates1& w, const char* chave)
    {
        // Each status-bar panel is a QLabel found by its object name.
        return w.Estado->findChild<QLabel*>(chave)->text();
    }
    static GrelhaFlex::Validacao escrever(fLancAbates1& w, int row, const char* chave, QString texto)
    {
        // Passes the text through the grid's validation as a typed edit would. The result is
        // Aceite or Recusada.
        return w.Grelha->Validar(row, w.grelha_->ColIndex(chave), texto);
    }
    ScriptedMessages mensagens;
};

TEST_F(fLancAbates1Test, TheGuideShowsItsAnimalsValuesYieldsAndTotals)
{
    auto w = abrir();
    EXPECT_EQ(w->Guia->text(), "G1");
    EXPECT_EQ(w->DtEmissao->text(), "01/03/2026") << "the year in four digits";
    EXPECT_EQ(w->PropNum->text(), "7");
    EXPECT_EQ(w->PropNome->text(), "Ana Lopes");
    EXPECT_EQ(w->MatDesignacao->text(), "Matadouro do Sul");
    ASSERT_EQ(w->grelha_->Rows(), 3);
    EXPECT_EQ(celula(*w, 1, "PesoSaida"), "400,000");
    // 400 kg at 2,5 per kg gives 1000,00.
    EXPECT_EQ(celula(*w, 1, "ValorTotal"), "1000,00");
    EXPECT_EQ(celula(*w, 1, "PesoCarcaca"), "250,123");
    EXPECT_EQ(celula(*w, 1, "ValorKgCar"), "4,57");
    // 250,123 × 4,57 = 1143,062, shown as 1143,06. The stored 250,1234 × 4,567 would give 1142,31.
    EXPECT_EQ(celula(*w, 1, "ValorTotalCar"), "1143,06") << "from the values as displayed";
    // 250,123 / 400 = 62,53 %.
    EXPECT_EQ(celula(*w, 1, "Rendimento"), "62,53");
    EXPECT_EQ(celula(*w, 2, "Rendimento"), "") << "no exit weight";
    EXPECT_EQ(celula(*w, 2, "Classificacao"), "R2");
    // The editable carcass column is drawn in the palette's highlight colour.
    EXPECT_EQ(w->grelha_->CellForeColor(1, w->grelha_->ColIndex("PesoCarcaca")), w->palette().color(QPalette::Highlight));
    EXPECT_EQ(painel(*w, "registos"), "Registos: 2");
    EXPECT_EQ(painel(*w, "pesovivo"), "Peso Total Vivo: 400,000 Kg ");
    EXPECT_EQ(painel(*w, "pesomorto"), "Peso Total Carcaca: 250,123 Kg ");
    EXPECT_EQ(painel(*w, "rendimento"), "Rendimento: 62,53 % ");
}

TEST_F(fLancAbates1Test, AGuideWithoutAnimalsShowsZeroTotalsAndKeepsTheYieldPanel)
{
    auto w = abrir("G2");
    EXPECT_EQ(w->grelha_->Rows(), 1);
    EXPECT_EQ(w->PropNome->text(), "");
    EXPECT_EQ(painel(*w, "registos"), "Registos: 0");
    EXPECT_EQ(painel(*w, "pesovivo"), "Peso Total Vivo: 0,000 Kg ");
    EXPECT_EQ(painel(*w, "pesomorto"), "Peso Total Carcaca: 0,000 Kg ");
    // With no animals, the yield panel shows a bare 0 without the percent sign.
    EXPECT_EQ(painel(*w, "rendimento"), "Rendimento: 0");
}

struct CasoPeso {
    const char* texto;
    const char* mostrado;
    const char* rendimento;
    bool vermelho;
};

class PesoCarcacaCasos : public fLancAbates1Test, public ::testing::WithParamInterface<CasoPeso> {};

TEST_P(PesoCarcacaCasos, ACarcassWeightEditRecomputesTheRowAndColoursTheYield)
{
    const CasoPeso c = GetParam();
    auto w = abrir();
    EXPECT_EQ(escrever(*w, 1, "PesoCarcaca", c.texto), GrelhaFlex::Validacao::Aceite);
    EXPECT_EQ(celula(*w, 1, "PesoCarcaca"), c.mostrado);
    EXPECT_EQ(celula(*w, 1, "Rendimento"), c.rendimento);
    const QColor cor = w->grelha_->CellForeColor(1, w->grelha_->ColIndex("Rendimento"));
    EXPECT_EQ(cor, c.vermelho ? QColor(255, 0, 0) : QColor(0, 0, 0));
    EXPECT_EQ(painel(*w, "pesomorto"), QString("Peso Total Carcaca: ") + c.mostrado + " Kg ");
}

// 400,01/400 gives 100,0025, shown as 100,00 and not red. 400,04/400 gives 100,01, which is red.
// The extra digits of 250,12345 are rounded to three decimals.
INSTANTIATE_TEST_SUITE_P(Rendimentos, PesoCarcacaCasos,
                         ::testing::Values(CasoPeso{"400,01", "400,010", "100,00", false},
                                           CasoPeso{"400,04", "400,040", "100,01", true},
                                           CasoPeso{"250,12345", "250,123", "62,53", false}));

TEST_F(fLancAbates1Test, NonNumbersAreRefusedSilentlyAndAZeroExitWeightGivesNoYield)
{
    auto w = abrir();
    // Text, empty input and a number with two separators are each refused without any message.
    for (const char* t : {"abc", "", "1,2,3"})
        EXPECT_EQ(escrever(*w, 1, "ValorKgCar", t), GrelhaFlex::Validacao::Recusada) << t;
    EXPECT_EQ(celula(*w, 1, "ValorKgCar"), "4,57");
    EXPECT_TRUE(mensagens.shown().isEmpty());

    EXPECT_EQ(escrever(*w, 1, "ValorKgCar", "5"), GrelhaFlex::Validacao::Aceite);
    // 5 × 250,123 = 1250,615, shown as 1250,62.
    EXPECT_EQ(celula(*w, 1, "ValorKgCar"), "5,00");
    EXPECT_EQ(celula(*w, 1, "ValorTotalCar"), "1250,62");

    // A2 has exit weight 0, so it gets a total of 2 × 10 = 20,00 but no yield. The carcass total
    // becomes 250,123 + 10 = 260,123.
    escrever(*w, 2, "ValorKgCar", "2");
    escrever(*w, 2, "PesoCarcaca", "10");
    EXPECT_EQ(celula(*w, 2, "Rendimento"), "");
    EXPECT_EQ(celula(*w, 2, "ValorTotalCar"), "20,00");
    EXPECT_EQ(painel(*w, "pesomorto"), "Peso Total Carcaca: 260,123 Kg ");
    ASSERT_TRUE(w->Grelha->editar(2, w->grelha_->ColIndex("Classificacao")));
    EXPECT_EQ(qobject_cast<QLineEdit*>(w->Grelha->editorAberto())->maxLength(), 20);
    EXPECT_EQ(escrever(*w, 2, "Classificacao", QString(25, 'x')), GrelhaFlex::Validacao::Aceite);
    // The editor allows 20 characters, and a longer validated text is cut to 20.
    EXPECT_EQ(celula(*w, 2, "Classificacao").size(), 20);
}

// A typed carcass weight is kept as its value, whatever the locale groups,
// and saved as shown.
TEST_F(fLancAbates1Test, TypedWeightsAreKeptAndSavedUnderEveryLocale)
{
    // For each locale in the list, every typed weight must keep its exact value, be shown in the
    // standard format and give the total at 4,57. The animal must then be saved with that value.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        auto w = abrir();
        for (const PesoDigitado& p : PesosDigitados) {
            const QString texto = p.texto();
            SCOPED_TRACE(std::string(local) + " " + texto.toStdString());
            EXPECT_EQ(escrever(*w, 1, "PesoCarcaca", texto), GrelhaFlex::Validacao::Aceite);
            EXPECT_EQ(w->grelha_->Valor(1, w->grelha_->ColIndex("PesoCarcaca")).toDouble(), p.valor);
            EXPECT_EQ(celula(*w, 1, "PesoCarcaca"), FormatoNumero::Formatar(p.valor, "0.000"));
            EXPECT_EQ(celula(*w, 1, "ValorTotalCar"), FormatoNumero::Formatar(p.valor * 4.57, "0.00"));
            ASSERT_TRUE(w->GravarDadosAbate());
            EXPECT_EQ(valor("SELECT PesoCarcaca FROM Animais WHERE Auricular = 'A1'").toDouble(), p.valor);
        }
    }
}

// Hostile texts: refused (too large ones with a message), the row and the
// stored animal unchanged.
TEST_F(fLancAbates1Test, HostileValuesAreRefusedAndChangeNothing)
{
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        auto w = abrir();
        for (const char* chave : {"PesoCarcaca", "ValorKgCar"}) {
            for (const NumeroHostil& h : NumerosHostis) {
                SCOPED_TRACE(std::string(local) + " " + chave + " " + h.texto);
                if (h.grande)
                    mensagens.expect(MensagemNumeroGrande).withTitle("Valor Inválido");
                EXPECT_EQ(escrever(*w, 1, chave, h.texto), GrelhaFlex::Validacao::Recusada);
                // After each refusal, both stored values stay at the loaded 250,123 and 4,57.
                EXPECT_EQ(w->grelha_->Valor(1, w->grelha_->ColIndex("PesoCarcaca")).toDouble(), 250.123);
                EXPECT_EQ(w->grelha_->Valor(1, w->grelha_->ColIndex("ValorKgCar")).toDouble(), 4.57);
            }
        }
        ASSERT_TRUE(w->GravarDadosAbate());
        EXPECT_EQ(valor("SELECT PesoCarcaca || ' ' || ValorKiloCar FROM Animais WHERE Auricular = 'A1'").toString(),
                  "250.123 4.57");
    }
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(fLancAbates1Test, OnlyTheCarcassColumnsCanBeEditedAndLevelZeroAllowsNothing)
{
    struct Caso {
        std::optional<int> nivel;
        bool permite;
    };
    // Level 0 allows nothing. Levels 1 and 2, and a command with no level rows at all, allow
    // saving and carcass edits.
    for (const Caso c : {Caso{0, false}, Caso{1, true}, Caso{2, true}, Caso{std::nullopt, true}}) {
        nivel(c.nivel);
        auto w = abrir();
        const std::string rotulo = c.nivel ? std::to_string(*c.nivel) : "no level row";
        EXPECT_EQ(w->bGravar->isEnabled(), c.permite) << rotulo;
        EXPECT_EQ(w->Grelha->editar(1, w->grelha_->ColIndex("PesoCarcaca")), c.permite) << rotulo;
        w->Grelha->setFocus();
        // The exit weight and the caption row are never editable, whatever the level.
        EXPECT_FALSE(w->Grelha->editar(1, w->grelha_->ColIndex("PesoSaida"))) << rotulo;
        EXPECT_FALSE(w->Grelha->editar(0, w->grelha_->ColIndex("PesoCarcaca"))) << rotulo;
    }
}

TEST_F(fLancAbates1Test, SaveWritesEveryRowAsDisplayedAndAFailureIsShownAfterTheRollback)
{
    auto w = abrir();
    // The empty classification is saved as an empty string.
    escrever(*w, 2, "Classificacao", "");
    w->bGravar->click();
    EXPECT_DOUBLE_EQ(valor("SELECT PesoCarcaca FROM Animais WHERE Auricular = 'A1'").toDouble(), 250.123);
    EXPECT_DOUBLE_EQ(valor("SELECT ValorKiloCar FROM Animais WHERE Auricular = 'A1'").toDouble(), 4.57);
    EXPECT_EQ(valor("SELECT ClassCarcaca = '' FROM Animais WHERE Auricular = 'A2'").toInt(), 1);

    // The trigger rejects A2's update, so the save fails after A1 has been written within the same
    // transaction.
    run("CREATE TRIGGER recusa BEFORE UPDATE ON Animais WHEN NEW.Auricular = 'A2' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    escrever(*w, 1, "PesoCarcaca", "300");
    mensagens.expect("Gravação cancelada...").withTitle("Gravação de Dados");
    OutroPosto::SalvaAoMostrar livre;
    EXPECT_FALSE(w->GravarDadosAbate());
    // The failure message is shown once, after the rollback.
    EXPECT_EQ(livre.vistas(), 1);
    EXPECT_DOUBLE_EQ(valor("SELECT PesoCarcaca FROM Animais WHERE Auricular = 'A1'").toDouble(), 250.123);
    // The stored weight is back to 250,123, while the grid keeps the edited 300,000.
    EXPECT_EQ(celula(*w, 1, "PesoCarcaca"), "300,000") << "the grid keeps the user's values";
}

class fLancAbatesTest : public AbatesFixture {
protected:
    std::unique_ptr<fLancAbates> lerMarco()
    {
        // Fills the range with March 2026 and reads the guides, giving G1 and G2.
        auto w = std::make_unique<fLancAbates>();
        w->DtInf->setDate(QDate(2026, 3, 1));
        w->DtSup->setDate(QDate(2026, 3, 31));
        w->bLerGuias->click();
        return w;
    }
    // The guide the results window opened with, closing it at once.
    static QString guiaAberta(const std::function<void()>& accao)
    {
        QString aberta;
        // The timer goes with this call when no window opened to take it.
        QObject contexto;
        // The zero-delay timer runs inside the modal window's event loop. It records that window's
        // guide and closes it so that accao can return.
        QTimer::singleShot(0, &contexto, [&aberta] {
            if (auto* j = qobject_cast<fLancAbates1*>(QApplication::activeModalWidget())) {
                aberta = j->Guia->text();
                j->close();
            }
        });
        accao();
        return aberta;
    }
    ScriptedMessages mensagens;
};

TEST_F(fLancAbatesTest, ReadingTwiceGivesTheListOnceAndASortedRowOpensItsGuide)
{
    auto w = lerMarco();
    // A second read replaces the list instead of appending to it: two guides plus the caption row.
    w->bLerGuias->click();
    ASSERT_EQ(w->grelha_->Rows(), 3);
    EXPECT_EQ(w->Estado->findChild<QLabel*>("registos")->text(), "Registos: 2");
    EXPECT_EQ(w->grelha_->TextMatrix(2, w->grelha_->ColIndex("Animais")), "0");

    // Sorting by date descending puts G2 first. Moving the guide-number column checks that the
    // guide is found by its key, not by its position.
    w->grelha_->Sort(w->grelha_->ColIndex("DtGuia"), false);
    w->grelha_->setColPosition(w->grelha_->ColIndex("NumGuia"), 3);
    w->Grelha->setCurrentCell(1, 0);
    EXPECT_EQ(guiaAberta([&] { w->bLancamentos->click(); }), "G2");
    w->Grelha->setCurrentCell(2, 0);
    EXPECT_EQ(guiaAberta([&] { emit w->Grelha->DblClick(2, 0); }), "G1");
}

TEST_F(fLancAbatesTest, TheHeaderRowAndAnEmptyListOpenNothing)
{
    auto w = lerMarco();
    // A double click on the caption row opens no window.
    EXPECT_EQ(guiaAberta([&] { emit w->Grelha->DblClick(0, 0); }), "");
    w->DtInf->setDate(QDate(2025, 1, 1));
    w->DtSup->setDate(QDate(2025, 1, 31));
    w->bLerGuias->click();
    EXPECT_EQ(w->grelha_->Rows(), 1);
    // An empty list gives no selected guide, and the launch button opens nothing.
    EXPECT_EQ(w->GuiaSeleccionada(), "");
    EXPECT_EQ(guiaAberta([&] { w->bLancamentos->click(); }), "");
}

}  // namespace
