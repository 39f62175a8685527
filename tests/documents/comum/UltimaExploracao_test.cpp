// The owner and holding a document window saved last, per user and window.
#include "documents/comum/UltimaExploracao.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "tests/documents/guias253/Guias253Fixture.h"

namespace {

// The two combos are tied through `par`. Owners are loaded only after the base fixture's SetUp has
// prepared its data, so the values set in the tests are ones the combos know.
class UltimaExploracaoTest : public Guias253Fixture {
protected:
    ComboNum proprietario;
    ComboText exploracao;
    ProprietarioExploracao par{nullptr, &proprietario, &exploracao, nullptr, nullptr, {}};
    void SetUp() override
    {
        Guias253Fixture::SetUp();
        par.CarregarProprietarios();
    }
};

TEST_F(UltimaExploracaoTest, WritesTheWindowsKeysInTheUsersSectionAndReadsThemBack)
{
    proprietario.setmValorNumero(7);
    exploracao.setmValorCodigo("ORI2");
    // The keys are named after the window, "Guia255B_Proprietario" and "Guia255B_Exploracao", in
    // the current user's section; another window's keys stay unwritten.
    UltimaExploracao::GravarProprietarioExploracao("Guia255B", &proprietario, &exploracao);
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Guia255B_Proprietario", "?"), "7");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Guia255B_Exploracao", "?"), "ORI2");
    EXPECT_EQ(LerIni(Arranque::NomeUtilizador, "Guia376B_Proprietario", "?"), "?");

    // Fresh combos, loaded on their own, so what they show comes only from the stored keys.
    ComboNum p;
    ComboText e;
    ProprietarioExploracao outro{nullptr, &p, &e, nullptr, nullptr, {}};
    outro.CarregarProprietarios();
    UltimaExploracao::LerProprietarioExploracao("Guia255B", &p, &e);
    EXPECT_EQ(p.mValorNumero(), 7);
    EXPECT_EQ(e.mValorCodigo(), "ORI2");
}

TEST_F(UltimaExploracaoTest, NothingStoredReadsAsNoOwnerAndNoHoldingAndAnotherUserSeesHisOwn)
{
    proprietario.setmValorNumero(8);
    exploracao.setmValorCodigo("DES");
    UltimaExploracao::GravarProprietarioExploracao("Guia376B", &proprietario, &exploracao);
    const QString eu = Arranque::NomeUtilizador;
    // The user is changed only for the read and restored right after it, so no other code runs
    // under the other name. That user has nothing stored, so the combos read owner 0 and no
    // holding.
    Arranque::NomeUtilizador = "Outro";
    UltimaExploracao::LerProprietarioExploracao("Guia376B", &proprietario, &exploracao);
    Arranque::NomeUtilizador = eu;
    EXPECT_EQ(proprietario.mValorNumero(), 0);
    EXPECT_EQ(exploracao.mValorCodigo(), "");
}

}  // namespace
