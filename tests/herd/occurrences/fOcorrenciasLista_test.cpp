// The criteria dialog and the listing it opens: the saved query built from
// the ticked boxes, the listing filled from it and dropping it on close,
// and the row menu's deletions.
#include "herd/occurrences/fOcorrenciasLista0.h"
#include "herd/occurrences/fOcorrenciasLista1.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "herd/occurrences/ConsultaOcorrencias.h"
#include "tests/herd/occurrences/OcorrenciasFixture.h"
#include "tests/support/QuandoModal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace {

// Three type-4 rows share document G1 dated 2026-06-11; one of them, SEMFICHA, has owner 99 and no
// animal or owner record. OC03 is type 2 with no document.
class ListaOcorrenciasTest : public OcorrenciasFixture {
protected:
    void SetUp() override
    {
        OcorrenciasFixture::SetUp();
        pasta.exec("INSERT INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, Proprietario, Exploracao,"
                   " NumGuia, DtGuia) VALUES ('OC01', '2026-06-10', 4, 7, 'ORI', 'G1', '2026-06-11'),"
                   " ('OC02', '2026-06-12', 4, 7, 'ORI', 'G1', '2026-06-11'),"
                   " ('OC03', '2026-06-01', 2, 7, 'ORI', '', NULL),"
                   " ('SEMFICHA', '2026-06-05', 4, 99, 'XX', 'G1', '2026-06-11')");
    }
    // Tells whether the saved query is stored in the database, so tests can see when the listing
    // drops it.
    bool existeConsulta()
    {
        return Mod_DataGeral::ExisteConsulta(Arranque::DBase(), ConsultaOcorrencias::NomeConsulta());
    }
    // Reads a cell by column key, so the tests do not depend on column positions.
    static QString celula(fOcorrenciasLista1& w, int linha, const char* chave)
    {
        return w.Linhas()->TextMatrix(linha, w.Linhas()->ColIndex(chave));
    }
};

TEST_F(ListaOcorrenciasTest, TheHoldingCanOnlyBeTickedWithTheOwner)
{
    fOcorrenciasLista0 dialogo;
    // The holding box is disabled and the owner combo locked until the owner box is ticked.
    EXPECT_FALSE(dialogo.cExploracao->isEnabled());
    EXPECT_TRUE(dialogo.Proprietario->Locked());
    dialogo.cProprietario->setChecked(true);
    EXPECT_TRUE(dialogo.cExploracao->isEnabled());
    dialogo.cExploracao->setChecked(true);
    EXPECT_FALSE(dialogo.Exploracao->Locked());
    // Unticking the owner also unticks and locks the holding, so a holding is never a criterion on
    // its own.
    dialogo.cProprietario->setChecked(false);
    EXPECT_FALSE(dialogo.cExploracao->isChecked());
    EXPECT_TRUE(dialogo.Exploracao->Locked());
    dialogo.cSexo->setChecked(true);
    EXPECT_EQ(dialogo.Sexo->currentText(), "Fêmea");
    // The default period is the whole month of the fixture's fixed today, June 2026.
    EXPECT_EQ(dialogo.DtInf->date(), QDate(2026, 6, 1));
    EXPECT_EQ(dialogo.DtSup->date(), QDate(2026, 6, 30));
}

TEST_F(ListaOcorrenciasTest, ConfirmingListsTheChosenRowsAndClosingTheListingDropsTheQuery)
{
    fOcorrenciasLista0 dialogo;
    dialogo.cOcorrencia->setChecked(true);
    dialogo.Ocorrencia->setmValorNumero(4);
    QStringList animais;
    QString contagem;
    bool haviaConsulta = false;
    // Runs inside the modal listing while the dialog's confirm click waits for it to close.
    QuandoModal<fOcorrenciasLista1> lista([&](fOcorrenciasLista1& w) {
        haviaConsulta = existeConsulta();
        for (int r = 1; r < w.Linhas()->Rows(); ++r)
            animais << celula(w, r, "Auricular") + " " + celula(w, r, "Sexo") + " " + celula(w, r, "Proprietario");
        contagem = w.registos->text();
        w.bSair->click();
    });
    dialogo.bConfirmar->click();
    ASSERT_TRUE(lista.visto());
    EXPECT_TRUE(haviaConsulta);
    // The rows come ordered by date (06-05, 06-10, 06-12). SEMFICHA is listed with an empty owner
    // name and the code [99].
    EXPECT_EQ(animais, (QStringList{"SEMFICHA Macho  [99]", "OC01 Fêmea Ana [7]", "OC02 Macho Ana [7]"}));
    // The count text keeps a trailing space.
    EXPECT_EQ(contagem, "Registos: 3 ");
    // The query existed while the listing was open and is gone once it closed.
    EXPECT_FALSE(existeConsulta());
}

TEST_F(ListaOcorrenciasTest, TheMenuNamesTheRowAndKeepsTheDocumentItemForRowsWithOne)
{
    // With no criteria, the query covers all four rows; the listing reads whatever sQueryBase
    // names.
    ConsultaOcorrencias::CriarConsulta({});
    fOcorrenciasLista1 w;
    w.sQueryBase = ConsultaOcorrencias::NomeConsulta();
    w.show();
    QApplication::processEvents();
    // Five rows are one header row plus the four occurrences.
    ASSERT_EQ(w.Linhas()->Rows(), 5);
    ASSERT_EQ(celula(w, 1, "Auricular"), "OC03");
    // OC03 has no document, so the document item is disabled and its text names none. Row 3, OC01,
    // names G1 and its date as dd/MM/yyyy.
    w.PrepararMenu(1);
    EXPECT_FALSE(w.mnu_EliminarDoc->isEnabled());
    EXPECT_EQ(w.mnu_EliminarDoc->text(), "Eliminar Ocorrências do Documento");
    EXPECT_EQ(w.mnu_FichaProp->text(), "Ficha do Proprietário 'Ana'");
    w.PrepararMenu(3);
    EXPECT_TRUE(w.mnu_EliminarDoc->isEnabled());
    EXPECT_EQ(w.mnu_EliminarDoc->text(), "Eliminar Ocorrências do Documento 'G1' de '11/06/2026'");
    EXPECT_EQ(w.mnu_FichaAnimal->text(), "Ficha do Animal 'OC01'");
    w.close();
    // Closing drops the query even though the test, not the dialog, created it.
    EXPECT_FALSE(existeConsulta());
}

TEST_F(ListaOcorrenciasTest, DeletingAnOccurrenceOrADocumentTakesItsRowsAway)
{
    ConsultaOcorrencias::CriarConsulta({});
    fOcorrenciasLista1 w;
    w.sQueryBase = ConsultaOcorrencias::NomeConsulta();
    w.show();
    QApplication::processEvents();
    // OC03, SEMFICHA, OC01, OC02 by date.
    w.Grelha->FlexGrid()->setRow(1);
    // Answering No keeps all four rows; the Yes that follows deletes OC03 and removes its grid
    // row.
    mensagens.expect("Confirma a eliminação da Ocorrência?", msg::Answer::No)
        .withTitle("Eliminar Ocorrência")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    w.EliminarOcorrencia();
    EXPECT_EQ(ocorrencias().size(), 4);
    mensagens.expect("Animal: OC03", msg::Answer::Yes);
    w.EliminarOcorrencia();
    EXPECT_EQ(ocorrencias().size(), 3);
    EXPECT_EQ(w.Linhas()->Rows(), 4);
    EXPECT_EQ(w.registos->text(), "Registos: 3 ");

    // After OC03's row left, OC01 is row 2. Deleting its document G1 also takes OC02 and SEMFICHA,
    // leaving only the header row.
    w.Grelha->FlexGrid()->setRow(2);
    ASSERT_EQ(celula(w, 2, "Auricular"), "OC01");
    mensagens.expect("Documento: G1", msg::Answer::Yes).withTitle("Eliminar Documento de Ocorrências");
    w.EliminarDocumento();
    EXPECT_TRUE(ocorrencias().isEmpty());
    EXPECT_EQ(w.Linhas()->Rows(), 1);
    EXPECT_EQ(w.registos->text(), "Registos: 0 ");
}

}  // namespace
