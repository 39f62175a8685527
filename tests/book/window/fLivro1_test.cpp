// The book window driven offscreen against a real work file: the load at
// the first activation only, with its marks, history, paging and its
// cancelling (button or close box), marking, the reason of a deleted line,
// the context menu, the search, the printing commands not built yet, the
// colours and the layout.
#include "book/window/fLivro1.h"

#include "book/upkeep/fEditarTexto.h"
#include "book/window/GrelhaLivro.h"
#include "book/window/clsLivrosVer.h"
#include "book/window/fLivro1Busca.h"
#include "book/window/fLivro1Cores.h"
#include "controls/grid/CabecalhoGrelha.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "masters/animals/JanelasAnimal.h"
#include "core/Settings.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/NaLinhaDaCarga.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"
#include "ui/CaixaTextoLimitada.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>

#include <functional>

namespace {

using LinhasLivro::Coluna;

class fLivro1_ : public LivroFixture {
protected:
    // Opens the book through its opener and acts on the window once its
    // first load has ended; the window is closed afterwards.
    void abrir(const std::function<void(fLivro1&)>& accao, qint32 proprietario = dono)
    {
        // Polls every 5 ms for the window, because Executar does not return while the window is
        // open.
        QTimer temporizador;
        bool visto = false;
        QObject::connect(&temporizador, &QTimer::timeout, [&] {
            auto* j = qobject_cast<fLivro1*>(QApplication::activeModalWidget());
            // Waits until the window is shown, has loaded once and is not loading. visto and
            // stop() make the action run only once.
            if (!j || !j->isVisible() || !j->Carregado() || j->aCarregar() || visto)
                return;
            visto = true;
            temporizador.stop();
            accao(*j);
            // The action may already have closed the window itself.
            if (j->isVisible())
                j->close();
        });
        temporizador.start(5);
        clsLivrosVer livro;
        livro.Proprietario = proprietario;
        livro.Exploracao = marca();
        livro.Executar();
        EXPECT_TRUE(visto);
    }

    static QString celula(fLivro1& j, int dado, Coluna c)
    {
        // dado counts data rows from 0, and they begin below the LinhasFixas heading rows.
        return j.grelha().flex()->TextMatrix(GrelhaLivro::LinhasFixas + dado, j.grelha().Coluna(c));
    }
    static bool temImagem(fLivro1& j, int dado, Coluna c)
    {
        return !j.grelha().flex()->CellPicture(GrelhaLivro::LinhasFixas + dado, j.grelha().Coluna(c)).isNull();
    }
    // n lines with six-digit tags, all written in one transaction.
    void muitas(int n)
    {
        pasta.exec("BEGIN");
        for (int i = 1; i <= n; ++i)
            linha(i, QString("PT%1").arg(i, 6, 10, QChar('0')));
        pasta.exec("COMMIT");
    }
};

TEST_F(fLivro1_, TheFirstActivationFillsHeaderAndGridWithTheirMarks)
{
    // The lowercase sex must show as M. The entry fields make this line a birth.
    linha(1, "PT1", {{"Sexo", "m"}, {"EntFornecedor", 0}, {"EntExploracao", "Nasc."}, {"EntDocumento", "D1"}});
    linha(2, "PT2", {{"LinhaEliminada", 1}, {"LinhaEliminadaMotivo", "Erro"}});
    linha(3, "PT3", {{"SaiDocumento", "S3"}});
    // A history line, not counted in the default load of three.
    linha(4, "PT4", {}, "LivrosHST");
    alteracao(1, 1, "entdocumento");  // a birth: no mark
    alteracao(2, 2, "Sexo");
    // The field names are logged in upper or lower case, and the expected marks follow them
    // whatever the case.
    alteracao(3, 3, "SAIDOCUMENTO");
    ScriptedMessages mensagens;
    abrir([&](fLivro1& j) {
        EXPECT_EQ(j.PropNumero->text(), "7");
        EXPECT_EQ(j.PropNome->text(), "Dono Sete");
        EXPECT_EQ(j.ExpMarca->text(), marca());
        EXPECT_EQ(j.ExpDesignacao->text(), "Herdade");
        EXPECT_EQ(j.LivroNumero->text(), "L-1");
        EXPECT_EQ(j.pRegistos->text(), "Registos: 3");
        EXPECT_EQ(j.bSair->text(), "&Sair");
        EXPECT_EQ(celula(j, 0, LinhasLivro::Sexo), "M");
        EXPECT_EQ(celula(j, 0, LinhasLivro::EntExpOrigem), "Nasc.Exploração");
        EXPECT_EQ(celula(j, 0, LinhasLivro::Estado), "");
        EXPECT_FALSE(temImagem(j, 0, LinhasLivro::EntDocumento));
        // Deleted and changed: "E" wins, the cell keeps its mark.
        EXPECT_EQ(celula(j, 1, LinhasLivro::Estado), "E");
        EXPECT_TRUE(temImagem(j, 1, LinhasLivro::Sexo));
        EXPECT_TRUE(j.grelha().flex()->CellFontStrikethru(GrelhaLivro::LinhasFixas + 1, j.grelha().Coluna(LinhasLivro::Auricular)));
        EXPECT_EQ(celula(j, 2, LinhasLivro::Estado), "A");
        EXPECT_TRUE(temImagem(j, 2, LinhasLivro::SaiDocumento));
        // A changed line also shows a mark in its Linha cell.
        EXPECT_TRUE(temImagem(j, 2, LinhasLivro::Linha));
        // The first line is current; the reason box follows deleted lines.
        EXPECT_EQ(j.Grelha->Row(), 3);
        EXPECT_TRUE(j.LinhaAnulada->isHidden());
        j.Grelha->setCurrentCell(4, 4);
        EXPECT_TRUE(j.LinhaAnulada->isVisible());
        EXPECT_EQ(j.LinhaAnulada->text(), "Erro");
        EXPECT_TRUE(j.pEditTexto->isVisible());
        j.Grelha->setCurrentCell(5, 4);
        EXPECT_TRUE(j.LinhaAnulada->isHidden());
        EXPECT_EQ(j.LinhaAnulada->text(), "");

        // History: the line sits by its number, in the history colour.
        j.cPaginar->click();
        EXPECT_TRUE(j.bImprimirPag->isEnabled());
        // Turning history on unchecks paging, which disables page printing, and reloads with the
        // history line.
        j.cHistorico->click();
        EXPECT_FALSE(j.cPaginar->isChecked());
        EXPECT_FALSE(j.bImprimirPag->isEnabled());
        EXPECT_EQ(j.pRegistos->text(), "Registos: 4");
        EXPECT_EQ(celula(j, 3, LinhasLivro::Auricular), "PT4");
        EXPECT_TRUE(j.grelha().Historico(GrelhaLivro::LinhasFixas + 3));
        EXPECT_EQ(j.grelha().flex()->CellForeColor(GrelhaLivro::LinhasFixas + 3, j.grelha().Coluna(LinhasLivro::Auricular)),
                  j.cores().CorHistorico.cor());
        EXPECT_FALSE(j.grelha().Historico(GrelhaLivro::LinhasFixas + 2));
    });
}

TEST_F(fLivro1_, TheCurrentColumnsHeadingTurnsBlueAsFarUpAsItsCaptionGoes)
{
    linha(1, "PT1");
    abrir([&](fLivro1& j) {
        FlexGrid& g = *j.grelha().flex();
        struct Caso {
            Coluna coluna;
            QString azuis;  // rows 0 to 2
        };
        // For each column, which of heading rows 0 to 2 turn blue: the Auricular caption spans all
        // three rows, EntExpOrigem the lower two, and the others only the bottom row.
        const Caso casos[] = {
            {LinhasLivro::Auricular, "111"},
            {LinhasLivro::EntDocumento, "001"},
            {LinhasLivro::EntExpOrigem, "011"},
            {LinhasLivro::SaiMatadouro, "001"},
        };
        for (const Caso& c : casos) {
            const int col = j.grelha().Coluna(c.coluna);
            j.Grelha->setCurrentCell(3, col);
            QString azuis;
            for (int r = 0; r < 3; ++r)
                azuis += g.HeadingForeColor(r, col) == QColor(Qt::blue) ? '1' : '0';
            EXPECT_EQ(azuis, c.azuis) << col;
            // The Linha column's heading stays black whichever column is current.
            EXPECT_EQ(g.HeadingForeColor(0, j.grelha().Coluna(LinhasLivro::Linha)), QColor(Qt::black));
        }
    });
}

// Captions wider than their column go on over more lines; the bottom
// heading row is three lines high, the two above it one each.
TEST_F(fLivro1_, TheHeadingWrapsItsCaptionsInARowThreeLinesHigh)
{
    pasta.exec("BEGIN");
    for (int i = 1; i <= 24; ++i) {
        std::map<QString, QVariant> campos{{"Sexo", i % 2 ? "M" : "F"}, {"Raca", "MERTOLENGA"},
                                           {"DtNascimento", "2020-01-02"}, {"EntDocumento", QString("G%1").arg(i)},
                                           {"EntDocumentoData", "2021-02-03"}, {"EntExploracao", "PTORIG"},
                                           {"EntDataEntrada", "2021-02-04"}};
        if (i % 3 == 0)
            campos["SaiDocumento"] = QString("S%1").arg(i);
        if (i == 5)
            campos.insert({{"LinhaEliminada", 1}, {"LinhaEliminadaMotivo", "Guia anulada por engano"}});
        linha(i, QString("PT%1").arg(i, 10, 10, QChar('0')), campos, i == 24 ? "LivrosHST" : "Livros");
    }
    alteracao(1, 2, "Sexo");
    pasta.exec("COMMIT");
    abrir([&](fLivro1& j) {
        auto* cabecalho = qobject_cast<CabecalhoGrelha*>(j.Grelha->horizontalHeader());
        ASSERT_TRUE(cabecalho);
        const std::vector<int> t = cabecalho->topos();
        // Four tops mark the edges of the three heading rows.
        ASSERT_EQ(t.size(), 4u);
        const int linhaTexto = QFontMetrics(j.grelha().flex()->Fonte()).height();
        EXPECT_EQ(t[1] - t[0], t[2] - t[1]);
        // The two upper rows are the same height, and the bottom one at least three text lines
        // high. The header's size hint ends where the bottom row does.
        EXPECT_GE(t[3] - t[2], 3 * linhaTexto);
        EXPECT_EQ(cabecalho->sizeHint().height(), t[3]);
        const auto alinhamento = j.grelha().flex()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_TRUE(alinhamento & Qt::TextWordWrap);
        EXPECT_TRUE(alinhamento & Qt::AlignHCenter);

        // Sets a fixed size, history, paging and marking, with three rows marked and the deleted
        // line current, before the window's image is saved.
        j.resize(1100, 600);
        j.cHistorico->click();
        j.cPaginar->click();
        j.cCaptura->click();
        for (int r : {3, 4, 6})
            j.grelha().flex()->setCellChecked(r, j.grelha().Coluna(LinhasLivro::Marcacao), true);
        j.Grelha->setCurrentCell(GrelhaLivro::LinhasFixas + 4, j.grelha().Coluna(LinhasLivro::Auricular));
        guardarImagem(j, QStringLiteral("fLivro1"));
    });
}

TEST_F(fLivro1_, AnEmptyBookShowsNoLinesAndPrintsNoPage)
{
    abrir([&](fLivro1& j) {
        EXPECT_EQ(j.pRegistos->text(), "Registos: 0");
        // With no lines, the strip is hidden, and both page printing and search answer only with a
        // beep.
        EXPECT_TRUE(j.Fita->isHidden());
        ScriptedMessages mensagens;
        j.cPaginar->click();
        j.bImprimirPag->click();
        EXPECT_EQ(mensagens.beeps(), 1);
        j.bProcurar->click();
        EXPECT_EQ(mensagens.beeps(), 2);
    });
}

TEST_F(fLivro1_, PagingNumbersEveryRowTwentyOneAPage)
{
    // 45 lines at 21 a page: data rows 0 to 20 are page 1, 21 to 41 page 2, and 42 to 44 page 3.
    muitas(45);
    abrir([&](fLivro1& j) {
        j.cPaginar->click();
        EXPECT_FALSE(j.Grelha->isColumnHidden(j.grelha().Coluna(LinhasLivro::Pagina)));
        EXPECT_EQ(celula(j, 0, LinhasLivro::Pagina), "1");
        EXPECT_EQ(celula(j, 20, LinhasLivro::Pagina), "1");
        EXPECT_EQ(celula(j, 21, LinhasLivro::Pagina), "2");
        EXPECT_EQ(celula(j, 44, LinhasLivro::Pagina), "3");
        // Shown once per page, on its first row.
        const int cPagina = j.grelha().Coluna(LinhasLivro::Pagina);
        FlexGrid& g = *j.grelha().flex();
        // Model row 0 is grid row 3, so model row 21 is page 2's first data row. Only that row
        // shows the number.
        EXPECT_EQ(g.index(21, cPagina).data().toString(), "2");
        EXPECT_EQ(g.index(22, cPagina).data().toString(), "");
        // Unchecking paging hides the page column again.
        j.cPaginar->click();
        EXPECT_TRUE(j.Grelha->isColumnHidden(j.grelha().Coluna(LinhasLivro::Pagina)));
    });
}

TEST_F(fLivro1_, CancellingALoadKeepsTheLinesReadSoFar)
{
    // Enough lines that the load is still running when the cancel arrives.
    muitas(4000);
    // The user's click on "Cancelar" arrives once ten lines are in.
    NaLinhaDaCarga cancelar(10, [] {
        auto* j = qobject_cast<fLivro1*>(QApplication::activeModalWidget());
        ASSERT_TRUE(j);
        EXPECT_EQ(j->bSair->text(), "Cancelar");
        // The click is queued so it reaches the button through the event loop, as a user's click
        // would.
        CliqueEmFila(j->bSair);
    });
    abrir([&](fLivro1& j) {
        // The ten lines read so far stay, and the count shows how many of the total were read.
        EXPECT_EQ(j.grelha().LinhasDados(), 10);
        EXPECT_EQ(j.pRegistos->text(), "Registos: 10 de 4000");
        EXPECT_EQ(j.bSair->text(), "&Sair");
        EXPECT_TRUE(j.bAnexo->isEnabled());
        // A second press closes the window.
        j.bSair->click();
        EXPECT_FALSE(j.isVisible());
    });
}

TEST_F(fLivro1_, ClosingDuringALoadStopsItFirst)
{
    muitas(4000);
    // -1 means that finished was never emitted.
    int vistas = -1;
    bool abertaAposFechar = false;
    // The close box, once ten lines are in.
    NaLinhaDaCarga fechar(10, [&] {
        auto* j = qobject_cast<fLivro1*>(QApplication::activeModalWidget());
        ASSERT_TRUE(j);
        // Records how many lines the grid held when the dialog finished.
        QObject::connect(j, &QDialog::finished, [&vistas, j] { vistas = j->grelha().LinhasDados(); });
        QMetaObject::invokeMethod(
            j,
            [&abertaAposFechar, j] {
                j->close();
                abertaAposFechar = j->isVisible();  // not under the running load
            },
            Qt::QueuedConnection);
    });
    clsLivrosVer livro;
    livro.Proprietario = dono;
    livro.Exploracao = marca();
    livro.Executar();
    // Just after close() the window was still visible, so the close waited for the load to stop.
    // The load then ended with the ten lines read.
    EXPECT_TRUE(abertaAposFechar);
    EXPECT_EQ(vistas, 10);
}

TEST_F(fLivro1_, ADialogClosingOverTheWindowReloadsNothing)
{
    linha(1, "PT1");
    linha(2, "PT2");
    ScriptedMessages mensagens;
    abrir([&](fLivro1& j) {
        j.cCaptura->click();
        j.grelha().flex()->setCellChecked(4, j.grelha().Coluna(LinhasLivro::Marcacao), true);
        QuandoModal<fLivro1Busca> busca([](fLivro1Busca& b) { b.bCancelar->click(); });
        j.Grelha->setCurrentCell(3, 4);
        j.bProcurar->click();
        EXPECT_TRUE(busca.visto());
        QApplication::processEvents();
        // The mark remains after the dialog closes and pending events run, so its closing did not
        // reload the grid.
        EXPECT_TRUE(j.grelha().flex()->CellChecked(4, j.grelha().Coluna(LinhasLivro::Marcacao)));
    });
}

TEST_F(fLivro1_, MarkingShowsItsColumnAndSurvivesAHistoryReload)
{
    linha(1, "PT1");
    abrir([&](fLivro1& j) {
        const int cMarca = j.grelha().Coluna(LinhasLivro::Marcacao);
        // The mark column and the marked-lines listing stay off until marking is turned on.
        EXPECT_TRUE(j.Grelha->isColumnHidden(cMarca));
        EXPECT_FALSE(j.bListaMarcas->isEnabled());
        j.cCaptura->click();
        EXPECT_FALSE(j.Grelha->isColumnHidden(cMarca));
        EXPECT_TRUE(j.bListaMarcas->isEnabled());
        EXPECT_TRUE(j.pMarcacoes->isVisible());
        EXPECT_EQ(j.pMarcacoes->text(), "Marcações: 0");
        // Only the marks can be edited.
        EXPECT_FALSE(j.Grelha->editar(3, j.grelha().Coluna(LinhasLivro::Auricular)));
        // Model row 0 is grid row 3, the first data row.
        const QModelIndex i = j.grelha().flex()->index(0, cMarca);
        EXPECT_TRUE(j.grelha().flex()->flags(i) & Qt::ItemIsUserCheckable);
        j.grelha().flex()->setData(i, Qt::Checked, Qt::CheckStateRole);
        EXPECT_TRUE(j.grelha().flex()->CellChecked(3, cMarca));
        // Reloading with history clears the marks, but the column stays shown and checkable while
        // marking is on.
        j.cHistorico->click();
        EXPECT_FALSE(j.grelha().flex()->CellChecked(3, cMarca));
        EXPECT_FALSE(j.Grelha->isColumnHidden(cMarca));
        EXPECT_TRUE(j.grelha().flex()->flags(i) & Qt::ItemIsUserCheckable);
        // Turning marking off hides the column and the count and disables the listing again.
        j.cCaptura->click();
        EXPECT_TRUE(j.Grelha->isColumnHidden(cMarca));
        EXPECT_FALSE(j.bListaMarcas->isEnabled());
        EXPECT_FALSE(j.pMarcacoes->isVisible());
    });
}

TEST_F(fLivro1_, TheReasonOfADeletedLineIsStoredAsTyped)
{
    linha(1, "PT1", {{"LinhaEliminada", 1}, {"LinhaEliminadaMotivo", "Antigo"}});
    abrir([&](fLivro1& j) {
        QuandoModal<fEditarTexto> editor([](fEditarTexto& e) {
            EXPECT_EQ(e.Texto->toPlainText(), "Antigo");
            // The new reason contains an apostrophe. It must show in the box and reach the file
            // unchanged.
            e.Texto->setPlainText("Guia d'outro dono");
            e.bConfirmar->click();
        });
        QTest::mouseClick(j.pEditTexto, Qt::LeftButton);
        EXPECT_TRUE(editor.visto());
        EXPECT_EQ(j.LinhaAnulada->text(), "Guia d'outro dono");
    });
    EXPECT_EQ(valor("SELECT LinhaEliminadaMotivo FROM Livros WHERE Linha = 1").toString(), "Guia d'outro dono");
}

TEST_F(fLivro1_, TheMenuOffersTheExitGuideOnlyWithAnExitDocument)
{
    linha(1, "PT1", {{"SaiDocumento", "  "}});
    linha(2, "PT2", {{"SaiDocumento", "S-2"}});
    abrir([&](fLivro1& j) {
        for (auto [row, activo] : {std::pair{3, false}, std::pair{4, true}}) {
            j.Grelha->setCurrentCell(row, 4);
            // A left press never opens the menu, and only a right press does. The entry guide item
            // is enabled in both rows.
            emit j.Grelha->MouseDown(Qt::LeftButton, {});
            EXPECT_FALSE(j.mnu->isVisible());
            emit j.Grelha->MouseDown(Qt::RightButton, {});
            EXPECT_TRUE(j.mnu->isVisible());
            EXPECT_EQ(j.mnu_GuiaSaida->isEnabled(), activo) << row;
            EXPECT_TRUE(j.mnu_GuiaEntrada->isEnabled());
            j.mnu->hide();
        }
    });
}

TEST_F(fLivro1_, TheGuideCommandsOpenOnlyGuidesFromTheBookOrItsHistory)
{
    linha(1, "PT1", {{"EntDocumentoTipo", 253}, {"EntDocumento", "E-1"}, {"SaiDocumentoTipo", 999}, {"SaiDocumento", "X"}});
    linha(2, "PT2", {{"SaiDocumentoTipo", 376}, {"SaiDocumento", "R-2"}}, "LivrosHST");
    QStringList abertas;
    ui::RegistoAbridores registo;
    registo.registar(JanelasAnimal::EditarGuia, [&](qint32 tipo, const QString& numero, QWidget*) {
        abertas << QString("%1 %2").arg(tipo).arg(numero);
    });
    abrir([&](fLivro1& j) {
        // History is turned on so the history line is in the grid as row 4.
        j.cHistorico->click();
        j.Grelha->setCurrentCell(3, 4);
        j.mnu_GuiaEntrada->trigger();
        j.mnu_GuiaSaida->trigger();  // a line opened without a document
        j.Grelha->setCurrentCell(4, 4);
        j.mnu_GuiaSaida->trigger();
        j.mnu_GuiaEntrada->trigger();  // none
    });
    EXPECT_EQ(abertas, QStringList({"253 E-1", "376 R-2"}));
}

TEST_F(fLivro1_, AFailingQueryIsToldAndTheWindowStaysUsable)
{
    linha(1, "PT1");
    abrir([&](fLivro1& j) {
        // Dropping the history table makes the next history load fail.
        pasta.exec("DROP TABLE LivrosHST");
        ScriptedMessages mensagens;
        mensagens.expect("Ocorreu o Erro: ").withTitle("E R R O");
        j.cHistorico->click();
        // The error is shown, and afterwards the exit and search buttons work again. Unchecking
        // history reloads the current book's line.
        EXPECT_EQ(mensagens.pending(), 0);
        EXPECT_EQ(j.bSair->text(), "&Sair");
        EXPECT_TRUE(j.bSair->isEnabled());
        EXPECT_TRUE(j.bProcurar->isEnabled());
        j.cHistorico->click();
        EXPECT_EQ(j.pRegistos->text(), "Registos: 1");
    });
}

TEST_F(fLivro1_, ACellTooNarrowForItsTextShowsItWholeAsTooltip)
{
    linha(1, "PT1", {{"Raca", "CRUZADO DE CARNE DE RAÇA MUITO COMPRIDA"}, {"Sexo", "M"}});
    abrir([&](fLivro1& j) {
        auto dica = [&](Coluna c) {
            // A hidden tip stays until it has faded out.
            QToolTip::hideText();
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
            const QModelIndex i = j.grelha().flex()->index(0, j.grelha().Coluna(c));
            const QPoint p = j.Grelha->visualRect(i).center();
            QHelpEvent e(QEvent::ToolTip, p, j.Grelha->viewport()->mapToGlobal(p));
            QApplication::sendEvent(j.Grelha->viewport(), &e);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        // The long breed overflows its cell, so the tip shows it whole. Sex fits its cell and gets
        // no tip.
        EXPECT_EQ(dica(LinhasLivro::Raca), "CRUZADO DE CARNE DE RAÇA MUITO COMPRIDA");
        EXPECT_EQ(dica(LinhasLivro::Sexo), "");
    });
}

TEST_F(fLivro1_, PrintingCommandsNotBuiltYetSaySo)
{
    linha(1, "PT1");
    abrir([&](fLivro1& j) {
        ScriptedMessages mensagens;
        mensagens.expect("Esta função ainda não está disponível.").exactly().withTitle("Emitir Livro");
        j.bImprimir->click();
        mensagens.expect("Esta função ainda não está disponível.").exactly().withTitle("Livro Anexo");
        j.bAnexo->click();
        j.cPaginar->click();
        // The page command first asks about the changed and deleted lines listing. Cancel ends it
        // there, while No goes on to the page-printing message.
        mensagens.expect("Pretende a emissão da listagem de\r\nRegistos Alterados e/ou Eliminados?", msg::Answer::Cancel)
            .exactly()
            .withTitle("Página do Livro")
            .withStyle(msg::YesNoCancel | msg::Question);
        j.bImprimirPag->click();
        mensagens.expect("Registos Alterados", msg::Answer::No);
        mensagens.expect("Esta função ainda não está disponível.").exactly().withTitle("Imprimir Página");
        j.bImprimirPag->click();
        EXPECT_EQ(mensagens.pending(), 0);
    });
}

TEST_F(fLivro1_, TheSearchOpensOnlyOnABookCellAndTellsWhenNothingMoreIsFound)
{
    linha(1, "PT123");
    // The search must find both tags, in upper and lower case, from a value typed with blanks
    // around it.
    linha(2, "pt124");
    abrir([&](fLivro1& j) {
        ScriptedMessages mensagens;
        j.Grelha->setCurrentCell(3, 2);  // a fixed column
        j.bProcurar->click();
        EXPECT_EQ(mensagens.beeps(), 1);
        j.Grelha->setCurrentCell(3, j.grelha().Coluna(LinhasLivro::Auricular));
        QuandoModal<fLivro1Busca> busca([&](fLivro1Busca& b) {
            EXPECT_EQ(b.lColuna->text(), "Nº de Indentificação do Bovino");
            b.cExacto->setChecked(false);
            b.Valor->setText("  PT12 ");
            b.bProcurar->click();
            // Successive presses move from row 3 to row 4, and a third press finds no more and
            // shows the message.
            EXPECT_EQ(j.Grelha->Row(), 3);
            b.bProcurar->click();
            EXPECT_EQ(j.Grelha->Row(), 4);
            mensagens.expect("Não foram encontrados mais valores...").exactly().withTitle("Valor Não Encontrado");
            b.bProcurar->click();
            b.bCancelar->click();
        });
        j.bProcurar->click();
        EXPECT_TRUE(busca.visto());
    });
}

TEST_F(fLivro1_, DefaultsThenCancelChangeNothing)
{
    // A saved entries colour of 255 must survive the defaults button followed by Cancel.
    GravarIni("Cores", "LivroCorEntradas", "255");
    linha(1, "PT1");
    abrir([&](fLivro1& j) {
        QuandoModal<fLivro1Cores> cores([](fLivro1Cores& c) {
            EXPECT_EQ(c.amostras().CorEntradas.valor(), 255);
            c.bDefeitos->click();
            // The defaults button changes only the dialog's samples. Cancel leaves the window's
            // colours and the settings as they were, and writes no other colour.
            EXPECT_EQ(c.amostras().CorEntradas.valor(), 0x00FFFFC0);
            EXPECT_FALSE(c.cBold->isChecked());
            c.bCancelar->click();
        });
        QTest::mouseClick(j.pCores, Qt::LeftButton);
        EXPECT_TRUE(cores.visto());
        EXPECT_EQ(j.cores().CorEntradas.valor(), 255);
    });
    EXPECT_EQ(LerIni("Cores", "LivroCorEntradas", ""), "255");
    EXPECT_EQ(LerIni("Cores", "LivroCorSaidas", "nada"), "nada");
}

TEST_F(fLivro1_, TheLayoutKeepsTheGridBetweenItsMarginsAtEverySize)
{
    abrir([&](fLivro1& j) {
        // At each size the grid keeps 9-pixel margins on both sides. bAnexo sits 3 pixels above
        // bSair, and cPaginar 1 pixel below the grid.
        for (QSize tamanho : {QSize(600, 330), QSize(800, 500), QSize(1200, 900)}) {
            j.resize(tamanho);
            QApplication::processEvents();
            const QRect g = j.Grelha->geometry();
            EXPECT_EQ(g.left(), 9);
            EXPECT_EQ(j.width() - g.right() - 1, 9) << tamanho.width();
            EXPECT_EQ(j.bSair->geometry().right(), g.right()) << tamanho.width();
            EXPECT_EQ(j.bAnexo->y() + j.bAnexo->height() + 3, j.bSair->y());
            EXPECT_EQ(j.bImprimir->x(), g.left());
            EXPECT_EQ(j.cPaginar->y(), g.bottom() + 1 + 1);
            EXPECT_LT(j.bSair->geometry().bottom(), j.Estado->y());
        }
    });
}

}  // namespace
