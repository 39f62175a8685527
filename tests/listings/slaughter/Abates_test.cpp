/*
 * Tests for the slaughter listing: the selection query for one owner, holding and date range, the
 * criteria window that opens the result window, and the result window's grid, context menu,
 * double-click and printout. The fixture sets up one owner, one holding and one slaughterhouse,
 * and abate() builds a book line that qualifies, which each test varies one field at a time. Grid
 * rows are counted from 1 under a heading row, and the records opened from the menu are read back
 * from aberturas.
 */
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaListagem.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "listings/slaughter/ConsultaAbates.h"
#include "listings/slaughter/fListaAbates.h"
#include "listings/slaughter/fListaAbates1.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "platform/db/Recordset.h"
#include "platform/print/PageDump.h"
#include "tests/listings/ListagensFixture.h"
#include "tests/support/QuandoLivre.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TestFiles.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The range covers whole days: a line leaving on the last day at 18:00 is still selected.
const QDate de(2024, 5, 1);
const QDate ate(2024, 5, 31);
// The apostrophe in the holding mark exercises quoting in every query that filters by it.
const QString marca = "PT'A";

class AbatesTest : public ListagensTest {
protected:
    // M1 is the slaughterhouse abate() points at; a test that needs a code with no name uses one
    // absent from Matadouros.
    void SetUp() override
    {
        ListagensTest::SetUp();
        proprietario(1, "Dono Um");
        exploracao(1, marca, "Herdade da Aspa");
        pasta.exec("INSERT INTO Matadouros (Codigo, Nome) VALUES ('M1', 'Matadouro Um')");
    }

    // A line of the holding closed by a Mod.253 exit to slaughterhouse M1.
    LinhaLivro abate(int linha, const QString& auricular, const QDate& saida = QDate(2024, 5, 10))
    {
        LinhaLivro l;
        l.exploracao = marca;
        l.linha = linha;
        l.auricular = auricular;
        l.sexo = "M";
        l.nascimento = QDate(2022, 1, 2);
        l.entrada = QDate(2023, 1, 1);
        l.entDocumento = "E" + QString::number(linha);
        l.entTipo = 253;
        l.saida = saida;
        l.saiDocumento = "S" + QString::number(linha);
        l.saiTipo = 253;
        l.saiMatadouro = "M1";
        return l;
    }

    // Returns the ear tags in the order the query yields them.
    QStringList listados()
    {
        db::Recordset r = ConsultaAbates::Consulta(1, marca, de, ate).Abrir(Arranque::DBase());
        QStringList a;
        for (r.moveFirst(); !r.eof(); r.moveNext())
            a << r.value("Auricular").toString();
        return a;
    }

    // The window keeps a pointer to sn, so sn must outlive it; processEvents lets the grid fill
    // before the test reads it.
    std::unique_ptr<fListaAbates1> resultado(db::Recordset& sn)
    {
        auto w = std::make_unique<fListaAbates1>(nullptr, printer());
        w->SN = &sn;
        w->nProprietario = 1;
        w->sExploracao = marca;
        w->vDtSaidaInf = de;
        w->vDtSaidaSup = ate;
        w->show();
        QApplication::processEvents();
        return w;
    }

    // row is a grid row counted from 1 under the heading, so it maps to model row row-1; the click
    // lands on the cell's centre in viewport coordinates.
    static void clicar(GrelhaListagem& g, int row, int col, Qt::MouseButton botao)
    {
        const QRect r = g.visualRect(g.model()->index(row - 1, col));
        QTest::mouseClick(g.viewport(), botao, {}, r.center());
    }
};

// What the selection takes and leaves, line by line.
TEST_F(AbatesTest, SelectsTheHoldingsExitsToSlaughterInsideTheWholeDays)
{
    livro(abate(1, "NO-PRIMEIRO", de));
    LinhaLivro ultimo = abate(2, "NO-ULTIMO", ate);
    livro(ultimo);
    // Gives the last-day exit a time of day, so an upper bound taken as midnight would drop it.
    pasta.exec("UPDATE Livros SET SaiDataSaida = '2024-05-31 18:00:00' WHERE Linha = 2");
    LinhaLivro l = abate(3, "ELIMINADA");
    l.eliminada = 1;
    livro(l);
    l = abate(4, "FLAG-NULA");
    // An unset deletion flag counts as not deleted: FLAG-NULA is listed while ELIMINADA is not.
    l.eliminada = {};
    livro(l);
    l = abate(5, "TIPO-255");
    l.saiTipo = 255;
    livro(l);
    l = abate(6, "TIPO-376");
    l.saiTipo = 376;
    livro(l);
    l = abate(7, "SEM-CODIGO");
    l.saiMatadouro = "";
    livro(l);
    l = abate(8, "CODIGO-NULO");
    l.saiMatadouro = {};
    livro(l);
    livro(abate(9, "DIA-DEPOIS", ate.addDays(1)));
    livro(abate(10, "DIA-ANTES", de.addDays(-1)));
    l = abate(11, "OUTRA-EXPLORACAO");
    l.exploracao = "PT";
    livro(l);

    EXPECT_EQ(listados(), QStringList({"NO-PRIMEIRO", "NO-ULTIMO", "FLAG-NULA"}));
}

TEST_F(AbatesTest, CriteriaWindowSaysWhenNothingIsFoundAndOpensAFreshResultOtherwise)
{
    fListaAbates w;
    w.setImpressora(printer());
    // The only owner is chosen at opening, its holdings listed.
    EXPECT_EQ(w.Proprietario->mValorNumero(), 1);
    w.Exploracao->setmValorCodigo(marca);
    w.DtInf->setDate(de);
    w.DtSup->setDate(ate);
    // Set before the click; pending() at 0 afterwards shows the message was shown and consumed.
    mensagens.expect("Não há registos para listar dentro destes limites...").withTitle("Listagem de Abates");
    w.bConfirmar->click();
    EXPECT_EQ(mensagens.pending(), 0);

    livro(abate(1, "A1"));
    int registos = -1;
    auto janela = QuandoListada<fListaAbates1>([&registos](fListaAbates1& r) {
        // Rows() counts the heading, so one book line gives 2 rows and 1 record.
        registos = r.Linhas()->Rows() - 1;
        EXPECT_EQ(r.registos->text(), "Registos: 1");
        EXPECT_EQ(r.ProprietarioDes->text(), "Dono Um");
        EXPECT_EQ(r.ExploracaoDes->text(), "Herdade da Aspa");
        r.bSair->click();
    });
    w.bConfirmar->click();
    EXPECT_TRUE(janela.visto());
    EXPECT_EQ(registos, 1);
}

TEST_F(AbatesTest, ResultRowsShowTheSlaughterhouseAndKeepItsCodeHidden)
{
    livro(abate(1, "A1"));
    LinhaLivro l = abate(2, "A2");
    l.saiMatadouro = "ZZ9";
    // An unknown slaughterhouse code and no entry document: the Matadouro cell still shows the
    // code followed by " - ".
    l.entDocumento = "";
    livro(l);
    db::Recordset sn = ConsultaAbates::Consulta(1, marca, de, ate).Abrir(Arranque::DBase());
    auto w = resultado(sn);
    const FlexGrid& f = *w->Linhas();
    // The heading plus the two lines.
    ASSERT_EQ(f.Rows(), 3);
    EXPECT_EQ(celula(f, 1, "Matadouro"), "M1 - Matadouro Um");
    EXPECT_EQ(celula(f, 2, "Matadouro"), "ZZ9 - ");
    EXPECT_EQ(celula(f, 2, "Matadouro1"), "ZZ9");
    EXPECT_EQ(celula(f, 1, "GuiaEntradaTipo"), "253");
    EXPECT_EQ(celula(f, 1, "DtSaida"), DateText::shortDate(QDate(2024, 5, 10)));
    // These columns hold the raw code and entry type while staying out of view.
    EXPECT_TRUE(f.ColHidden(f.ColIndex("Matadouro1")));
    EXPECT_TRUE(f.ColHidden(f.ColIndex("GuiaEntradaTipo")));
    EXPECT_EQ(w->registos->text(), "Registos: 2");
    EXPECT_EQ(w->ctlDtInf->text(), DateText::shortDate(de));
}

// After a sort and a moved column, the menu acts on the row clicked, read
// through its own cells; items follow the row's empty cells.
TEST_F(AbatesTest, MenuAndDoubleClickUseTheClickedRowsOwnCellsAfterASortOrMove)
{
    livro(abate(1, "B-SEGUNDO"));
    LinhaLivro l = abate(2, "A-PRIMEIRO");
    // Entry type 999 makes the entry-document action open nothing, while the item stays enabled
    // because the document cell is filled.
    l.entTipo = 999;
    l.saiMatadouro = "M1";
    livro(l);
    l = abate(3, "C-TERCEIRO");
    // An empty entry document disables the entry-document item for this row.
    l.entDocumento = "";
    livro(l);
    db::Recordset sn = ConsultaAbates::Consulta(1, marca, de, ate).Abrir(Arranque::DBase());
    auto w = resultado(sn);
    GrelhaListagem& g = *w->Grelha;
    FlexGrid& f = *w->Linhas();

    // Moving the ear tag column from 0 to 5 means the handlers cannot rely on fixed positions;
    // ColIndex follows the move.
    g.horizontalHeader()->moveSection(0, 5);
    EXPECT_EQ(f.ColIndex("Auricular"), 5);
    // A click on the heading sorts by the ear tag.
    g.horizontalHeader()->sectionClicked(f.ColIndex("Auricular"));
    ASSERT_EQ(celula(f, 1, "Auricular"), "A-PRIMEIRO");

    clicar(g, 1, 0, Qt::RightButton);
    EXPECT_TRUE(w->mnu->isVisible());
    EXPECT_EQ(w->mnu->defaultAction(), w->mnu_FichaAnimal);
    EXPECT_TRUE(w->mnu_GuiaEntrada->isEnabled());
    w->mnu->hide();
    w->mnu_GuiaEntrada->trigger();  // type 999: nothing
    w->mnu_GuiaSaida->trigger();
    w->mnu_FichaMatadouro->trigger();
    w->mnu_FichaAnimal->trigger();
    // Three openings only: the entry-document trigger for type 999 adds none.
    EXPECT_EQ(aberturas, QStringList({"Guia 253 S2", "Matadouro M1", "Animal A-PRIMEIRO"}));

    // Over the heading or below the last row: no menu, the current row kept.
    const int actual = f.Row();
    QTest::mouseClick(g.viewport(), Qt::RightButton, {}, QPoint(5, g.viewport()->height() - 2));
    EXPECT_FALSE(w->mnu->isVisible());
    EXPECT_EQ(f.Row(), actual);
    QTest::mouseClick(g.horizontalHeader()->viewport(), Qt::RightButton, {}, QPoint(5, 3));
    EXPECT_FALSE(w->mnu->isVisible());

    aberturas.clear();
    // Row 3 is now C-TERCEIRO, whose entry document is empty.
    clicar(g, 3, 0, Qt::RightButton);
    EXPECT_EQ(f.Row(), 3);
    EXPECT_FALSE(w->mnu_GuiaEntrada->isEnabled());
    w->mnu->hide();
    // Model row 1 is grid row 2, B-SEGUNDO after the sort, and the double-click opens that animal.
    clicar(g, 2, 1, Qt::LeftButton);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, 1)).center());
    EXPECT_EQ(aberturas, QStringList({"Animal B-SEGUNDO"}));
}

TEST_F(AbatesTest, AVetoedMoveKeepsTheOrderAndThePrintoutFollowsTheGrid)
{
    livro(abate(1, "B1"));
    livro(abate(2, "A1"));
    db::Recordset sn = ConsultaAbates::Consulta(1, marca, de, ate).Abrir(Arranque::DBase());
    auto w = resultado(sn);
    GrelhaListagem& g = *w->Grelha;
    FlexGrid& f = *w->Linhas();
    {
        // The veto lives only for this one move, so the later moves in the test go through.
        const QMetaObject::Connection veto =
            QObject::connect(&g, &GrelhaFlex::BeforeMoveColumn, [](int, int, bool& cancelar) { cancelar = true; });
        g.horizontalHeader()->moveSection(0, 3);
        QObject::disconnect(veto);
    }
    // The ear tag stays at 0 because the handler cancelled the move.
    EXPECT_EQ(f.ColIndex("Auricular"), 0);
    g.horizontalHeader()->moveSection(f.ColIndex("Sexo"), 0);
    g.horizontalHeader()->sectionClicked(f.ColIndex("Auricular"));

    // Answering Yes lets the printout go ahead; today's date is masked so the golden file matches
    // on any day.
    mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes);
    w->bListagem->click();
    QString paginas = prn::dumpPages(printer().lastDocument().pages);
    paginas.replace(DateText::shortDate(QDate::currentDate()), "<hoje>");
    // Hidden columns must not reach the printout.
    EXPECT_FALSE(paginas.contains("Matadouro1"));
    EXPECT_FALSE(paginas.contains("GuiaEntradaTipo"));
    testfiles::compareWithGolden(paginas, "tests/listings/slaughter/golden/fListaAbates1.txt");
}

}  // namespace
