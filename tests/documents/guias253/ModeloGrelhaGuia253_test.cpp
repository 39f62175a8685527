// The guide grid's rows stand for the line numbers given: all 24 of a new
// guide, or the free ones of a saved guide, each row's values its own.
#include "documents/guias253/ModeloGrelhaGuia253.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

QList<ColunaGuia253> colunas()
{
    return {{"Seleccao", "   ", ColunaGuia253::Fixa}, {"Auricular", "Auricular (SIA)", ColunaGuia253::Texto}};
}

TEST(ModeloGrelhaGuia253Linhas, RowsCarryTheLineNumbersGiven)
{
    ModeloGrelhaGuia253 m(colunas());
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(m.rowCount(), 24);
    EXPECT_EQ(m.index(23, 0).data().toInt(), 24);

    m.setValor(2, "Auricular", "PT1");
    m.setNumeros({3, 4, 6});
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.auricular(2), QString());  // new rows start empty
    struct Caso {
        int linha;
        int numero;
    };
    for (const Caso& c : {Caso{1, 3}, Caso{2, 4}, Caso{3, 6}}) {
        EXPECT_EQ(m.numeroDaLinha(c.linha), c.numero);
        EXPECT_EQ(m.index(c.linha - 1, 0).data().toInt(), c.numero);
        EXPECT_EQ(m.headerData(c.linha - 1, Qt::Vertical).toInt(), c.numero);
    }
    // Rows past the last are none: nothing is read or written there.
    m.setValor(4, "Auricular", "PT9");
    EXPECT_FALSE(m.valor(4, "Auricular").isValid());

    m.setNumeros({});
    EXPECT_EQ(m.rowCount(), 0);
    m.setActual(1, 1);
}

}  // namespace
