#include "core/FormatoNumero.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    QVariant valor;
    const char* formato;
    const char* esperado;
};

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
    esperado.replace(u'G', pt.groupSeparator());
    EXPECT_EQ(FormatoNumero::Formatar(GetParam().valor, QString::fromUtf8(GetParam().formato), pt), esperado);
}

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
        Caso{2.5, "0.00", "2,50"}, Caso{0, "0.00", "0,00"}, Caso{-1.005, "0.00", "-1,00"},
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

TEST(FormatoNumero, TheCLocaleWritesAFullStop)
{
    EXPECT_EQ(FormatoNumero::Formatar(1234.5, "#,##0.00", QLocale::c()), "1,234.50");
}

}  // namespace
