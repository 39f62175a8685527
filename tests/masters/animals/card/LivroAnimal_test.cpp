/*
 * Tests FichaAnimal::CarregarMovimentos and FormatarGrelhaMovimentos against the fixture database.
 * Each test writes book lines into Livros and LivrosHST through linhaLivro, loads a GrelhaFicha
 * for one ear tag, and reads cells back by column key through celula. SetUp adds two owners and a
 * client, whose names are expected in the owner columns, and a blue pixmap passed as the history
 * picture. The first test expects that picture in column 0 only on the line taken from LivrosHST.
 * QAbstractItemModelTester checks the grid's model rules while it is filled.
 */
#include "masters/animals/card/LivroAnimal.h"

#include "masters/animals/card/CoresFicha.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "tests/masters/animals/card/FichaFixture.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class LivroAnimalTest : public FichaFixture {
protected:
    void SetUp() override
    {
        FichaFixture::SetUp();
        // Owner 6 and client 6 share a number but not a name, so the exit-owner column shows which
        // table was used: Bruno [6] for the owner, Cliente Seis [6] for the client.
        insert("Proprietarios", {{"Numero", 5}, {"Nome", "Ana"}, {"Contribuinte", "1"}});
        insert("Proprietarios", {{"Numero", 6}, {"Nome", "Bruno"}, {"Contribuinte", "2"}});
        insert("Clientes", {{"Numero", 6}, {"Nome", "Cliente Seis"}});
        // Any non-null pixmap will do here; the tests only check whether column 0 of a row holds a
        // picture.
        QImage imagem(16, 16, QImage::Format_ARGB32);
        imagem.fill(Qt::blue);
        historico = QPixmap::fromImage(imagem);
    }

    static void linhaLivro(const QString& tabela, int linha, const QString& entrada,
                           QMap<QString, QVariant> campos = {})
    {
        campos.insert("Proprietario", campos.value("Proprietario", 5));
        campos.insert("Exploracao", campos.value("Exploracao", "X"));
        campos.insert("Linha", linha);
        campos.insert("Auricular", campos.value("Auricular", "PT'1"));
        campos.insert("EntDataEntrada", entrada);
        campos.insert("EntDocumento", "E" + QString::number(linha));
        insert(tabela, campos);
    }

    // Looks the column up by key, so the assertions do not depend on the order of the columns.
    static QString celula(const GrelhaFicha& g, int row, const char* chave)
    {
        return g.TextMatrix(row, g.ColIndex(chave));
    }

    QPixmap historico;
};

TEST_F(LivroAnimalTest, CurrentAndHistoryLinesByEntryDateWithTheirExits)
{
    linhaLivro("Livros", 1, "2020-01-01",
               {{"EntFornecedor", 0}, {"SaiDocumento", "G1"}, {"SaiDataSaida", "2021-01-01"}, {"SaiCliente", 6},
                {"SaiInterno", 1}, {"SaiExploracao", "Y"}});
    linhaLivro("LivrosHST", 2, "2021-01-01",
               {{"Proprietario", 6}, {"EntFornecedor", 5}, {"EntExploracao", "X"}, {"SaiDocumento", "G2"},
                {"SaiDataSaida", "2021-06-01"}, {"SaiCliente", 6}, {"SaiInterno", 0}, {"SaiExploracao", "Z"}});
    linhaLivro("Livros", 3, "2021-03-01", {{"LinhaEliminada", 1}, {"SaiDocumento", "APAGADA"}});
    linhaLivro("Livros", 4, "2022-01-01",
               {{"SaiDocumento", "D1"}, {"Desaparecido", 1}, {"MorteData", "2022-03-01"}, {"SaiDataSaida", "2022-03-02"}});
    linhaLivro("Livros", 5, "2023-01-01",
               {{"SaiDocumento", "D2"}, {"MortoExploracao", 1}, {"MorteData", "2023-03-01"}});
    linhaLivro("LivrosHST", 6, "2024-01-01",
               {{"SaiDocumento", "A1"}, {"SaiDataSaida", "2024-05-01"}, {"SaiMatadouro", "MAT"}, {"SaiCliente", 6}});
    linhaLivro("Livros", 7, "2025-01-01", {{"EntFornecedor", 77}, {"EntExploracao", "W"}});
    linhaLivro("Livros", 8, "2019-01-01", {{"Auricular", "OUTRO"}});

    GrelhaFicha g;
    QAbstractItemModelTester tester(&g, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The 3 becomes the frozen-column count, as the layout test checks with FrozenCols().
    FichaAnimal::CarregarMovimentos(g, base(), "PT'1", 3, historico);
    ASSERT_EQ(g.Rows(), 7);  // the captions and six lines
    EXPECT_EQ(celula(g, 1, "EntGuia"), "E1");
    EXPECT_EQ(celula(g, 2, "EntGuia"), "E2");
    EXPECT_EQ(celula(g, 3, "EntGuia"), "E4");

    // Line 1: born on the holding, moved to another owner's holding.
    EXPECT_EQ(celula(g, 1, "Prop"), "Ana [5]");
    // EntFornecedor 0 is what makes the entry holding read Nascim. Row 2, with supplier 5, shows
    // its EntExploracao X instead.
    EXPECT_EQ(celula(g, 1, "EntExp"), "Nascim.");
    EXPECT_EQ(celula(g, 1, "DtEntrada"), "01/01/2020");
    // With SaiInterno 1, SaiCliente 6 is named from Proprietarios (Bruno). Row 2 has SaiInterno 0,
    // so the same number is named from Clientes.
    EXPECT_EQ(celula(g, 1, "SaiProp"), "Bruno [6]");
    EXPECT_EQ(celula(g, 1, "SaiExp"), "Y");
    EXPECT_TRUE(g.CellPicture(1, 0).isNull());
    // Line 2, from the history: an exit to a client.
    EXPECT_FALSE(g.CellPicture(2, 0).isNull());
    EXPECT_EQ(celula(g, 2, "Prop"), "Bruno [6]");
    EXPECT_EQ(celula(g, 2, "EntExp"), "X");
    EXPECT_EQ(celula(g, 2, "SaiProp"), "Cliente Seis [6]");
    EXPECT_EQ(celula(g, 2, "DtSaida"), "01/06/2021");
    // Disappeared, and dead on the holding: no exit date, the date of death.
    EXPECT_EQ(celula(g, 3, "SaiGuia"), "D1");
    EXPECT_EQ(celula(g, 3, "DtSaida"), "");
    // Row 3 stores SaiDataSaida 2022-03-02 but shows none. The death cell is MorteData as
    // dd/MM/yyyy followed by the reason text.
    EXPECT_EQ(celula(g, 3, "DtMorte"), "01/03/2022 Desaparecido");
    EXPECT_EQ(celula(g, 4, "DtMorte"), "01/03/2023 M.Exploração");
    // To a slaughterhouse: no owner or holding of destination.
    EXPECT_EQ(celula(g, 5, "Matadouro"), "MAT");
    EXPECT_EQ(celula(g, 5, "DtSaida"), "01/05/2024");
    EXPECT_EQ(celula(g, 5, "SaiProp"), "");
    // No exit document: every exit cell empty, still painted.
    for (const char* chave : {"DtSaida", "SaiGuia", "SaiProp", "SaiExp", "Matadouro", "DtMorte"})
        EXPECT_EQ(celula(g, 6, chave), "") << chave;
    EXPECT_EQ(celula(g, 6, "EntExp"), "W");
    // Exit-side cells take corDestino and entry-side cells take corOrigem. A column outside both
    // groups, such as Prop, has no background colour at all.
    EXPECT_EQ(g.CellBackColor(6, g.ColIndex("DtMorte")), FichaAnimal::corDestino());
    EXPECT_EQ(g.CellBackColor(6, g.ColIndex("EntGuia")), FichaAnimal::corOrigem());
    EXPECT_FALSE(g.CellBackColor(6, g.ColIndex("Prop")).isValid());
}

TEST_F(LivroAnimalTest, LayoutKeepsTheFrozenColumnsAndGroupHeadings)
{
    GrelhaFicha g;
    FichaAnimal::CarregarMovimentos(g, base(), "PT'1", 3, historico);
    // With no book lines the grid keeps just the caption row, yet the full 12-column layout is
    // still applied.
    EXPECT_EQ(g.Rows(), 1);
    ASSERT_EQ(g.Cols(), 12);
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.FrozenCols(), 3);
    EXPECT_EQ(g.ColWidth(0), 300);
    QStringList grupos;
    QStringList legendas;
    // PapelGrupo is the header role that carries the group heading shown above each column
    // caption; a single blank marks the fixed column.
    for (int c = 0; c < g.Cols(); ++c) {
        grupos << g.headerData(c, Qt::Horizontal, GrelhaFicha::PapelGrupo).toString();
        legendas << g.headerData(c, Qt::Horizontal).toString();
    }
    EXPECT_EQ(grupos, QStringList({" ", "Livro", "Livro", "Entradas", "Entradas", "Entradas", "Saídas", "Saídas",
                                   "Saídas", "Saídas", "Saídas", "Dt.Morte"}));
    EXPECT_EQ(legendas[2], "Exploracao");
    EXPECT_EQ(legendas[11], "Dt.Morte");
    // Formatting again with 2 changes the frozen-column count and nothing else that this test
    // reads.
    FichaAnimal::FormatarGrelhaMovimentos(g, 2);
    EXPECT_EQ(g.FrozenCols(), 2);
}

TEST_F(LivroAnimalTest, AnApostropheInTheTagSelectsItsOwnLines)
{
    linhaLivro("Livros", 1, "2020-01-01", {{"Auricular", "PT'1"}});
    linhaLivro("Livros", 2, "2020-01-01", {{"Auricular", "PT"}});
    GrelhaFicha g;
    FichaAnimal::CarregarMovimentos(g, base(), "PT'1", 2, historico);
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(celula(g, 1, "EntGuia"), "E1");
}

}  // namespace
