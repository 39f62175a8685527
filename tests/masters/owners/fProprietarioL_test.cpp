/*
 * Drives the fProprietarioL browser window through its grid, buttons and modal openings. The
 * fixture's records are shown as an outline tree whose current node fills a side panel with
 * counts, area, value and enabled buttons. Helpers translate between captions, grid rows and view
 * rows, because clicks go through the view while the window reports grid rows. Other tests open
 * cards modally, change the database inside the modal and check that the rebuilt tree finds the
 * same node again. The report test swaps in a fixed printer catalogue and inspects the kept
 * document.
 */
#include "masters/owners/fProprietarioL.h"

#include "app/start/RegistoJanelas.h"
#include "book/window/fLivro1.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "core/Settings.h"
#include "data/upgrade/TabelasLivros.h"
#include "masters/animals/fAnimais.h"
#include "platform/print/Devices.h"
#include "tests/masters/owners/ProprietarioLFixture.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <QCheckBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class Browser : public ProprietarioLFixture {
protected:
    std::unique_ptr<fProprietarioL> abrir()
    {
        auto janela = std::make_unique<fProprietarioL>();
        janela->show();
        return janela;
    }

    // The open rows of the tree, as captions indented by level.
    static QStringList visiveis(const fProprietarioL& j)
    {
        QStringList out;
        // Visiveis lists only the grid rows not hidden by folding, so folded children are left
        // out.
        for (int r : j.grelha().Visiveis())
            out << QString(j.grelha().RowOutlineLevel(r), u'.') + j.grelha().TextMatrix(r, 0);
        return out;
    }

    // The grid row of a caption.
    static int linha(const fProprietarioL& j, const QString& designacao, int nivel)
    {
        // Starts at row 1 because row 0 is not a node. With nine nodes, Rows() is 10.
        for (int r = 1; r < j.grelha().Rows(); ++r)
            if (j.grelha().TextMatrix(r, 0) == designacao && j.grelha().RowOutlineLevel(r) == nivel)
                return r;
        return -1;
    }

    // Clicks a visible row in the view, as the user does.
    static void clicar(fProprietarioL& j, int linhaGrelha)
    {
        const auto& v = j.grelha().Visiveis();
        // Converts the grid row to its position among visible rows, which is the view's row index.
        // A folded row is not found, and the assertion stops the helper.
        const int vista = static_cast<int>(std::find(v.begin(), v.end(), linhaGrelha) - v.begin());
        ASSERT_LT(vista, static_cast<int>(v.size()));
        // Setting the current index on the view is what a user click does, so the window's own
        // selection handling fills the panel.
        j.gProp->setCurrentIndex(j.gProp->model()->index(vista, 0));
    }

    static QString doze(const fProprietarioL& j)
    {
        QStringList t;
        // Same order as the data test's twelve counts: males, females, all, each by milk, beef,
        // dual and total.
        for (const QLineEdit* c : {j.TotMachosL, j.TotMachosC, j.TotMachosM, j.TotMachos, j.TotFemeasL, j.TotFemeasC,
                                   j.TotFemeasM, j.TotFemeas, j.TotAnimaisL, j.TotAnimaisC, j.TotAnimaisM, j.TotAnimais})
            t << c->text();
        return t.join(' ');
    }

    static QString botoes(const fProprietarioL& j)
    {
        QString s;
        // One digit per button, in the order owners, holdings, pens, book, animals, report.
        for (const QPushButton* b : {j.bProprietarios, j.bExploracoes, j.bParques, j.bLivro, j.bAnimais, j.bRelatorio})
            s += b->isEnabled() ? u'1' : u'0';
        return s;
    }

    // Runs accao on the window the next modal opening shows, then closes it.
    static void naJanelaModal(const std::function<void(QWidget&)>& accao)
    {
        // A zero timer fires once the modal's event loop is running. The click that opens the
        // modal blocks, so the action runs inside it. A failed ASSERT only leaves the lambda.
        QTimer::singleShot(0, [accao] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            accao(*w);
            w->close();
        });
    }
};

TEST_F(Browser, AnEmptyFileShowsOnlyTheRootWithZeroes)
{
    auto j = abrir();
    EXPECT_EQ(visiveis(*j), QStringList({"Geral"}));
    EXPECT_EQ(j->painel("proprietarios")->text(), "Proprietários: 0");
    EXPECT_EQ(j->painel("exploracoes")->text(), "Exploracoes: 0");
    EXPECT_EQ(j->painel("parques")->text(), "Parques: 0");
    EXPECT_EQ(doze(*j), "0 0 0 0 0 0 0 0 0 0 0 0");
    // Area is shown with a comma decimal and three places.
    EXPECT_EQ(j->AreaTotal->text(), "0,000");
    EXPECT_EQ(j->lNivel->text(), "Geral ");
}

TEST_F(Browser, TheTreeOpensFoldedToTheHoldingsOnTheRoot)
{
    quinta();
    auto j = abrir();
    EXPECT_EQ(visiveis(*j), QStringList({"Geral", ".Ana", "..E2", "..PT'01", ".Bruno", "..X9", ".Carla"}));
    // Nine nodes exist even though the two pens are folded out of view.
    EXPECT_EQ(j->grelha().Rows() - 1, 9);
    EXPECT_EQ(j->painel("parques")->text(), "Parques: 2");
    for (int c = 1; c < 4; ++c)
        EXPECT_TRUE(j->gProp->isColumnHidden(c));
    // The root, at grid row 1, starts as the current node.
    EXPECT_EQ(j->linhaActual(), 1);
    EXPECT_EQ(doze(*j), "1 1 1 3 0 1 1 4 2 2 2 8");
    EXPECT_EQ(j->AreaTotal->text(), "15,500");
    // At the root only owners, animals and the report are enabled.
    EXPECT_EQ(botoes(*j), "100011");
    EXPECT_TRUE(j->painel("impressora")->text().startsWith("Impressora: "));
}

TEST_F(Browser, EachNodeFillsThePanelAndTheButtonsOfItsLevel)
{
    quinta();
    run("UPDATE Exploracoes SET LivroNumero = 'L-7', LivroDtAbertura = '2020-05-04' WHERE Exploracao = 'PT''01'");
    auto j = abrir();
    // Norte must be unfolded first, because clicar can only reach visible rows.
    j->grelha().setIsCollapsed(linha(*j, "PT'01", 2), FlexGrid::Expandido);
    struct Caso {
        QString designacao;
        int nivel;
        QString prop, exp, parque, livro, dtLivro, rotulo, botoes, contagens, area;
    };
    const Caso casos[] = {
        {"Ana", 1, "Ana (1)", "", "", "", "", "Proprietário ", "110011", "1 0 1 2 0 1 0 3 2 1 1 6", "12,500"},
        {"PT'01", 2, "Ana (1)", "Herdade (PT'01)", "", "L-7", "04/05/2020", "Exploração ", "111111",
         "1 0 1 2 0 1 0 2 2 1 1 5", "12,500"},
        {"Norte", 3, "Ana (1)", "Herdade (PT'01)", "Norte (1)", "L-7", "04/05/2020", "Parque ", "111011",
         "1 0 0 1 0 1 0 1 2 1 0 3", "0,000"},
        {"E2", 2, "Ana (1)", " (E2)", "", "", "", "Exploração ", "111111", "0 0 0 0 0 0 0 1 0 0 0 1", "0,000"},
        {"Geral", 0, "", "", "", "", "", "Geral ", "100011", "1 1 1 3 0 1 1 4 2 2 2 8", "15,500"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.designacao.toStdString());
        clicar(*j, linha(*j, c.designacao, c.nivel));
        EXPECT_EQ(j->PropNome->text(), c.prop);
        EXPECT_EQ(j->ExpDes->text(), c.exp);
        EXPECT_EQ(j->ParqueDes->text(), c.parque);
        EXPECT_EQ(j->Livro->text(), c.livro);
        EXPECT_EQ(j->DtLivro->text(), c.dtLivro);
        EXPECT_EQ(j->lNivel->text(), c.rotulo);
        EXPECT_EQ(botoes(*j), c.botoes);
        EXPECT_EQ(doze(*j), c.contagens);
        EXPECT_EQ(j->AreaTotal->text(), c.area);
    }
}

TEST_F(Browser, TheValueShowsOnlyWithProductionControlOn)
{
    quinta();
    custos();
    struct Caso {
        const char* controlo;
        QString valor;
    };
    for (const Caso& c : {Caso{"1", "16,75"}, Caso{"0", ""}}) {
        // The production-control setting is read when the window opens, so each case opens a fresh
        // window.
        GravarIni("Configuracao", "ControloProducao", c.controlo);
        auto j = abrir();
        clicar(*j, linha(*j, "PT'01", 2));
        EXPECT_EQ(j->TotValor->text(), c.valor) << c.controlo;
    }
}

TEST_F(Browser, ADoubleClickFoldsAndUnfoldsTheCurrentNode)
{
    quinta();
    auto j = abrir();
    const int pt = linha(*j, "PT'01", 2);
    clicar(*j, pt);
    // AlternarNo keeps the same node current. Its view row is 3, after Geral, Ana and E2.
    j->AlternarNo();
    EXPECT_TRUE(visiveis(*j).contains("...Norte"));
    EXPECT_EQ(j->linhaActual(), pt);
    EXPECT_EQ(j->gProp->currentIndex().row(), 3);
    j->AlternarNo();
    EXPECT_FALSE(visiveis(*j).contains("...Norte"));
    clicar(*j, linha(*j, "Ana", 1));
    j->AlternarNo();
    // Folding an owner hides its holdings too, while the other owners keep their state.
    EXPECT_EQ(visiveis(*j), QStringList({"Geral", ".Ana", ".Bruno", "..X9", ".Carla"}));
}

TEST_F(Browser, WithoutRightsOnlyTheReportAndTheSelectionRemain)
{
    quinta();
    // A user name without a profile turns off every button but the report, at every level.
    Arranque::NomeUtilizador = "Sem Perfil";
    auto j = abrir();
    for (const QString& designacao : {QString("Geral"), QString("Ana"), QString("PT'01")}) {
        clicar(*j, linha(*j, designacao, designacao == "Geral" ? 0 : designacao == "Ana" ? 1 : 2));
        EXPECT_EQ(botoes(*j), "000001") << designacao.toStdString();
    }
    // The panel still follows the selection: the last click on PT'01 shows Ana as owner.
    EXPECT_EQ(j->PropNome->text(), "Ana (1)");
}

TEST_F(Browser, WindowsNotBuiltYetSaySo)
{
    quinta();
    auto j = abrir();
    clicar(*j, linha(*j, "PT'01", 2));
    struct Caso {
        QPushButton* botao;
        QString titulo;
    };
    // In this test the window registry was never filled, so the book button only shows the
    // not-available message. The next test registers the windows and gets the real book window.
    const Caso casos[] = {{j->bLivro, "Livro de Existências"}};
    for (const Caso& c : casos) {
        ScriptedMessages mensagens;
        mensagens.expect("Esta função ainda não está disponível.").withTitle(c.titulo);
        c.botao->click();
    }
    // Showing the message leaves the current node unchanged.
    EXPECT_EQ(j->chaves(j->linhaActual()).sExplora, "PT'01");
}

TEST_F(Browser, TheAnimalListOpensLockedOnTheNode)
{
    quinta();
    auto j = abrir();
    clicar(*j, linha(*j, "PT'01", 2));
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();  // as the program at start
    QuandoModal<fAnimais> animais([](fAnimais& a) {
        EXPECT_EQ(a.Exploracao->mValorCodigo(), "PT'01");
        // The animal list opens filtered on the holding, with pen 0 and valid animals only, and
        // with its filters locked.
        EXPECT_EQ(a.Parque->mValorNumero(), 0);
        EXPECT_TRUE(a.cValidos->isChecked());
        EXPECT_TRUE(a.BloquearFiltros);
        a.reject();
    });
    j->bAnimais->click();
    EXPECT_TRUE(animais.visto());
    ASSERT_TRUE(mod_VerEstruturas::CriarTabelaLivrosAlt(base()));  // the book's change log, as the start makes it
    QuandoModal<fLivro1> livro([](fLivro1& l) {
        EXPECT_EQ(l.sExploracao, "PT'01");
        l.close();
    });
    j->bLivro->click();
    EXPECT_TRUE(livro.visto());
}

TEST_F(Browser, TheCardsOpenOnTheNodeAndTheNodeIsFoundAgain)
{
    quinta();
    auto j = abrir();
    struct Caso {
        QString designacao;
        int nivel;
        QPushButton* botao;
        const char* janela;
        QString caixa;
        QString valor;
    };
    // An owner node without a mark opens the owner's first holding; the
    // root opens the first owner.
    const Caso casos[] = {
        {"Ana", 1, j->bExploracoes, "fExploracao", "MarcaExp", "E2"},
        {"Bruno", 1, j->bProprietarios, "fProprietario", "Numero", "2"},
        {"Geral", 0, j->bProprietarios, "fProprietario", "Numero", "1"},
        {"Sul", 3, j->bExploracoes, "fExploracao", "MarcaExp", "PT'01"},
    };
    int novas = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.designacao.toStdString());
        // The rebuilt tree is folded to the holdings again.
        j->grelha().setIsCollapsed(linha(*j, "PT'01", 2), FlexGrid::Expandido);
        clicar(*j, linha(*j, c.designacao, c.nivel));
        const int antes = j->linhaActual();
        naJanelaModal([&](QWidget& w) {
            EXPECT_EQ(w.objectName(), c.janela);
            const auto* caixa = w.findChild<QLineEdit*>(c.caixa);
            ASSERT_NE(caixa, nullptr);
            EXPECT_EQ(caixa->text(), c.valor);
            // A holding added meanwhile moves the rows below Ana down.
            exploracao(1, "A" + QString::number(novas++));
        });
        c.botao->click();
        // The holdings count includes each holding added in the modals, so the tree was reread
        // after the card closed.
        EXPECT_EQ(j->painel("exploracoes")->text(), "Exploracoes: " + QString::number(3 + novas));
        EXPECT_EQ(j->linhaActual(), linha(*j, c.designacao, c.nivel));
        // Ana and the root sit above the new holding and keep their row. Bruno and any holding or
        // pen node move down by one.
        EXPECT_EQ(j->linhaActual(), antes + (c.nivel >= 2 || c.designacao == "Bruno" ? 1 : 0));
    }
}

TEST_F(Browser, AfterThePensTheSameNodeIsFoundAgain)
{
    quinta();
    auto j = abrir();
    clicar(*j, linha(*j, "PT'01", 2));
    // A holding added meanwhile moves the rows down.
    naJanelaModal([](QWidget& w) {
        EXPECT_EQ(w.objectName(), "fParques");
        // The pens window of a holding is the list fParques; a pen node opens its card, fParque.
        exploracao(1, "A0");
    });
    j->bParques->click();
    EXPECT_EQ(j->linhaActual(), linha(*j, "PT'01", 2));
    EXPECT_EQ(j->ExpDes->text(), "Herdade (PT'01)");
    // The node found again is unfolded, so its pens are visible.
    EXPECT_TRUE(visiveis(*j).contains("...Norte"));
    EXPECT_EQ(j->painel("exploracoes")->text(), "Exploracoes: 4");

    // A pen opens its card and is found again, its holding unfolded.
    clicar(*j, linha(*j, "Sul", 3));
    naJanelaModal([](QWidget& w) { EXPECT_EQ(w.objectName(), "fParque"); });
    j->bParques->click();
    EXPECT_EQ(j->linhaActual(), linha(*j, "Sul", 3));
    EXPECT_EQ(j->ParqueDes->text(), "Sul (2)");
}

TEST_F(Browser, ADeletedHoldingMakesItsOwnerCurrentNotAnotherOwnersHolding)
{
    quinta();
    // Owner 2 also gets a holding marked PT'01, so the lookup after deletion must match the owner
    // as well as the mark.
    exploracao(2, "PT'01", 1.0, "Outra");
    auto j = abrir();
    clicar(*j, linha(*j, "PT'01", 2));
    naJanelaModal([](QWidget&) {
        run("DELETE FROM Parques WHERE Proprietario = 1");
        run("DELETE FROM Exploracoes WHERE Proprietario = 1 AND Exploracao = 'PT''01'");
    });
    j->bParques->click();
    // When the holding is gone, its owner becomes current, not the same mark under another owner.
    EXPECT_EQ(j->linhaActual(), linha(*j, "Ana", 1));
    EXPECT_EQ(j->lNivel->text(), "Proprietário ");
    EXPECT_EQ(j->ExpDes->text(), "");
}

TEST_F(Browser, ADeletedOwnerLeavesNoRowCurrentAndThePanelAsItWas)
{
    quinta();
    auto j = abrir();
    clicar(*j, linha(*j, "X9", 2));
    naJanelaModal([](QWidget&) {
        run("DELETE FROM Exploracoes WHERE Proprietario = 2");
        run("DELETE FROM Proprietarios WHERE Numero = 2");
    });
    j->bParques->click();
    // With the owner gone no row is current, the view has no index, and the panel keeps Bruno's
    // old values.
    EXPECT_EQ(j->linhaActual(), 0);
    EXPECT_FALSE(j->gProp->currentIndex().isValid());
    EXPECT_EQ(j->PropNome->text(), "Bruno (2)");
    EXPECT_EQ(j->grelha().IsCollapsed(1), FlexGrid::Expandido);
}

TEST_F(Browser, TheReportPrintsThePanelOfTheNodeAsItStands)
{
    quinta();
    custos();
    GravarIni("Configuracao", "ControloProducao", "1");
    prn::DeviceInfo laser;
    laser.name = QStringLiteral("Laser");
    laser.resolution = 600;
    // A catalogue with one 600 dpi printer makes the output independent of the machine's printers.
    // The previous catalogue is restored afterwards.
    prn::FixedDeviceCatalogue catalogo({laser}, laser.name);
    prn::DeviceCatalogue* anterior = prn::setDeviceCatalogue(&catalogo);
    {
        prn::Printer impressora;
        // Keep holds the printed document in memory so lastDocument can be read back.
        impressora.setOutput(prn::Output::Keep);
        auto j = abrir();
        clicar(*j, linha(*j, "PT'01", 2));
        const ProprietarioL::No no = j->chaves(j->linhaActual());
        j->ImprimirRelatorioEfectivos(no.nProp, no.sExplora, no.nParque, impressora);
        ASSERT_EQ(impressora.lastDocument().pages.size(), 1u);
        QStringList textos;
        for (const prn::TextItem& t : impressora.lastDocument().pages[0].texts())
            textos << t.text;
        const int totais = textos.lastIndexOf("Totais");
        ASSERT_GE(totais, 0);
        // The four numbers after the last "Totais" are the holding's all-animal counts: milk 2,
        // beef 1, dual 1, total 5.
        EXPECT_EQ(textos.mid(totais + 1, 4), QStringList({"2", "1", "1", "5"}));
        EXPECT_TRUE(textos.contains("PT'01   Herdade"));
        EXPECT_TRUE(textos.contains("16,75"));
        EXPECT_TRUE(textos.contains("12,500"));
    }
    prn::setDeviceCatalogue(anterior);
}

}  // namespace
