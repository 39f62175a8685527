/*
 * Checks NumeroGuia253::Normalizar on typed guide numbers. Each case yields either the stored form
 * or no value. The stored form is the letter upper-cased and a number from 1 to 9999999, padded to
 * six digits. Reading stops at the first non-digit ("d12x9" gives 12), and halves round to even
 * ("e2.5" gives 2, "e3.5" gives 4). Zero, eight digits, a missing letter and a leading space are
 * refused.
 */
#include "documents/guias253/NumeroGuia253.h"

#include <gtest/gtest.h>

namespace {

struct CasoNumero {
    const char* typed;
    const char* stored;  // nullptr: not a guide number
};

class NumeroGuia253Test : public ::testing::TestWithParam<CasoNumero> {};

TEST_P(NumeroGuia253Test, NormalisesOrRefuses)
{
    const auto r = NumeroGuia253::Normalizar(QString::fromUtf8(GetParam().typed));
    // The streamed message is built only when the assertion fails, that is when r holds a value.
    if (GetParam().stored)
        EXPECT_EQ(r.value_or("<refused>"), QString::fromUtf8(GetParam().stored));
    else
        EXPECT_FALSE(r.has_value()) << r->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroGuia253Test,
    ::testing::Values(CasoNumero{"a1234", "A001234"}, CasoNumero{"b1234567", "B1234567"}, CasoNumero{"B42", "B000042"},
                      CasoNumero{"a000123", "A000123"}, CasoNumero{"z999999", "Z999999"}, CasoNumero{"Z1000000", "Z1000000"},
                      CasoNumero{"c 12", "C000012"}, CasoNumero{"d12x9", "D000012"}, CasoNumero{"e2.5", "E000002"},
                      CasoNumero{"e3.5", "E000004"}, CasoNumero{"A9999999", "A9999999"},
                      // refused
                      CasoNumero{"A0", nullptr}, CasoNumero{"A000000", nullptr}, CasoNumero{"A10000000", nullptr},
                      CasoNumero{"1234", nullptr}, CasoNumero{"", nullptr}, CasoNumero{" A12", nullptr}, CasoNumero{"Ç12", nullptr},
                      CasoNumero{"A-5", nullptr}, CasoNumero{"A1e12", nullptr}, CasoNumero{"Axyz", nullptr}));

}  // namespace
