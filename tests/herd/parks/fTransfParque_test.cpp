/*
 * Drives the pen transfer window. Its left grid lists a holding's animals, rows pass to the right
 * grid with a target pen and entry date, and Gravar writes them. Setting owner and holding in
 * abrir fills the left grid. Later changes to owner, holding, pen or tick box refill it or empty
 * both grids. Status bar labels count the rows on each side. A ScriptedMessages member answers the
 * window's messages for every test.
 */
#include "herd/parks/fTransfParque.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "herd/parks/GrelhaParques.h"
#include "tests/herd/parks/ParquesFixture.h"
#include "tests/support/OutroPosto.h"
#include "tests/support/ScriptedMessages.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <memory>

namespace {

class fTransfParqueTest : public ParquesFixture {
protected:
    void SetUp() override
    {
        ParquesFixture::SetUp();
        run("INSERT INTO Proprietarios (Numero, Nome, Contribuinte) VALUES (8, 'Rui Dias', '223456789')");
        animal({.auricular = "PT01", .parque = 1, .mae = "MAE1"});
        animal({.auricular = "PT02", .parque = 1});
        animal({.auricular = "PT03", .parque = 2, .sexo = "M", .mae = "MAE1"});
        animal({.auricular = "PT04", .parque = 2, .situacao = 2});
    }

    // Setting owner and then holding is what triggers the first fill. Tests read the grid at once,
    // with no other call in between.
    std::unique_ptr<fTransfParque> abrir()
    {
        auto w = std::make_unique<fTransfParque>();
        w->Proprietario->setmValorNumero(prop);
        w->Exploracao->setmValorCodigo(exp);
        return w;
    }
    // Finds the status bar label by its object name and returns its text.
    static QString painel(const fTransfParque& w, const char* chave)
    {
        return w.Estado->findChild<QLabel*>(chave)->text();
    }
    static QStringList coluna(FlexGrid* g, const char* chave)
    {
        QStringList t;
        for (int r = g->FixedRows(); r < g->Rows(); ++r)
            t << g->TextMatrix(r, g->ColIndex(chave));
        return t;
    }
    // A tag not in the grid gives FixedRows() - 1, which is the last heading row.
    static int linhaDe(FlexGrid* g, const QString& auricular)
    {
        return static_cast<int>(coluna(g, "Auricular").indexOf(auricular)) + g->FixedRows();
    }

    ScriptedMessages mensagens;
};

TEST_F(fTransfParqueTest, AHoldingListsItsValidAnimalsAndRowsPassBothWays)
{
    auto w = abrir();
    // PT04 is sold (situation 2, not valid), so it is left out by default. With all pens listed,
    // Parque is shown and Situacao hidden.
    EXPECT_EQ(coluna(w->grelha0_, "Auricular"), QStringList({"PT01", "PT02", "PT03"}));
    EXPECT_EQ(painel(*w, "registos"), "Registos: 3");
    EXPECT_EQ(painel(*w, "transferidos"), "Transferidos: 0");
    EXPECT_FALSE(w->grelha0_->ColHidden(w->grelha0_->ColIndex("Parque")));
    EXPECT_TRUE(w->grelha0_->ColHidden(w->grelha0_->ColIndex("Situacao")));

    w->Grelha0->setCurrentCell(linhaDe(w->grelha0_, "PT02"), 0);
    w->Passa1->click();
    EXPECT_EQ(coluna(w->grelha1_, "Auricular"), QStringList({"PT02"}));
    // Parque1 is not set yet, so the row passes with a blank pen. Its entry date is today,
    // 2026-03-09.
    EXPECT_EQ(coluna(w->grelha1_, "Parque"), QStringList({""}));
    EXPECT_EQ(w->grelha1_->Valor(1, w->grelha1_->ColIndex("DtEntrada")).toDate(), QDate(2026, 3, 9));
    EXPECT_EQ(painel(*w, "registos"), "Registos: 2");
    EXPECT_EQ(painel(*w, "transferidos"), "Transferidos: 1");

    w->Grelha0->selectAll();
    w->Parque1->setmValorNumero(2);
    // Passes every selected row with Parque1's pen 2, shown as Sul. PT02, passed earlier, keeps
    // its blank pen.
    w->PassaSel1->click();
    EXPECT_EQ(coluna(w->grelha0_, "Auricular"), QStringList());
    EXPECT_EQ(coluna(w->grelha1_, "Parque"), QStringList({"", "Sul", "Sul"}));
    EXPECT_EQ(painel(*w, "transferidos"), "Transferidos: 3");

    // An animal sold meanwhile comes back as no longer there.
    run("UPDATE Animais SET Situacao = 2 WHERE Auricular = 'PT01'");
    w->Grelha1->selectAll();
    // Passing back re-reads each animal. Rows keep the right grid's order, and PT01, sold
    // meanwhile, returns but is marked <n/d>.
    w->PassaSel0->click();
    EXPECT_EQ(coluna(w->grelha0_, "Auricular"), QStringList({"PT02", "PT01", "PT03"}));
    EXPECT_EQ(coluna(w->grelha0_, "NumCasa")[1], "<n/d>");
    EXPECT_EQ(painel(*w, "registos"), "Registos: 3");
    EXPECT_EQ(painel(*w, "transferidos"), "Transferidos: 0");
}

TEST_F(fTransfParqueTest, HeaderRowsAndEmptySelectionsChangeNothing)
{
    auto w = abrir();
    w->Grelha0->clearSelection();
    w->PassaSel1->click();
    w->PassaSel0->click();
    w->Passa0->click();
    emit w->Grelha0->DblClick(0, 0);
    emit w->Grelha1->DblClick(0, 0);
    // One heading row and three animals on the left, and only the heading on the right.
    EXPECT_EQ(w->grelha0_->Rows(), 4);
    EXPECT_EQ(w->grelha1_->Rows(), 1);
    EXPECT_EQ(painel(*w, "registos"), "Registos: 3");
}

TEST_F(fTransfParqueTest, EditingARowsPenRunsTheCheckAgainAndSetsOrClearsTheMark)
{
    auto w = abrir();
    w->Grelha0->setCurrentCell(linhaDe(w->grelha0_, "PT01"), 0);
    // A double click on a left row passes it, just as Passa1 does.
    emit w->Grelha0->DblClick(w->Grelha0->Row(), 0);
    const int auricular = w->grelha1_->ColIndex("Auricular");
    const int parque = w->grelha1_->ColIndex("Parque");
    EXPECT_TRUE(w->grelha1_->CellPicture(1, auricular).isNull());
    // Only the Parque column takes edits.
    EXPECT_FALSE(w->Grelha1->editar(1, auricular)) << "only the pen is edited";

    QString texto = "2";  // beside PT03, a half-brother
    // Pen 2 holds PT03, which shares PT01's dam MAE1, so accepting it puts a mark picture on the
    // tag cell.
    EXPECT_EQ(w->Grelha1->Validar(1, parque, texto), GrelhaFlex::Validacao::Aceite);
    EXPECT_EQ(w->grelha1_->TextMatrix(1, parque), "Sul");
    EXPECT_FALSE(w->grelha1_->CellPicture(1, auricular).isNull());
    texto = "1";
    w->Grelha1->Validar(1, parque, texto);
    // Moving back to pen 1 runs the check again and clears the mark. The row count does not
    // change.
    EXPECT_TRUE(w->grelha1_->CellPicture(1, auricular).isNull());
    EXPECT_EQ(painel(*w, "transferidos"), "Transferidos: 1");
}

TEST_F(fTransfParqueTest, AnOwnerOrHoldingChangeEmptiesBothGrids)
{
    auto w = abrir();
    w->Grelha0->setCurrentCell(1, 0);
    w->Passa1->click();
    // Owner 8 has no holding, so both grids empty and the right grid has no pens to offer.
    w->Proprietario->setmValorNumero(8);
    EXPECT_EQ(w->grelha0_->Rows(), 1);
    EXPECT_EQ(w->grelha1_->Rows(), 1);
    EXPECT_TRUE(w->Grelha1->parques().empty());

    w->Proprietario->setmValorNumero(prop);
    w->Exploracao->setmValorCodigo("EXP2");
    EXPECT_EQ(coluna(w->grelha0_, "Auricular"), QStringList());
    // EXP2 has pens 1 (Outro) and 3 (Alheio), so its list holds two, with pen 1 first. The fixture
    // puts no animals on EXP2 here.
    ASSERT_EQ(w->Grelha1->parques().size(), 2u);
    EXPECT_EQ(w->Grelha1->parques()[0].second, "Outro");
}

TEST_F(fTransfParqueTest, APenAndTheTickBoxShapeTheNextFill)
{
    auto w = abrir();
    w->chkActivos->setChecked(true);
    EXPECT_EQ(w->grelha0_->Rows(), 4) << "the box is read at the next fill";
    w->Parque->setmValorNumero(2);
    // With the box ticked, pen 2 lists PT04 (situation 2) beside PT03. With one pen chosen, Parque
    // is hidden and Situacao shown.
    EXPECT_EQ(coluna(w->grelha0_, "Auricular"), QStringList({"PT03", "PT04"}));
    EXPECT_TRUE(w->grelha0_->ColHidden(w->grelha0_->ColIndex("Parque")));
    EXPECT_FALSE(w->grelha0_->ColHidden(w->grelha0_->ColIndex("Situacao")));
}

TEST_F(fTransfParqueTest, SaveWritesTheRowsAndAFailureIsShownAfterTheRollback)
{
    auto w = abrir();
    w->Parque1->setmValorNumero(2);
    w->Grelha0->selectAll();
    w->PassaSel1->click();
    // Writes all three rows with today as the control date, and leaves both grids filled.
    w->bGravar->click();
    EXPECT_EQ(valor("SELECT count(*) FROM Animais WHERE Parque = 2 AND DtControlo = '2026-03-09'").toInt(), 3);
    EXPECT_EQ(w->grelha1_->Rows(), 4) << "the grids stay as they are";

    run("CREATE TRIGGER recusa BEFORE UPDATE ON Animais WHEN NEW.Auricular = 'PT03' "
        "BEGIN SELECT RAISE(ABORT, 'recusado'); END");
    w->Parque1->setmValorNumero(1);
    // Every right-hand row is set back to pen 1, so the save would touch PT03, which the trigger
    // refuses.
    for (int r = 1; r < w->grelha1_->Rows(); ++r)
        w->Grelha1->setParque(r, 1);
    mensagens.expect("Gravação cancelada...").withTitle("Gravação de Dados");
    // Counts the times it is reached while the failure message is on screen, which the test
    // expects to be once.
    OutroPosto::SalvaAoMostrar livre;
    EXPECT_FALSE(w->Gravar());
    EXPECT_EQ(livre.vistas(), 1);
    EXPECT_TRUE(mensagens.shown().front().text.startsWith("Ocorreu o Erro: "));
    // The three animals are still in pen 2 with their control dates, so the failed save was rolled
    // back in full.
    EXPECT_EQ(valor("SELECT count(*) FROM Animais WHERE Parque = 2 AND DtControlo IS NOT NULL").toInt(), 3);
}

TEST_F(fTransfParqueTest, TheSplitterStaysFiftyPixelsInsideAndIsRestored)
{
    int guardada = 0;
    {
        auto w = abrir();
        w->resize(900, 600);
        w->show();
        // A move far to the left stops with the bar's centre 50 pixels inside the window. A move
        // far to the right stops 50 pixels from the right edge.
        w->MoverBarra(-400);
        const int meio = w->pBarra->mapTo(w.get(), QPoint(w->pBarra->width() / 2, 0)).x();
        EXPECT_EQ(meio, 50);
        w->MoverBarra(5000);
        EXPECT_EQ(w->pBarra->mapTo(w.get(), QPoint(w->pBarra->width() / 2, 0)).x(), w->width() - 50);
        w->MoverBarra(300);
        // Letting go resizes the grids: the left grid ends at the bar, and the right grid starts
        // just after it.
        w->LargarBarra();
        guardada = w->pBarra->x();
        EXPECT_EQ(w->Grelha0->width(), guardada);
        EXPECT_EQ(w->Grelha1->x(), guardada + w->pBarra->width());
        // 8850 / 15 = 590 pixels.
        EXPECT_GE(w->minimumWidth(), 8850 / 15);
    }
    auto w = abrir();
    w->resize(900, 600);
    w->show();
    // A new window opens with the bar where the last one was let go.
    EXPECT_EQ(w->pBarra->x(), guardada);
}

}  // namespace
