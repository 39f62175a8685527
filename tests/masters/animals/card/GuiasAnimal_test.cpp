/*
 * Checks FichaAnimal::CarregarGuias, which fills a GrelhaFicha with the papers that hold a tag. It
 * gives one row per document and direction from Guias253, the Guias255 declarations and Guias376,
 * ordered by date and then by number as text, with origin and destination cells coloured. The
 * helpers insert a header and one numbered line per tag. GuiaDaLinha reads back what the selected
 * row opens.
 */
#include "masters/animals/card/GuiasAnimal.h"

#include "masters/animals/card/CoresFicha.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "tests/masters/animals/card/FichaFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

namespace {

class GuiasAnimalTest : public FichaFixture {
protected:
    // Origin and destination holdings are fixed as X and Y; Linha counts from 1 in tag order.
    static void guia253(const QString& numero, int sentido, const QString& saida, QVariant origem, QVariant destino,
                        const QString& matadouro, const QStringList& tags)
    {
        insert("Guias253", {{"Numero", numero}, {"Sentido", sentido}, {"DtSaida", saida}, {"OrigemProp", origem},
                            {"OrigemExp", "X"}, {"DestinoProp", destino}, {"DestinoExp", "Y"},
                            {"DestinoMatadouro", matadouro}, {"SaiPara", 0}});
        int linha = 0;
        for (const QString& tag : tags)
            insert("Guias253L", {{"Numero", numero}, {"Linha", ++linha}, {"Auricular", tag}});
    }
    static void declaracao255(const QString& numero, const QString& dia, const QList<QPair<int, QString>>& linhas)
    {
        insert("Guias255", {{"Numero", numero}, {"DtEmissao", dia}, {"Proprietario", 5}, {"Exploracao", "X"}});
        int n = 0;
        for (const auto& [movimento, tag] : linhas)
            insert("Guias255L", {{"Numero", numero}, {"TipoMovimento", movimento}, {"Linha", ++n}, {"Auricular", tag}});
    }
};

TEST_F(GuiasAnimalTest, OneRowPerDocumentAndDirectionByDateNumberAsTextAndModel)
{
    const QString tag = QStringLiteral("PT'1");
    // Guide 9 lists the tag twice but must give a single row; guide 0000012 lacks the tag and
    // gives none.
    guia253("9", 1, "2024-02-01", 5, 0, "M1", {tag, "OUTRO", tag});
    guia253("0000011", 0, "2023-01-01", QVariant(), 6, "", {tag});
    guia253("0000012", 0, "2022-01-01", 5, 6, "", {"OUTRO"});
    declaracao255("9", "2024-02-01", {{0, tag}, {1, tag}, {0, "OUTRO"}});
    insert("Guias376", {{"Numero", "10"}, {"Proprietario", 5}, {"Exploracao", "X"}, {"DtMorte", "2024-02-01"},
                        {"Auricular", tag}});
    GrelhaFicha g;
    QAbstractItemModelTester tester(&g, QAbstractItemModelTester::FailureReportingMode::Fatal);
    FichaAnimal::CarregarGuias(g, base(), tag);
    const QStringList linhas = linhasGrelha(g);
    ASSERT_EQ(linhas.size(), 5) << linhas.join('\n').toStdString();
    // Sorted by date, then by number as text, so "10" comes before "9" and the Mod.376 row
    // precedes guide 9 on 01/02/2024; the null origin owner of 0000011 shows as an empty cell.
    EXPECT_EQ(linhas[0], "Mod.253|0000011|Entrada|01/01/2023||X|6|Y|");
    EXPECT_EQ(linhas[1], "Mod.376|10|Saída|01/02/2024|5|X|||");
    EXPECT_EQ(linhas[2], "Mod.253|9|Saída|01/02/2024|5|X||Y|M1");
    // A declaration holding the tag as an entry and as an exit: two rows.
    EXPECT_EQ(QStringList(linhas.mid(3)).join(',').count("Mod.255|9|"), 2);
    EXPECT_TRUE(linhas.contains("Mod.255|9|Entrada|01/02/2024|5|X|||"));
    EXPECT_TRUE(linhas.contains("Mod.255|9|Saída|01/02/2024|5|X|||"));

    // What the double-click opens, and nothing on the header row.
    EXPECT_EQ(FichaAnimal::GuiaDaLinha(g).Modelo, 0);
    g.setRow(2);
    EXPECT_EQ(FichaAnimal::GuiaDaLinha(g).Modelo, 376);
    EXPECT_EQ(FichaAnimal::GuiaDaLinha(g).Numero, "10");

    // Origin cells take corOrigem and the slaughterhouse cell takes corDestino, while Numero keeps
    // no colour.
    EXPECT_EQ(g.CellBackColor(1, g.ColIndex("ExpOrigem")), FichaAnimal::corOrigem());
    EXPECT_EQ(g.CellBackColor(5, g.ColIndex("Matadouro")), FichaAnimal::corDestino());
    EXPECT_FALSE(g.CellBackColor(1, g.ColIndex("Numero")).isValid());
}

TEST_F(GuiasAnimalTest, AnAnimalWithoutDocumentsShowsTheHeaderOnly)
{
    guia253("1", 0, "2022-01-01", 5, 6, "", {"OUTRO"});
    GrelhaFicha g;
    FichaAnimal::CarregarGuias(g, base(), "PT'1");
    EXPECT_EQ(g.Rows(), 1);
    ASSERT_EQ(g.Cols(), 9);
    EXPECT_EQ(g.TextMatrix(0, 1), "Número");
    EXPECT_EQ(g.ColKey(8), "Matadouro");
    EXPECT_EQ(g.ColDataType(g.ColIndex("DtEmissao")), grid::TipoData);
    // Nothing of the former animal stays behind.
    guia253("2", 0, "2022-01-01", 5, 6, "", {"PT'1"});
    FichaAnimal::CarregarGuias(g, base(), "PT'1");
    FichaAnimal::CarregarGuias(g, base(), "PT'2");
    EXPECT_EQ(g.Rows(), 1);
    EXPECT_FALSE(g.CellBackColor(1, g.ColIndex("ExpOrigem")).isValid());
}

}  // namespace
