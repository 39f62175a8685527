// The re-identification, which stands below the picker, takes the old tag
// from it once the program has handed the picker in.
#include "documents/picker/LigarSelAnimais.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "documents/picker/ModeloSelAnimais.h"
#include "masters/animals/fReidentificacao.h"
#include "masters/partners/JanelasPorLigar.h"
#include "tests/documents/picker/PickerFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class SelAnimal : public PickerFixture {
protected:
    void TearDown() override
    {
        JanelasPorLigar::DefinirSelAnimais({});
        PickerFixture::TearDown();
    }
};

TEST_F(SelAnimal, TheReidentificationTakesTheOldTagFromThePicker)
{
    animais(1);
    LigarSelAnimais::Ligar();
    fReidentificacao forma;
    forma.show();
    forma.activateWindow();
    forma.Proprietario->setmValorNumero(prop);
    forma.Exploracao->setmValorCodigo(exp);
    int marcacoes = -1;
    PickerFixture::noSeletor([&](fGuiasSelAnimais& w) {
        marcacoes = w.nMarcacoes;
        w.Modelo().Marcar(0, true);
        w.bConfirmar->click();
    });
    forma.bSelAnimal->click();
    EXPECT_EQ(marcacoes, 1);
    EXPECT_EQ(forma.MarcaAnterior->text(), "PT0000000001");

    // Leaving the picker keeps what was there.
    PickerFixture::noSeletor([](fGuiasSelAnimais& w) { w.bSair->click(); });
    forma.bSelAnimal->click();
    EXPECT_EQ(forma.MarcaAnterior->text(), "PT0000000001");
}

}  // namespace
