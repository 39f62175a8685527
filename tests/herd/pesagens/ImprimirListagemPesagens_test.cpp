/*
 * Prints the weighings and forecasts listing from a hand-built grid to a recording printer and
 * checks the recorded pages: texts, bold cells, positions, page breaks and the record total. Each
 * layout is also compared with a golden dump. The fixture sets up the grid with two fixed rows and
 * the twelve listing columns, fills rows through juntar, and fixes the clock so the header date
 * stays stable; TearDown clears the clock again. Each imprimir call passes an exit weight of 400
 * and an exit date of 2026-03-31 and replaces the printer's last document, which paginas reads.
 */
#include "herd/pesagens/ImprimirListagemPesagens.h"

#include "controls/grid/FlexGrid.h"
#include "data/lookups/Relogio.h"
#include "herd/pesagens/GrelhaPesagens.h"
#include "tests/controls/printouts/ListagemTeste.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Keys in grid column order: a row added with AddItem must list its values in this same order,
// starting with the empty Sel cell.
const char* const chavesListagem[] = {"Sel",       "Auricular", "Numcasa",     "DtNascimento", "Idade",   "Sexo",
                                      "DtPesagem", "Peso",      "Crescimento", "PesoCalc",     "DtSaida", "PesoData"};

struct AnimalListado {
    QString auricular;
    QVariant peso;
    QVariant crescimento;
    QVariant pesoCalc;
    QVariant dtSaida;
    QVariant pesoData;
    // When set, the row's columns 9 and 10, PesoCalc and DtSaida, get the flag picture and bold.
    bool assinalado = false;
};

// The forecasts window's grid as it stands after a reading.
class ListagemPesagens : public ListagemTest {
protected:
    FlexGrid g;
    ScriptedMessages mensagens;

    void SetUp() override
    {
        ListagemTest::SetUp();
        Relogio::Fixar(DataFixa);
        g.setFixedRows(2);
        g.setCols(12);
        for (int c = 0; c < 12; ++c) {
            g.setColKey(c, chavesListagem[c]);
            // Columns 7, 8, 9 and 11 (weight, growth, calculated weight and weight at the date)
            // take the weight format; column 10 holds the exit date and takes none.
            g.setColFormat(c, c >= 7 && c != 10 ? GrelhaPesagens::FormatoPeso : "");
        }
    }

    void TearDown() override
    {
        Relogio::Fixar(QDate());
        ListagemTest::TearDown();
    }

    void juntar(const AnimalListado& a)
    {
        // Every row shares the same birth date, age, sex and weighing date; only the tag and the
        // forecast cells vary.
        g.AddItem({{}, a.auricular, "12", QDate(2025, 1, 15), "13", "M", QDate(2026, 3, 1), a.peso, a.crescimento,
                   a.pesoCalc, a.dtSaida, a.pesoData});
        if (a.assinalado) {
            for (const int c : {9, 10}) {
                g.setCellPicture(g.Rows() - 1, c, GrelhaPesagens::Bandeira());
                g.setCellFontBold(g.Rows() - 1, c, true);
            }
        }
    }

    void tres()
    {
        juntar({"PT111", 250.0, 1.2, 265.6, QDate(2026, 7, 4), 286.0, false});
        // PT222 has no weighing and a calculated weight of zero, which checks that empty and zero
        // cells print blank.
        juntar({"PT222", QVariant(), QVariant(), 0.0, QVariant(), QVariant(), false});
        // PT333 is flagged and carries a negative weight at the date, which must print without its
        // sign.
        juntar({"PT333", 300.0, 0.0, 320.5, QDate(2026, 3, 9), -12.25, true});
    }

    void imprimir(bool apenas)
    {
        // The apenas flag asks to leave the grid's hidden rows out of the listing.
        ImprimirListagemPesagens::Imprimir(g, 400, QDate(2026, 3, 31), apenas, printer());
    }

    const std::vector<prn::PageRecord>& paginas() { return printer().lastDocument().pages; }

    static QString total(const prn::PageRecord& p)
    {
        const QStringList t = textos(p);
        const qsizetype i = t.indexOf("Total de Registos Listados: ");
        return i < 0 ? QStringLiteral("<none>") : t.value(i + 1);
    }

    static void golden(const std::vector<prn::PageRecord>& pages, const QString& nome)
    {
        testfiles::compareWithGolden(prn::dumpPages(pages), "tests/herd/pesagens/golden/" + nome);
    }
};

TEST_F(ListagemPesagens, EveryRowWithTheTargetsAndFlaggedCellsInBold)
{
    tres();
    imprimir(false);
    ASSERT_EQ(paginas().size(), 1u);
    const prn::PageRecord& p = paginas()[0];
    EXPECT_EQ(total(p), "3");
    const QStringList t = textos(p);
    for (const char* esperado : {"Agro-Pecuária do Montado, Lda.", "Listagem de Pesagens e Previsões", "Data: 14/03/2026",
                                 "Página: 1", "Peso de Saída: 400,000 Kg", "Data de Saída: 31/03/2026",
                                 "Processado por Computador", "PT222", "12,250", "265,600"})
        EXPECT_TRUE(t.contains(esperado)) << esperado;
    // Zero and empty print nothing; no minus sign.
    EXPECT_FALSE(t.contains("0,000"));
    EXPECT_FALSE(t.contains("-12,250"));
    // PT333's flagged cells print bold, while its unflagged weight at the date and another row's
    // calculated weight do not.
    EXPECT_TRUE(texto(p, "320,500")->font.bold);
    EXPECT_TRUE(texto(p, "09/03/2026")->font.bold);
    EXPECT_FALSE(texto(p, "12,250")->font.bold);  // the next cell
    EXPECT_FALSE(texto(p, "265,600")->font.bold);
    // Both target lines start at the left margin.
    EXPECT_DOUBLE_EQ(texto(p, "Peso de Saída: 400,000 Kg")->pos.x(), texto(p, "Data de Saída: 31/03/2026")->pos.x());
    golden(paginas(), "Pesagens_todas.txt");
}

TEST_F(ListagemPesagens, WeighedOnlyLeavesTheHiddenRowsOut)
{
    tres();
    // Grid rows count from the two fixed rows, so row 3 is the second data row, PT222.
    g.setRowHidden(3, true);
    imprimir(true);
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(total(paginas()[0]), "2");
    EXPECT_FALSE(textos(paginas()[0]).contains("PT222"));
    golden(paginas(), "Pesagens_pesadas.txt");
    // Hidden rows print when not asked to leave them out.
    imprimir(false);
    EXPECT_EQ(total(paginas()[0]), "3");
}

TEST_F(ListagemPesagens, NoRowIsOnePageWithAnEmptyFrameAndCountZero)
{
    imprimir(false);
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(total(paginas()[0]), "0");
    golden(paginas(), "Pesagens_nenhuma.txt");
}

TEST_F(ListagemPesagens, ATotalPushedToAPageOfItsOwn)
{
    // The fewest rows that fill the first page: the page test fires after
    // the last one, and the total goes on a further page.
    int n = 0;
    // Each pass adds one row and prints again until the document spills onto a second page; the
    // cap of 200 ends the loop if that never happens.
    do {
        // Tags run PT00001, PT00002 and so on, zero-padded to five digits.
        juntar({QStringLiteral("PT%1").arg(++n, 5, 10, QChar(u'0')), 250.0, 1.0, 260.0, QVariant(), QVariant()});
        imprimir(false);
    } while (paginas().size() == 1 && n < 200);
    ASSERT_EQ(paginas().size(), 2u);
    const prn::PageRecord& ultima = paginas()[1];
    EXPECT_EQ(total(ultima), QString::number(n));
    // The first page, filled with rows, holds no total.
    EXPECT_EQ(total(paginas()[0]), "<none>");
    EXPECT_TRUE(textos(ultima).contains("Página: 2"));
    // No line on the second page starts with PT, so that page carries the page number and total
    // but no animal rows.
    EXPECT_FALSE(textos(ultima).contains(QRegularExpression("^PT")));
    golden({ultima}, "Pesagens_total_sozinho.txt");
}

TEST_F(ListagemPesagens, ACompanyLogoIsFittedAndPushesTheDateLineDown)
{
    usarLogo();  // 3 by 1, as 60 by 20
    margens("0", "0");
    tres();
    imprimir(false);
    const prn::PageRecord& p = paginas()[0];
    const prn::PictureItem* logo = nullptr;
    for (const prn::Item& item : p.items)
        if (const auto* i = std::get_if<prn::PictureItem>(&item); i && !logo)
            logo = i;
    ASSERT_TRUE(logo);
    // With zero margins the logo starts 15 from the left and 10 from the top, and the 3 by 1 image
    // fitted to a height of 10 takes a width of 30.
    EXPECT_DOUBLE_EQ(logo->rect.left(), 15);
    EXPECT_DOUBLE_EQ(logo->rect.top(), 10);
    EXPECT_DOUBLE_EQ(logo->rect.width(), 30);
    EXPECT_DOUBLE_EQ(logo->rect.height(), 10);
    // The company name starts 2 past the logo's right edge at 45.
    EXPECT_DOUBLE_EQ(texto(p, "Agro-Pecuária do Montado, Lda.")->pos.x(), 47);
    // The date line falls at least 2 below the logo's bottom edge at 20.
    EXPECT_GE(texto(p, "Data: 14/03/2026")->pos.y(), 22);
    golden(paginas(), "Pesagens_logo.txt");
}

TEST_F(ListagemPesagens, ZeroMarginsGiveTenAndFifteenAndALongTagIsCut)
{
    margens("0", "0");
    juntar({"PT12345678901234567890", 250.0, 1.2, 262.0, QVariant(), QVariant()});
    imprimir(false);
    const prn::PageRecord& p = paginas()[0];
    // Zero margins put the header's left edge at 15, the same left edge the logo takes.
    EXPECT_DOUBLE_EQ(texto(p, "Data: 14/03/2026")->pos.x(), 15);
    const prn::TextItem* cortado = nullptr;
    for (const prn::TextItem& t : p.texts())
        if (t.text.startsWith("PT1234") && !cortado)
            cortado = &t;
    ASSERT_TRUE(cortado);
    EXPECT_LT(cortado->text.size(), 22);
    // The tag starts at 16 and is cut to as many characters as fit in 23 units; the next check
    // proves one more character would exceed that width.
    EXPECT_DOUBLE_EQ(cortado->pos.x(), 16);
    printer().setFont(cortado->font);
    EXPECT_LE(printer().TextWidth(cortado->text), 23);
    EXPECT_GT(printer().TextWidth(cortado->text + "9"), 23);
    golden(paginas(), "Pesagens_margens_zero.txt");
}

TEST_F(ListagemPesagens, WithoutAPrinterItWarnsAndPrintsNothing)
{
    tres();
    auto semImpressora = printerWithoutDevices();
    mensagens.expect("Não existe impressora Pré-Definida para").withTitle("Impressora");
    ImprimirListagemPesagens::Imprimir(g, 400, QDate(2026, 3, 31), false, *semImpressora);
    // The warning replaces printing, so the device-less printer ends with no pages.
    EXPECT_EQ(semImpressora->lastDocument().pageCount, 0);
}

TEST_F(ListagemPesagens, ARealPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pesagens.pdf"));
    printer().setOutput(prn::Output::PdfFile, pdf);
    tres();
    imprimir(false);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QStringList paginasPdf = textoPdf(pdf);
    // textoPdf returns no pages when the external pdftotext tool is missing, so the test is
    // skipped rather than failed.
    if (paginasPdf.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_EQ(paginasPdf.size(), 1);
    EXPECT_TRUE(paginasPdf[0].contains("Listagem de Pesagens e Previsões"));
    EXPECT_TRUE(paginasPdf[0].contains(QRegularExpression("Total de Registos Listados:\\s+3")));
}

}  // namespace
