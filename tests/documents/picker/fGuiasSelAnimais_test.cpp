/*
 * Exercises the animal picker fGuiasSelAnimais through its widgets. The Seletor fixture, on
 * PickerFixture, clicks headers, moves the current row, marks with Space, and confirms while
 * capturing the single Confirmou emission. A reading goes on while events are processed. Several
 * tests therefore use a zero-interval QTimer that waits until the count label reads "Registos
 * Lidos: ", then sorts, cancels or closes in the middle of the reading. SeletorFicha uses
 * AnimalFixture instead, because the animal card needs its data folder.
 */
#include "documents/picker/fGuiasSelAnimais.h"

#include "controls/combo/ComboNum.h"
#include "documents/picker/ModeloSelAnimais.h"
#include "documents/picker/fGuiasSelAnimaisF.h"
#include "masters/animals/fAnimal.h"
#include "masters/pens/fParques.h"
#include "controls/combo/ModeloCodigos.h"
#include "tests/documents/picker/PickerFixture.h"
#include "tests/masters/animals/AnimalFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

namespace {

using Col = ModeloSelAnimais::Coluna;

class Seletor : public PickerFixture {
protected:
    // The tags of the grid, top to bottom.
    static QStringList grelha(const fGuiasSelAnimais& w)
    {
        QStringList t;
        // Reads the model in row order, which follows the last sort, as the header-click checks
        // show.
        for (int r = 0; r < w.Modelo().rowCount(); ++r)
            t.append(w.Modelo().Texto(r, Col::Auricular));
        return t;
    }
    static void clicarCabecalho(fGuiasSelAnimais& w, int coluna)
    {
        QHeaderView* h = w.Grelha->horizontalHeader();
        // Aims 4 pixels into the section so the click lands inside it and not on its border;
        // sectionViewportPosition already allows for moved sections and scrolling.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(coluna) + 4, 4));
    }
    static void irPara(fGuiasSelAnimais& w, int linha)
    {
        // Only makes the row current, which is what Space and the pop-up menu act on.
        w.Grelha->setCurrentIndex(w.Modelo().index(linha, Col::Auricular));
    }
    // Marks by the keyboard, row by row.
    static void marcarComEspaco(fGuiasSelAnimais& w, std::initializer_list<int> linhas)
    {
        for (int linha : linhas) {
            irPara(w, linha);
            // Space toggles the current row, so naming a row twice leaves it unmarked.
            QTest::keyClick(w.Grelha, Qt::Key_Space);
        }
    }
    static QStringList confirmar(fGuiasSelAnimais& w)
    {
        QStringList recebidos;
        int eventos = 0;
        // Connected only around the click: the lambda holds locals by reference, so it must be
        // disconnected before they go out of scope.
        auto ligacao = QObject::connect(&w, &fGuiasSelAnimais::Confirmou, [&](const QStringList& m) {
            recebidos = m;
            ++eventos;
        });
        w.bConfirmar->click();
        QObject::disconnect(ligacao);
        // At most one emission; none means refused or nothing marked, and the empty list is
        // returned.
        EXPECT_LE(eventos, 1);
        return recebidos;
    }
    // Answers the mask dialog the next "Filtrar Animais" opens.
    static void filtrar(fGuiasSelAnimais& w, std::function<void(fGuiasSelAnimaisF&)> accao)
    {
        // Registered before the click so it is waiting when the mask dialog opens.
        QuandoModal<fGuiasSelAnimaisF> dialogo(std::move(accao));
        w.bFiltrar->click();
        EXPECT_TRUE(dialogo.visto());
        // A confirmed or cleared mask starts a new reading, which must end before the grid is
        // checked.
        esperar(w);
    }
};

TEST_F(Seletor, AHoldingWithoutValidAnimalsOnlyBeepsOnConfirm)
{
    // The only animal has situacao 2 and is not listed, so the grid is empty.
    animal({.auricular = "VENDIDO", .situacao = 2});
    ScriptedMessages mensagens;
    auto w = abrir();
    EXPECT_EQ(w->Modelo().rowCount(), 0);
    EXPECT_EQ(w->registos->text(), "Registos: 0");
    EXPECT_EQ(w->PropContribuinte->text(), "123456789");
    EXPECT_EQ(w->ExpLocProducao->text(), "Évora");
    // With nothing marked, confirming emits nothing, beeps once and keeps the picker open.
    EXPECT_EQ(confirmar(*w), QStringList());
    EXPECT_EQ(mensagens.beeps(), 1);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Seletor, ALongListArrivesWholeAndInTheOrderRead)
{
    animais(250);
    auto w = abrir(250);
    EXPECT_EQ(w->registos->text(), "Registos: 250");
    EXPECT_EQ(w->Modelo().rowCount(), 250);
    QStringList unicos = grelha(*w);
    // After duplicates are dropped 250 remain, so no row was read twice.
    unicos.removeDuplicates();
    EXPECT_EQ(unicos.size(), 250);
    w->bMarcar->click();
    // With every row marked, the confirmed list equals the grid, tag for tag and in the same
    // order.
    EXPECT_EQ(confirmar(*w), grelha(*w));
}

// The limit is tested only on confirming: any number of marks can be made,
// and a refusal keeps them so the user can take some off.
TEST_F(Seletor, ConfirmingHonoursTheMostMarksTheCallerAllows)
{
    animais(5);
    struct Caso {
        qint32 maximo;
        int marcas;
        bool aceite;
    };
    // Each case is {maximo, marcas, aceite}. Exactly at the limit is accepted (3 of 3), one over
    // is refused (4 against 3), and a limit of 0 or -2 refuses any mark; the message then shows
    // that number, as in "-2".
    for (const Caso& c : {Caso{3, 3, true}, Caso{3, 4, false}, Caso{24, 5, true}, Caso{1, 1, true}, Caso{0, 1, false},
                          Caso{-2, 2, false}}) {
        SCOPED_TRACE(testing::Message() << c.maximo << " / " << c.marcas);
        ScriptedMessages mensagens;
        if (!c.aceite)
            mensagens.expect(QStringLiteral("Não deve marcar mais do que %1 animais...").arg(c.maximo))
                .exactly()
                .withTitle("Número Máximo de Marcações")
                .withStyle(msg::OKOnly | msg::Information);
        auto w = abrir(c.maximo);
        for (int r = 0; r < c.marcas; ++r)
            w->Modelo().Marcar(r, true);
        const QStringList recebidos = confirmar(*w);
        EXPECT_EQ(recebidos.size(), c.aceite ? c.marcas : 0);
        // A refused confirmation keeps every mark, and the counter label agrees.
        EXPECT_EQ(w->Modelo().ContarMarcados(), c.marcas);
        EXPECT_EQ(w->marcados->text(), QStringLiteral("Marcados: %1").arg(c.marcas));
        // A refusal shows the message, never a beep.
        EXPECT_EQ(mensagens.beeps(), 0);
    }
}

TEST_F(Seletor, MarksFollowTheirAnimalsThroughSortsAndComeBackInGridOrder)
{
    // Line numbers that sort differently as text and as numbers.
    const QList<QPair<QString, int>> linhas = {{"PT003", 9}, {"PT001", 10}, {"PT005", 2}, {"PT002", 100}, {"PT004", 1}};
    // linhaLivro gives each tag its line number for the NumLinha column.
    for (const auto& [tag, linha] : linhas) {
        animal({.auricular = tag});
        linhaLivro(tag, linha);
    }
    auto w = abrir();
    // The first click sorts ascending and the second descending.
    clicarCabecalho(*w, Col::Auricular);
    EXPECT_EQ(grelha(*w), QStringList({"PT001", "PT002", "PT003", "PT004", "PT005"}));
    clicarCabecalho(*w, Col::Auricular);
    EXPECT_EQ(grelha(*w), QStringList({"PT005", "PT004", "PT003", "PT002", "PT001"}));
    // In descending order rows 0, 2 and 3 are PT005, PT003 and PT002.
    marcarComEspaco(*w, {0, 2, 3});
    EXPECT_EQ(w->marcados->text(), "Marcados: 3");
    // A marked row shows something in Seleccao; an unmarked one shows an empty string.
    EXPECT_EQ(w->Modelo().Texto(0, Col::Seleccao).isEmpty(), false);
    EXPECT_EQ(w->Modelo().Texto(1, Col::Seleccao), "");

    clicarCabecalho(*w, Col::NumLinha);
    // A numeric sort on line numbers gives 1 PT004, 2 PT005, 9 PT003, 10 PT001, 100 PT002. Sorted
    // as text, 10 and 100 would come before 2.
    EXPECT_EQ(grelha(*w), QStringList({"PT004", "PT005", "PT003", "PT001", "PT002"}));
    // The marks moved with their animals and come back in the present grid order.
    EXPECT_EQ(confirmar(*w), QStringList({"PT005", "PT003", "PT002"}));
}

TEST_F(Seletor, SpaceAndDoubleClickToggleTheCurrentRowAndTheButtonsMarkInBulk)
{
    animais(4);
    auto w = abrir();
    const QRect celula = w->Grelha->visualRect(w->Modelo().index(1, Col::Auricular));
    // A single click only makes the cell current; it does not mark.
    QTest::mouseClick(w->Grelha->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(w->Modelo().Marca(1), 0);
    QTest::mouseDClick(w->Grelha->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(w->Modelo().Marca(1), 1);
    QTest::mouseDClick(w->Grelha->viewport(), Qt::LeftButton, {}, celula.center());
    EXPECT_EQ(w->Modelo().Marca(1), 0);
    // Row 2 is toggled twice and row 3 once, so only row 3 ends marked.
    marcarComEspaco(*w, {2, 2, 3});
    EXPECT_EQ(w->Modelo().Marcados(), QStringList({grelha(*w)[3]}));

    // bMarcar marks all four rows and bDesmarcar clears them.
    w->bMarcar->click();
    EXPECT_EQ(w->marcados->text(), "Marcados: 4");
    w->bDesmarcar->click();
    EXPECT_EQ(w->marcados->text(), "Marcados: 0");
    w->Grelha->selectionModel()->clearSelection();
    w->Grelha->selectionModel()->select(w->Modelo().index(0, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w->Grelha->selectionModel()->select(w->Modelo().index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // bSeleccao marks the selected rows (0 and 2); bSeleccaoD then unmarks the selected row 2,
    // leaving only row 0.
    w->bSeleccao->click();
    EXPECT_EQ(w->Modelo().Marcados(), QStringList({grelha(*w)[0], grelha(*w)[2]}));
    w->Grelha->selectionModel()->clearSelection();
    w->Grelha->selectionModel()->select(w->Modelo().index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w->bSeleccaoD->click();
    EXPECT_EQ(w->Modelo().Marcados(), QStringList({grelha(*w)[0]}));
    EXPECT_EQ(w->marcados->text(), "Marcados: 1");
}

// The reading is cancelled from inside itself, once rows are coming in: the
// rows read stay and can be marked and confirmed.
TEST_F(Seletor, CancellingAReadingKeepsTheRowsReadSoFar)
{
    animais(40);
    // Built by hand with owner, holding and limit, so the timer is already running when show
    // starts the reading.
    auto w = std::make_unique<fGuiasSelAnimais>();
    w->nProprietario = prop;
    w->sExploracao = exp;
    w->nMarcacoes = 24;
    bool vistoEmLeitura = false;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        // Earlier ticks return until rows are really arriving.
        if (!w->EmLeitura() || !w->registos->text().startsWith("Registos Lidos: "))
            return;
        // Stopped first so the cancel happens once.
        relogio.stop();
        vistoEmLeitura = true;
        // While reading, bSair cancels the reading, the pen box and the action buttons are
        // disabled, and Fita is shown.
        EXPECT_EQ(w->bSair->text(), "Cancelar Leitura");
        EXPECT_FALSE(w->Parque->Enabled());
        for (QWidget* c : std::initializer_list<QWidget*>{w->bMarcar, w->bDesmarcar, w->bSeleccao, w->bSeleccaoD,
                                                          w->bConfirmar, w->bFiltrar, w->bTbParques})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_TRUE(w->Fita->isVisible());
        w->bSair->click();
    });
    // A zero interval fires on each pass of the event loop, so rows are checked as they come.
    relogio.start(0);
    w->show();
    esperar(*w);
    ASSERT_TRUE(vistoEmLeitura);
    const int k = w->Modelo().rowCount();
    // The cancel came partway, so between 1 and 39 rows stay, and the label reads, for example,
    // "Registos: 12 de 40".
    EXPECT_GE(k, 1);
    EXPECT_LT(k, 40);
    EXPECT_EQ(w->registos->text(), QStringLiteral("Registos: %1 de 40").arg(k));
    EXPECT_EQ(w->bSair->text(), "&Sair");
    EXPECT_TRUE(w->bConfirmar->isEnabled());
    EXPECT_FALSE(w->Fita->isVisible());
    EXPECT_TRUE(w->isVisible());
    // The last row read can still be marked and confirmed.
    marcarComEspaco(*w, {k - 1});
    EXPECT_EQ(confirmar(*w), QStringList({grelha(*w)[k - 1]}));
}

// A sort while only the first row shows orders that row; the rest come
// after it, whole and once each, or go with a cancel.
TEST_F(Seletor, ASortWhileTheFirstRowShowsLeavesTheRestWholeOrGoneWithACancel)
{
    // Both passes share one database, so each pass deletes its animals at the end before the next
    // adds 40 more.
    for (const bool cancelar : {false, true}) {
        animais(40);
        fGuiasSelAnimais w;
        w.nProprietario = prop;
        w.sExploracao = exp;
        w.nMarcacoes = 40;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            if (!w.EmLeitura() || !w.registos->text().startsWith("Registos Lidos: "))
                return;
            relogio.stop();
            // Two clicks, ascending then descending, while only the first row is shown.
            clicarCabecalho(w, Col::Auricular);
            clicarCabecalho(w, Col::Auricular);
            if (cancelar)
                w.bSair->click();
        });
        relogio.start(0);
        w.show();
        esperar(w);
        // Without a cancel all 40 rows arrive; with one, only the row shown at the sort remains.
        const int esperadas = cancelar ? 1 : 40;
        ASSERT_EQ(w.Modelo().rowCount(), esperadas) << cancelar;
        EXPECT_EQ(w.registos->text(), cancelar ? QStringLiteral("Registos: 1 de 40") : QStringLiteral("Registos: 40"));
        QStringList unicos = grelha(w);
        // Blank tags are removed before counting, so an empty row cannot pass as a distinct
        // animal.
        unicos.removeAll(QString());
        unicos.removeDuplicates();
        EXPECT_EQ(unicos.size(), esperadas) << cancelar;
        w.bMarcar->click();
        EXPECT_EQ(w.Modelo().ContarMarcados(), esperadas);
        EXPECT_EQ(confirmar(w), grelha(w));
        run("DELETE FROM Animais");
    }
}

// Each column is as wide as its widest cell, wherever that row is.
TEST_F(Seletor, EachColumnFitsItsWidestCell)
{
    animais(12);
    // One row wider than the rest in every column; each column must fit it wherever it lands in
    // the grid.
    animal({.auricular = "PTWW123456789012", .nascimento = QDate(2019, 12, 28),
            .numCasa = "WWWWWWWWWW", .pesoEntrada = 123456789.5});
    auto w = abrir();
    ASSERT_EQ(w->Modelo().rowCount(), 13);
    for (int c = Col::Auricular; c < Col::Colunas; ++c) {
        for (int r = 0; r < w->Modelo().rowCount(); ++r)
            EXPECT_GE(w->Grelha->columnWidth(c), w->Grelha->sizeHintForIndex(w->Modelo().index(r, c)).width())
                << c << " " << w->Modelo().Texto(r, c).toStdString();
    }
}

TEST_F(Seletor, TheCloseBoxDuringAReadingStopsItAndThenCloses)
{
    animais(40);
    fGuiasSelAnimais w;
    w.nProprietario = prop;
    w.sExploracao = exp;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (w.EmLeitura() && w.registos->text().startsWith("Registos Lidos: ")) {
            relogio.stop();
            // Closing does not stop the reading at once; the window hides only after the reading
            // has stopped.
            w.close();
            EXPECT_TRUE(w.EmLeitura());
        }
    });
    relogio.start(0);
    w.show();
    // Pumps events until the window is hidden, which happens only once the reading has ended.
    while (w.isVisible())
        QApplication::processEvents();
    EXPECT_FALSE(w.EmLeitura());
    EXPECT_LT(w.Modelo().rowCount(), 40);
}

TEST_F(Seletor, ThePenBoxNarrowsTheListAndEachReadingDropsTheMarks)
{
    animais(6);
    // An animal in another holding; it never shows, so the grid has six rows.
    animal({.auricular = "NOUTRAEXP", .parque = 2, .exploracao = "EXP2"});
    auto w = abrir();
    EXPECT_EQ(w->Modelo().rowCount(), 6);
    EXPECT_FALSE(w->Grelha->isColumnHidden(Col::Parque));
    w->bMarcar->click();
    clicarCabecalho(*w, Col::Auricular);
    // Pen 2 reads again: its three rows, all in "Sul", are shown. The Parque column is hidden
    // because it would be the same on every row, the marks are dropped and the sort indicator is
    // cleared.
    w->Parque->setmValorNumero(2);
    esperar(*w);
    EXPECT_EQ(grelha(*w).size(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(w->Modelo().Animal(r).Parque, "Sul");
    EXPECT_TRUE(w->Grelha->isColumnHidden(Col::Parque));
    EXPECT_EQ(w->Modelo().ContarMarcados(), 0);
    EXPECT_EQ(w->marcados->text(), "Marcados: 0");
    EXPECT_EQ(w->Grelha->horizontalHeader()->sortIndicatorSection(), -1);
    // Pen 0 lists every pen again and shows the Parque column.
    w->Parque->setmValorNumero(0);
    esperar(*w);
    EXPECT_EQ(w->Modelo().rowCount(), 6);
    EXPECT_FALSE(w->Grelha->isColumnHidden(Col::Parque));

    // The second argument opens the picker already on pen 2.
    auto noSul = abrir(24, 2);
    EXPECT_EQ(noSul->Modelo().rowCount(), 3);
    EXPECT_EQ(noSul->Parque->mValorNumero(), 2);
}

// The pen list opens on the pen chosen; a pen added there can be chosen
// when it closes, and the pen in the box stays without a new reading.
TEST_F(Seletor, ThePenListButtonReloadsThePenBox)
{
    animais(4);
    auto w = abrir();
    w->Parque->setmValorNumero(2);
    esperar(*w);
    w->Modelo().Marcar(0, true);
    // Checks that the list opens on the chosen pen and owner, then adds pen 5 while it is open.
    QuandoModal<fParques> lista([](fParques& p) {
        EXPECT_EQ(p.BuscaParque, 2);
        EXPECT_EQ(p.nProprietario, prop);
        run("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (7, 'EXP1', 5, 'Novo')");
        p.bSair->click();
    });
    w->bTbParques->click();
    EXPECT_TRUE(lista.visto());
    // The same pen stays chosen and the mark is kept, so no new reading ran.
    EXPECT_EQ(w->Parque->mValorNumero(), 2);
    EXPECT_EQ(w->Modelo().Marca(0), 1);
    const ModeloCodigos* pens = w->Parque->mRecordSet();
    // The box's records were reloaded and now include pen 5.
    EXPECT_GE(pens->linhaDoNumero(pens->coluna("Numero"), 5), 0);
}

TEST_F(Seletor, TheMaskNarrowsOneReadingOnly)
{
    // Lower-case "pt1230002" must match as well, while PT999 and ES tags must not.
    for (const char* t : {"PT1230001", "pt1230002", "PT9990003", "ES1230004"})
        animal({.auricular = t, .parque = 1});
    animal({.auricular = "PT1230005", .parque = 2});
    auto w = abrir();
    filtrar(*w, [](fGuiasSelAnimaisF& d) {
        d.Filtro->setText("  PT123*  ");
        d.bConfirmar->click();
    });
    QStringList filtrados = grelha(*w);
    // Sorted first, because only which rows came matters, not their order.
    filtrados.sort(Qt::CaseInsensitive);
    EXPECT_EQ(filtrados, QStringList({"PT1230001", "pt1230002", "PT1230005"}));
    EXPECT_FALSE(w->filtro->isHidden());
    EXPECT_EQ(w->registos->text(), "Registos: 3");

    w->bMarcar->click();
    // A cancelled mask changes neither the rows nor the marks.
    filtrar(*w, [](fGuiasSelAnimaisF& d) {
        d.Filtro->setText("ES*");
        d.bCancelar->click();
    });
    EXPECT_EQ(w->Modelo().rowCount(), 3);
    EXPECT_EQ(w->Modelo().ContarMarcados(), 3);

    // Limpar reads every animal again and hides the filtro label.
    filtrar(*w, [](fGuiasSelAnimaisF& d) {
        d.Filtro->setText("ES*");
        d.bLimpar->click();
    });
    EXPECT_EQ(w->Modelo().rowCount(), 5);
    EXPECT_TRUE(w->filtro->isHidden());

    filtrar(*w, [](fGuiasSelAnimaisF& d) {
        d.Filtro->setText("PT123*");
        d.bConfirmar->click();
    });
    // A pen chosen afterwards reads without the mask.
    w->Parque->setmValorNumero(1);
    esperar(*w);
    // Pen 1 has four animals and PT123* would leave two, so four rows show the mask was dropped.
    EXPECT_EQ(w->Modelo().rowCount(), 4);
    EXPECT_TRUE(w->filtro->isHidden());
}

TEST_F(Seletor, ThePopUpMenuActsOnTheCurrentRowOnly)
{
    animais(2);
    auto w = abrir();
    ScriptedMessages mensagens;
    // With no current row the three actions do nothing and show no message.
    w->Grelha->setCurrentIndex(QModelIndex());
    for (QAction* a : {w->mnu_FichaAnimal, w->mnu_Arvore, w->mnu_Descendencia})
        a->trigger();
    EXPECT_EQ(mensagens.shown().size(), 0);
    irPara(*w, 1);
    const QList<QPair<QAction*, QString>> itens = {{w->mnu_Arvore, "Árvore Genealógica"},
                                                   {w->mnu_Descendencia, "Descendência"}};
    for (const auto& [accao, titulo] : itens) {
        // Each of these two items answers with the same "not available" text under its own title.
        mensagens.expect("Esta função ainda não está disponível.").exactly().withTitle(titulo);
        accao->trigger();
    }
    EXPECT_EQ(w->mnu->objectName(), "mnu");
    // The grid raises its menu itself, through a custom context menu.
    EXPECT_EQ(w->Grelha->contextMenuPolicy(), Qt::CustomContextMenu);
}

// The card needs a data folder whose structure steps have run.
class SeletorFicha : public AnimalFixture {};

TEST_F(SeletorFicha, FichaDoAnimalOpensTheCardOnTheCurrentRow)
{
    animal("PT100");
    animal("PT200");
    animal("PT300", 2);
    fGuiasSelAnimais w;
    w.nProprietario = 1;
    w.sExploracao = "E1";
    w.show();
    PickerFixture::esperar(w);
    // The third animal is not listed, leaving two rows.
    ASSERT_EQ(w.Modelo().rowCount(), 2);
    // Row 1 is made current, and the card must show that row's tag.
    w.Grelha->setCurrentIndex(w.Modelo().index(1, Col::Auricular));
    QString mostrado;
    QuandoModal<fAnimal> ficha([&](fAnimal& f) {
        mostrado = f.Auricular->text();
        f.reject();
    });
    w.mnu_FichaAnimal->trigger();
    EXPECT_TRUE(ficha.visto());
    EXPECT_EQ(mostrado, w.Modelo().Texto(1, Col::Auricular));
}

TEST_F(Seletor, TheMarkColumnKeepsItsPlaceAndWidth)
{
    animais(1);
    auto w = abrir();
    QHeaderView* h = w->Grelha->horizontalHeader();
    // The mark column has a fixed width.
    EXPECT_EQ(h->sectionResizeMode(Col::Seleccao), QHeaderView::Fixed);
    // Moving Peso to the front leaves Seleccao first, while a move to place 3 goes through.
    h->moveSection(h->visualIndex(Col::Peso), 0);
    EXPECT_EQ(h->visualIndex(Col::Seleccao), 0);
    h->moveSection(h->visualIndex(Col::Peso), 3);
    EXPECT_EQ(h->visualIndex(Col::Peso), 3);
    EXPECT_EQ(h->logicalIndex(0), int(Col::Seleccao));
    // A weight of zero shows with a comma and three decimals.
    EXPECT_EQ(w->Modelo().Texto(0, Col::Peso), "0,000");
}

}  // namespace
