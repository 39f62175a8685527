// What both official forms' print windows share: the close box keeps the
// window, Esc keeps it while the buttons are off and is "Cancelar" once
// they are on.
#include "documents/guideprint/fImpGuia253.h"
#include "documents/guias255b/fImpGuia255b.h"
#include "tests/documents/guideprint/ImpressaoFixture.h"

#include <QPushButton>

#include <functional>
#include <memory>

namespace {

class SaidasJanelaImpressao : public ImpressaoFixture {};

TEST_F(SaidasJanelaImpressao, OnlyTheButtonsLeaveAndEscWaitsForThem)
{
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<JanelaImpressaoGuia>()> abrir;
    };
    for (const Caso& c : {Caso{"Mod.253", [] { return std::make_unique<fImpGuia253>(); }},
                          Caso{"Mod.255-B", [] { return std::make_unique<fImpGuia255b>("B000001"); }}}) {
        const auto janela = c.abrir();
        janela->show();
        EXPECT_FALSE(janela->close()) << c.nome;
        EXPECT_TRUE(janela->isVisible()) << c.nome;
        janela->ActivarControlos(false);
        janela->reject();
        EXPECT_TRUE(janela->isVisible()) << c.nome;
        EXPECT_FALSE(janela->bImprimir->isEnabled()) << c.nome;
        janela->ActivarControlos(true);
        janela->reject();
        EXPECT_FALSE(janela->isVisible()) << c.nome;
        EXPECT_EQ(janela->result(), QDialog::Rejected) << c.nome;
    }
}

}  // namespace
