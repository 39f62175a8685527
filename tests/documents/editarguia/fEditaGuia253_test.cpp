/*
 * Tests the fEditaGuia253 editor window on Mod.253 entry and exit guides seeded by the fixture.
 * abrir points a shared clsEditarGuia at a guide number and shows the window. Each test then reads
 * header fields and grid cells, or drives buttons and the current row and checks which buttons are
 * enabled. Nested windows and the print and add windows are answered through QuandoModal, and
 * confirmation boxes through the fixture's scripted messages. Annulments are checked against the
 * database afterwards, and a printed guide locks line changes.
 */
#include "documents/editarguia/fEditaGuia253.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "documents/editarguia/clsEditarGuia.h"
#include "documents/guideprint/fImpGuia253.h"
#include "tests/documents/guias253/Guias253Fixture.h"
#include "tests/support/Fotografia.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <memory>

namespace {

// Guide numbers written by entrada and saida, which abrir looks up.
const QString kEntrada = QStringLiteral("E000001");
const QString kSaida = QStringLiteral("S000001");

class EditaGuia253Teste : public Guias253Fixture {
protected:
    // Each window keeps a pointer to this through cClasse. As a fixture member it outlives the
    // windows held by locals in a test body.
    clsEditarGuia controlador;

    // An entry from supplier 5 into owner 8's DES: OUT1 and VEN1, VEN1
    // sold since by S000009.
    void entrada()
    {
        // An entry (Sentido 0) from a country coded 1 with certificate C-1 and transporter 3. It
        // has no SaiPara destination, so the window leaves Destino unset.
        pasta.exec("INSERT INTO Guias253 (Numero, Sentido, Pais, SaiPara, Certificado, DtCertificado, OrigemProp,"
                   " OrigemExp, DtSaida, DestinoProp, DestinoExp, DtEntrada, TranspNumero)"
                   " VALUES (?, 0, 1, 0, 'C-1', '2026-06-01', 5, 'X', '2026-06-02', 8, 'DES', '2026-06-03', 3)",
                   {kEntrada});
        int linha = 1;
        for (const char* t : {"OUT1", "VEN1"}) {
            pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES (?, ?, ?)", {kEntrada, linha, t});
            pasta.exec("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, EntDocumento,"
                       " EntDocumentoTipo, SaiDocumentoTipo, LinhaEliminada) VALUES (8, 'DES', ?, ?, ?, 253, 0, 0)",
                       {100 + linha, t, kEntrada});
            ++linha;
        }
        // VEN1's later exit, which the grid shows in the Posterior column as "S000009|253".
        pasta.exec("UPDATE Livros SET SaiDocumento = 'S000009', SaiDocumentoTipo = 253 WHERE Auricular = 'VEN1'");
    }
    // An exit of AN01..AN0n from ORI to the client, their lines closed.
    void saida(int animais)
    {
        pasta.exec("INSERT INTO Guias253 (Numero, Sentido, Pais, SaiPara, OrigemProp, OrigemExp, DtSaida,"
                   " DestinoProp, DestinoExp) VALUES (?, 1, 0, 1, 7, 'ORI', '2026-06-02', 9, 'CLI9')",
                   {kSaida});
        for (int n = 1; n <= animais; ++n) {
            pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES (?, ?, ?)", {kSaida, n, tag(n)});
            // Closes the book lines the fixture already holds for each tag, with this exit.
            pasta.exec("UPDATE Livros SET SaiDocumento = ?, SaiDocumentoTipo = 253 WHERE Auricular = ?",
                       {kSaida, tag(n)});
        }
    }
    std::unique_ptr<fEditaGuia253> abrir(const QString& numero)
    {
        controlador.TipoGuia = 253;
        controlador.NumeroGuia = numero;
        // The window reads the guide through cClasse, so the controller is set before show.
        auto j = std::make_unique<fEditaGuia253>();
        j->cClasse = &controlador;
        j->show();
        // Lets anything queued by showing the window run before the test reads it.
        QApplication::processEvents();
        return j;
    }
    static QString celula(const fEditaGuia253& j, int row, const char* chave)
    {
        // Cells are found by column key, so tests do not depend on column order.
        return j.grelha()->TextMatrix(row, j.grelha()->ColIndex(chave));
    }
    static void passarRato(fEditaGuia253& j, int row, int col)
    {
        // Grid rows are counted from 1 below the header row, while the model index is 0-based,
        // hence row - 1. The move event goes to the viewport, where tooltips are raised.
        const QRect r = j.Grelha->visualRect(j.grelha()->index(row - 1, col));
        QMouseEvent mover(QEvent::MouseMove, r.center(), j.Grelha->viewport()->mapToGlobal(r.center()), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(j.Grelha->viewport(), &mover);
    }
};

}  // namespace

TEST_F(EditaGuia253Teste, AnEntryShowsItsSupplierItsHoldingAndWhereEachAnimalWentSince)
{
    entrada();
    auto j = abrir(kEntrada);
    EXPECT_EQ(j->windowTitle(), "Guia Modelo 253/DGV");
    EXPECT_EQ(j->Numero->text(), kEntrada);
    EXPECT_EQ(j->Sentido->currentText(), "Entrada");
    EXPECT_EQ(j->Pais->currentText(), "País Comunitário");
    // An entry has no exit destination, so Destino is empty and its frame is disabled.
    EXPECT_EQ(j->Destino->currentIndex(), -1);
    EXPECT_FALSE(j->FrDestino->isEnabled());
    EXPECT_EQ(j->OrigemDetNome->text(), "Fornecedor");
    EXPECT_EQ(j->OrigemExpMarca->text(), "FMARCA");
    EXPECT_EQ(j->OrigemExpDesigna->text(), "");
    EXPECT_EQ(j->DestinoDetNome->text(), "Bruno");
    EXPECT_EQ(j->DestinoExpDesigna->text(), "Destino");
    EXPECT_EQ(j->TranspDesigna->text(), "Transportes Três");
    EXPECT_EQ(j->Certificado->text(), "C-1");

    const FlexGrid& g = *j->grelha();
    // Three rows: the header plus the two animals.
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Cols(), 11);
    EXPECT_EQ(g.ColKey(2), "Posterior");
    EXPECT_EQ(celula(*j, 1, "Linha"), "1");
    EXPECT_EQ(celula(*j, 1, "Sexo"), "Fêmea");
    EXPECT_EQ(j->ValorPosterior(1), "");
    EXPECT_EQ(j->ValorPosterior(2), "S000009|253");
    // Only the row with a later guide gets a picture in the Posterior column.
    EXPECT_FALSE(g.CellPicture(2, 2).isNull());
    EXPECT_EQ(j->painelAnimais->text(), "Número de Animais: 2 ");
    // Nothing current after the load.
    EXPECT_FALSE(j->bFichaAnimal->isEnabled());
    EXPECT_FALSE(j->bGuiaSeguinte->isEnabled());

    // Hovering over the mark shows the later guide as "number Mod.type". A row without one shows
    // nothing.
    passarRato(*j, 2, 2);
    EXPECT_EQ(j->Grelha->toolTip(), "S000009 Mod.253");
    passarRato(*j, 1, 2);
    EXPECT_EQ(j->Grelha->toolTip(), "");

    // VEN1 has left since, so its row offers the next guide and cannot be annulled.
    j->Grelha->setCurrentCell(2, 1);
    EXPECT_TRUE(j->bGuiaSeguinte->isEnabled());
    EXPECT_FALSE(j->bAnularLinha->isEnabled());
    EXPECT_TRUE(j->painelSeguinte->isVisibleTo(j.get()));
    EXPECT_EQ(j->painelSeguinte->text(), "Guia Seg.: S000009 Mod.253 ");
    j->Grelha->setCurrentCell(1, 1);
    EXPECT_FALSE(j->bGuiaSeguinte->isEnabled());
    EXPECT_TRUE(j->bAnularLinha->isEnabled());
    EXPECT_FALSE(j->painelSeguinte->isVisibleTo(j.get()));
    EXPECT_TRUE(j->bFichaAnimal->isEnabled());
}

// "&Guia Seguinte" opens the later guide in an editor of its own, then the
// lines are read again with the same row current.
TEST_F(EditaGuia253Teste, TheNextGuideOpensInANestedEditorAndTheRowComesBack)
{
    entrada();
    auto j = abrir(kEntrada);
    j->Grelha->setCurrentCell(2, 1);
    QString aberta;
    // Answers the nested editor when it opens modally, recording its number and closing it.
    QuandoModal<fEditaGuia253> seguinte([&](fEditaGuia253& outra) {
        aberta = outra.Numero->text();
        outra.bSair->click();
    });
    j->bGuiaSeguinte->click();
    EXPECT_TRUE(seguinte.visto());
    EXPECT_EQ(aberta, "S000009");
    // After the nested editor closes, the lines are read again and row 2 is current again.
    EXPECT_EQ(j->Grelha->Row(), 2);
    EXPECT_TRUE(j->bGuiaSeguinte->isEnabled());
}

TEST_F(EditaGuia253Teste, APrintedGuideLocksItsChangesOnEveryRowAndAfterPrinting)
{
    entrada();
    // Set before opening, so the window loads the guide as printed.
    pasta.exec("UPDATE Guias253 SET Impressa = 1");
    auto j = abrir(kEntrada);
    EXPECT_TRUE(j->pImpressa->isVisibleTo(j.get()));
    for (int row : {1, 2}) {
        // Every row keeps line changes locked, while deleting and printing the whole guide stay
        // available.
        j->Grelha->setCurrentCell(row, 1);
        EXPECT_FALSE(j->bAnularLinha->isEnabled()) << row;
        EXPECT_FALSE(j->bAdicionar->isEnabled());
        EXPECT_FALSE(j->bCorrigirNum->isEnabled());
        EXPECT_FALSE(j->bCorrigirDt->isEnabled());
        EXPECT_TRUE(j->bEliminarGuia->isEnabled());
        EXPECT_TRUE(j->bImprimirGuia->isEnabled());
    }

    pasta.exec("UPDATE Guias253 SET Impressa = 0");
    auto k = abrir(kEntrada);
    k->Grelha->setCurrentCell(1, 1);
    EXPECT_TRUE(k->bAnularLinha->isEnabled());
    // Printed from the window: the print window marks it.
    QuandoModal<fImpGuia253> impressao([&](fImpGuia253& w) {
        pasta.exec("UPDATE Guias253 SET Impressa = 1");
        w.reject();
    });
    k->bImprimirGuia->click();
    EXPECT_TRUE(impressao.visto());
    EXPECT_TRUE(k->pImpressa->isVisibleTo(k.get()));
    // Moving the current row re-applies the button rules, now with the guide printed.
    k->Grelha->setCurrentCell(2, 1);
    k->Grelha->setCurrentCell(1, 1);
    EXPECT_FALSE(k->bAnularLinha->isEnabled());
    EXPECT_FALSE(k->bAdicionar->isEnabled());
}

TEST_F(EditaGuia253Teste, ALineIsAnnulledAfterItsQuestionButNeverTheLastOne)
{
    saida(2);
    auto j = abrir(kSaida);
    EXPECT_EQ(j->DestinoDetNome->text(), "Cliente Nove");
    EXPECT_EQ(j->OrigemExpDesigna->text(), "Origem");
    j->Grelha->setCurrentCell(2, 1);
    // Answering No leaves the grid as it was.
    mensagens.expect("Confirma a eliminação da Linha seleccionada?", msg::Answer::No)
        .exactly()
        .withTitle("Eliminar Guia")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    j->bAnularLinha->click();
    EXPECT_EQ(j->grelha()->Rows(), 3);
    mensagens.expect("Confirma a eliminação da Linha seleccionada?", msg::Answer::Yes);
    j->bAnularLinha->click();
    // After Yes the line is gone, the grid is re-read, and the annulled animal is back at Situacao
    // 1.
    ASSERT_EQ(j->grelha()->Rows(), 2);
    EXPECT_EQ(celula(*j, 1, "Auricular"), tag(1));
    EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = ?", {tag(2)}).toInt(), 1);

    // With one line left, annulling it is refused and the line stays in Guias253L.
    mensagens.expect("Não poderá anular a última linha da Guia...\r\nSe ainda pretender anular a linha, deverá\r\n"
                     "apagar a Guia na sua totalidade...")
        .exactly()
        .withTitle("Anulação de Linhas");
    j->Grelha->setCurrentCell(1, 1);
    j->bAnularLinha->click();
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias253L").toInt(), 1);
}

// "Eliminar Guia" closes the window only when the annulment committed.
TEST_F(EditaGuia253Teste, TheWholeGuideGoesAndTheWindowClosesOnlyOnSuccess)
{
    // The entry carries VEN1, which left since, so its annulment is refused after Yes and the
    // window stays open.
    entrada();
    saida(1);
    auto j = abrir(kEntrada);
    mensagens.expect("Confirma a eliminação da Guia?", msg::Answer::Yes)
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    mensagens.expect("composta por animais com movimentos posteriores...").withTitle("Eliminar Guia");
    j->bEliminarGuia->click();
    EXPECT_TRUE(j->isVisible());

    auto k = abrir(kSaida);
    // No keeps the exit. Yes annuls it, and the window closes Accepted.
    mensagens.expect("Confirma a eliminação da Guia?", msg::Answer::No);
    k->bEliminarGuia->click();
    EXPECT_TRUE(k->isVisible());
    mensagens.expect("Confirma a eliminação da Guia?", msg::Answer::Yes);
    k->bEliminarGuia->click();
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(k->result(), QDialog::Accepted);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias253 WHERE Numero = ?", {kSaida}).toInt(), 0);
}

TEST_F(EditaGuia253Teste, AnAddedLineShowsAfterTheAddWindowAndAPrintedGuideRefusesIt)
{
    saida(1);
    auto j = abrir(kSaida);
    QuandoModal<QDialog> adicionar([&](QDialog& w) {
        pasta.exec("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES (?, 5, 'AN05')", {kSaida});
        w.reject();
    });
    j->bAdicionar->click();
    EXPECT_TRUE(adicionar.visto());
    ASSERT_EQ(j->grelha()->Rows(), 3);
    EXPECT_EQ(celula(*j, 2, "Linha"), "5");

    // Once the guide is printed, AdicionarLinhas refuses with a box when called directly.
    pasta.exec("UPDATE Guias253 SET Impressa = 1");
    mensagens.expect("A Guia seleccionada já foi impressa!\r\nUma guia impressa não pode ser alterada...")
        .exactly()
        .withTitle("Guia Impressa");
    j->AdicionarLinhas();
}

TEST_F(EditaGuia253Teste, AnUnregisteredCorrectionSaysSoAndChangesNothing)
{
    saida(1);
    auto j = abrir(kSaida);
    // Number correction has no registered window, so the button only shows this box.
    mensagens.expect("Esta função ainda não está disponível.").withTitle("Corrigir Num.Guia");
    j->bCorrigirNum->click();
    EXPECT_EQ(j->Numero->text(), kSaida);
    // The correction callbacks update the header fields themselves.
    j->fNumGuia_Alterou(kSaida, "S000077");
    j->fDtSaida_Alterou("S000077", "05-06-2026");
    EXPECT_EQ(j->Numero->text(), "S000077");
    EXPECT_EQ(j->DtSaida->text(), "05-06-2026");
}

TEST_F(EditaGuia253Teste, Screenshot)
{
    entrada();
    pasta.exec("UPDATE Guias253 SET Impressa = 1");
    auto j = abrir(kEntrada);
    j->Grelha->setCurrentCell(2, 1);
    // Row 2 (the sold animal) is current and the guide is printed, so the saved image shows both.
    guardarImagem(*j, "fEditaGuia253");
}
