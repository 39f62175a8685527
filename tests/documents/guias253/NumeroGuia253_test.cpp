#include "documents/guias253/NumeroGuia253.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* typed;
    const char* stored;  // nullptr: not a guide number
};

class NumeroGuia253Test : public ::testing::TestWithParam<Caso> {};

TEST_P(NumeroGuia253Test, NormalisesOrRefuses)
{
    const auto r = NumeroGuia253::Normalizar(QString::fromUtf8(GetParam().typed));
    if (GetParam().stored)
        EXPECT_EQ(r.value_or("<refused>"), QString::fromUtf8(GetParam().stored));
    else
        EXPECT_FALSE(r.has_value()) << r->toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NumeroGuia253Test,
    ::testing::Values(Caso{"a1234", "A001234"}, Caso{"b1234567", "B1234567"}, Caso{"B42", "B000042"},
                      Caso{"a000123", "A000123"}, Caso{"z999999", "Z999999"}, Caso{"Z1000000", "Z1000000"},
                      Caso{"c 12", "C000012"}, Caso{"d12x9", "D000012"}, Caso{"e2.5", "E000002"},
                      Caso{"e3.5", "E000004"}, Caso{"A9999999", "A9999999"},
                      // refused
                      Caso{"A0", nullptr}, Caso{"A000000", nullptr}, Caso{"A10000000", nullptr},
                      Caso{"1234", nullptr}, Caso{"", nullptr}, Caso{" A12", nullptr}, Caso{"Ç12", nullptr},
                      Caso{"A-5", nullptr}, Caso{"A1e12", nullptr}, Caso{"Axyz", nullptr}));

}  // namespace
