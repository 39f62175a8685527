// The number of a document typed into its window: its stored form and the
// check when its box is left.
#include "documents/comum/NumeroGuia.h"

#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// One case: the number as typed and as it is stored; an empty stored text means the number is
// refused.
struct CasoNumeroDocumento {
    const char* typed;
    const char* stored;  // "": not a number
};

class NormalizarNumeroGuiaTest : public ::testing::TestWithParam<CasoNumeroDocumento> {};

TEST_P(NormalizarNumeroGuiaTest, NormalisesOrRefuses)
{
    EXPECT_EQ(NumeroGuia::NormalizarNumeroGuia(QString::fromUtf8(GetParam().typed)),
              QString::fromUtf8(GetParam().stored));
}

// The prefix is upper-cased and the digits are padded to six, so "b12" gives B000012; seven digits
// are kept and an eighth is dropped. A fraction is rounded to the nearest whole number, with
// halves going to the even one: 2.5 gives 2 and 3.5 gives 4. A leading space counts as the prefix,
// but a space before a letter is refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, NormalizarNumeroGuiaTest,
    ::testing::Values(
        CasoNumeroDocumento{"b12", "B000012"}, CasoNumeroDocumento{"A1234567", "A1234567"},
        CasoNumeroDocumento{"A12345678", "A1234567"},  // seven digits read at most
        CasoNumeroDocumento{"a000123", "A000123"}, CasoNumeroDocumento{"A999999", "A999999"},
        CasoNumeroDocumento{"A1000000", "A1000000"}, CasoNumeroDocumento{"A9999999", "A9999999"},
        CasoNumeroDocumento{"ç5", "Ç000005"},  // any non-digit prefix
        CasoNumeroDocumento{"-12", "-000012"}, CasoNumeroDocumento{"A 12 ", "A000012"},
        CasoNumeroDocumento{"A2.5", "A000002"}, CasoNumeroDocumento{"A3.5", "A000004"},
        // refused
        CasoNumeroDocumento{"1234567", ""}, CasoNumeroDocumento{"A", ""}, CasoNumeroDocumento{"A0", ""},
        CasoNumeroDocumento{"A000000", ""}, CasoNumeroDocumento{"A-5", ""}, CasoNumeroDocumento{"", ""},
        CasoNumeroDocumento{"A12x", ""}, CasoNumeroDocumento{"A1 2", ""}, CasoNumeroDocumento{"A1e12", ""},
        CasoNumeroDocumento{" 12", " 000012"}, CasoNumeroDocumento{" A12", ""}));

// `perguntados` records each number `existe` is asked about; `existe` reports only A000123 as
// already taken.
class VerificarNumeroGuiaTest : public ::testing::Test {
protected:
    ScriptedMessages mensagens;
    QLineEdit guia;
    QStringList perguntados;
    NumeroGuia::ExisteGuia existe = [this](const QString& n) {
        perguntados << n;
        return n == "A000123";
    };
};

TEST_F(VerificarNumeroGuiaTest, BlankIsLeftAloneAndAValidFreeNumberIsShownNormalised)
{
    // Blank text is accepted and kept as typed, and the existence check is never asked about it.
    guia.setText("   ");
    EXPECT_TRUE(NumeroGuia::VerificarNumeroGuia(&guia, existe, "Mod.255"));
    EXPECT_EQ(guia.text(), "   ");
    guia.setText("b12");
    // The box is rewritten in the stored form, and that form is the only one the existence check
    // receives.
    EXPECT_TRUE(NumeroGuia::VerificarNumeroGuia(&guia, existe, "Mod.255"));
    EXPECT_EQ(guia.text(), "B000012");
    EXPECT_EQ(perguntados, QStringList{"B000012"});
    EXPECT_EQ(mensagens.beeps(), 0);
}

TEST_F(VerificarNumeroGuiaTest, RefusalsBeepSayWhyAndKeepTheTextAsTyped)
{
    struct Caso {
        const char* typed;
        const char* mensagem;
        const char* titulo;
    };
    // The first two cases are refused for their form, the third because its stored form A000123
    // already exists. The message names the model passed in, Mod.376.
    for (const Caso& c : {Caso{"A-5", "O número de Guia <A-5> não é válido...", "Guia Inválida"},
                          Caso{"A000000", "O número de Guia <A000000> não é válido...", "Guia Inválida"},
                          Caso{"a000123", "Já existe uma Guia Mod.376 com este número...", "Guia Já Existe"}}) {
        SCOPED_TRACE(c.typed);
        // Each case gets its own scripted messages, so the beep count covers only that case's
        // single beep.
        ScriptedMessages m;
        m.expect(QString::fromUtf8(c.mensagem)).exactly().withTitle(QString::fromUtf8(c.titulo))
            .withStyle(msg::OKOnly | msg::Exclamation);
        guia.setText(QString::fromUtf8(c.typed));
        EXPECT_FALSE(NumeroGuia::VerificarNumeroGuia(&guia, existe, "Mod.376"));
        // A refused number stays as typed, even when its stored form differs, as "a000123" does.
        EXPECT_EQ(guia.text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(m.beeps(), 1);
    }
}

}  // namespace
