// The windows that lower windows open through the table of openers, as the
// program registers them at start: the re-identification, which stands
// below the picker, takes the old tag from it; when the registration ends
// the picker is not available again.
#include "app/start/RegistoJanelas.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "documents/picker/ModeloSelAnimais.h"
#include "masters/animals/fReidentificacao.h"
#include "masters/partners/JanelasPorLigar.h"
#include "tests/documents/picker/PickerFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace {

using SelAnimal = PickerFixture;

TEST_F(SelAnimal, TheReidentificationTakesTheOldTagFromThePicker)
{
    animais(1);
    const ui::RegistoAbridores janelas = RegistoJanelas::Registar();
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

TEST_F(SelAnimal, TheWindowsAreAvailableWhileTheRegistrationLives)
{
    animais(2);
    ScriptedMessages mensagens;
    std::optional<ui::RegistoAbridores> janelas = RegistoJanelas::Registar();
    PickerFixture::noSeletor([](fGuiasSelAnimais& w) {
        w.Modelo().Marcar(1, true);
        w.bConfirmar->click();
    });
    EXPECT_EQ(JanelasPorLigar::AbrirSelAnimais(prop, exp, 0, 2), QStringList{"PT0000000002"});

    janelas.reset();
    mensagens.expect("Esta função ainda não está disponível.").exactly().withTitle("Sel. Animal");
    EXPECT_TRUE(JanelasPorLigar::AbrirSelAnimais(prop, exp, 0, 1).isEmpty());
    EXPECT_EQ(mensagens.pending(), 0);
}

}  // namespace
