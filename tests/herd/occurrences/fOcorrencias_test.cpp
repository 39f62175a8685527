// The batch entry driven as a user does: owner and holding chosen, tags
// typed into the grid (checked through the grid's one validation step),
// picked, cleared, saved; messages and beeps scripted.
#include "herd/occurrences/fOcorrencias.h"

#include "book/upkeep/fEditarTexto.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "documents/picker/ModeloSelAnimais.h"
#include "documents/picker/fGuiasSelAnimais.h"
#include "herd/occurrences/GrelhaOcorrencias.h"
#include "tests/herd/occurrences/OcorrenciasFixture.h"
#include "tests/support/QuandoModal.h"
#include "masters/owners/DataComVisto.h"
#include "ui/CaixaTextoLimitada.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A fresh window is created and shown for each test, and destroyed with the fixture.
class fOcorrenciasTest : public OcorrenciasFixture {
protected:
    void SetUp() override
    {
        OcorrenciasFixture::SetUp();
        janela = std::make_unique<fOcorrencias>();
        janela->show();
    }

    // Owner 7 and holding ORI must be chosen before tags are checked against them.
    void escolherOrigem()
    {
        janela->Proprietario->setmValorNumero(7);
        janela->Exploracao->setmValorCodigo("ORI");
    }

    // Types into a cell as a user does; false when the cell cannot be edited.
    bool digitar(int linha, const QString& chave, const QString& texto)
    {
        GrelhaOcorrencias* g = janela->Grelha;
        // Cells that cannot be edited are refused here, such as the document of a row with no tag.
        if (!g->editar(linha, g->coluna(chave)))
            return false;
        // Only inline text editors are typed into; the observation opens a dialog instead.
        auto* caixa = qobject_cast<QLineEdit*>(g->editorAberto());
        if (!caixa)
            return false;
        // Selecting all first makes the typed text replace the cell, and Delete is how an empty
        // value is entered.
        caixa->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(caixa, Qt::Key_Delete);
        else
            QTest::keyClicks(caixa, texto);
        // Return commits the text and triggers the grid's validation. A refused value leaves the
        // editor open.
        QTest::keyClick(caixa, Qt::Key_Return);
        return true;
    }

    // Leaves an editor the check kept open.
    void desistir()
    {
        if (QWidget* e = janela->Grelha->editorAberto())
            QTest::keyClick(e, Qt::Key_Escape);
    }

    QString celula(int linha, const QString& chave) { return janela->Grelha->texto(linha, chave); }

    std::unique_ptr<fOcorrencias> janela;
};

TEST_F(fOcorrenciasTest, OpensEmptyWithTodayAndNoDocumentDate)
{
    // The grid has fOcorrencias::Linhas data rows plus one header row.
    EXPECT_EQ(janela->Grelha->grelha()->Rows(), fOcorrencias::Linhas + 1);
    EXPECT_EQ(janela->registos->text(), "Animais: 0");
    EXPECT_EQ(janela->DtOcorrencia->date(), QDate(2026, 6, 30));
    EXPECT_FALSE(janela->DtGuia->Valor().isValid());
    EXPECT_EQ(janela->Proprietario->mValorNumero(), 0);
}

TEST_F(fOcorrenciasTest, ATypedTagIsCheckedOnceAndAnAcceptedOneTakesTheDefaults)
{
    escolherOrigem();
    janela->Ocorrencia->setmValorNumero(2);
    janela->Guia->setText("G7");
    janela->ObsOcorrencia->setPlainText("  nota  ");
    // An unknown tag raises a message and keeps the editor open, so desistir leaves it.
    mensagens.expect("Não existe um animal com a marca 'XX99'...").withTitle("Animal Não Existe");
    ASSERT_TRUE(digitar(1, "Auricular", "XX99"));
    desistir();
    // OUT1 exists but belongs to owner 8 in DES, so it is refused as out of the herd.
    mensagens.expect("Existe um animal 'OUT1' mas está registado").withTitle("Fora de Efectivo");
    ASSERT_TRUE(digitar(1, "Auricular", "OUT1"));
    desistir();
    EXPECT_EQ(celula(1, "Auricular"), "");
    EXPECT_FALSE(janela->Proprietario->Locked());

    // An accepted tag takes the header defaults: type, date, document, and the observation
    // trimmed. It also locks owner and holding.
    ASSERT_TRUE(digitar(1, "Auricular", "OC01"));
    EXPECT_EQ(celula(1, "Auricular"), "OC01");
    EXPECT_EQ(janela->Grelha->codigo(1), 2);
    EXPECT_EQ(celula(1, "DtOcorrencia"), "30/06/2026");
    EXPECT_EQ(celula(1, "Guia"), "G7");
    EXPECT_EQ(celula(1, "DtGuia"), "");
    EXPECT_EQ(celula(1, "Obs"), "nota");
    EXPECT_EQ(janela->registos->text(), "Animais: 1");
    EXPECT_TRUE(janela->Proprietario->Locked());
    EXPECT_TRUE(janela->Exploracao->Locked());

    // Without a default type a row takes the one above.
    janela->Ocorrencia->setmValorNumero(0);
    // With the default type cleared, row 2 copies type 2 from row 1.
    ASSERT_TRUE(digitar(2, "Auricular", "OC03"));
    EXPECT_EQ(janela->Grelha->codigo(2), 2);
}

TEST_F(fOcorrenciasTest, ARowWithoutATagTakesNothingAndAnEmptiedTagEmptiesItsRow)
{
    escolherOrigem();
    // The document of a row with no tag cannot be edited.
    EXPECT_FALSE(digitar(1, "Guia", "G1"));
    ASSERT_TRUE(digitar(1, "Auricular", "OC01"));
    ASSERT_TRUE(digitar(1, "Guia", "G1"));
    EXPECT_EQ(celula(1, "Guia"), "G1");
    // Emptying the tag clears the whole row, and with no tags left the owner unlocks.
    ASSERT_TRUE(digitar(1, "Auricular", ""));
    for (const char* chave : {"Auricular", "DtOcorrencia", "Guia"})
        EXPECT_EQ(celula(1, chave), "") << chave;
    EXPECT_EQ(janela->registos->text(), "Animais: 0");
    EXPECT_FALSE(janela->Proprietario->Locked());
}

TEST_F(fOcorrenciasTest, DateCellsTakeADateOrNothingButSeparators)
{
    escolherOrigem();
    ASSERT_TRUE(digitar(1, "Auricular", "OC01"));
    // Digits typed into the date mask become 01/05/2026, and an emptied cell stays empty.
    ASSERT_TRUE(digitar(1, "DtGuia", "01052026"));
    EXPECT_EQ(celula(1, "DtGuia"), "01/05/2026");
    ASSERT_TRUE(digitar(1, "DtGuia", ""));
    EXPECT_EQ(celula(1, "DtGuia"), "");
    ASSERT_TRUE(digitar(1, "DtOcorrencia", "31022026"));
    EXPECT_NE(janela->Grelha->editorAberto(), nullptr);  // refused, silently
    desistir();
    EXPECT_EQ(celula(1, "DtOcorrencia"), "30/06/2026");
}

TEST_F(fOcorrenciasTest, TheObservationIsEditedInTheTextDialog)
{
    escolherOrigem();
    ASSERT_TRUE(digitar(1, "Auricular", "OC01"));
    int maximo = 0;
    // The click waits for the dialog's own loop: it may be found while it
    // is still being shown.
    QuandoModal<fEditarTexto> editor([&](fEditarTexto& d) {
        maximo = d.Texto->maxLength();
        d.Texto->setPlainText("escrita no editor");
        // Queued so the click reaches the dialog after its own loop is running.
        QMetaObject::invokeMethod(d.bConfirmar, &QPushButton::click, Qt::QueuedConnection);
    });
    // Editing the observation opens the text dialog, whose text is limited to 255 characters.
    janela->Grelha->editar(1, janela->Grelha->coluna("Obs"));
    QTRY_VERIFY(editor.visto());
    EXPECT_EQ(maximo, 255);
    EXPECT_EQ(celula(1, "Obs"), "escrita no editor");
}

TEST_F(fOcorrenciasTest, ThePickerFillsTheFirstEmptyRowsAndKeepsOutWhatTheChecksRefuse)
{
    janela->bSelAnimais->click();  // no owner yet
    EXPECT_EQ(mensagens.beeps(), 1);
    escolherOrigem();
    ASSERT_TRUE(digitar(2, "Auricular", "OC05"));
    mensagens.expect("Existe um animal 'OUT1' mas está registado").withTitle("Fora de Efectivo");
    // The picked tags fill the first empty rows and skip row 2, which holds OC05. OUT1 is refused
    // with a message, so OC03 lands in row 3.
    janela->cSel_MarcouAnimais({"OC01", "OUT1", "OC03"});
    EXPECT_EQ(celula(1, "Auricular"), "OC01");
    EXPECT_EQ(celula(2, "Auricular"), "OC05");
    EXPECT_EQ(celula(3, "Auricular"), "OC03");
    EXPECT_EQ(celula(4, "Auricular"), "");
    EXPECT_EQ(janela->registos->text(), "Animais: 3");
}

TEST_F(fOcorrenciasTest, ThePickerAllowsAsManyMarksAsEmptyRows)
{
    escolherOrigem();
    ASSERT_TRUE(digitar(1, "Auricular", "OC01"));
    int maximo = -1;
    // Polls every 5 ms because the picker's button click blocks until the modal closes; the timer
    // acts once the picker reports ready.
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        auto* w = qobject_cast<fGuiasSelAnimais*>(QApplication::activeModalWidget());
        if (!w || !w->Pronta())
            return;
        relogio.stop();
        maximo = w->nMarcacoes;
        w->Modelo().Marcar(1, true);
        w->bConfirmar->click();
    });
    relogio.start(5);
    janela->bSelAnimais->click();
    // One row already holds a tag, so the picker allows one mark fewer than the grid has rows.
    EXPECT_EQ(maximo, fOcorrencias::Linhas - 1);
    EXPECT_EQ(janela->registos->text(), "Animais: 2");
}

TEST_F(fOcorrenciasTest, TheSaveAsksThenWritesEveryTaggedRow)
{
    escolherOrigem();
    janela->Ocorrencia->setmValorNumero(1);
    ASSERT_TRUE(digitar(1, "Auricular", "OC01"));
    ASSERT_TRUE(digitar(2, "Auricular", "OC03"));
    // No is the first answer and writes nothing; the Yes that follows writes both rows with type 1
    // and today.
    mensagens.expect("Confirma a gravação das ocorrências indicadas?", msg::Answer::No)
        .withTitle("Gravar Ocorrências")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton1);
    janela->bGravar->click();
    EXPECT_TRUE(ocorrencias().isEmpty());
    mensagens.expect("Confirma a gravação das ocorrências indicadas?", msg::Answer::Yes);
    janela->bGravar->click();
    EXPECT_EQ(ocorrencias(), (QStringList{"OC01|2026-06-30|1|7|ORI||<null>|", "OC03|2026-06-30|1|7|ORI||<null>|"}));
    EXPECT_EQ(celula(1, "Auricular"), "OC01");  // the rows stay
}

TEST_F(fOcorrenciasTest, ARowWithoutATypeStopsTheSaveBeforeTheQuestion)
{
    escolherOrigem();
    ASSERT_TRUE(digitar(1, "Auricular", "OC01"));
    // A tagged row without a type beeps and moves the cursor to its type cell, and no question is
    // asked.
    janela->bGravar->click();
    EXPECT_EQ(mensagens.beeps(), 1);
    EXPECT_EQ(janela->Grelha->Row(), 1);
    EXPECT_EQ(janela->Grelha->Col(), janela->Grelha->coluna("Ocorrencia"));
    EXPECT_TRUE(ocorrencias().isEmpty());
}

TEST_F(fOcorrenciasTest, AnEmptyGridOnlyBeepsAndClearingAllAsksWithNoAsDefault)
{
    // An empty grid only beeps, with no question.
    janela->bGravar->click();
    EXPECT_EQ(mensagens.beeps(), 1);
    escolherOrigem();
    ASSERT_TRUE(digitar(1, "Auricular", "OC01"));
    // The clearing question defaults to No, and answering No leaves the rows.
    mensagens.expect("Confirma a limpeza total da grelha?", msg::Answer::No)
        .withTitle("Limpeza de Animais")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    janela->bLimpar->click();
    EXPECT_EQ(celula(1, "Auricular"), "OC01");
    mensagens.expect("Confirma a limpeza total da grelha?", msg::Answer::Yes);
    janela->bLimpar->click();
    EXPECT_EQ(celula(1, "Auricular"), "");
    EXPECT_EQ(janela->registos->text(), "Animais: 0");
    EXPECT_FALSE(janela->Proprietario->Locked());
}

}  // namespace
