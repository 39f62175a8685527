/*
 * Drives the four parent pickers as modal windows and checks what they show, how they sort and
 * mark rows, how they print, and which tag they hand back. The helper correr starts a polling
 * timer and then calls the blocking Executar. The timer fires inside the modal loop and runs the
 * test's action once the window's list is filled. The action must close the window, or Executar
 * never returns. The fixture adds three dams out of tag order, a sold male, a bull and a donor
 * cow. It also swaps in its own company details and restores them afterwards.
 */
#include "herd/parentpickers/fListaProgenitores.h"

#include "app/start/RegistoJanelas.h"
#include "controls/grid/FlexGrid.h"
#include "core/ProgramState.h"
#include "documents/guias255b/JanelasProgenitores.h"
#include "documents/picker/fGuiasSelAnimaisF.h"
#include "herd/parentpickers/clsListaFemeas.h"
#include "herd/parentpickers/clsListaMachos.h"
#include "herd/parentpickers/clsListaTouros.h"
#include "herd/parentpickers/clsListaVacasAsc.h"
#include "masters/animals/GrelhaCongelada.h"
#include "platform/print/PageDump.h"
#include "platform/print/Printer.h"
#include "tests/herd/parentpickers/PickerProgenitoresFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

class Pickers : public PickerProgenitoresFixture {
protected:
    void SetUp() override
    {
        PickerProgenitoresFixture::SetUp();
        res({.auricular = "PT03", .nascimento = QDate(2019, 5, 1), .nome = "Três"});
        res({.auricular = "PT01", .nascimento = QDate(2021, 1, 31), .nome = "Uma"});
        res({.auricular = "PT02", .nascimento = QDate(2018, 9, 9), .nome = "Duas"});
        res({.auricular = "PM01", .sexo = "M", .situacao = 2, .nascimento = QDate(2020, 2, 2), .nome = "Boi"});
        ascendente("T1", "M", "Bravo", QDate(2011, 3, 4));
        ascendente("V1", "F", "Estrela");
        // The personal data is global program state, so it is copied here and put back in
        // TearDown.
        guardado_ = Arranque::DadosPersonal;
        Arranque::DadosPersonal.Nome = QStringLiteral("Agro-Pecuária do Montado, Lda.");
        Arranque::DadosPersonal.UsaLogo = false;
    }
    void TearDown() override
    {
        Arranque::DadosPersonal = guardado_;
        PickerProgenitoresFixture::TearDown();
    }

    // Runs the picker with `accao` on its window once its list is filled;
    // its answer.
    static QString correr(const std::function<QString()>& executar, const std::function<void(fListaProgenitores&)>& accao)
    {
        // Set only when the action ran, so a picker that never showed or never filled fails the
        // test instead of passing in silence.
        bool visto = false;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* w = qobject_cast<fListaProgenitores*>(QApplication::activeModalWidget());
            // Ticks before the window is up, while it is hidden, or while its fill is still
            // running are ignored, and polling goes on.
            if (!w || !w->isVisible() || !w->Preenchida())
                return;
            // Stopping first makes the action run once, even if it spins an event loop of its own.
            espera.stop();
            visto = true;
            accao(*w);
        });
        // The timer has to run before executar, because executar blocks in the picker's modal loop
        // until the action closes the window.
        espera.start(5);
        const QString escolha = executar();
        EXPECT_TRUE(visto);
        return escolha;
    }
    // Opens the dam picker for owner 1, holding E'1, the fixture's holding.
    static QString femea(const std::function<void(fListaProgenitores&)>& accao)
    {
        clsListaFemeas c;
        c.Proprietario = 1;
        c.Exploracao = "E'1";
        return correr([&] { return c.Executar(); }, accao);
    }
    // Starts at row 1 to skip the heading row, and reads each row's shown text in the named
    // column.
    static QStringList coluna(const fListaProgenitores& w, const char* chave)
    {
        QStringList r;
        const FlexGrid& g = w.Dados();
        for (int row = 1; row < g.Rows(); ++row)
            r << g.TextMatrix(row, g.ColIndex(chave));
        return r;
    }
    // Scans every row, heading included, for a picture in the selection column. It returns -1 when
    // none is found and fails the test if it finds two.
    static int linhaDoMarcador(const fListaProgenitores& w)
    {
        const FlexGrid& g = w.Dados();
        int linha = -1;
        for (int row = 0; row < g.Rows(); ++row)
            if (!g.CellPicture(row, g.ColIndex("Seleccao")).isNull()) {
                EXPECT_EQ(linha, -1) << "a second marker";
                linha = row;
            }
        return linha;
    }

    Arranque::RegistoPersonal guardado_;
};

TEST_F(Pickers, TheDamPickerListsTheHoldingsPresentFemalesAndHandsBackTheRowConfirmed)
{
    const QString escolha = femea([](fListaProgenitores& w) {
        EXPECT_EQ(w.windowTitle(), "Fêmeas Disponíveis");
        EXPECT_EQ(w.objectName(), "fListaFemeas1");
        EXPECT_EQ(w.PropNumero->text(), "1");
        EXPECT_EQ(w.PropNome->text(), "Ana Lopes");
        EXPECT_EQ(w.PropContribuinte->text(), "123456789");
        EXPECT_EQ(w.ExpMarca->text(), "E'1");
        EXPECT_EQ(w.ExpDesignacao->text(), "Herdade do Monte");
        EXPECT_EQ(w.ExpLocProducao->text(), "Évora");
        EXPECT_EQ(w.painelRegistos->text(), "Registos: 3");
        EXPECT_EQ(coluna(w, "Auricular"), QStringList({"PT01", "PT02", "PT03"}));
        // Ages against 2024-02-01: PT01 (2021-01) 3*12+1 = 37; PT02 (2018-09) 6*12-7 = 65; PT03
        // (2019-05) 5*12-3 = 57.
        EXPECT_EQ(coluna(w, "Idade"), QStringList({"37", "65", "57"}));
        EXPECT_EQ(w.Dados().TextMatrix(0, w.Dados().ColIndex("UltimoParto")), "Último Parto");
        // A fill leaves the first row current, with the marker.
        EXPECT_EQ(w.Grelha->Row(), 1);
        EXPECT_EQ(linhaDoMarcador(w), 1);
        // Row 2 is PT02 in tag order, so the confirm below returns PT02.
        w.Grelha->setCurrentCell(2, 3);
        EXPECT_EQ(linhaDoMarcador(w), 2);
        w.bConfirmar->click();
    });
    EXPECT_EQ(escolha, "PT02");
}

TEST_F(Pickers, DatesSortAsDatesAndTheMarkerFollowsTheCurrentRow)
{
    const QString escolha = femea([](fListaProgenitores& w) {
        const int data = w.Dados().ColIndex("DtNascimento");
        // Emitting the header signal sorts by birth date like a user's click: 2018-09-09,
        // 2019-05-01 and 2021-01-31, oldest first.
        emit w.Grelha->horizontalHeader()->sectionClicked(data);
        EXPECT_EQ(coluna(w, "Auricular"), QStringList({"PT02", "PT03", "PT01"}));
        EXPECT_EQ(linhaDoMarcador(w), w.Grelha->Row());
        // After the sort, row 3 holds PT01.
        w.Grelha->setCurrentCell(3, 1);
        w.bConfirmar->click();
    });
    EXPECT_EQ(escolha, "PT01");
}

TEST_F(Pickers, CancelCloseBoxEnterAndEscapeGiveNothing)
{
    struct Caso {
        const char* como;
        std::function<void(fListaProgenitores&)> fazer;
    };
    const QList<Caso> casos = {
        {"Cancelar", [](fListaProgenitores& w) { w.bCancelar->click(); }},
        {"close box", [](fListaProgenitores& w) { w.close(); }},
        {"Enter, Esc",
         [](fListaProgenitores& w) {
             // Enter on the grid and Escape on the window neither confirm nor close, so the test
             // has to close the window itself.
             QTest::keyClick(w.Grelha, Qt::Key_Return);
             QTest::keyClick(&w, Qt::Key_Escape);
             EXPECT_TRUE(w.isVisible());
             w.close();
         }},
    };
    for (const Caso& c : casos) {
        bool terminado = false;
        const QString escolha = femea([&](fListaProgenitores& w) {
            QObject::connect(&w, &fListaProgenitores::Terminado, [&] { terminado = true; });
            c.fazer(w);
        });
        EXPECT_EQ(escolha, "") << c.como;
        // Only Cancelar emits Terminado. Closing the window does not, and neither do the keys.
        EXPECT_EQ(terminado, QString(c.como) == "Cancelar") << c.como;
    }
}

TEST_F(Pickers, AnEmptyListBeepsOnConfirmarAndStaysOpen)
{
    ScriptedMessages mensagens;
    // With owner 0 and no holding the list is empty, and the header fields show 0 and blank.
    clsListaFemeas c;  // no owner, no holding
    const QString escolha = correr([&] { return c.Executar(); }, [&](fListaProgenitores& w) {
        EXPECT_EQ(w.painelRegistos->text(), "Registos: 0");
        EXPECT_EQ(w.PropNumero->text(), "0");
        EXPECT_EQ(w.PropNome->text(), "");
        w.bConfirmar->click();
        EXPECT_TRUE(w.isVisible());
        // Row 0 is the heading, so confirming there beeps just like confirming an empty list.
        w.Grelha->setCurrentCell(0, 1);  // the heading is no choice either
        w.bConfirmar->click();
        EXPECT_TRUE(w.isVisible());
        w.bCancelar->click();
    });
    EXPECT_EQ(escolha, "");
    // One beep for each of the two refused confirms.
    EXPECT_EQ(mensagens.beeps(), 2);
}

TEST_F(Pickers, TheMaskRefillsTheDamsWhileItsDialogIsOpen)
{
    struct Caso {
        std::function<void(fGuiasSelAnimaisF&)> mascara;
        QStringList tags;
    };
    // The cases run in order on the same window, so the Cancelar case keeps the "*3" result of the
    // case before it. Limpar brings back all three dams.
    const QList<Caso> casos = {
        {[](fGuiasSelAnimaisF& d) {
             d.Filtro->setText("PT0?");
             d.bConfirmar->click();
         },
         {"PT01", "PT02", "PT03"}},
        {[](fGuiasSelAnimaisF& d) {
             // The spaces around the mask are ignored: " *3 " keeps only PT03.
             d.Filtro->setText(" *3 ");
             d.bConfirmar->click();
         },
         {"PT03"}},
        {[](fGuiasSelAnimaisF& d) { d.bCancelar->click(); }, {"PT03"}},
        {[](fGuiasSelAnimaisF& d) { d.bLimpar->click(); }, {"PT01", "PT02", "PT03"}},
    };
    femea([&](fListaProgenitores& w) {
        for (const Caso& c : casos) {
            QuandoModal<fGuiasSelAnimaisF> dialogo([&](fGuiasSelAnimaisF& d) {
                EXPECT_EQ(d.FiltroOriginal, "");
                c.mascara(d);
            });
            w.btnFiltrar->click();
            EXPECT_TRUE(dialogo.visto());
            EXPECT_EQ(coluna(w, "Auricular"), c.tags);
            EXPECT_EQ(w.painelRegistos->text(), QString("Registos: %1").arg(c.tags.size()));
        }
        w.bCancelar->click();
    });
}

TEST_F(Pickers, ButtonsAndTheCloseBoxWaitForTheFillsEnd)
{
    // 120 more dams make 123 rows, enough that the fill lets events through part way.
    for (int i = 0; i < 120; ++i)
        res({.auricular = QString("PX%1").arg(i, 3, 10, QChar('0'))});
    int cancelados = 0;
    femea([&](fListaProgenitores& w) {
        QObject::connect(&w, &fListaProgenitores::Terminado, [&] { ++cancelados; });
        // Asked while the rows come in (the fill lets events through every 50 rows).
        QTimer::singleShot(0, &w, [&w] {
            w.bCancelar->click();
            w.bConfirmar->click();
            w.close();
        });
        // Refills while the posted Cancelar, Confirmar and close land during the fill. The window
        // stays open and no Terminado is emitted.
        w.CarregarGrelha();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.painelRegistos->text(), "Registos: 123");
        EXPECT_EQ(cancelados, 0);
        w.bCancelar->click();
    });
    // Only the Cancelar after the fill ends emits Terminado.
    EXPECT_EQ(cancelados, 1);
}

TEST_F(Pickers, TheSirePickerListsEveryMaleWithHisSituationAndHasNoMask)
{
    clsListaMachos c;
    c.Proprietario = 1;
    c.Exploracao = "E'1";
    const QString escolha = correr([&] { return c.Executar(); }, [](fListaProgenitores& w) {
        EXPECT_EQ(w.windowTitle(), "Machos Disponíveis");
        // The sire picker creates no mask button at all, so both the member pointer and a search
        // by object name come back null.
        EXPECT_EQ(w.btnFiltrar, nullptr);
        EXPECT_EQ(w.findChild<QPushButton*>("btnFiltrar"), nullptr);
        // The male list shows every male whatever his situation, here PM01 as Vendido.
        EXPECT_EQ(coluna(w, "Situacao"), QStringList({"Vendido"}));
        w.bConfirmar->click();
    });
    EXPECT_EQ(escolha, "PM01");
}

TEST_F(Pickers, TheAncestorPickersHandBackTheSiaOfTheirSex)
{
    struct Caso {
        std::function<QString()> executar;
        QString titulo;
        QString sia;
    };
    const QList<Caso> casos = {
        {[] { return clsListaTouros().Executar(); }, "Touros de Inseminação Disponíveis", "T1"},
        {[] { return clsListaVacasAsc().Executar(); }, "Vacas de Ascendência Genealógica", "V1"},
    };
    for (const Caso& c : casos) {
        const QString escolha = correr(c.executar, [&c](fListaProgenitores& w) {
            EXPECT_EQ(w.windowTitle(), c.titulo);
            EXPECT_EQ(w.Localizacao, nullptr);
            // The ancestor pickers have no location panel and show 8 columns.
            EXPECT_EQ(w.Dados().Cols(), 8);
            EXPECT_EQ(w.painelRegistos->text(), "Registos: 1");
            w.bConfirmar->click();
        });
        EXPECT_EQ(escolha, c.sia);
    }
}

TEST_F(Pickers, FrozenColumnsArePaintedAndColumnZeroKeepsItsWidth)
{
    femea([](fListaProgenitores& w) {
        const FlexGrid& g = w.Dados();
        EXPECT_FALSE(g.CellBackColor(1, 1).isValid());
        // Freezing 2 columns paints columns 1 and 2 in light green, and column 0 stays unpainted.
        w.Grelha->FixarColunas(2);
        for (int c = 1; c < g.Cols(); ++c)
            EXPECT_EQ(g.CellBackColor(2, c), c <= 2 ? QColor(0xDF, 0xFF, 0xBF) : QColor()) << c;
        // Column 0 keeps a fixed width after the freeze.
        EXPECT_EQ(w.Grelha->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        w.bCancelar->click();
    });
}

// Every row and column follows the last freeze, whatever came before it;
// column 0 never turns green.
TEST_F(Pickers, EachFreezeRepaintsEveryRowAndColumn)
{
    // {2, 0} unfreezes everything, so nothing is green. 11 and 20 reach past the columns, so every
    // column from 1 up is painted.
    const QList<QList<int>> sequencias = {{2}, {2, 0}, {3, 1}, {1, 3}, {11}, {20}};
    for (const QList<int>& fixas : sequencias) {
        femea([&fixas](fListaProgenitores& w) {
            const FlexGrid& g = w.Dados();
            for (int n : fixas)
                w.Grelha->FixarColunas(n);
            // Only rows below the fixed rows are checked, since the heading is not expected to
            // follow the rule.
            for (int r = g.FixedRows(); r < g.Rows(); ++r)
                for (int c = 0; c < g.Cols(); ++c)
                    EXPECT_EQ(g.CellBackColor(r, c), c >= 1 && c <= fixas.last() ? QColor(0xDF, 0xFF, 0xBF) : QColor())
                        << fixas.last() << " row " << r << " col " << c;
            w.bCancelar->click();
        });
    }
}

// Wherever the cursor goes, one centred marker stands on its row.
TEST_F(Pickers, TheMarkerIsOneAndCentredAfterEveryMove)
{
    femea([](fListaProgenitores& w) {
        const FlexGrid& g = w.Dados();
        const int seleccao = g.ColIndex("Seleccao");
        // The repeated 2 checks that moving to the current row again leaves a single marker.
        for (int linha : {3, 1, 2, 2, 3}) {
            w.Grelha->setCurrentCell(linha, 2);
            EXPECT_EQ(linhaDoMarcador(w), linha);
            for (int r = g.FixedRows(); r < g.Rows(); ++r)
                EXPECT_EQ(g.CellPictureAlignment(r, seleccao), grid::AlinhaCentro) << r;
        }
        // A sort by Nome moves rows under the cursor, and the marker must follow to the new
        // current row.
        emit w.Grelha->horizontalHeader()->sectionClicked(g.ColIndex("Nome"));
        EXPECT_EQ(linhaDoMarcador(w), w.Grelha->Row());
        w.bCancelar->click();
    });
}

TEST_F(Pickers, TheFourListingsPrintAsShown)
{
    struct Caso {
        std::function<QString()> executar;
        const char* golden;
    };
    clsListaFemeas femeas;
    femeas.Proprietario = 1;
    femeas.Exploracao = "E'1";
    clsListaMachos machos;
    machos.Proprietario = 1;
    machos.Exploracao = "E'1";
    const QList<Caso> casos = {
        {[&] { return femeas.Executar(); }, "Femeas.txt"},
        {[&] { return machos.Executar(); }, "Machos.txt"},
        {[] { return clsListaTouros().Executar(); }, "Touros.txt"},
        {[] { return clsListaVacasAsc().Executar(); }, "VacasAsc.txt"},
    };
    for (const Caso& c : casos) {
        ScriptedMessages mensagens;
        // The print asks for confirmation first. The scripted answer Yes lets it go on, and a new
        // script is set up for each listing.
        mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes).withTitle("Impressão");
        correr(c.executar, [](fListaProgenitores& w) {
            w.bListagem->click();
            // Fita stays hidden after the print, which the test checks.
            EXPECT_FALSE(w.Fita->isVisible());
            w.bCancelar->click();
        });
        // The printer's last document is dumped to text and compared with the listing's golden
        // file.
        testfiles::compareWithGolden(prn::dumpPages(prn::currentPrinter().lastDocument().pages),
                                     QString("tests/herd/parentpickers/golden/") + c.golden);
    }
}

TEST_F(Pickers, TheBirthDeclarationReachesThePickersThroughTheTableOfOpeners)
{
    {
        ScriptedMessages mensagens;
        mensagens.expect("Esta função ainda não está disponível.").withTitle("Fêmeas Disponíveis");
        // Before RegistoJanelas::Registar runs, asking for a dam shows the message under the dam
        // picker's title and returns an empty tag.
        EXPECT_EQ(JanelasProgenitores::EscolherMae(1, "E'1", nullptr), "");
    }
    // From here on the four openers reach the real pickers. Each returns the first row: PT01,
    // PM01, T1 and V1.
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
    auto confirmar = [](fListaProgenitores& w) { w.bConfirmar->click(); };
    EXPECT_EQ(correr([] { return JanelasProgenitores::EscolherMae(1, "E'1", nullptr); }, confirmar), "PT01");
    EXPECT_EQ(correr([] { return JanelasProgenitores::EscolherPai(1, "E'1", nullptr); }, confirmar), "PM01");
    EXPECT_EQ(correr([] { return JanelasProgenitores::EscolherTouro(nullptr); }, confirmar), "T1");
    EXPECT_EQ(correr([] { return JanelasProgenitores::EscolherDadora(nullptr); }, confirmar), "V1");
}

}  // namespace
