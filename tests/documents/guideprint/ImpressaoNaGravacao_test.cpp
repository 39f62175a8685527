// The exit guide window's two print ticks with the program's own printouts:
// the form chosen before the save, drawn inside it and printed after the
// commit, the exit guide document after the commit, and a print that did
// not happen asking with every file free.
#include "documents/guias253/fSaida253.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "documents/guideprint/fImpGuia253.h"
#include "tests/documents/guias253/GrelhaTeste.h"
#include "tests/documents/guideprint/ImpressaoFixture.h"
#include "tests/support/PreviewProbe.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test builds its own exit window with preparar and checks the saved guides through guias.
class ImpressaoNaGravacao : public ImpressaoFixture {
protected:
    // A new exit of AN01 to the slaughterhouse, with the ticks given.
    std::unique_ptr<fSaida253> preparar(bool imprimir, bool guiaSaida)
    {
        auto j = std::make_unique<fSaida253>();
        j->show();
        QApplication::setActiveWindow(j.get());
        j->Proprietario->setmValorNumero(7);
        j->Exploracao->setmValorCodigo("ORI");
        j->Matadouro->setmValorCodigo("MAT1");
        j->Transportador->setmValorNumero(3);
        j->cImprimir->setChecked(imprimir);
        j->cGuiaSaida->setChecked(guiaSaida);
        // A failed typing of the tag is only reported; the window is still returned, and the test
        // fails later at its own checks.
        EXPECT_TRUE(digitar(j->Grelha, 1, "Auricular", tag(1)));
        // "A42" is typed, and the tests expect it as "A000042": the letter followed by the number
        // padded to six digits.
        j->Guia->setText("A42");
        return j;
    }
    // Each row reads "Numero|Impressa|GuiaSaida", with "<null>" for a column left null.
    QStringList guias() { return pasta.linhas("SELECT Numero, Impressa, GuiaSaida FROM Guias253"); }
};

TEST_F(ImpressaoNaGravacao, ThePrintedFormIsSavedMarkedPrinted)
{
    auto j = preparar(true, false);
    // The handler runs while bGravar's click is still in progress, so the window shows a guide
    // that is not yet in Guias253.
    QuandoModal<fImpGuia253> janela([](fImpGuia253& w) {
        EXPECT_EQ(w.Numero->text(), "A000042");  // the guide not saved yet
        EXPECT_EQ(w.Origem->text(), "7 - Ana");
        w.bImprimir->click();
    });
    j->bGravar->click();
    EXPECT_TRUE(janela.visto());
    // Only Impressa is set; GuiaSaida stays null because its tick was off.
    EXPECT_EQ(guias(), QStringList{"A000042|1|<null>"});
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(paginas()[0].texts().back().text, "1");  // the count of animals
}

TEST_F(ImpressaoNaGravacao, TheExitGuideDocumentFollowsTheCommit)
{
    auto j = preparar(false, true);
    j->bGravar->click();
    // With cImprimir off, no form window opens, and only GuiaSaida is set.
    EXPECT_EQ(guias(), QStringList{"A000042|<null>|1"});
    bool titulo = false;
    for (const prn::TextItem& t : paginas().at(0).texts())
        titulo = titulo || t.text == " GUIA DE SAÍDA ";
    EXPECT_TRUE(titulo);
}

TEST_F(ImpressaoNaGravacao, APrintThatDidNotHappenAsksAndNoSavesNothing)
{
    struct Caso {
        const char* nome;
        const char* device;  // stored
        bool cancelar;
        bool previsao;
    };
    for (const Caso& c : {Caso{"cancelled", "Laser Escritorio", true, false},
                          Caso{"preview", "Pré-visualização", false, true}}) {
        SCOPED_TRACE(c.nome);
        // The device is stored before preparar, so the print window reads it when it opens.
        definir("Device", c.device);
        auto j = preparar(true, true);
        QuandoModal<fImpGuia253> janela([&](fImpGuia253& w) {
            (c.cancelar ? w.bCancelar : w.bImprimir)->click();
        });
        PreviewProbe previsao;
        // Answering No to the question drops the whole save, which the second message then
        // announces.
        mensagens.expect("Não foi possível imprimir a Guia A000042.", msg::Answer::No).withTitle("Impressão da Guia");
        mensagens.expect("A gravação da Guia foi Cancelada...");
        j->bGravar->click();
        // PreviewProbe reports -1 when no preview was shown, as in the cancelled case.
        EXPECT_EQ(previsao.pages(), c.previsao ? 1 : -1);
        EXPECT_TRUE(guias().isEmpty());
        // Nothing was saved, and the grid still holds AN01, so the user can try again.
        EXPECT_EQ(j->linhas()->auricular(1), "AN01");
    }
}

TEST_F(ImpressaoNaGravacao, AYesSavesTheGuideUnprinted)
{
    auto j = preparar(true, false);
    QuandoModal<fImpGuia253> janela([](fImpGuia253& w) { w.bCancelar->click(); });
    // Answering Yes saves the guide with Impressa left null.
    mensagens.expect("Não foi possível imprimir a Guia A000042.", msg::Answer::Yes);
    j->bGravar->click();
    EXPECT_EQ(guias(), QStringList{"A000042|<null>|<null>"});
}

}  // namespace
