/*
 * Tests JanelaListagem through ListagemMinima, a subclass that fills a two-column grid from a
 * generated SQLite query through PreencherDe and offers one menu item. abrir() gives each test a
 * fresh window, optionally set up before it is shown. It runs against a test printer fixture, a
 * test data folder and scripted message boxes. The tests check when the window fills, the progress
 * strip Fita, the status panels, which commands are enabled during fills and printing, the popup
 * menu over group and data rows, the minimum size and the saved place.
 */
#include "controls/listings/JanelaListagem.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/printouts/clsImprimirGrelhaGrupos.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/PrintSetup.h"
#include "tests/support/NaLinhaDaCarga.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A listing of n animals, numbered in order, every third one female.
QString animais(int n)
{
    // The recursive query counts from 1 to n. For n = 3 it gives PT001 M, PT002 M and PT003 F.
    return QStringLiteral("WITH RECURSIVE a(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM a WHERE i < %1) "
                          "SELECT printf('PT%03d', i) AS Auricular, CASE i % 3 WHEN 0 THEN 'F' ELSE 'M' END AS Sexo "
                          "FROM a ORDER BY i")
        .arg(n);
}

// The smallest listing: two columns filled at the first activation from a
// snapshot, one menu item, one print button.
class ListagemMinima : public JanelaListagem {
public:
    explicit ListagemMinima(prn::Printer& impressora, int registos = 3)
        : JanelaListagem(nullptr, "ListagemMinima", QStringLiteral("Listagem Mínima"), QSize(6915, 4095), impressora),
          registos_(registos)
    {
        Grelha = new GrelhaGrupos;
        Hospedar(Grelha);
        bListagem = Botao("bListagem", QStringLiteral("&Listagem"));
        // The action records the Auricular of the grid's current row, so a test can tell which row
        // it acted on.
        mnu_Ficha = ItemMenu("mnu_FichaAnimal", QStringLiteral("Ficha do Animal"), [this] {
            fichas << Linhas()->TextMatrix(Linhas()->Row(), Linhas()->ColIndex("Auricular"));
        });
    }

    GrelhaGrupos* Grelha;
    QPushButton* bListagem;
    QAction* mnu_Ficha;
    QStringList fichas;
    int preenchimentos = 0;
    std::function<void(int)> porRegisto;  // runs after each record is read

    using JanelaListagem::Imprimir;
    using JanelaListagem::Percentagem;
    using JanelaListagem::PreencherDe;

protected:
    void Preencher() override
    {
        // Counted so that a test can tell whether a later activation filled the window again.
        ++preenchimentos;
        FlexGrid* f = Linhas();
        f->setCols(2);
        f->setColKey(0, "Auricular");
        f->setTextMatrix(0, 0, "Auricular");
        f->setColKey(1, "Sexo");
        f->setTextMatrix(0, 1, "Sexo");
        db::Recordset sn = db::Recordset::openSnapshot(Arranque::DBase(), animais(registos_));
        // PreencherDe calls this once per record read. porRegisto gets the new row's index, Rows()
        // - 1, right after the row is added.
        PreencherDe(sn, [this, f](const db::Recordset& r) {
            f->AddItem({r.value("Auricular"), r.value("Sexo")});
            if (porRegisto)
                porRegisto(f->Rows() - 1);
        });
    }

private:
    int registos_;
};

class JanelaListagemTest : public PrinterTest {
protected:
    std::unique_ptr<ListagemMinima> abrir(int registos = 3, const std::function<void(ListagemMinima&)>& antes = {})
    {
        auto w = std::make_unique<ListagemMinima>(printer(), registos);
        // antes runs before show, so hooks such as porRegisto are in place when the first
        // activation fills the window.
        if (antes)
            antes(*w);
        w->show();
        QApplication::processEvents();
        return w;
    }

    static void escolherNoSetup(const QString& impressora)
    {
        // A zero-delay timer runs inside the event loop of the setup dialog the click opens. There
        // it picks the printer by name and accepts the dialog.
        QTimer::singleShot(0, [impressora] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<prn::PrintSetupDialog*>(w); d && d->isVisible()) {
                    auto* lista = d->findChild<QComboBox*>(QStringLiteral("impressoras"));
                    lista->setCurrentIndex(lista->findText(impressora));
                    d->accept();
                }
        });
    }

    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
};

TEST_F(JanelaListagemTest, FillsOnceAtTheFirstActivationAndNotAfterACardItOpenedCloses)
{
    auto w = abrir();
    EXPECT_EQ(w->preenchimentos, 1);
    // Four rows: the heading and three animals.
    EXPECT_EQ(w->Linhas()->Rows(), 4);
    EXPECT_EQ(w->registos->text(), "Registos: 3");

    QuandoModal<QDialog> ficha([](QDialog& d) { d.reject(); });
    // A modal dialog owned by the window opens and closes. Hiding and showing the window
    // afterwards must not fill it again.
    QDialog cartao(w.get());
    cartao.exec();
    EXPECT_TRUE(ficha.visto());
    w->activateWindow();
    w->hide();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->preenchimentos, 1);
    EXPECT_EQ(w->Linhas()->Rows(), 4);
}

TEST_F(JanelaListagemTest, StatusPanelsAndThePrinterSetUp)
{
    auto w = abrir();
    for (const char* nome : {"Estado", "registos", "impressora", "Fita", "bConfPRN", "bListagem", "bSair", "lMouse"})
        EXPECT_NE(w->findChild<QWidget*>(nome), nullptr) << nome;
    EXPECT_EQ(w->impressora->text(), "Impressora: Laser Escritorio em USB001 (Vertical)");
    EXPECT_EQ(w->lMouse->text(), "Click com a tecla direita do mouse p/ menu");
    EXPECT_EQ(w->bConfPRN->text(), "Conf.Impressora");

    escolherNoSetup(secondPrinter().name);
    w->bConfPRN->click();
    EXPECT_EQ(w->impressora->text(), "Impressora: Matricial Armazem (Vertical)");
    EXPECT_TRUE(w->bConfPRN->isEnabled());
}

TEST_F(JanelaListagemTest, TheStripFollowsTheRecordPositionOverThePrinterPanelAndHidesAfter)
{
    QList<int> valores;
    QList<bool> visivel;
    QRect sobre;
    auto w = abrir(300, [&](ListagemMinima& l) {
        l.porRegisto = [&](int) {
            valores << l.Fita->value();
            visivel << l.Fita->isVisible();
            sobre = l.Fita->geometry();
        };
    });
    ASSERT_EQ(valores.size(), 300);
    EXPECT_EQ(valores.first(), 0);
    EXPECT_TRUE(std::is_sorted(valores.begin(), valores.end()));
    // The strip starts at 0 and only rises. It shows over the printer panel during the fill, and
    // once the fill ends it hides and the panel stays sunken.
    EXPECT_GE(valores.last(), 98);
    EXPECT_FALSE(visivel.contains(false));
    const QRect painel(w->impressora->mapTo(w.get(), QPoint(0, 0)), w->impressora->size());
    EXPECT_TRUE(painel.intersects(sobre));
    EXPECT_FALSE(w->Fita->isVisible());
    EXPECT_EQ(w->impressora->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(w->registos->text(), "Registos: 300");
}

// The values a progress strip shows at its paint events.
class Pinturas : public QObject {
public:
    QList<int> valores;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            valores << static_cast<QProgressBar*>(o)->value();
        // Returning false lets the paint happen as usual; the filter only records the value.
        return false;
    }
};

// The value follows every row, but the strip is drawn only when pending
// events run, not at each new percent; it draws again afterwards.
TEST_F(JanelaListagemTest, TheStripIsDrawnWhenEventsRunNotAtEachRow)
{
    auto w = abrir();
    Pinturas pinturas;
    w->Fita->installEventFilter(&pinturas);
    QList<int> valores;
    bool desenhavel = false;
    NaLinhaDaCarga eventos(150, [] {});
    w->PreencherDe(300, [&](int) {
        valores << w->Fita->value();
        desenhavel = desenhavel || w->Fita->updatesEnabled();
    });
    EXPECT_FALSE(desenhavel);  // between the runs of pending events
    // Row 150 of 300 is 50 percent, and that value was painted.
    EXPECT_TRUE(pinturas.valores.contains(50)) << "drawn when events ran after row 150";
    EXPECT_EQ(valores.size(), 300);
    // Inside the fill the strip stops short of 100.
    EXPECT_EQ(valores.last(), 99);
    EXPECT_TRUE(w->Fita->updatesEnabled());
}

TEST_F(JanelaListagemTest, CommandsAreOffAndTheWindowStaysOpenWhileItFills)
{
    bool desligados = true;
    bool aberta = true;
    auto w = abrir(3, [&](ListagemMinima& l) {
        // A command turned off before the fill stays off after it, while the others come back on.
        l.bListagem->setEnabled(false);  // off before: stays off
        l.porRegisto = [&](int linha) {
            for (QWidget* b : {static_cast<QWidget*>(l.bListagem), static_cast<QWidget*>(l.bConfPRN),
                               static_cast<QWidget*>(l.bSair)})
                desligados = desligados && !b->isEnabled();
            if (linha == 1) {
                // Close and reject during the fill leave the window open. The override cursor is
                // gone once the fill ends.
                l.close();
                l.reject();
                aberta = l.isVisible();
            }
        };
    });
    EXPECT_TRUE(desligados);
    EXPECT_TRUE(aberta);
    EXPECT_FALSE(w->bListagem->isEnabled());
    EXPECT_TRUE(w->bConfPRN->isEnabled());
    EXPECT_TRUE(w->bSair->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    w->bSair->click();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(JanelaListagemTest, AnErrorWhileFillingIsToldAndLeavesNothingBehind)
{
    // The scripted message must be shown exactly once; pending() at 0 checks that it was.
    mensagens.expect("Ocorreu o Erro: 3000").withTitle("E R R O");
    auto w = abrir(3, [](ListagemMinima& l) {
        l.porRegisto = [](int linha) {
            if (linha == 2)
                throw db::Error(db::ErrEngine, "disco indisponível");
        };
    });
    EXPECT_EQ(mensagens.pending(), 0);
    // After the error the strip is hidden, the commands are on, redraw is back on and no override
    // cursor remains.
    EXPECT_FALSE(w->Fita->isVisible());
    EXPECT_TRUE(w->Fita->updatesEnabled());
    EXPECT_TRUE(w->bListagem->isEnabled());
    EXPECT_TRUE(w->bSair->isEnabled());
    EXPECT_TRUE(w->Linhas()->Redraw());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(JanelaListagemTest, TheMenuActsOnTheCurrentRowIsDeadOnAGroupRowAndAbsentOnTheHeading)
{
    auto w = abrir(6);
    FlexGrid* f = w->Linhas();
    w->Grelha->setGrupos(1);
    ASSERT_TRUE(f->IsSubtotal(1));
    // After grouping, row 1 is a group row; scanning past the group rows finds the first data row.
    int dados = 1;
    while (f->IsSubtotal(dados))
        ++dados;

    struct Caso {
        const char* nome;
        int botao;
        int linha;
        bool abre;
        bool activo;
    };
    const Caso casos[] = {
        {"right button on a data row", 2, dados, true, true},
        {"right button on a group row", 2, 1, true, false},
        {"right button on the heading", 2, 0, false, false},
        {"left button on a data row", 1, dados, false, false},
    };
    for (const Caso& c : casos) {
        w->mnu->hide();
        f->setRow(c.linha);
        // The arguments follow MouseClick's order: button, row, column, mouse row, mouse column.
        // Button 2 is the right one.
        w->RatoNaGrelha(c.botao, c.linha, 0, c.linha, 0);
        EXPECT_EQ(w->mnu->isVisible(), c.abre) << c.nome;
        if (c.abre) {
            EXPECT_EQ(w->mnu_Ficha->isEnabled(), c.activo) << c.nome;
        }
    }
    w->mnu->hide();
    f->setRow(dados);
    w->RatoNaGrelha(2, dados, 0, dados, 0);
    w->mnu_Ficha->trigger();
    EXPECT_EQ(w->fichas, QStringList{f->TextMatrix(dados, f->ColIndex("Auricular"))});
}

TEST_F(JanelaListagemTest, PrintingShowsTheStripWithTheCommandsOff)
{
    auto w = abrir();
    QList<int> valores;
    bool desligados = true;
    // Imprimir wraps the print job. While progress comes in, the strip is visible and the commands
    // are off; afterwards the strip hides and the commands return.
    w->Imprimir([&] {
        clsImprimirGrelhaGrupos listagem(printer());
        listagem.setGrelhaGrupos(w->Grelha);
        listagem.setTitulo("LISTAGEM");
        QObject::connect(&listagem, &clsImprimirGrelhaGrupos::Progresso, [&](double p, long) {
            w->Percentagem(p);
            valores << w->Fita->value();
            desligados = desligados && !w->bListagem->isEnabled() && !w->bSair->isEnabled() && w->Fita->isVisible();
        });
        listagem.Executar();
    });
    ASSERT_FALSE(valores.isEmpty());
    EXPECT_EQ(valores.last(), 100);
    EXPECT_TRUE(desligados);
    EXPECT_FALSE(w->Fita->isVisible());
    EXPECT_TRUE(w->bListagem->isEnabled());
    EXPECT_FALSE(printer().lastDocument().pages.empty());
}

TEST_F(JanelaListagemTest, RenewsItsMinimumSizeAtEachActivation)
{
    auto w = abrir();
    EXPECT_EQ(w->minimumSize(), QSize(6915 / 15, 4095 / 15));
    // A smaller minimum set by hand is put back when the window is next activated.
    w->setMinimumSize(10, 10);
    QDialog outra;
    outra.show();
    outra.activateWindow();
    QApplication::processEvents();
    w->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(w->isActiveWindow());
    EXPECT_EQ(w->minimumSize(), QSize(6915 / 15, 4095 / 15));
}

TEST_F(JanelaListagemTest, ReopensAtThePlaceItClosedAt)
{
    QRect lugar;
    int esquerda = 0;
    {
        auto w = abrir();
        w->setGeometry(QRect(120, 90, 700, 420));
        lugar = w->geometry();
        esquerda = w->frameGeometry().x();
        w->bSair->click();
    }
    // The saved left edge is the frame's x in twips, 15 per pixel.
    EXPECT_EQ(pasta.valor("SELECT Esquerda FROM users.Tamanhos WHERE Janela = 'ListagemMinima'").toInt(),
              esquerda * 15);
    auto w = abrir();
    EXPECT_EQ(w->geometry().topLeft(), lugar.topLeft());
}

}  // namespace
