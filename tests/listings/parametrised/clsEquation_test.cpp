/*
 * Parametrised tests drive clsEquation through its text, variable and solve calls: each case sets
 * a text, binds x to 15, solves, and checks either the value within a relative tolerance or the
 * error number, source and description. A second group reuses one object across calls to check
 * state: variables replaced whatever their case, tokens kept after a failed solve and rebuilt for
 * a new text, overflow on very long or deeply nested texts, and the range and reseeding of random
 * draws.
 */
#include "listings/parametrised/clsEquation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A text and what solving it gives with x = 15: a value, or an error's
// number and description (empty: the platform's own text).
struct CasoEquacao {
    const char* texto;
    double valor;
    int erro = 0;
    const char* descricao = "";
};

// Prints only the text, so gtest names a failing parameter by its equation.
std::ostream& operator<<(std::ostream& os, const CasoEquacao& c)
{
    return os << c.texto;
}

class EquacaoResolvida : public ::testing::TestWithParam<CasoEquacao> {};

TEST_P(EquacaoResolvida, GivesTheValueOrTheErrorOfTheSlotRules)
{
    const CasoEquacao& c = GetParam();
    clsEquation eq;
    // Clearing first means each case starts with no variables but the x bound below.
    eq.VarClear();
    eq.Equation(QString::fromUtf8(c.texto));
    eq.Var("x", 15);
    const auto s = eq.Solve();
    // The solver's description is streamed on failure, so a wrong error number shows what was
    // actually reported.
    EXPECT_EQ(s.Number, c.erro) << s.Description.toStdString();
    if (c.erro == 0) {
        // The tolerance is absolute below 1 and relative above: for 0.125 it is 1e-12, for 64 it
        // is 6.4e-11.
        EXPECT_NEAR(s.valor, c.valor, 1e-12 * std::max(1.0, std::fabs(c.valor)));
        return;
    }
    // Checked for every error case, including those whose number and text come from the platform.
    EXPECT_EQ(s.Source, "clsEquation");
    // An empty expected description asks only that some text be present, since the platform's
    // wording is not pinned here.
    if (*c.descricao)
        EXPECT_EQ(s.Description, QString::fromUtf8(c.descricao));
    else
        EXPECT_FALSE(s.Description.isEmpty());
}

// Error cases have no value to compare; this fills the value slot so the number and description
// can follow it.
constexpr double semValor = 0;

// Several cases pin down what happens to text after a closed group: "(2)(3)" gives 2,
// "max(1,2,3)+1" gives 3 and "1)+(2" gives 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, EquacaoResolvida,
    ::testing::Values(
        // Priorities, left to right within one.
        CasoEquacao{"2+3*4", 14}, CasoEquacao{"2-3+4", 3}, CasoEquacao{"10/2*5", 25}, CasoEquacao{"2^3^2", 64},
        CasoEquacao{"-2^2", -4}, CasoEquacao{"2^(-3)", 0.125}, CasoEquacao{"2*-3", -6},
        CasoEquacao{"(2+3)*4", 20}, CasoEquacao{"(2)+3", 5}, CasoEquacao{"(2)-3", -1},
        CasoEquacao{"2*(3+4)+5", 19}, CasoEquacao{"+2", 2}, CasoEquacao{"2++3", 5},
        // Implied multiplication, never after ")".
        CasoEquacao{"2(3)", 6}, CasoEquacao{"2x", 30}, CasoEquacao{"2pi", 6.28318530717958},
        CasoEquacao{"(2)(3)", 2},
        // Integer division and remainders.
        CasoEquacao{"7%3", 1}, CasoEquacao{"-7%3", -1}, CasoEquacao{"(15/2)%2", 0}, CasoEquacao{"5\\2", 2},
        CasoEquacao{"mod(7,3)", 1},
        // Functions take their first and last values only.
        CasoEquacao{"()", 0}, CasoEquacao{"max(2)", 2}, CasoEquacao{"min(,3)", 3}, CasoEquacao{"max(1,2,3)", 3},
        CasoEquacao{"max(1,2,3)+1", 3}, CasoEquacao{"cosh(0)", 1}, CasoEquacao{"tanh(0)", 0},
        CasoEquacao{"logn(8,2)", 3}, CasoEquacao{"deg(1)", 57.2957795131}, CasoEquacao{"sgn(-x)", -1},
        // Names: constants as given, case and spaces ignored.
        CasoEquacao{"pi", 3.14159265358979}, CasoEquacao{"e", 2.718281828}, CasoEquacao{"X+1", 16},
        CasoEquacao{"1 2", 12}, CasoEquacao{"1)+(2", 1},
        // Errors.
        CasoEquacao{"2^-3", semValor, 1103, "Equação Inválida"}, CasoEquacao{"--2", semValor, 1103},
        CasoEquacao{"", semValor, 1103}, CasoEquacao{"x*", semValor, 1103}, CasoEquacao{"*x", semValor, 1103},
        CasoEquacao{"+", semValor, 1103}, CasoEquacao{"-", semValor, 1103}, CasoEquacao{"1.2.3", semValor, 1103},
        CasoEquacao{"(1", semValor, 1100, "Unbalanced parenthesis"},
        CasoEquacao{"sin()", semValor, 1104, "Argumentos Inválidos: sin()"},
        CasoEquacao{"foo()", semValor, 1104, "Argumentos Inválidos: foo()"},
        CasoEquacao{"foo(1)", semValor, 1101, "Função Indefinida: foo()"},
        CasoEquacao{"1e5", semValor, 1102, "Função Não Definida: e5"},
        CasoEquacao{"a b", semValor, 1102, "Função Não Definida: ab"},
        CasoEquacao{"1/0", semValor, 11}, CasoEquacao{"5\\0", semValor, 11}, CasoEquacao{"arcsin(1)", semValor, 11},
        CasoEquacao{"0/0", semValor, 6}, CasoEquacao{"exp(1000)", semValor, 6},
        CasoEquacao{"3000000000\\1", semValor, 6}, CasoEquacao{"sqr(-1)", semValor, 5},
        CasoEquacao{"log(0)", semValor, 5}));

// Var replaces a value whatever the case of its name, VarClear empties them so the next solve
// fails as undefined, and a new text passed to Equation is used by the next Solve.
TEST(EquacaoEstado, ATokenizedTextIsSolvedAgainWithNewValuesAndANewTextRetokenized)
{
    clsEquation eq;
    eq.Equation("Peso*2");
    eq.Var("PESO", 3);
    EXPECT_EQ(eq.Solve().valor, 6);
    eq.Var("peso", 5);  // replaced, whatever the case
    EXPECT_EQ(eq.Solve().valor, 10);
    eq.VarClear();
    EXPECT_EQ(eq.Solve().Number, 1102);
    eq.Var("peso", 1);
    EXPECT_EQ(eq.Solve().valor, 2);  // a failed solve keeps the tokens
    eq.Equation("(peso");
    EXPECT_EQ(eq.Solve().Number, 1100);
    eq.Equation("peso+1");
    EXPECT_EQ(eq.Solve().valor, 2);
}

// 32768 is one past the largest signed 16-bit value, 32767; both the long number and 5000 nested
// parentheses must report number 6 rather than a wrong value.
TEST(EquacaoEstado, ATextBeyondTheSixteenBitLimitsOverflows)
{
    clsEquation eq;
    eq.Equation(QString(32768, u'1'));
    EXPECT_EQ(eq.Solve().Number, 6);
    eq.Equation(QString(5000, u'(') + u'1' + QString(5000, u')'));
    EXPECT_EQ(eq.Solve().Number, 6);
}

// Each form must fall in [0,1); a negative argument reseeds, so rnd(-3) repeats its value after
// other draws, and rnd(0) repeats the last value drawn.
TEST(EquacaoEstado, RandomDrawsStayInTheUnitIntervalAndRepeatForOneNegativeSeed)
{
    clsEquation eq;
    for (const char* t : {"rnd", "rnd(1)", "random(0,1)"}) {
        eq.Equation(t);
        const double v = eq.Solve().valor;
        EXPECT_GE(v, 0) << t;
        EXPECT_LT(v, 1) << t;
    }
    eq.Equation("rnd(-3)");
    const double primeiro = eq.Solve().valor;
    eq.Equation("rnd(1)");
    eq.Solve();
    eq.Equation("rnd(-3)");
    EXPECT_EQ(eq.Solve().valor, primeiro);
    eq.Equation("rnd(0)");
    EXPECT_EQ(eq.Solve().valor, primeiro);  // the last drawn
}

}  // namespace
