// The editor of a saved carcass record against a real data folder: the
// record read at the first activation, the locked boxes, a corrected save
// that leaves the window open, a record gone meanwhile, and the annulment
// through the guide controller; its whole dialogue scripted.
#include "documents/guias376/fEditaGuia376B.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "documents/editarguia/clsEditarGuia.h"
#include "documents/guias376/GravacaoGuia376.h"
#include "tests/documents/guias376/Guias376Fixture.h"
#include "tests/support/Fotografia.h"
#include "ui/CaixaTextoLimitada.h"
#include "tests/support/OutroPosto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace {

class EditorGuia376B : public Guias376Fixture {
protected:
    void SetUp() override
    {
        Guias376Fixture::SetUp();
        // The Portuguese locale is set before any window is built, so the date and time boxes use
        // one format on every machine.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // The record differs from the fixture's default in its passport, reason and alternative
        // fields, so the first test can tell values read from the table apart from the window's
        // defaults.
        Mod_Data::DadosGuia376 d = registo();
        // A stored passport of 1 is shown as "Não" in the combo, and that choice is what leaves
        // the reason box open.
        d.Passaporte = 1;
        d.Motivo = "extraviado";
        d.IdAlternativo = 1;
        d.NumAlternativo = "ALT9";
        // Every test reads this row, so a failed save stops the test here instead of failing later
        // on an empty editor.
        ASSERT_TRUE(GravacaoGuia376::GravarNova(d));
        // The editor finds its record through the controller's type and number; a test that wants
        // a missing record changes NumeroGuia before calling abrir.
        controlador.TipoGuia = 376;
        controlador.NumeroGuia = "R000001";
    }
    // Builds a fresh window each time and attaches the controller before show, because the record
    // is read at the window's first activation; processEvents lets that activation run before the
    // test looks.
    void abrir()
    {
        janela = std::make_unique<fEditaGuia376B>();
        janela->cClasse = &controlador;
        janela->show();
        QCoreApplication::processEvents();
    }

    clsEditarGuia controlador;
    std::unique_ptr<fEditaGuia376B> janela;
};

TEST_F(EditorGuia376B, ShowsTheRecordAtItsFirstActivationWithItsKeysLocked)
{
    abrir();
    EXPECT_EQ(janela->Titulo->text(), "CONSULTA / ALTERAÇÃO");
    EXPECT_EQ(janela->bGravar->text(), "&Gravar Alterações");
    EXPECT_EQ(janela->bEliminar->text(), "Eliminar Guia");
    EXPECT_EQ(janela->Guia->text(), "R000001");
    EXPECT_EQ(janela->Proprietario->mValorNumero(), 7);
    EXPECT_EQ(janela->Exploracao->mValorCodigo(), "ORI");
    EXPECT_EQ(janela->Livro->text(), "L7");
    EXPECT_EQ(janela->Auricular->text(), "AN01");
    for (QLineEdit* c : {janela->Guia, janela->Auricular})
        EXPECT_TRUE(c->isReadOnly());
    EXPECT_EQ(janela->DtComunicacao->date(), QDate(2026, 5, 2));
    EXPECT_EQ(janela->HrComunicacao->time(), QTime(9, 15));
    EXPECT_EQ(janela->DtMorte->date(), QDate(2026, 5, 1));
    EXPECT_EQ(janela->HrMorte->time(), QTime(22, 5));
    EXPECT_EQ(janela->DtCarga->date(), QDate(2026, 5, 3));
    EXPECT_EQ(janela->HrCarga->time(), QTime(14, 0));
    EXPECT_EQ(janela->CodINGA->text(), "INGA7");
    // A checked alternative box unlocks NumAlternativo, just as the "Não" passport unlocks Motivo
    // below.
    EXPECT_TRUE(janela->cAlternativo->isChecked());
    EXPECT_EQ(janela->NumAlternativo->text(), "ALT9");
    EXPECT_FALSE(janela->NumAlternativo->isReadOnly());
    EXPECT_EQ(janela->Passaporte->currentText(), "Não");
    EXPECT_EQ(janela->Motivo->text(), "extraviado");
    EXPECT_FALSE(janela->Motivo->isReadOnly());
    EXPECT_EQ(janela->LocalCarga->text(), "Curral");
    EXPECT_EQ(janela->Matricula->text(), "AA-00-11");
    EXPECT_EQ(janela->DestinoCarga->text(), "UTS");
    EXPECT_EQ(janela->Obs->toPlainText(), "nota");
    // A later activation reads nothing again.
    janela->Obs->setPlainText("escrito");
    janela->hide();
    janela->show();
    EXPECT_EQ(janela->Obs->toPlainText(), "escrito");
    // The stored note is put back so the picture shows the record as saved.
    janela->Obs->setPlainText("nota");
    guardarImagem(*janela, "fEditaGuia376B");
    EXPECT_EQ(mensagens.shown().size(), 0);
}

TEST_F(EditorGuia376B, ACorrectedSaveRewritesTheRecordAndStaysOpen)
{
    abrir();
    const QStringList animal = pasta.linhas("SELECT * FROM Animais WHERE Auricular = 'AN01'");
    const QStringList livro = pasta.linhas("SELECT * FROM Livros WHERE Auricular = 'AN01'");
    janela->DtMorte->setDate(QDate(2026, 4, 29));
    // Index 0 is the passport choice that locks Motivo, so the save writes Passaporte 0 with an
    // empty reason, as the expected row shows.
    janela->Passaporte->setCurrentIndex(0);
    janela->cAlternativo->setChecked(false);
    // The spaces around the plate are dropped on save: " BB-11-22 " is stored as "BB-11-22".
    janela->Matricula->setText(" BB-11-22 ");
    janela->bGravar->click();
    EXPECT_EQ(mensagens.shown().size(), 0);
    EXPECT_TRUE(janela->isVisible());
    // A corrected save rewrites only the record and its occurrence date; the animal and book rows
    // compared below must stay byte for byte as they were before the save.
    EXPECT_EQ(pasta.linhas("SELECT DtMorte, IdAlternativo, NumAlternativo, Passaporte, Motivo, Matricula FROM Guias376"),
              QStringList{"2026-04-29|0||0||BB-11-22"});
    EXPECT_EQ(pasta.linhas("SELECT DtOcorrencia FROM AnimaisOcorrencias WHERE Ocorrencia = 4"),
              QStringList{"2026-04-29"});
    EXPECT_EQ(pasta.linhas("SELECT * FROM Animais WHERE Auricular = 'AN01'"), animal);
    EXPECT_EQ(pasta.linhas("SELECT * FROM Livros WHERE Auricular = 'AN01'"), livro);
    // The loading date before the death is asked at every save.
    janela->DtCarga->setDate(QDate(2026, 4, 28));
    for (msg::Answer resposta : {msg::Answer::No, msg::Answer::Yes})
        mensagens.expect("A data de carga é anterior à data da morte...", resposta).withTitle("Guias 376-B/DGV");
    EXPECT_FALSE(janela->GravarAlteracoes());
    EXPECT_TRUE(janela->GravarAlteracoes());
    EXPECT_EQ(pasta.valor("SELECT DtCarga FROM Guias376").toString(), "2026-04-28");
}

// A record gone before the window opened: its number and the defaults,
// and the save refused with the owner message.
TEST_F(EditorGuia376B, ARecordGoneShowsTheDefaultsAndSavesNothing)
{
    // X000001 has no row, so the window shows this number with owner 0, today's dates and "Sim",
    // and the save stops at the owner check with the count still 1.
    controlador.NumeroGuia = "X000001";
    abrir();
    EXPECT_EQ(janela->Guia->text(), "X000001");
    EXPECT_EQ(janela->Proprietario->mValorNumero(), 0);
    EXPECT_EQ(janela->DtMorte->date(), Relogio::Hoje());
    EXPECT_EQ(janela->Passaporte->currentText(), "Sim");
    mensagens.expect("Falta de Dados!\r\n\r\nDeve indicar o Proprietário!...").exactly();
    janela->bGravar->click();
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 1);
}

// Annulled on another workstation while the editor was open: the save
// says so and brings nothing back.
TEST_F(EditorGuia376B, ARecordAnnulledWhileOpenIsNotBroughtBack)
{
    abrir();
    pasta.exec("DELETE FROM Guias376");
    mensagens.expect("A guia com o número R000001 não existe...").exactly().withTitle("Guias 376-B/DGV");
    OutroPosto::SalvaAoMostrar livres;
    EXPECT_FALSE(janela->GravarAlteracoes());
    // The refusal comes with one beep, and the window stays open with the deleted row not written
    // back.
    EXPECT_EQ(mensagens.beeps(), 1);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 0);
    EXPECT_TRUE(janela->isVisible());
}

TEST_F(EditorGuia376B, TheAnnulmentAsksWithNoAsDefaultAndClosesOnceDone)
{
    abrir();
    const QString pergunta = "Confirma a eliminação do documento nº R000001?";
    // DefaultButton2 makes No the default answer; the first click is answered No and must leave
    // both the window and the row untouched.
    mensagens.expect(pergunta, msg::Answer::No)
        .exactly()
        .withTitle("Eliminar Guia 376-B")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    janela->bEliminar->click();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 1);
    // The second click answers Yes: the window closes as Accepted, the row is gone, and AN01's
    // Situacao reads 1.
    mensagens.expect(pergunta, msg::Answer::Yes);
    janela->bEliminar->click();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(janela->result(), QDialog::Accepted);
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM Guias376").toInt(), 0);
    EXPECT_EQ(pasta.valor("SELECT Situacao FROM Animais WHERE Auricular = 'AN01'").toInt(), 1);
}

}  // namespace
