/*
 * Checks ModeloCodigos::daConsulta with a bound value. Numero > 3 leaves 7/Ana, 8/Ana and 12/NULL,
 * in that order. Column lookup ignores case and gives -1 for an unknown name. Row lookups give the
 * first match or -1, and -1 for a column out of range.
 */
#include "controls/combo/ModeloCodigos.h"

#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

TEST(ModeloCodigos, ReadsAQueryWithBoundValuesAndPassesTheModelTester)
{
    PastaDadosTeste pasta;
    pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (7, 'Ana'), (12, NULL), (3, 'Carla'), (8, 'Ana')");
    auto modelo = ModeloCodigos::daConsulta(Arranque::DBase().connection(),
                                            "select Numero, Nome from Proprietarios where Numero > ? order by Numero",
                                            {3});
    QAbstractItemModelTester tester(modelo.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(modelo->rowCount(), 3);
    EXPECT_EQ(modelo->coluna("nome"), 1);
    EXPECT_EQ(modelo->coluna("Outro"), -1);
    // The Null name of owner 12 reads as an empty string.
    EXPECT_EQ(modelo->data(modelo->index(2, 1)).toString(), "");
    EXPECT_EQ(modelo->linhaDoNumero(0, 8), 1);
    EXPECT_EQ(modelo->linhaDoNumero(0, 3), -1);
    EXPECT_EQ(modelo->linhaDoTexto(1, "ANA"), 0);  // the first in the query's order
    EXPECT_EQ(modelo->linhaDoTexto(1, ""), -1);    // a Null is no empty code
    EXPECT_EQ(modelo->linhaDoNumero(5, 8), -1);
}

}  // namespace
