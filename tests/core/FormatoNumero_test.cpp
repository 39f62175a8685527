/*
 * Tests for the number-formatting module. Formatar applies a picture of digit places, grouping,
 * optional decimals and up to four semicolon-separated sections under the pt_PT and C locales.
 * Agrupado writes grouped amounts with a fixed number of decimals. LerEscrito, ParaEditar and
 * LerMostrado turn typed or shown text back into numbers. Expected strings mark each group
 * separator with the letter G, which is replaced by the locale's separator at run time. This keeps
 * the cases independent of which space character the locale data supplies.
 */
#include "core/FormatoNumero.h"

#include "tests/support/NumerosTeste.h"

#include <gtest/gtest.h>

namespace {

// One formatting case: the value (a number, a string or null), the picture, and the expected text
// with G standing for each group separator.
struct Caso {
    QVariant valor;
    const char* formato;
    const char* esperado;
};

// Lets gtest name a failing case by its value and picture instead of printing the struct's raw
// bytes.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.valor.toString().toStdString() << " with \"" << c.formato << '"';
}

class FormatoNumeroTest : public ::testing::TestWithParam<Caso> {};

// Portugal writes a decimal comma; the grouping is whatever the locale says.
TEST_P(FormatoNumeroTest, WritesTheNumberWithThePicture)
{
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    QString esperado = QString::fromUtf8(GetParam().esperado);
    // Swaps each G for the locale's separator, so "1G234,50" becomes "1", the separator, then
    // "234,50"; an expected text without G is left unchanged.
    esperado.replace(u'G', pt.groupSeparator());
    EXPECT_EQ(FormatoNumero::Formatar(GetParam().valor, QString::fromUtf8(GetParam().formato), pt), esperado);
}

// Under "####-###" the # places print no leading zeros, so 123 gives "-123" and 0 leaves only the
// literal hyphen. Surplus digits widen the first group: 12345678 gives "12345-678". A null value
// gives empty text, and a numeric string is formatted as its number. A non-numeric string comes
// back unchanged, and an empty picture writes the number in the locale's own form. Halves round
// away from zero (2.5 gives "3", -2.5 gives "-3"), -0.2 prints "0" with no sign, and "#.##" drops
// the leading zero of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoNumeroTest,
    ::testing::Values(
        // postal codes
        Caso{4700123, "####-###", "4700-123"}, Caso{123, "####-###", "-123"}, Caso{0, "####-###", "-"},
        Caso{QVariant(), "####-###", ""}, Caso{1234000, "####-###", "1234-000"},
        Caso{12345678, "####-###", "12345-678"}, Caso{QString("4700123"), "####-###", "4700-123"},
        // whole numbers
        Caso{0, "0", "0"}, Caso{7, "0", "7"}, Caso{2.5, "0", "3"}, Caso{2.4, "0", "2"}, Caso{-2.5, "0", "-3"},
        Caso{-0.2, "0", "0"}, Caso{12345, "0", "12345"},
        // decimals
        Caso{2.5, "0.00", "2,50"}, Caso{0, "0.00", "0,00"}, Caso{-1.005, "0.00", "-1,01"},
        Caso{1.23456, "0.000", "1,235"}, Caso{0.5, "#.##", ",5"}, Caso{1.5, "0.##", "1,5"},
        Caso{2, "0.##", "2"},
        // grouping
        Caso{1234567.891, "#,##0.00", "1G234G567,89"}, Caso{999, "#,##0.00", "999,00"},
        Caso{0, "#,##0.00", "0,00"}, Caso{-1234.5, "#,##0.00", "-1G234,50"}, Caso{1000, "#,##0", "1G000"},
        // not numbers and no picture
        Caso{QString("abc"), "0.00", "abc"}, Caso{2.5, "", "2,5"}));

// Positive; negative without its sign; zero; null.
INSTANTIATE_TEST_SUITE_P(
    Seccoes, FormatoNumeroTest,
    ::testing::Values(Caso{1.5, "0.000;0.000;#;#", "1,500"}, Caso{-1.5, "0.000;0.000;#;#", "1,500"},
                      Caso{0, "0.000;0.000;#;#", ""}, Caso{QVariant(), "0.000;0.000;#;#", ""},
                      Caso{-0.0004, "0.000;0.000;#;#", "0,000"}, Caso{12, "#;#;", "12"}, Caso{-12, "#;#;", "12"},
                      Caso{0, "#;#;", ""}, Caso{QVariant(), "#;#;", ""}, Caso{-3, "0;(0)", "(3)"},
                      Caso{0, "0;(0)", "0"},
                      Caso{QVariant(), "0;0;0;nada", "nada"}, Caso{1234.5, "#,##0.00;-#,##0.00", "1G234,50"},
                      Caso{-1234.5, "#,##0.00;-#,##0.00", "-1G234,50"}));

// Halves round away from zero on the number as written, not on its binary
// neighbour; a huge number is written in full, never as "inf".
INSTANTIATE_TEST_SUITE_P(
    Arredondamento, FormatoNumeroTest,
    ::testing::Values(Caso{1.005, "0.00", "1,01"}, Caso{2.675, "0.00", "2,68"}, Caso{0.125, "0.00", "0,13"},
                      Caso{-2.675, "0.00", "-2,68"}, Caso{1.0005, "0.000", "1,001"}, Caso{9.995, "0.00", "10,00"},
                      Caso{0.004, "0.00", "0,00"}, Caso{0.005, "0.00", "0,01"}, Caso{999999.995, "#,##0.00", "1G000G000,00"},
                      Caso{1e20, "0", "100000000000000000000"}, Caso{1e-20, "0.00", "0,00"}));

// 1e308 has 309 integer digits, far more than any 64-bit integer holds, so the formatter must
// carry every digit rather than switch to exponent form.
TEST(FormatoNumero, AHugeNumberIsWrittenWholeWithoutOverflow)
{
    const QString texto = FormatoNumero::Formatar(1e308, "0.000", QLocale(QLocale::Portuguese, QLocale::Portugal));
    EXPECT_EQ(texto, "1" + QString(308, u'0') + ",000");
}

// One Agrupado case: the value, its expected pt_PT text with G for the separator, and its expected
// C-locale text.
struct Montante {
    double valor;
    const char* pt;
    const char* c;
};

// Papers and listings group every thousand, where Qt's pt_PT leaves 1000 whole.
TEST(FormatoNumero, AgrupadoGroupsEveryThousandInBothLocales)
{
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    // -1234.565 expects "…57", so the third decimal 5 raises the magnitude, matching the rounding
    // Formatar uses; 1000 is grouped even though it has only four digits.
    const Montante casos[] = {{999.99, "999,99", "999.99"},
                              {1000, "1G000,00", "1,000.00"},
                              {10000, "10G000,00", "10,000.00"},
                              {1000000, "1G000G000,00", "1,000,000.00"},
                              {-1234.565, "-1G234,57", "-1,234.57"}};
    for (const Montante& m : casos) {
        // Labels any failure inside the loop with the value being checked.
        SCOPED_TRACE(m.valor);
        EXPECT_EQ(FormatoNumero::Agrupado(m.valor, 2, pt), QString::fromUtf8(m.pt).replace(u'G', pt.groupSeparator()));
        EXPECT_EQ(FormatoNumero::Agrupado(m.valor, 2, QLocale::c()), QString::fromUtf8(m.c));
    }
    // The expected text holds a literal U+00A0, so this line pins the no-break space as the
    // separator Agrupado writes for pt_PT; it also pins three decimals padded with zeros.
    EXPECT_EQ(FormatoNumero::Agrupado(1234.5, 3, pt), QStringLiteral("1\u00a0234,500"));
}

// One reading case: a locale name for QLocale, the text as typed, the expected classification, and
// the value, which is compared only for Numero.
struct Escrito {
    const char* locale;
    const char* texto;
    FormatoNumero::Leitura leitura;
    double valor;
};

void PrintTo(const Escrito& e, std::ostream* os)
{
    *os << e.locale << " \"" << e.texto << '"';
}

class LerEscritoTest : public ::testing::TestWithParam<Escrito> {};

TEST_P(LerEscritoTest, ReadsOneWholeNumberOrNothing)
{
    const Escrito& e = GetParam();
    // QLocale accepts the name directly, so "pt_PT" and "C" select the two locales under test.
    const QLocale locale(QString::fromLatin1(e.locale));
    const FormatoNumero::NumeroEscrito lido = FormatoNumero::LerEscrito(QString::fromUtf8(e.texto), 3, locale);
    EXPECT_EQ(lido.leitura, e.leitura);
    // Only a Numero result carries a value worth comparing.
    if (e.leitura == FormatoNumero::Leitura::Numero)
        EXPECT_DOUBLE_EQ(lido.valor, e.valor);
}

using L = FormatoNumero::Leitura;
// pt_PT takes a decimal comma, with groups of three split by a no-break space or a plain space, or
// with no grouping at all. It also takes a full stop as the decimal point and drops surrounding
// blanks. C takes a full stop with comma grouping.
INSTANTIATE_TEST_SUITE_P(
    Pesos, LerEscritoTest,
    ::testing::Values(Escrito{"pt_PT", "999,5", L::Numero, 999.5}, Escrito{"pt_PT", "1234,5", L::Numero, 1234.5},
                      Escrito{"pt_PT", "12345,5", L::Numero, 12345.5},
                      Escrito{"pt_PT", "1\u00a0234,500", L::Numero, 1234.5},
                      Escrito{"pt_PT", "1 234,5", L::Numero, 1234.5}, Escrito{"pt_PT", "12 345,5", L::Numero, 12345.5},
                      Escrito{"pt_PT", "1234.5", L::Numero, 1234.5}, Escrito{"pt_PT", " -2,5 ", L::Numero, -2.5},
                      Escrito{"C", "999.5", L::Numero, 999.5}, Escrito{"C", "1234.5", L::Numero, 1234.5},
                      Escrito{"C", "12345.5", L::Numero, 12345.5}, Escrito{"C", "1,234.5", L::Numero, 1234.5},
                      Escrito{"C", "999999999999.999", L::Numero, 999999999999.999}));

// Refused as not numbers: a full stop used for grouping in pt_PT, groups of the wrong width,
// trailing letters, empty text, infinities and NaN. The C locale also refuses a decimal comma and
// uneven comma groups. Finite numbers from 1000000000000 up, or at -1e13, are ForaDosLimites,
// while 999999999999.999 is still a Numero; 1e400 is out of bounds rather than not a number.
INSTANTIATE_TEST_SUITE_P(
    Hostis, LerEscritoTest,
    ::testing::Values(Escrito{"pt_PT", "1.234,5", L::NaoNumero, 0}, Escrito{"pt_PT", "1 23,5", L::NaoNumero, 0},
                      Escrito{"pt_PT", "12abc", L::NaoNumero, 0}, Escrito{"pt_PT", "", L::NaoNumero, 0},
                      Escrito{"pt_PT", "inf", L::NaoNumero, 0}, Escrito{"C", "-inf", L::NaoNumero, 0},
                      Escrito{"C", "nan", L::NaoNumero, 0}, Escrito{"C", "1.234,5", L::NaoNumero, 0},
                      Escrito{"C", "1,2,3", L::NaoNumero, 0}, Escrito{"pt_PT", "1e308", L::ForaDosLimites, 0},
                      Escrito{"C", "1e308", L::ForaDosLimites, 0}, Escrito{"C", "1e400", L::ForaDosLimites, 0},
                      Escrito{"C", "-1e13", L::ForaDosLimites, 0},
                      Escrito{"C", "1000000000000", L::ForaDosLimites, 0}));

// What the user is given to edit reads back as the same value.
TEST(FormatoNumero, TheEditingTextReadsBackAsTheValue)
{
    // For each locale, the editing text ParaEditar gives must come back through LerEscrito as that
    // exact double.
    for (const char* nome : {"pt_PT", "C"}) {
        const QLocale locale{QString::fromLatin1(nome)};
        for (const double v : {999.5, 1234.5, 12345.5, 0.001, 250.123, -7.25}) {
            SCOPED_TRACE(std::string(nome) + " " + std::to_string(v));
            const FormatoNumero::NumeroEscrito lido = FormatoNumero::LerEscrito(FormatoNumero::ParaEditar(v, locale), 3, locale);
            EXPECT_EQ(lido.leitura, L::Numero);
            // Exact equality, not EXPECT_DOUBLE_EQ: any digit lost when the text is written would
            // show here.
            EXPECT_EQ(lido.valor, v);
        }
    }
}

// A shown amount reads back as its value, as grouped as Agrupado writes it
// or as a user types it; no bounds but a finite number.
TEST(FormatoNumero, AShownAmountReadsBackWhateverItsGrouping)
{
    // Agrupado and LerMostrado are called below without a locale argument; emUso stays alive for
    // the whole inner loop of each locale.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const NumeroMostrado& m : NumerosMostrados) {
            SCOPED_TRACE(std::string(local) + " " + m.digitado().toStdString());
            // The shown text must equal Agrupado's output, and both the shown and the typed forms
            // must read back as the same value.
            EXPECT_EQ(FormatoNumero::Agrupado(m.valor, 2), m.texto());
            EXPECT_EQ(FormatoNumero::LerMostrado(m.texto()), m.valor);
            EXPECT_EQ(FormatoNumero::LerMostrado(m.digitado()), m.valor);
        }
        // 1e13 reads back here, whereas LerEscrito answers ForaDosLimites for anything that large.
        EXPECT_EQ(FormatoNumero::LerMostrado("1e13"), 1e13);
        // Each of these texts must give a result that converts to false: empty, letters, trailing
        // letters, infinity, NaN, overflow, and badly placed group separators.
        for (const char* nada : {"", "abc", "12abc", "inf", "nan", "1e400", "1 23,5", "1,2,3"})
            EXPECT_FALSE(FormatoNumero::LerMostrado(QString::fromLatin1(nada))) << nada;
    }
}

TEST(FormatoNumero, TheCLocaleWritesAFullStop)
{
    // The picture's ',' and '.' mark the roles of group separator and decimal point, not literal
    // characters, so under the C locale they come out as a comma and a full stop.
    EXPECT_EQ(FormatoNumero::Formatar(1234.5, "#,##0.00", QLocale::c()), "1,234.50");
}

}  // namespace
