// The weighing grid's column widths against every shown text measured
// one by one: values repeated down a column are measured once, and must
// still give each column the width of its widest text.
#include "herd/pesagens/GrelhaPesagens.h"

#include "controls/grid/FlexGrid.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using C = GrelhaPesagens::Coluna;

// A column's cells, row by row; a flagged cell is bold with the red flag.
struct Celula {
    QVariant valor;
    bool assinalada = false;
};

struct CasoColuna {
    C coluna;
    std::vector<Celula> celulas;
};

// The width each column must take: its caption and every text it shows.
int larguraEsperada(const FlexGrid& g, int c)
{
    QFont negrito = g.Fonte();
    negrito.setBold(true);
    int px = QFontMetrics(g.Fonte()).horizontalAdvance(g.TextMatrix(1, c));
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        const QString texto = g.TextMatrix(r, c);
        if (texto.isEmpty())
            continue;
        int largura = QFontMetrics(g.CellFontBold(r, c) ? negrito : g.Fonte()).horizontalAdvance(texto);
        const QPixmap imagem = g.CellPicture(r, c);
        if (!imagem.isNull())
            largura += std::max(imagem.width(), QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize)) + 8;
        px = std::max(px, largura);
    }
    return px * Twips::porPixel + 120;
}

TEST(GrelhaPesagensLarguras, EachColumnTakesItsWidestTextWhateverRepeats)
{
    const QDate dia(2024, 3, 1);
    // The plain column shows the number as it is: the weight column after
    // it, with the same values, shows three decimals more.
    const std::vector<CasoColuna> casos = {
        {{"Texto", "Dados", "T"}, {{8888888}, {8888888}, {QStringLiteral("PT1")}, {QStringLiteral("PT1")}, {}, {8888888}}},
        {{"Peso", "Pesagem", "Peso", C::Numero}, {{8888888}, {8888888}, {8888888}, {8888888}, {8888888}, {8888888}}},
        // The same value normal, then bold and flagged: the bold one is wider.
        {{"Calc", "Pesagem", "Calc", C::Numero},
         {{888888.888}, {888888.888}, {888888.888, true}, {1.5}, {}, {888888.888}}},
        // Zero shows nothing: its flag widens nothing.
        {{"Zero", "Pesagem", "Zero", C::Numero}, {{0.0, true}, {0.0, true}, {0.0}, {}, {}, {0.0}}},
        // Whole and fractional numbers of one value, stored as either type.
        {{"Tipos", "Pesagem", "Tipos", C::Numero},
         {{qint64(250)}, {250.0}, {qint64(250)}, {250.0004}, {-12345.678}, {250}}},
        {{"Data", "Datas", "Data", C::Data, true},
         {{dia}, {dia}, {dia.addDays(-10000), true}, {}, {dia}, {dia.addDays(-10000)}}},
    };
    GrelhaPesagens grelha;
    std::vector<C> colunas;
    for (const CasoColuna& k : casos)
        colunas.push_back(k.coluna);
    grelha.Formatar(colunas);
    FlexGrid& g = grelha.g();
    for (size_t r = 0; r < casos.front().celulas.size(); ++r) {
        QVariantList linha;
        for (const CasoColuna& k : casos)
            linha << k.celulas[r].valor;
        grelha.Juntar(linha);
        for (size_t c = 0; c < casos.size(); ++c) {
            if (!casos[c].celulas[r].assinalada)
                continue;
            g.setCellPicture(g.Rows() - 1, int(c) + 1, GrelhaPesagens::Bandeira());
            g.setCellFontBold(g.Rows() - 1, int(c) + 1, true);
        }
    }
    grelha.Ajustar();
    for (size_t c = 0; c < casos.size(); ++c)
        EXPECT_EQ(g.ColWidth(int(c) + 1), larguraEsperada(g, int(c) + 1)) << casos[c].coluna.chave;
    EXPECT_EQ(g.CellBackColor(g.Rows() - 1, 1), QColor()) << "no column is the ear tag's";
}

// A grid read again fits the new rows alone: the texts of the reading
// before, wider or narrower, count no more.
TEST(GrelhaPesagensLarguras, ANewReadingForgetsTheRowsBefore)
{
    const std::vector<C> colunas = {{"Auricular", "Dados", "Auricular"}, {"Peso", "Pesagem", "Peso", C::Numero}};
    const std::vector<std::vector<QVariantList>> leituras = {
        {{QStringLiteral("PT999999999999"), 888888.888}, {QStringLiteral("PT1"), 1.0}},
        {{QStringLiteral("PT2"), 2.5}},
        {},
        {{QStringLiteral("PT3"), QVariant()}, {QStringLiteral("PT9999999"), 45678.125}},
    };
    GrelhaPesagens grelha;
    const FlexGrid& g = grelha.g();
    for (size_t k = 0; k < leituras.size(); ++k) {
        grelha.Formatar(colunas);
        for (const QVariantList& linha : leituras[k])
            grelha.Juntar(linha);
        grelha.Ajustar();
        for (int c = 1; c < g.Cols(); ++c)
            EXPECT_EQ(g.ColWidth(c), larguraEsperada(g, c)) << "reading " << k << ", column " << c;
    }
}

TEST(GrelhaPesagensLarguras, EveryEarTagOnItsGreen)
{
    GrelhaPesagens grelha;
    grelha.Formatar({{"Numcasa", "Dados", "Num."}, {"Auricular", "Dados", "Auricular"}});
    for (const char* a : {"PT1", "PT2", "PT3"})
        grelha.Juntar({QStringLiteral("7"), QString::fromLatin1(a)});
    grelha.Ajustar();
    const FlexGrid& g = grelha.g();
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        EXPECT_EQ(g.CellBackColor(r, 2), GrelhaPesagens::CorAuricular()) << r;
        EXPECT_EQ(g.CellBackColor(r, 1), QColor()) << r;
    }
}

}  // namespace
