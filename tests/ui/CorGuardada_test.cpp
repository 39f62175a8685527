// Stored colours: what each stored text reads as under the book's rule (the
// number the text begins with) and the tree's (a number or the default),
// fixed and system colours through the settings file and back, and the
// system colours drawn from the palette.
#include "ui/CorGuardada.h"

#include "core/Settings.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDataFolder.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace {

using Leitura = CorGuardada::Leitura;

// The value each rule answers when the stored text cannot be read.
constexpr CorGuardada kOmissao = CorGuardada::DoValor(0xE0E0E0);

class CorGuardadaTest : public ::testing::Test {
protected:
    // Runs before each test, so that Gravar, Ler and LerIni work on the empty folder's settings
    // file.
    void SetUp() override { pasta.makeCurrent(); }

    TestDataFolder pasta{TestDataFolder::EmptyFolder};
    ScriptedMessages messages;  // none expected
};

TEST(CorGuardadaTexto, EachRuleReadsTheStoredText)
{
    struct Caso {
        const char* texto;
        qint32 doInicio;  // the book's rule
        qint32 inteiro;   // the tree's rule
    };
    const qint32 omissao = kOmissao.valor();
    // Both rules read hex, exponents and surrounding spaces, and round halves to even (2.5 to 2,
    // 3.5 to 4). The book's rule keeps the leading number and reads "12abc" as 12, "1 2" as 12 and
    // text with no number as 0. The tree's rule gives the default unless the whole text is a
    // number. Under both rules, values outside 32 bits give the default.
    const Caso casos[] = {
        {"16711680", 16711680, 16711680},
        {"-2147483626", -2147483626, -2147483626},
        {" 255 ", 255, 255},
        {"2.5", 2, 2},  // halves to even
        {"3.5", 4, 4},
        {"1e3", 1000, 1000},
        {"&HFF", 255, 255},
        {"12abc", 12, omissao},
        {"abc", 0, omissao},
        {"True", 0, omissao},
        {"", 0, omissao},
        {"1 2", 12, omissao},
        {"99999999999", omissao, omissao},  // past 32 bits
        {"-2147483649", omissao, omissao},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CorGuardada::DoTexto(c.texto, kOmissao, Leitura::InicioDoTexto).valor(), c.doInicio) << c.texto;
        EXPECT_EQ(CorGuardada::DoTexto(c.texto, kOmissao, Leitura::TextoInteiro).valor(), c.inteiro) << c.texto;
    }
}

TEST_F(CorGuardadaTest, FixedAndSystemColoursComeBackAsWritten)
{
    struct Caso {
        CorGuardada cor;
        const char* guardado;
        bool sistema;
    };
    // Fixed colours keep red in the low byte and blue in the high one: QColor(1, 2, 3) is stored
    // as 3×65536 + 2×256 + 1 = 197121. System colour k is stored as -2147483648 + k, so 22 becomes
    // -2147483626.
    const Caso casos[] = {
        {CorGuardada::Fixa(QColor(0, 0, 255)), "16711680", false},
        {CorGuardada::Fixa(QColor(0xC0, 0xFF, 0xFF)), "16777152", false},
        {CorGuardada::Fixa(QColor(1, 2, 3)), "197121", false},
        {CorGuardada::DoValor(0), "0", false},
        {CorGuardada::DoSistema(22), "-2147483626", true},
        {CorGuardada::DoSistema(16), "-2147483632", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardado);
        // Every case writes to the same key, so each read sees only that case's value.
        c.cor.Gravar("Cores", "LivroCorSaidas");
        EXPECT_EQ(LerIni("Cores", "LivroCorSaidas", "?"), c.guardado);
        // Both rules must turn the written text back into the same colour, including whether it is
        // a system colour.
        for (Leitura leitura : {Leitura::InicioDoTexto, Leitura::TextoInteiro}) {
            const CorGuardada lida = CorGuardada::Ler("Cores", "LivroCorSaidas", kOmissao, leitura);
            EXPECT_EQ(lida, c.cor);
            EXPECT_EQ(lida.doSistema(), c.sistema);
        }
    }
    EXPECT_EQ(CorGuardada::DoSistema(22).indiceSistema(), 22);
}

TEST_F(CorGuardadaTest, AMissingKeyGivesTheDefaultAndKeysIgnoreCase)
{
    // A key that was never written gives the default under either rule.
    for (Leitura leitura : {Leitura::InicioDoTexto, Leitura::TextoInteiro})
        EXPECT_EQ(CorGuardada::Ler("Ana", "CorFundo", kOmissao, leitura), kOmissao);
    CorGuardada::DoValor(255).Gravar("Ana", "CorAnimalBase");
    // Section and key names match regardless of case, but a different section does not see the
    // value.
    EXPECT_EQ(CorGuardada::Ler("ana", "corAnimalBase", kOmissao, Leitura::TextoInteiro).valor(), 255);
    EXPECT_EQ(CorGuardada::Ler("Rui", "corAnimalBase", kOmissao, Leitura::TextoInteiro), kOmissao);
}

TEST(CorGuardadaDesenho, FixedColoursAreTheirOwnAndSystemOnesFollowThePalette)
{
    QPalette paleta;
    paleta.setColor(QPalette::Active, QPalette::Midlight, QColor(10, 20, 30));
    paleta.setColor(QPalette::Active, QPalette::Dark, QColor(40, 50, 60));
    paleta.setColor(QPalette::Disabled, QPalette::Text, QColor(70, 80, 90));
    // Drawing takes the low byte as red: 255 draws pure red, and 0x80C0FF draws (FF, C0, 80).
    EXPECT_EQ(CorGuardada::DoValor(255).cor(paleta), QColor(255, 0, 0));
    EXPECT_EQ(CorGuardada::DoValor(0x80C0FF).cor(paleta), QColor(0xFF, 0xC0, 0x80));
    EXPECT_EQ(CorGuardada::DoSistema(22).cor(paleta), QColor(10, 20, 30));  // 3-D light
    EXPECT_EQ(CorGuardada::DoSistema(16).cor(paleta), QColor(40, 50, 60));  // button shadow
    EXPECT_EQ(CorGuardada::DoSistema(17).cor(paleta), QColor(70, 80, 90));  // grey text
    // A system index that maps to no palette entry draws black, whether small like 25 or far out
    // of range like 200.
    EXPECT_EQ(CorGuardada::DoSistema(25).cor(paleta), QColor(Qt::black));   // no such colour
    EXPECT_EQ(CorGuardada::DoSistema(200).cor(paleta), QColor(Qt::black));
}

}  // namespace
