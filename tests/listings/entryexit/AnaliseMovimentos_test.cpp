/*
 * Drives the entry analysis window over book lines written by the fixture and reads back its grid.
 * SetUp adds two owners and a holding, and entrada writes one book line. The tests set a 2024
 * period, press btnAnalisar and compare rows of origin, sex, breed and destination. The
 * expectations show which lines reach the analysis and how the grid groups and counts them.
 */
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGruposCount.h"
#include "listings/entryexit/fAnaliseMovimentos.h"
#include "tests/listings/ListagensFixture.h"

#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class AnaliseMovimentosTest : public ListagensTest {
protected:
    void SetUp() override
    {
        ListagensTest::SetUp();
        proprietario(1, "Dono Um");
        proprietario(2, "Dono Dois");
        exploracao(1, "PT1", "Herdade");
    }
    // An entry by Mod.253 guide from `origem`, left (or not) for `destino`.
    void entrada(int linha, const QString& origem, const QVariant& destino, qint32 proprietario = 1,
                 const QString& tabela = "Livros", QVariant tipo = 253, const QDate& data = QDate(2024, 3, 1))
    {
        LinhaLivro l;
        l.proprietario = proprietario;
        l.linha = linha;
        l.auricular = QStringLiteral("PT%1").arg(linha);
        // Odd line numbers give males and even ones females, so each expected row can be matched
        // to its entry.
        l.sexo = linha % 2 ? "M" : "F";
        l.raca = "Mertolenga";
        l.entrada = data;
        l.entTipo = tipo;
        l.entExploracao = origem;
        // A null destination is stored as a null string and an empty one as empty text; both show
        // as a blank destination.
        l.saiExploracao = destino.isNull() ? QString() : destino.toString();
        livro(l, tabela);
    }
    // Row 0 is the heading, so data rows start at 1.
    static QStringList linhas(const FlexGrid& f)
    {
        QStringList t;
        for (int r = 1; r < f.Rows(); ++r)
            t << celula(f, r, "Origem") + "|" + celula(f, r, "Sexo") + "|" + celula(f, r, "Raca") + "|"
                     + celula(f, r, "Destino");
        return t;
    }
    void periodo(fAnaliseMovimentos& w)
    {
        w.DtInferior->setDate(QDate(2024, 1, 1));
        w.DtSuperior->setDate(QDate(2024, 12, 31));
    }
};

TEST_F(AnaliseMovimentosTest, EveryEntryLineWithItsOriginAndDestinationPrefixes)
{
    entrada(1, "PT123", "ES999");
    entrada(2, "00123", QVariant());
    entrada(3, "PT555", "");
    entrada(4, "PT777", "PT1", 1, "LivrosHST");  // history: out
    entrada(5, "PT888", "PT1", 1, "Livros", 255);  // not a Mod.253 entry
    entrada(6, "FR1", "PT9", 2);  // another owner
    entrada(7, "ES1", "", 1, "Livros", 253, QDate());  // no entry date
    entrada(9, "ES2", "", 1, "Livros", 253, QDate(2019, 5, 1));  // before the period

    fAnaliseMovimentos w;
    periodo(w);
    const QStringList todas{"<Outros>|F|Mertolenga|", "ES|M|Mertolenga|", "ES|M|Mertolenga|",
                            "FR|F|Mertolenga|PT",     "PT|M|Mertolenga|ES", "PT|M|Mertolenga|"};
    w.btnAnalisar->click();
    EXPECT_EQ(linhas(*w.Grelha->FlexGrid()), todas);
    EXPECT_EQ(w.Grelha->ColCount(), "#Origem|0#Sexo|0#Raca|0#Destino|0");

    // Run again: the rows are replaced, not added; the owner chosen does
    // not limit the analysis.
    w.Proprietario->setmValorNumero(2);
    w.btnAnalisar->click();
    EXPECT_EQ(linhas(*w.Grelha->FlexGrid()), todas);
}

TEST_F(AnaliseMovimentosTest, NoEntryLeavesTheHeadingAloneAndGroupsCountLines)
{
    fAnaliseMovimentos w;
    periodo(w);
    w.btnAnalisar->click();
    // With no entry, only the heading row is left and the column count is empty.
    EXPECT_EQ(w.Grelha->FlexGrid()->Rows(), 1);
    EXPECT_TRUE(w.Grelha->ColCount().isEmpty());

    entrada(1, "PT1", "ES1");
    entrada(3, "PT2", "ES2");
    entrada(2, "ES3", QVariant());
    w.btnAnalisar->click();
    w.Grelha->setGrupos(1);
    const FlexGrid& f = *w.Grelha->FlexGrid();
    // The "PT" group gathers entries 1 and 3. A result of zero or less would mean no such group
    // row exists.
    const int grupo = linhaComNo(f, "PT");
    ASSERT_GT(grupo, 0);
    // The label takes the first column shown; the others count the lines.
    EXPECT_EQ(celula(f, grupo, "Raca"), "2");
    EXPECT_EQ(celula(f, grupo, "Destino"), "2");
}

}  // namespace
