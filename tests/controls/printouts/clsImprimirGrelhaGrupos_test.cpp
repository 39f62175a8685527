/*
 * Tests clsImprimirGrelhaGrupos, which prints a grid grouped into levels. The fixture's executar
 * sets a title, observations, their font size, whether lines are drawn and a fixed date. It then
 * runs Executar, which asks no question, and keeps each Progresso pair of percentage and row
 * count. grelhaAgrupada builds the grid that a grouping grid leaves behind. The tests check golden
 * dumps, indentation per level and progress values. They also cover odd and empty grids, the
 * set-up window option, the missing-printer warning, a live GrelhaGrupos control and the dotted
 * connector after a page break.
 */
#include "controls/printouts/clsImprimirGrelhaGrupos.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/printouts/fImpressora.h"
#include "tests/controls/printouts/ListagemTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace {

// A grid grouped as the grouping grid leaves it: the three level columns
// hidden at the front, a node row at the head of each group with its
// caption in the first visible column and the group's weight, and one
// closed group whose rows are hidden.
GrelhaTeste grelhaAgrupada()
{
    GrelhaTeste g;
    // The three level columns are hidden; Nascimento at 300 twips is too narrow for a full date,
    // and Estreita (220) and Marca (221) sit on either side of the width below which a column is
    // dropped.
    g.colunas = {{"Exploracao", "Exploração", 1200, grid::AlinhaEsquerda, true},
                 {"Parque", "Parque", 1000, grid::AlinhaEsquerda, true},
                 {"Sexo", "Sexo", 600, grid::AlinhaEsquerda, true},
                 {"Auricular", "Auricular", 1500, grid::AlinhaEsquerda},
                 {"DtNascimento", "Nascimento", 300, grid::AlinhaGeral, false, grid::TipoData},
                 {"Peso", "Peso", 800, grid::AlinhaGeral},
                 {"Raca", "Raça", 1200, grid::AlinhaCentro},
                 {"Estreita", "Estreita", 220, grid::AlinhaEsquerda},
                 {"Marca", "Marca", 221, grid::AlinhaDireita}};
    auto no = [&](int nivel, const QString& rotulo, const QString& peso, bool oculta = false) {
        // Node row: caption in column 3, the first visible one, and weight in column 5; the field
        // after oculta is subtotal and the last one nivel.
        g.linhas.push_back({{QString(), QString(), QString(), rotulo, QString(), peso}, oculta, true, nivel});
    };
    auto animal = [&](const QString& auricular, const QString& data, const QString& peso, bool oculta = false) {
        // A data row with a long breed for the centred column and a one-letter value for the
        // narrowest column.
        g.linhas.push_back({{QStringLiteral("PTAB12"), QStringLiteral("Sul"), QStringLiteral("F"), auricular, data, peso,
                             QStringLiteral("Mertolenga de nome comprido"), QStringLiteral("z"), QStringLiteral("Q1")},
                            oculta});
    };
    // Node weights add up: 410 = 200 + 210, 760 = 410 + 350, 1210 = 760 + 450.
    no(0, QStringLiteral("PTAB12 - Herdade do Vale"), QStringLiteral("1210,000"));
    no(1, QStringLiteral("Sul"), QStringLiteral("760,000"));
    no(2, QStringLiteral("F"), QStringLiteral("410,000"));
    animal(QStringLiteral("PT 512345678 DE NOME MUITO COMPRIDO"), QStringLiteral("17/05/2024"), QStringLiteral("200,000"));
    animal(QStringLiteral("PT 512345679"), QStringLiteral("02/11/2023"), QStringLiteral("210,000"));
    no(2, QStringLiteral("M"), QStringLiteral("350,000"));
    animal(QStringLiteral("PT 512345680"), QStringLiteral("não sei"), QStringLiteral("350,000"));
    no(1, QStringLiteral("Norte"), QStringLiteral("450,000"));
    no(2, QStringLiteral("F"), QStringLiteral("450,000"));  // closed: its rows hidden
    animal(QStringLiteral("PT 512345681"), QStringLiteral("01/01/2022"), QStringLiteral("450,000"), true);
    return g;
}

class ImprimirGrelhaGruposTest : public ListagemTest {
protected:
    std::vector<std::pair<double, long>> executar(const grid::PrintableGrid& grelha, int grupos)
    {
        ScriptedMessages messages;  // none: the grouped printout asks nothing
        clsImprimirGrelhaGrupos listagem(printer());
        std::vector<std::pair<double, long>> progresso;
        QObject::connect(&listagem, &clsImprimirGrelhaGrupos::Progresso,
                         [&](double p, long total) { progresso.emplace_back(p, total); });
        listagem.setGrelhaGrupos(&grelha, grupos);
        listagem.setTitulo(titulo);
        listagem.setObs(obs);
        listagem.setObsFontSize(obsFontSize);
        listagem.setImprimirLinhas(imprimirLinhas);
        listagem.setDataImpressao(DataFixa);
        listagem.Executar();
        return progresso;
    }

    const std::vector<prn::PageRecord>& paginas() { return printer().lastDocument().pages; }

    QString titulo = QStringLiteral("Listagem de Animais Presentes à Data");
    QString obs = QStringLiteral("Proprietário: 12 - Manuel Fonseca\r\nSexo: Todos");
    double obsFontSize = 10;
    bool imprimirLinhas = true;
};

}  // namespace

TEST_F(ImprimirGrelhaGruposTest, ThreeLevelsWithLinesMatchTheirGoldenDump)
{
    margens("10", "10");
    usarLogo();
    const GrelhaTeste grelha = grelhaAgrupada();
    // Three grouping levels, one per hidden level column.
    executar(grelha, 3);

    compararComGolden(paginas(), QStringLiteral("GrelhaGrupos_com_linhas.txt"));
    const QStringList texts = textos(paginas().front());
    EXPECT_FALSE(texts.contains(QStringLiteral("PT 512345681")));  // in the closed group
    EXPECT_FALSE(texts.contains(QStringLiteral("Estreita")));      // 220 twips
    EXPECT_TRUE(texts.contains(QStringLiteral("Q1")));             // 221 twips
    EXPECT_TRUE(texts.contains(QStringLiteral("17-05-24")));       // a date too wide for its column
    EXPECT_TRUE(texts.contains(QStringLiteral("não sei")));        // not a date: whole
    EXPECT_TRUE(texts.contains(QStringLiteral("HXR - Manadix")));
}

TEST_F(ImprimirGrelhaGruposTest, WithoutLinesMatchesItsGoldenDump)
{
    margens("10", "10");
    imprimirLinhas = false;
    const GrelhaTeste grelha = grelhaAgrupada();
    executar(grelha, 3);

    compararComGolden(paginas(), QStringLiteral("GrelhaGrupos_sem_linhas.txt"));
}

TEST_F(ImprimirGrelhaGruposTest, RowsAreIndentedByLevel)
{
    margens("10", "10");
    const GrelhaTeste grelha = grelhaAgrupada();
    executar(grelha, 3);
    const prn::PageRecord& page = paginas().front();
    const double esquerda = 10;  // the first printed column starts at L
    // Each level past the first adds 4, and data rows take the deepest level's indent: level 0
    // gives 0, "Norte" at level 1 gives 4, "F" at level 2 and the animal give 8; the text starts 1
    // past that.
    const struct {
        const char* texto;
        double recuo;
    } cases[] = {{"PTAB12 - Herdade do Vale", 0}, {"Norte", 4}, {"F", 8}, {"PT 512345679", 8}};
    for (const auto& c : cases) {
        const prn::TextItem* item = texto(page, QString::fromUtf8(c.texto));
        ASSERT_NE(item, nullptr) << c.texto;
        EXPECT_NEAR(item->pos.x(), esquerda + c.recuo + 1, 1e-4) << c.texto;
    }
    // Node rows print bold and data rows do not.
    EXPECT_TRUE(texto(page, QStringLiteral("Sul"))->font.bold);
    EXPECT_FALSE(texto(page, QStringLiteral("PT 512345679"))->font.bold);
}

TEST_F(ImprimirGrelhaGruposTest, ProgressRunsFromZeroToAHundredWithTheRowCount)
{
    const GrelhaTeste grelha = grelhaAgrupada();
    const auto progresso = executar(grelha, 3);
    const long linhas = grelha.rows();
    // n = rows() counts the heading row too, so the pairs are (0, n) and then k * 100 / n for k =
    // 1..n, ending exactly at 100; with the ten rows here n = 11 and the second value is 100 / 11.
    ASSERT_EQ(progresso.size(), std::size_t(linhas + 1));
    EXPECT_EQ(progresso.front(), std::make_pair(0.0, linhas));
    EXPECT_EQ(progresso[1].first, 100.0 / linhas);
    EXPECT_EQ(progresso[progresso.size() - 2].first, double(linhas - 1) * 100 / linhas);
    EXPECT_EQ(progresso.back(), std::make_pair(100.0, linhas));
}

TEST_F(ImprimirGrelhaGruposTest, WithoutLevelsNoLegendAndABlankTitleReadsListagem)
{
    margens("0", "0");
    // A title of spaces counts as blank and prints as "LISTAGEM".
    titulo = QStringLiteral("   ");
    obs = QString();
    GrelhaTeste grelha = grelhaAgrupada();
    for (ColunaTeste& c : grelha.colunas)
        c.oculta = false;
    for (LinhaTeste& l : grelha.linhas)
        l.subtotal = false, l.oculta = false;
    // Level count 0, with every column and row shown and no subtotal rows, gives a flat table.
    executar(grelha, 0);

    const prn::PageRecord& page = paginas().front();
    EXPECT_TRUE(textos(page).contains(QStringLiteral("LISTAGEM")));
    for (const prn::Item& item : page.items)
        EXPECT_FALSE(std::holds_alternative<prn::BoxItem>(item));  // no legend boxes
    // Unlike the FlexGrid listing, zero margins are not raised here.
    const prn::TextItem* nome = texto(page, QStringLiteral("Agro-Pecuária do Montado, Lda."));
    ASSERT_NE(nome, nullptr);
    EXPECT_DOUBLE_EQ(nome->pos.x(), 0);  // margins of 0 stay 0
    EXPECT_DOUBLE_EQ(nome->pos.y(), 0);
    EXPECT_NEAR(texto(page, QStringLiteral("PTAB12"))->pos.x(), 1, 1e-4);  // no indent
}

TEST_F(ImprimirGrelhaGruposTest, OddGridsPrintWithoutFailing)
{
    GrelhaTeste foraDeNivel = grelhaAgrupada();
    foraDeNivel.linhas[1].nivel = 7;   // a level past the last one prints at the last
    foraDeNivel.linhas[2].nivel = -2;  // and one before the first at the first
    GrelhaTeste semColunas = grelhaAgrupada();
    // At 100 twips every column is below the width needed to print, so only the frame, header and
    // footer remain.
    for (ColunaTeste& c : semColunas.colunas)
        c.largura = 100;
    for (const GrelhaTeste* g : {&foraDeNivel, &semColunas}) {
        executar(*g, 3);
        EXPECT_EQ(paginas().size(), 1u);
    }
    // These texts come from the last run, the grid with no printable columns.
    const QStringList texts = textos(paginas().front());
    EXPECT_FALSE(texts.contains(QStringLiteral("Auricular")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Processado por Computador")));
}

TEST_F(ImprimirGrelhaGruposTest, AGridWithNoRowsPrintsOnePageAndReportsZeroThenAHundred)
{
    // Only the heading row is left, so n = 1 and progress is (0, 1) then (100, 1).
    GrelhaTeste grelha = grelhaAgrupada();
    grelha.linhas.clear();
    const auto progresso = executar(grelha, 3);
    EXPECT_EQ(paginas().size(), 1u);
    EXPECT_EQ(progresso, (std::vector<std::pair<double, long>>{{0, 1}, {100, 1}}));
}

TEST_F(ImprimirGrelhaGruposTest, ShellImpressoraShowsTheSetUpWindowAndPrintsNothing)
{
    const GrelhaTeste grelha = grelhaAgrupada();
    clsImprimirGrelhaGrupos listagem(printer());
    listagem.setGrelhaGrupos(&grelha, 3);
    // Executar then opens the fImpressora window instead of printing; the timer finds it visible
    // and presses bCancelar.
    listagem.setShellImpressora(true);
    bool mostrada = false;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* janela = qobject_cast<fImpressora*>(widget); janela && janela->isVisible()) {
                mostrada = true;
                janela->findChild<QPushButton*>(QStringLiteral("bCancelar"))->click();
            }
    });
    listagem.Executar();

    EXPECT_TRUE(mostrada);
    EXPECT_EQ(printer().lastDocument().pageCount, 0);
}

TEST_F(ImprimirGrelhaGruposTest, NoPrinterBeepsAndWarnsOnly)
{
    const std::unique_ptr<prn::Printer> semImpressora = printerWithoutDevices();
    prn::Printer& bare = *semImpressora;
    ScriptedMessages messages;
    // Matched by its opening words; nothing else is scripted.
    messages.expect(QStringLiteral("Não existe impressora Pré-Definida para")).withTitle(QStringLiteral("Impressora"));
    const GrelhaTeste grelha = grelhaAgrupada();
    clsImprimirGrelhaGrupos listagem(bare);
    listagem.setGrelhaGrupos(&grelha, 3);
    listagem.Executar();

    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(bare.lastDocument().pageCount, 0);
}

TEST_F(ImprimirGrelhaGruposTest, TheRealGroupingGridPrintsAsTheUserGroupedIt)
{
    GrelhaGrupos controlo;
    controlo.resize(600, 400);
    FlexGrid* f = controlo.FlexGrid();
    f->setCols(4);
    const char* chaves[] = {"Origem", "Sexo", "Raca", "Peso"};
    for (int c = 0; c < 4; ++c) {
        f->setColKey(c, chaves[c]);
        f->setTextMatrix(0, c, chaves[c]);
        f->setColWidth(c, 1200);
    }
    f->AddItem({"Norte", "M", "Mertolenga", 10}, 101);
    f->AddItem({"Norte", "F", "Alentejana", 20}, 102);
    f->AddItem({"Sul", "F", "Alentejana", 5}, 103);
    // setGrupos(2) asks for two grouping levels.
    controlo.setColSoma(QStringLiteral("#Peso|0.00"));
    controlo.setGrupos(2);

    clsImprimirGrelhaGrupos listagem(printer());
    // Given the control itself rather than a grid and a level count.
    listagem.setGrelhaGrupos(&controlo);
    listagem.setTitulo(titulo);
    listagem.setDataImpressao(DataFixa);
    ScriptedMessages messages;  // none
    listagem.Executar();

    // The innermost groups start closed: their rows are not printed.
    const prn::PageRecord& fechada = paginas().front();
    EXPECT_TRUE(textos(fechada).contains(QStringLiteral("Origem")));  // the legend
    EXPECT_TRUE(textos(fechada).contains(QStringLiteral("Sexo")));
    ASSERT_NE(texto(fechada, QStringLiteral("Norte")), nullptr);
    EXPECT_TRUE(texto(fechada, QStringLiteral("Norte"))->font.bold);
    EXPECT_FALSE(textos(fechada).contains(QStringLiteral("Mertolenga")));

    // Outline(-1) opens the groups, so the second run of the same listing prints the data rows.
    f->Outline(-1);
    listagem.Executar();
    const prn::PageRecord& aberta = paginas().front();
    EXPECT_TRUE(textos(aberta).contains(QStringLiteral("Mertolenga")));
    EXPECT_FALSE(texto(aberta, QStringLiteral("Mertolenga"))->font.bold);
}

TEST_F(ImprimirGrelhaGruposTest, AfterAPageBreakTheConnectorStartsAtTheHeadingRule)
{
    // Eighty data rows under Grupo A fill the first page, so Grupo B's node row and its animal
    // fall on the second.
    margens("10", "10");
    obs = QString();
    GrelhaTeste grelha;
    grelha.colunas = {{"Exploracao", "Exploração", 1000, grid::AlinhaEsquerda, true},
                      {"Auricular", "Auricular", 2000, grid::AlinhaEsquerda},
                      {"Peso", "Peso", 1000, grid::AlinhaGeral}};
    grelha.linhas.push_back({{QString(), QStringLiteral("PTAB12"), QStringLiteral("9000")}, false, true, 0});
    grelha.linhas.push_back({{QString(), QStringLiteral("Grupo A"), QStringLiteral("8000")}, false, true, 1});
    for (int i = 0; i < 80; ++i)
        grelha.linhas.push_back({{QStringLiteral("PTAB12"), QStringLiteral("PT %1").arg(i), QStringLiteral("100")}});
    grelha.linhas.push_back({{QString(), QStringLiteral("Grupo B"), QStringLiteral("1000")}, false, true, 1});
    grelha.linhas.push_back({{QStringLiteral("PTAB12"), QStringLiteral("PT B"), QStringLiteral("100")}});
    executar(grelha, 2);

    ASSERT_EQ(paginas().size(), 2u);
    const prn::PageRecord& segunda = paginas()[1];
    EXPECT_TRUE(textos(segunda).contains(QStringLiteral("Auricular")));  // headings repeated
    EXPECT_FALSE(textos(segunda).contains(QStringLiteral("Grupo A")));   // no subtotal row repeated
    // The heading rule is the second solid rule across the table.
    std::vector<prn::LineItem> linhas;
    std::vector<double> regras;
    for (const prn::Item& item : segunda.items)
        if (const auto* l = std::get_if<prn::LineItem>(&item)) {
            linhas.push_back(*l);
            // A solid horizontal line longer than 150 spans the table; the second such line on the
            // page is the rule under the headings.
            if (l->pen.style == prn::LineStyle::Solid && l->from.y() == l->to.y() && l->to.x() - l->from.x() > 150)
                regras.push_back(l->from.y());
        }
    ASSERT_GE(regras.size(), 2u);
    const double regra = regras[1];
    // The last dotted upright is the subtotal row's (the legend has one too).
    const auto conector = std::find_if(linhas.rbegin(), linhas.rend(), [](const prn::LineItem& l) {
        return l.pen.style == prn::LineStyle::Dot && l.from.x() == l.to.x();
    });
    ASSERT_NE(conector, linhas.rend());
    // The last dotted vertical, found by searching from the end, is Grupo B's connector; it must
    // start at the heading rule and not above it.
    EXPECT_DOUBLE_EQ(conector->from.y(), regra);
}
