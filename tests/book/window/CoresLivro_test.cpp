// The book grid's colours from the shared settings file: defaults without
// the section, numbers read from the start of the text, the bold setting on
// only for a number that is not 0, and the six keys written back as signed
// decimals.
#include "book/window/CoresLivro.h"

#include "core/Settings.h"
#include "tests/book/window/LivroFixture.h"

namespace {

class CoresLivro_ : public LivroFixture {};

TEST_F(CoresLivro_, WithoutTheSectionTheDefaultsApply)
{
    const CoresLivro c = CoresLivro::Ler();
    EXPECT_EQ(c.CorAuricular.valor(), 0x00FF0000);
    EXPECT_FALSE(c.CorAuricularBold);
    EXPECT_EQ(c.CorEntradas.valor(), 0x00FFFFC0);
    EXPECT_EQ(c.CorSaidas.valor(), 0x00C0FFC0);
    EXPECT_TRUE(c.CorSeleccao.doSistema());
    EXPECT_EQ(c.CorSeleccao.indiceSistema(), 22);
    EXPECT_EQ(c.CorHistorico.indiceSistema(), 16);
}

TEST_F(CoresLivro_, TheBoldSettingIsOnOnlyForANumberOtherThanZero)
{
    struct Caso {
        QString texto;
        bool negrito;
    };
    const Caso casos[] = {{"True", false}, {"False", false}, {"-1", true}, {"1", true}, {"0", false}, {"2x", true}};
    for (const Caso& c : casos) {
        GravarIni("Cores", "LivroCorAuricularBold", c.texto);
        EXPECT_EQ(CoresLivro::Ler().CorAuricularBold, c.negrito) << c.texto.toStdString();
    }
}

TEST_F(CoresLivro_, ColoursReadFromTheStartOfTheirText)
{
    GravarIni("Cores", "LivroCorEntradas", "255 vermelho");
    GravarIni("Cores", "LivroCorSaidas", "verde");
    GravarIni("Cores", "LivroCorHistorico", "-2147483633");
    const CoresLivro c = CoresLivro::Ler();
    EXPECT_EQ(c.CorEntradas.valor(), 255);
    EXPECT_EQ(c.CorSaidas.valor(), 0);
    EXPECT_EQ(c.CorHistorico.indiceSistema(), 15);
}

TEST_F(CoresLivro_, AllSixKeysAreWrittenAsSignedDecimals)
{
    CoresLivro c;
    c.CorAuricularBold = true;
    c.Gravar();
    EXPECT_EQ(LerIni("Cores", "LivroCorAuricular", ""), "16711680");
    EXPECT_EQ(LerIni("Cores", "LivroCorAuricularBold", ""), "-1");
    EXPECT_EQ(LerIni("Cores", "LivroCorEntradas", ""), "16777152");
    EXPECT_EQ(LerIni("Cores", "LivroCorSaidas", ""), "12648384");
    EXPECT_EQ(LerIni("Cores", "LivroCorSeleccao", ""), "-2147483626");
    EXPECT_EQ(LerIni("Cores", "LivroCorHistorico", ""), "-2147483632");
}

}  // namespace
