/*
 * Tests FormulaListagem::ParaSql, which turns a listing formula into a fully parenthesised SQL
 * expression over a given list of allowed fields or refuses it with a reason and no SQL, and
 * CamposDaFormula, which lists the field references in a formula.
 */
#include "listings/parametrised/FormulaListagem.h"

#include <gtest/gtest.h>

namespace {

// Sexo and _Formula_2 are absent, so references to them are refused.
const QStringList camposFormula = {"PesoEntrada", "NumFilhos", "_Formula_1"};

struct CasoSql {
    const char* formula;
    const char* sql;
};

class FormulaGramatica : public ::testing::TestWithParam<CasoSql> {};

TEST_P(FormulaGramatica, RendersTheExpressionWithQuotedFieldsAndReprintedNumbers)
{
    const auto r = FormulaListagem::ParaSql(QString::fromUtf8(GetParam().formula), camposFormula);
    ASSERT_TRUE(r.ok()) << r.erro.toStdString();
    EXPECT_EQ(r.expressao.toStdString(), GetParam().sql);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormulaGramatica,
    ::testing::Values(CasoSql{"{PesoEntrada}", "\"PesoEntrada\""},
                      CasoSql{"{pesoentrada}*2.50", "(\"PesoEntrada\" * 2.5)"},
                      CasoSql{"1+2*3", "(1 + (2 * 3))"},
                      CasoSql{"(1+2)*3", "(((1 + 2)) * 3)"},
                      CasoSql{"8-3-2", "((8 - 3) - 2)"},
                      CasoSql{"7/2", "(CAST(7 AS REAL) / 2)"},
                      CasoSql{"2^3^2", "pow(pow(2, 3), 2)"},
                      CasoSql{"2^-3", "pow(2, (-3))"},
                      CasoSql{"-2^2", "(-pow(2, 2))"},
                      CasoSql{"--{NumFilhos}", "(-(-\"NumFilhos\"))"},
                      CasoSql{"+{_Formula_1}", "\"_Formula_1\""},
                      CasoSql{"007", "7"},
                      CasoSql{"{PesoEntrada} - {NumFilhos}", "(\"PesoEntrada\" - \"NumFilhos\")"}));

class FormulaRecusada : public ::testing::TestWithParam<const char*> {};

TEST_P(FormulaRecusada, GivesAReasonAndNoSql)
{
    const auto r = FormulaListagem::ParaSql(QString::fromUtf8(GetParam()), camposFormula);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.expressao.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, FormulaRecusada,
                         ::testing::Values("", "{PesoEntrada});DELETE FROM Animais;--", "1e5", "{Sexo}",
                                           "{_Formula_2}", "Right$(Auricular, 4);DROP TABLE Animais", "(1+2",
                                           "1+", "1)+(2", "(2)(3)", "2.", "{PesoEntrada", "{}", "1;2",
                                           "{PesoEntrada]", "'a'", "1,5", "max(1,2)"));

TEST(FormulaCampos, ListsTheFieldReferencesInOrder)
{
    // Repeated references are kept, in the order they appear.
    EXPECT_EQ(FormulaListagem::CamposDaFormula("{a}*({b}+2)-{a}"), QStringList({"a", "b", "a"}));
    // A character outside the grammar gives an empty list even though {a} appears.
    EXPECT_TRUE(FormulaListagem::CamposDaFormula("{a}+#").isEmpty());
}

}  // namespace
