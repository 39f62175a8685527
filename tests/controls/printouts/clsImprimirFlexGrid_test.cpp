/*
 * Tests clsImprimirFlexGrid, which prints a grid as a paged listing. The fixture's executar
 * answers the one confirmation question and gives the listing a title, observations, a sort
 * caption and a fixed date. It then runs Executar and keeps each Percentagem value in order. The
 * tests read the pages the fixture printer recorded and compare some of them with golden dumps.
 * They check placement, counts, progress and clean-up after a refusal or an error, re-entry during
 * a run, and grids taken from a QTableView, a lazy model or a FlexGrid with sum rows.
 */
#include "controls/printouts/clsImprimirFlexGrid.h"

#include "controls/grid/FlexGrid.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/GrelhaTabela.h"
#include "core/ProgramState.h"
#include "controls/printouts/TextoListagem.h"
#include "tests/controls/printouts/ListagemTeste.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/PreviewProbe.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class ImprimirFlexGridTest : public ListagemTest {
protected:
    // Answers the confirmation and runs the listing.
    std::vector<double> executar(const grid::PrintableGrid& grelha, int orientacao = prn::Portrait,
                                 bool semOcultas = false, msg::Answer resposta = msg::Answer::Yes)
    {
        // Scoped to this call: exactly one confirmation, titled "Impressão", Yes/No with the first
        // button as default, answered with resposta.
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Confirma a emissão da Listagem?"), resposta)
            .exactly()
            .withTitle(QStringLiteral("Impressão"))
            .withStyle(msg::YesNo | msg::Question | msg::DefaultButton1);
        // Built on the fixture printer, so its pages land in printer().lastDocument().
        clsImprimirFlexGrid listagem(printer());
        std::vector<double> progresso;
        QObject::connect(&listagem, &clsImprimirFlexGrid::Percentagem, [&](double p) { progresso.push_back(p); });
        listagem.setGrelha(&grelha);
        listagem.setTitulo(titulo);
        listagem.setObs1(obs);
        listagem.setOrdenacao(ordenacao);
        // A fixed date keeps the pages equal to the golden dumps from run to run.
        listagem.setDataImpressao(DataFixa);
        listagem.Executar(orientacao, semOcultas);
        return progresso;
    }

    // Refers to the printer's last document, which the next run replaces, so it is read again
    // after each executar.
    const std::vector<prn::PageRecord>& paginas() { return printer().lastDocument().pages; }

    QString titulo = QStringLiteral("Listagem de Animais Em Retenção");
    QString obs;
    QString ordenacao;
};

// Number, ear tag (shortened), a hidden column, date (centred), weight
// (right), a general text.
GrelhaTeste grelhaAnimais(int linhas)
{
    GrelhaTeste g;
    // Interna is the hidden column, and Auricular at 1200 twips is too narrow for row 2's ear tag.
    g.colunas = {{"Numero", "Nº Linha", 500, grid::AlinhaGeral},
                 {"Auricular", "Auricular", 1200, grid::AlinhaEsquerda},
                 {"Interna", "Interna", 800, grid::AlinhaEsquerda, true},
                 {"DtEntrada", "Data de Entrada", 1000, grid::AlinhaCentro, false, grid::TipoData},
                 {"Peso", "Peso (kg)", 700, grid::AlinhaDireita},
                 {"Obs", "Observações", 1500, grid::AlinhaGeral}};
    for (int i = 1; i <= linhas; ++i) {
        // The day is 1 + i % 28 padded to two digits, so i = 27 gives "28-03-2026" and i = 28
        // wraps to "01-03-2026"; the weight is 250.5 + i in the current locale, e.g. 251.5 for i =
        // 1, and every fifth row reads "Vendido".
        LinhaTeste linha;
        linha.celulas = {QString::number(i),
                         i == 2 ? QStringLiteral("PT 123456789012 MUITO LONGO PARA A COLUNA") : QStringLiteral("PT %1").arg(510000 + i),
                         QStringLiteral("oculta"),
                         QStringLiteral("%1-03-2026").arg(1 + i % 28, 2, 10, QChar(u'0')),
                         QLocale().toString(250.5 + i, 'f', 1),
                         i % 5 == 0 ? QStringLiteral("Vendido") : QString()};
        // Rows 7, 14, ..., 70 are hidden.
        linha.oculta = i % 7 == 0;
        g.linhas.push_back(linha);
    }
    return g;
}

}  // namespace

TEST_F(ImprimirFlexGridTest, ThreePagesMatchTheirGoldenDump)
{
    margens("12.5", "150");  // a short page, so that three of them take few rows
    usarLogo();
    obs = QStringLiteral("Proprietário: 12 - Manuel Fonseca\r\nExploração: PTAB12 - Herdade do Vale\r\nParque: 3 - Sul");
    ordenacao = QStringLiteral("Número de Linha");
    const GrelhaTeste grelha = grelhaAnimais(70);
    executar(grelha);

    compararComGolden(paginas(), QStringLiteral("FlexGrid_tres_paginas.txt"));
    ASSERT_EQ(paginas().size(), 3u);
    for (const prn::PageRecord& page : paginas())
        EXPECT_TRUE(textos(page).contains(QStringLiteral("Data de Entrada")));  // headings on every page
    // Row 70 is hidden (70 % 7 == 0), so its number shows only because semOcultas is false.
    EXPECT_TRUE(textos(paginas().back()).contains(QStringLiteral("70")));  // hidden rows printed too
}

TEST_F(ImprimirFlexGridTest, HiddenRowsLeftOutAreNotCountedButReportProgress)
{
    GrelhaTeste grelha = grelhaAnimais(6);
    // Rows 2 and 4 are hidden and none of the six is a multiple of 7, so with semOcultas true four
    // rows print.
    grelha.linhas[1].oculta = true;
    grelha.linhas[3].oculta = true;
    const std::vector<double> progresso = executar(grelha, prn::Portrait, true);

    const QStringList texts = textos(paginas().front());
    EXPECT_FALSE(texts.contains(QStringLiteral("PT 510004")));
    EXPECT_TRUE(texts.contains(QStringLiteral("PT 510003")));
    // The count is the text item printed right after its label.
    EXPECT_EQ(texts.at(texts.indexOf(QStringLiteral("Total de Registos Listados: ")) + 1), QStringLiteral("4"));
    // One value per grid row, hidden ones included, k * 100 / 6 for k = 1..6, then a closing 100,
    // so 100 appears twice.
    EXPECT_EQ(progresso, (std::vector<double>{100.0 / 6, 200.0 / 6, 300.0 / 6, 400.0 / 6, 500.0 / 6, 100, 100}));
}

// The footer names the program as its main window's caption does.
TEST_F(ImprimirFlexGridTest, TheFooterNamesTheProgramByTheMainWindowsCaption)
{
    // The caption is pinned first, so the footer check looks for a known text.
    executar(grelhaAnimais(2), prn::Portrait, true);
    EXPECT_EQ(Arranque::TituloPrograma(), QStringLiteral("Manadix"));
    EXPECT_TRUE(textos(paginas().front()).contains(QStringLiteral("Manadix")));
}

TEST_F(ImprimirFlexGridTest, AlignmentAndTextGivePlacement)
{
    margens("10", "10");
    enum Onde { Esquerda, Centro, Direita };
    // General alignment puts text left and numbers right; an unknown code such as 5 falls back to
    // left; too-long text is shortened only when left-aligned, while a long number and long
    // centred text print whole.
    const struct {
        int alinhamento;
        const char* texto;
        Onde onde;
        bool encurtado;
    } cases[] = {
        {grid::AlinhaEsquerda, "Mirandesa", Esquerda, false},
        {grid::AlinhaCentro, "Mirandesa", Centro, false},
        {grid::AlinhaDireita, "Mirandesa", Direita, false},
        {grid::AlinhaGeral, "Mirandesa", Esquerda, false},
        {grid::AlinhaGeral, "1234,5", Direita, false},
        {5, "Mirandesa", Esquerda, false},  // centre-top counts as left
        {grid::AlinhaEsquerda, "Uma raça de nome muito comprido que não cabe na coluna estreita", Esquerda, true},
        {grid::AlinhaGeral, "123456789012345678901234567890", Direita, false},  // a number prints whole
        {grid::AlinhaCentro, "Uma raça de nome muito comprido que não cabe na coluna estreita", Centro, false},
    };
    for (const auto& c : cases) {
        GrelhaTeste g;
        g.colunas = {{"A", "Raça", 1000, c.alinhamento}, {"B", "Resto", 3000, grid::AlinhaEsquerda}};
        g.linhas = {{{QString::fromUtf8(c.texto), QStringLiteral("x")}}};
        executar(g);
        const prn::PageRecord& page = paginas().front();
        // L 10 to R = W - 1 = 199, shared 1 : 3
        const double x1 = 10, x2 = 10 + 189.0 / 4;
        const std::vector<prn::TextItem> texts = page.texts();
        // Takes the first non-empty item that the case text starts with, so a shortened cell is
        // found as well as a whole one.
        const auto item = std::find_if(texts.begin(), texts.end(), [&](const prn::TextItem& t) {
            return !t.text.isEmpty() && QString::fromUtf8(c.texto).startsWith(t.text);
        });
        ASSERT_NE(item, texts.end()) << c.texto;
        // Measuring in the item's own font makes the width match what was printed.
        printer().setFont(item->font);
        const double largura = printer().TextWidth(item->text);
        // Columns of 1000 and 3000 twips share the width 189 as 1 : 3, so x2 = 10 + 47.25 = 57.25;
        // left text starts at 11, right text ends at x2 - 1 and centred text sits midway between
        // x1 and x2.
        const double esperado = c.onde == Esquerda ? x1 + 1 : c.onde == Centro ? (x1 + x2 - largura) / 2 : x2 - 1 - largura;
        EXPECT_NEAR(item->pos.x(), esperado, 0.001) << c.texto;
        EXPECT_EQ(item->text != QString::fromUtf8(c.texto), c.encurtado) << c.texto;
        // A shortened cell must fit inside the column less one unit of padding on each side.
        if (c.encurtado)
            EXPECT_LE(largura, x2 - x1 - 2);
    }
}

// A grouped amount prints right-aligned under the general alignment, four
// digits as well as five, in either locale.
TEST_F(ImprimirFlexGridTest, ShownAmountsPrintRightAligned)
{
    margens("10", "10");
    // LocalTeste keeps the locale switched for this pass only.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const NumeroMostrado& m : NumerosMostrados) {
            const QString texto = m.texto();
            SCOPED_TRACE(std::string(local) + " " + texto.toStdString());
            // Both the shown and the typed form must read as numbers before the placement is
            // checked.
            EXPECT_TRUE(printouts::LeNumero(texto));
            EXPECT_TRUE(printouts::LeNumero(m.digitado()));
            GrelhaTeste g;
            g.colunas = {{"A", "Valor", 1000, grid::AlinhaGeral}, {"B", "Resto", 3000, grid::AlinhaEsquerda}};
            g.linhas = {{{texto, QStringLiteral("x")}}};
            executar(g);
            const std::vector<prn::TextItem> texts = paginas().front().texts();
            const auto item = std::find_if(texts.begin(), texts.end(), [&](const prn::TextItem& t) { return t.text == texto; });
            ASSERT_NE(item, texts.end());
            printer().setFont(item->font);
            // Right-aligned: the text ends at x2 - 1, with x2 = 10 + 189 / 4 = 57.25.
            EXPECT_NEAR(item->pos.x(), 10 + 189.0 / 4 - 1 - printer().TextWidth(texto), 0.001);
        }
    }
}

TEST_F(ImprimirFlexGridTest, AGridWithOnlyItsHeadingPrintsOnePageWithZero)
{
    GrelhaTeste grelha = grelhaAnimais(0);
    // With no data rows the run still prints one page with a zero count and reports only the
    // closing 100.
    const std::vector<double> progresso = executar(grelha);

    ASSERT_EQ(paginas().size(), 1u);
    const QStringList texts = textos(paginas().front());
    EXPECT_EQ(texts.at(texts.indexOf(QStringLiteral("Total de Registos Listados: ")) + 1), QStringLiteral("0"));
    EXPECT_EQ(progresso, std::vector<double>{100});
}

TEST_F(ImprimirFlexGridTest, MarginsOfZeroGiveLeft15AndTop10AndTheOrientationIsPutBack)
{
    // Margins of 0 are raised to 15 on the left and 10 on top, as the position of the first header
    // text shows.
    margens("0", "0");
    executar(grelhaAnimais(2), prn::Landscape);

    const prn::PageRecord& page = paginas().front();
    EXPECT_EQ(page.orientation(), prn::Landscape);
    const prn::TextItem* nome = texto(page, QStringLiteral("Agro-Pecuária do Montado, Lda."));
    ASSERT_NE(nome, nullptr);
    EXPECT_DOUBLE_EQ(nome->pos.x(), 15.0);
    EXPECT_DOUBLE_EQ(nome->pos.y(), 10.0);
    // The listing printed in landscape but leaves the printer in its portrait.
    EXPECT_EQ(printer().Orientation(), prn::Portrait);
}

TEST_F(ImprimirFlexGridTest, BlankSortAndObservationPrintNothing)
{
    // Text made only of spaces counts as blank, so no ORDENAÇÃO line is printed.
    ordenacao = QStringLiteral("   ");
    obs = QStringLiteral("  ");
    executar(grelhaAnimais(1));
    for (const QString& t : textos(paginas().front()))
        EXPECT_FALSE(t.startsWith(QStringLiteral("ORDENAÇÃO"))) << t.toStdString();
}

TEST_F(ImprimirFlexGridTest, NoPrinterBeepsWarnsAndAsksNothing)
{
    const std::unique_ptr<prn::Printer> semImpressora = printerWithoutDevices();
    prn::Printer& bare = *semImpressora;
    ScriptedMessages messages;
    // Matched by its opening words, without exactly(); no confirmation is scripted.
    messages.expect(QStringLiteral("Não existe impressora Pré-Definida para")).withTitle(QStringLiteral("Impressora"));
    const GrelhaTeste grelha = grelhaAnimais(3);
    clsImprimirFlexGrid listagem(bare);
    listagem.setGrelha(&grelha);
    listagem.Executar(prn::Portrait, false);

    EXPECT_EQ(messages.beeps(), 1);
    // No document is started on a printer with no device.
    EXPECT_EQ(bare.lastDocument().pageCount, 0);
}

TEST_F(ImprimirFlexGridTest, AnsweringNoPrintsNothing)
{
    executar(grelhaAnimais(3), prn::Landscape, false, msg::Answer::No);
    EXPECT_EQ(printer().lastDocument().pageCount, 0);
    // Answering No still puts the orientation back.
    EXPECT_EQ(printer().Orientation(), prn::Portrait);
}

TEST_F(ImprimirFlexGridTest, NoWidthOrNoColumnsPrintsTheFrameAndTheCount)
{
    GrelhaTeste semLargura = grelhaAnimais(3);
    // Two empty layouts: every column zero wide, and no columns at all.
    for (ColunaTeste& c : semLargura.colunas)
        c.largura = 0;
    GrelhaTeste semColunas;
    semColunas.linhas.resize(2);
    for (const GrelhaTeste* g : {&semLargura, &semColunas}) {
        executar(*g);
        ASSERT_EQ(paginas().size(), 1u);
        const QStringList texts = textos(paginas().front());
        EXPECT_FALSE(texts.contains(QStringLiteral("Auricular")));
        // rows() counts the heading row too, so three data rows give rows() = 4 and a printed
        // count of 3.
        EXPECT_EQ(texts.at(texts.indexOf(QStringLiteral("Total de Registos Listados: ")) + 1),
                  QString::number(g->rows() - 1));
    }
}

TEST_F(ImprimirFlexGridTest, ASecondListingDuringARunReturnsAtOnce)
{
    const GrelhaTeste grelha = grelhaAnimais(3);
    clsImprimirFlexGrid segunda(printer());
    segunda.setGrelha(&grelha);
    int chamadas = 0;
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Confirma a emissão da Listagem?"), msg::Answer::Yes);
    clsImprimirFlexGrid primeira(printer());
    primeira.setGrelha(&grelha);
    // Called from inside the first run's progress signal, so the second Executar starts while a
    // listing is in progress.
    QObject::connect(&primeira, &clsImprimirFlexGrid::Percentagem, [&](double) {
        EXPECT_TRUE(printouts::ListagemEmCurso());
        ++chamadas;
        segunda.Executar(prn::Portrait, false);  // no question: it returns at once
    });
    primeira.Executar(prn::Portrait, false);

    // Three rows plus the closing report give four signals; the single scripted confirmation goes
    // to the first run.
    EXPECT_EQ(chamadas, 4);
    EXPECT_FALSE(printouts::ListagemEmCurso());
    EXPECT_EQ(printer().lastDocument().pageCount, 1);
}

TEST_F(ImprimirFlexGridTest, AnOutputErrorDiscardsTheDocumentAndPutsEverythingBack)
{
    // A PDF path inside a folder that does not exist makes the output fail.
    printer().setOutput(prn::Output::PdfFile, QStringLiteral("/nonexistent-folder/x/listagem.pdf"));
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Confirma a emissão da Listagem?"), msg::Answer::Yes);
    messages.expect(QStringLiteral("listagem.pdf")).withTitle(QStringLiteral("E R R O"));
    const GrelhaTeste grelha = grelhaAnimais(3);
    clsImprimirFlexGrid listagem(printer());
    listagem.setGrelha(&grelha);
    listagem.Executar(prn::Landscape, false);

    // Every piece of state the run changed must be restored even though it ended in an error.
    EXPECT_FALSE(printer().documentOpen());
    EXPECT_EQ(printer().Orientation(), prn::Portrait);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(printouts::ListagemEmCurso());
}

TEST_F(ImprimirFlexGridTest, ATableViewPrintsAsItShows)
{
    QStandardItemModel modelo(3, 3);
    modelo.setHorizontalHeaderLabels({QStringLiteral("Auricular"), QStringLiteral("Peso"), QStringLiteral("Interno")});
    for (int r = 0; r < 3; ++r) {
        modelo.setItem(r, 0, new QStandardItem(QStringLiteral("PT %1").arg(r)));
        auto* peso = new QStandardItem;
        // The weight is stored as a double, so the view's locale decides how it reads as text.
        peso->setData(250.5 + r, Qt::DisplayRole);
        peso->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
        modelo.setItem(r, 1, peso);
        modelo.setItem(r, 2, new QStandardItem(QStringLiteral("x")));
    }
    QTableView vista;
    vista.setModel(&modelo);
    vista.setColumnHidden(2, true);
    vista.setRowHidden(1, true);
    // Built from the view, so it sees the hidden column and row and turns the alignment role into
    // listing codes.
    const printouts::GrelhaTabela grelha(vista);
    EXPECT_EQ(grelha.columnAlignment(1), grid::AlinhaDireita);
    EXPECT_EQ(grelha.columnAlignment(0), grid::AlinhaGeral);
    executar(grelha, prn::Portrait, true);

    const QStringList texts = textos(paginas().front());
    EXPECT_TRUE(texts.contains(QStringLiteral("250,5")));  // as the view shows it under pt_PT
    EXPECT_FALSE(texts.contains(QStringLiteral("251,5")));  // a hidden row
    EXPECT_FALSE(texts.contains(QStringLiteral("Interno")));
}

TEST(CodigoAlinhamento, QtAlignmentsMapToTheListingCodes)
{
    // Only the horizontal part of the flags decides: no value gives general, any centre gives
    // centre, right gives right, and left or justify give left.
    const struct {
        QVariant alinhamento;
        int codigo;
    } cases[] = {
        {QVariant(), grid::AlinhaGeral},
        {int(Qt::AlignCenter), grid::AlinhaCentro},
        {int(Qt::AlignHCenter | Qt::AlignTop), grid::AlinhaCentro},
        {int(Qt::AlignRight | Qt::AlignVCenter), grid::AlinhaDireita},
        {int(Qt::AlignLeft | Qt::AlignVCenter), grid::AlinhaEsquerda},
        {int(Qt::AlignJustify), grid::AlinhaEsquerda},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printouts::CodigoAlinhamento(c.alinhamento), c.codigo) << c.alinhamento.toInt();
}

TEST_F(ImprimirFlexGridTest, ALazyModelIsReadToItsEnd)
{
    class Preguicoso : public QStandardItemModel {
    public:
        using QStandardItemModel::QStandardItemModel;
        // More rows are offered until there are 250; each fetchMore adds up to 100, so the count
        // goes 100, 200, then 250.
        bool canFetchMore(const QModelIndex&) const override { return rowCount() < 250; }
        void fetchMore(const QModelIndex&) override
        {
            for (int i = 0; i < 100 && rowCount() < 250; ++i)
                appendRow(new QStandardItem(QString::number(rowCount() + 1)));
        }
    } modelo(0, 1);
    const printouts::GrelhaTabela grelha(modelo);
    // 250 data rows plus the heading row, so GrelhaTabela must keep fetching until canFetchMore is
    // false.
    EXPECT_EQ(grelha.rows(), 251);
}

TEST_F(ImprimirFlexGridTest, ARealPdfShowsTheHeaderHeadingsOnEveryPageAndTheCount)
{
    margens("12.5", "150");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listagem.pdf"));
    printer().setOutput(prn::Output::PdfFile, pdf);
    executar(grelhaAnimais(70));

    // One string per page, or an empty list when pdftotext is missing.
    const QStringList pages = textoPdf(pdf);
    if (pages.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ASSERT_EQ(pages.size(), 3);
    // Header, title, column headings and footer must be on each of the three pages.
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("Agro-Pecuária do Montado, Lda."))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("Listagem de Animais Em Retenção")));
        EXPECT_TRUE(page.contains(QStringLiteral("Data de Entrada")));
        EXPECT_TRUE(page.contains(QStringLiteral("Processado por Computador")));
    }
    // The count ends at R - 1, away from its label.
    EXPECT_TRUE(pages.back().contains(QRegularExpression(QStringLiteral("Total de Registos Listados:\\s+70"))));
}

TEST_F(ImprimirFlexGridTest, ThePreviewOpensWithEveryPage)
{
    margens("12.5", "150");
    printer().setOutput(prn::Output::Preview);
    // PreviewProbe counts the pages the preview opens with.
    PreviewProbe preview;
    executar(grelhaAnimais(70));

    EXPECT_EQ(preview.pages(), 3);
}

// Weights of two owners' holdings with a sum per owner and per holding and a
// grand total, a heading of two rows and a hidden column.
TEST_F(ImprimirFlexGridTest, AGridWithSumRowsPrintsThemAndMatchesItsGoldenDump)
{
    FlexGrid g;
    g.setFixedRows(2);
    g.setCols(5);
    const char* chaves[] = {"Dono", "Exploracao", "Parque", "Peso", "Interna"};
    const char* legendas[] = {"Proprietário", "Exploração", "Parque", "Peso (kg)", "Interna"};
    for (int c = 0; c < 5; ++c) {
        g.setColKey(c, chaves[c]);
        g.setTextMatrix(0, c, QStringLiteral("Cargas"));
        g.setTextMatrix(1, c, QString::fromUtf8(legendas[c]));
        g.setColWidth(c, 1400);
    }
    g.setColAlignment(3, grid::AlinhaDireita);
    // Column 4 is hidden, so its "oculta" text never prints.
    g.setColHidden(4, true);
    const struct {
        const char* dono;
        const char* exploracao;
        const char* parque;
        double peso;
    } linhas[] = {
        {"Ana Sousa", "Herdade do Vale", "Norte", 1250.5}, {"Ana Sousa", "Herdade do Vale", "Sul", 980.25},
        {"Ana Sousa", "Monte Alto", "Eira", 310},          {"Rui Lopes", "Monte Alto", "Poço", 45.125},
        {"Rui Lopes", "Serra", "Cimo", 2000},
    };
    for (const auto& l : linhas)
        g.AddItem({QString::fromUtf8(l.dono), QString::fromUtf8(l.exploracao), QString::fromUtf8(l.parque), l.peso,
                   QStringLiteral("oculta")});
    g.setColFormat(3, QStringLiteral("0.000"));
    // A grand total row, then a sum row per owner (column 0) and per holding (column 1), with
    // weights formatted to three decimals.
    g.Subtotal(FlexGrid::Soma, -1, 3, QStringLiteral("0.000"), {}, {}, true, QStringLiteral("Total Geral"));
    g.Subtotal(FlexGrid::Soma, 0, 3, QStringLiteral("0.000"), {}, {}, false, QStringLiteral("%s"));
    g.Subtotal(FlexGrid::Soma, 1, 3, QStringLiteral("0.000"), {}, {}, false, QStringLiteral("  %s"));
    executar(g);

    compararComGolden(paginas(), QStringLiteral("FlexGrid_subtotais.txt"));
    const QStringList texts = textos(paginas().front());
    EXPECT_TRUE(texts.contains(QStringLiteral("Total Geral")));
    EXPECT_TRUE(texts.contains(QStringLiteral("4585,875")));  // 1250.5 + 980.25 + 310 + 45.125 + 2000
    EXPECT_TRUE(texts.contains(QStringLiteral("2540,750")));  // Ana Sousa
    EXPECT_TRUE(texts.contains(QStringLiteral("2230,750")));  // her Herdade do Vale
    EXPECT_TRUE(texts.contains(QStringLiteral("Peso (kg)")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Cargas")));  // the upper heading row stays on screen
    EXPECT_FALSE(texts.contains(QStringLiteral("oculta")));
    // Sum rows count among the rows printed: 5 + 1 + 2 + 4.
    EXPECT_EQ(texts.at(texts.indexOf(QStringLiteral("Total de Registos Listados: ")) + 1), QStringLiteral("12"));
}
