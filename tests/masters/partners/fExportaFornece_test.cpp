/*
 * Tests the window that turns suppliers into clients. Two models take part, supplier list mFornece
 * and client list mClientes, together with the actions that move a supplier across or put it back,
 * proposing a client number for each. The create button writes the proposals in one transaction.
 * The splitter bar's place is kept in settings. Each test starts from 50 clients and suppliers 3,
 * 7 and 60. ScriptedMessages counts beeps and matches message boxes. A moved supplier is marked in
 * mFornece and shows as a marked row added to the end of mClientes.
 */
#include "masters/partners/fExportaFornece.h"

#include "core/Settings.h"
#include "masters/partners/ExportaFornece.h"
#include "masters/partners/ModeloExporta.h"
#include "platform/db/Error.h"
#include "tests/masters/partners/PartnerFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

class Exporta : public PartnerFixture {
protected:
    // Clients 1 to 50 and the suppliers 3, 7 and 60.
    void SetUp() override
    {
        PartnerFixture::SetUp();
        for (int n = 1; n <= 50; ++n)
            partner("Clientes", n, "Cliente");
        for (int n : {3, 7, 60})
            partner("Fornecedores", n, "Fornecedor");
        // Supplier 7 gets country 2, a foreign postal text and an address, so the creation test
        // can see these fields copied into the client.
        run("UPDATE Fornecedores SET Pais = 2, CPOInt = '28001 Madrid', Morada = 'Calle 1' WHERE Numero = 7");
    }

    // Finds a supplier's row by its Numero text, returning -1 when no row matches.
    static int linhaDoFornecedor(const fExportaFornece& j, int numero)
    {
        for (int r = 0; r < j.mFornece->Rows(); ++r) {
            if (j.mFornece->TextMatrix(r, "Numero") == QString::number(numero))
                return r;
        }
        return -1;
    }
    static QString propostos(const fExportaFornece& j)
    {
        // Numbers of the proposed (marked) client rows in row order, comma-joined. Empty when
        // nothing is proposed.
        QStringList numeros;
        for (int r = 0; r < j.mClientes->Rows(); ++r) {
            if (j.mClientes->Marcada(r))
                numeros << j.mClientes->TextMatrix(r, "Numero");
        }
        return numeros.join(',');
    }
    static void passar(fExportaFornece& j, int fornecedor) { j.TransferirFornecedor(linhaDoFornecedor(j, fornecedor)); }
};

TEST_F(Exporta, ProposesTheSuppliersNumberOrTheFirstFreeAboveIt)
{
    ScriptedMessages messages;
    fExportaFornece j;
    QAbstractItemModelTester tester(j.mClientes, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(j.painelFornecedores->text(), "Fornecedores: 3");
    EXPECT_EQ(j.painelClientes->text(), "Clientes: 50");
    passar(j, 3);
    passar(j, 7);
    passar(j, 60);
    // Supplier 3 gets 51 because client 3 exists. Supplier 7 gets 52, since 7 is a client and 51
    // is now proposed. Supplier 60 keeps its own number because it is free. The first proposed
    // row, row 50, is drawn in blue.
    EXPECT_EQ(propostos(j), "51,52,60");
    EXPECT_TRUE(j.mFornece->Marcada(linhaDoFornecedor(j, 3)));
    EXPECT_EQ(j.mClientes->data(j.mClientes->index(50, 1), Qt::ForegroundRole).value<QBrush>().color(),
              QColor(0, 0, 255));
    // Moving an already moved supplier does nothing, without a beep.
    passar(j, 3);
    EXPECT_EQ(j.mClientes->Rows(), 53);
    // Supplier 3 back and again: 51 again.
    j.ReporFornecedor(50);
    EXPECT_FALSE(j.mFornece->Marcada(linhaDoFornecedor(j, 3)));
    passar(j, 3);
    EXPECT_EQ(propostos(j), "52,60,51");
    EXPECT_EQ(messages.beeps(), 0);
    // A row beyond the list, or an existing client put back, beeps.
    j.TransferirFornecedor(3);
    j.ReporFornecedor(0);
    EXPECT_EQ(messages.beeps(), 2);
}

TEST_F(Exporta, PuttingBackTheSelectionBeepsForEachExistingClient)
{
    ScriptedMessages messages;
    fExportaFornece j;
    j.gFornece->selectAll();
    j.PassaSel1->click();
    // Selecting all suppliers and pressing ">>" adds three proposed rows. Rows 48 and 49 of the
    // later selection are existing clients and beep. Rows 50 to 52 go back, leaving 50 rows and no
    // supplier marked.
    ASSERT_EQ(j.mClientes->Rows(), 53);
    auto* seleccao = j.gClientes->selectionModel();
    for (int r : {48, 49, 50, 51, 52})
        seleccao->select(j.mClientes->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    j.PassaSel0->click();
    EXPECT_EQ(messages.beeps(), 2);
    EXPECT_EQ(j.mClientes->Rows(), 50);
    for (int r = 0; r < j.mFornece->Rows(); ++r)
        EXPECT_FALSE(j.mFornece->Marcada(r));
}

// ">>" moves the suppliers whose whole row is selected, however the
// selection was made up: row ranges split by a row taken off, rows apart,
// a row selected in pieces; a row with only some cells selected stays.
TEST_F(Exporta, TheSelectionMovesEveryWhollySelectedRowAndNoOther)
{
    using Celulas = std::pair<int, std::pair<int, int>>;  // supplier, first and last column
    struct Caso {
        const char* nome;
        bool todos;
        QList<int> linhasInteiras;
        QList<int> linhasTiradas;
        QList<Celulas> celulas;
        QString movidos;
    };
    // Each case builds a fresh window and a selection: whole rows, rows taken off again, or cell
    // ranges given by first and last column. It expects exactly the suppliers listed to move, and
    // the client list to grow by that many rows.
    const QList<Caso> casos = {
        {"all but one taken off", true, {}, {7}, {}, "3,60"},
        {"rows apart", false, {3, 60}, {}, {}, "3,60"},
        {"one row in two pieces", false, {}, {}, {{7, {0, 2}}, {7, {3, 4}}}, "7"},
        {"some cells of a row only", false, {60}, {}, {{3, {1, 3}}}, "60"},
    };
    for (const Caso& c : casos) {
        ScriptedMessages messages;
        fExportaFornece j;
        auto* seleccao = j.gFornece->selectionModel();
        const auto indice = [&j](int fornecedor, int coluna) {
            return j.mFornece->index(linhaDoFornecedor(j, fornecedor), coluna);
        };
        if (c.todos)
            j.gFornece->selectAll();
        for (int f : c.linhasInteiras)
            seleccao->select(indice(f, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        for (int f : c.linhasTiradas)
            seleccao->select(indice(f, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        for (const auto& [f, colunas] : c.celulas)
            seleccao->select(QItemSelection(indice(f, colunas.first), indice(f, colunas.second)),
                             QItemSelectionModel::Select);
        j.PassaSel1->click();
        QStringList movidos;
        for (int r = 0; r < j.mFornece->Rows(); ++r) {
            if (j.mFornece->Marcada(r))
                movidos << j.mFornece->TextMatrix(r, "Numero");
        }
        EXPECT_EQ(movidos.join(','), c.movidos) << c.nome;
        EXPECT_EQ(j.mClientes->Rows(), 50 + movidos.size()) << c.nome;
    }
}

TEST_F(Exporta, CreatesTheClientsCopyingTheSupplierInOneTransaction)
{
    ScriptedMessages messages;
    fExportaFornece j;
    j.bCriar->click();
    // With nothing proposed, Create beeps. After 7 and 60 are moved, client 51 must carry supplier
    // 7's name, address, country and postal text. The count rises to 52, the panel shows it, and
    // the proposals are cleared.
    EXPECT_EQ(messages.beeps(), 1);
    passar(j, 7);
    passar(j, 60);
    j.bCriar->click();
    EXPECT_EQ(value("SELECT Nome || '|' || Morada || '|' || Pais || '|' || CPOInt FROM Clientes WHERE Numero = 51"),
              "Fornecedor 7|Calle 1|2|28001 Madrid");
    EXPECT_EQ(value("SELECT count(*) FROM Clientes").toInt(), 52);
    EXPECT_EQ(j.painelClientes->text(), "Clientes: 52");
    EXPECT_EQ(propostos(j), "");
}

TEST_F(Exporta, ANumberTakenElsewhereRollsTheCreationBackAndIsSkippedAfter)
{
    ScriptedMessages messages;
    fExportaFornece j;
    passar(j, 3);
    passar(j, 7);
    ASSERT_EQ(propostos(j), "51,52");
    // The other workstation takes 52 before Create. The whole creation rolls back: the count of 51
    // is the 50 clients plus that other row. The error message ends with the cancel line, no
    // transaction is left open and the proposals stay. After row 51 (number 52) is put back and 7
    // moved again, 52 is skipped and 53 proposed, and Create then adds both clients.
    openOther();
    other.execute("INSERT INTO Clientes (Numero, Nome) VALUES (52, 'Outro posto')");
    messages.expect("Ocorreu o Erro: 3022\r\n").withTitle("Exportação de Fornecedores").withIcon(msg::Exclamation);
    j.bCriar->click();
    ASSERT_EQ(messages.pending(), 0);
    EXPECT_TRUE(messages.shown().last().text.endsWith("\r\n\r\nOperação cancelada!..."));
    EXPECT_EQ(value("SELECT count(*) FROM Clientes").toInt(), 51);
    EXPECT_FALSE(Arranque::Dados().connection().inTransaction());
    EXPECT_EQ(propostos(j), "51,52");
    // Moved back and again, the number taken is no longer proposed.
    j.ReporFornecedor(51);
    passar(j, 7);
    EXPECT_EQ(propostos(j), "51,53");
    j.bCriar->click();
    EXPECT_EQ(value("SELECT count(*) FROM Clientes").toInt(), 53);
}

TEST_F(Exporta, ASupplierDeletedMeanwhileFailsTheWholeCreation)
{
    run("DELETE FROM Fornecedores WHERE Numero = 60");
    // Each pair is a new client number and the supplier to copy. Supplier 60 is gone, so the call
    // throws, and client 51 from the first pair is not kept either.
    EXPECT_THROW(ExportaFornece::CriarClientes(base(), {{51, 3}, {60, 60}}), db::Error);
    EXPECT_EQ(value("SELECT count(*) FROM Clientes").toInt(), 50);
}

TEST_F(Exporta, TheBarsPlaceIsKeptAndANonNumberReadsAsAbsent)
{
    // Text that is not a number reads as no place. The stored "abc" then leaves the bar at the
    // default of 4455, which the window divides by 15 to get 297 pixels. Moving the bar to 200 and
    // exiting stores 200 × 15 = 3000. On reopening, the supplier grid ends where the bar starts.
    EXPECT_EQ(ExportaFornece::LerPosicao("4455"), 4455);
    EXPECT_EQ(ExportaFornece::LerPosicao("abc"), std::nullopt);
    GravarSetting("Tamanhos", "pBarraExpFornece", "abc");
    ScriptedMessages messages;
    {
        fExportaFornece j;
        EXPECT_EQ(j.pBarra->x(), 4455 / 15);
        j.pBarra->move(200, j.pBarra->y());
        j.bSair->click();
    }
    EXPECT_EQ(LerSetting("Tamanhos", "pBarraExpFornece", ""), "3000");
    fExportaFornece j;
    EXPECT_EQ(j.pBarra->x(), 200);
    EXPECT_EQ(j.gFornece->width(), 200 - j.gFornece->x());
}

// A drag with the left button: the bar's middle follows the cursor, which
// is put back 50 pixels inside the window's edge it went past; the place
// is stored when the button is released.
TEST_F(Exporta, DraggingTheBarKeepsTheCursorFiftyPixelsInsideTheWindow)
{
    ScriptedMessages messages;
    fExportaFornece j;
    j.show();
    QApplication::processEvents();
    const QRect janela = j.frameGeometry();
    const auto arrastar = [&](int xEcra) {
        const QPoint ecra(xEcra, janela.center().y());
        QCursor::setPos(ecra);
        const QPoint local = j.pBarra->mapFromGlobal(ecra);
        QMouseEvent mover(QEvent::MouseMove, local, ecra, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(j.pBarra, &mover);
    };
    // The press at the bar's middle starts the drag. Later moves carry the left button in their
    // button state, as a drag does.
    const QPoint meio = j.pBarra->rect().center();
    QMouseEvent premir(QEvent::MouseButtonPress, meio, j.pBarra->mapToGlobal(meio), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(j.pBarra, &premir);

    // Inside the window the cursor stays where it was put, the bar's middle lands under it, and
    // the supplier grid is resized to end at the bar.
    arrastar(janela.left() + 250);
    EXPECT_EQ(QCursor::pos().x(), janela.left() + 250);
    EXPECT_EQ(j.mapToGlobal(QPoint(j.pBarra->x() + j.pBarra->width() / 2, 0)).x(), janela.left() + 250);
    EXPECT_EQ(j.gFornece->width(), j.pBarra->x() - j.gFornece->x());

    // Going within 50 pixels of the right or left edge puts the cursor back 50 pixels inside that
    // edge.
    arrastar(janela.right() - 10);
    EXPECT_EQ(QCursor::pos().x(), janela.right() - 50);
    arrastar(janela.left() + 10);
    EXPECT_EQ(QCursor::pos().x(), janela.left() + 50);

    arrastar(janela.left() + 300);
    QMouseEvent largar(QEvent::MouseButtonRelease, meio, j.pBarra->mapToGlobal(meio), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(j.pBarra, &largar);
    // On release the bar's x is stored multiplied by 15.
    EXPECT_EQ(LerSetting("Tamanhos", "pBarraExpFornece", ""), QString::number(j.pBarra->x() * 15));
}

}  // namespace
