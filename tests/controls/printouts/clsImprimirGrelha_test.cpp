/*
 * Tests the grid printout against a scratch database table. The fixture builds an Animais table in
 * a work file and inserts rows. It opens them as a dynaset and runs clsImprimirGrelha with a fixed
 * column set, title, note and print date. executar scripts the confirmation prompt, collects every
 * Percentagem value and the beep count, and the tests then read the pages the test printer kept.
 * The cases cover a golden dump in landscape, the empty-recordset path, where each value sits by
 * field type, and reading columns from a QTableView.
 */
#include "controls/printouts/clsImprimirGrelha.h"

#include "platform/db/Schema.h"
#include "tests/controls/printouts/ListagemTeste.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/WorkFile.h"

#include <QStandardItemModel>
#include <QTableView>

namespace {

class GrelhaTest : public ListagemTest {
protected:
    void SetUp() override
    {
        // The base fixture's SetUp must run before the table is created in work.DBase, so the
        // printer and margins it manages are ready for every test.
        ListagemTest::SetUp();
        db::TableDef animais;
        animais.name = QStringLiteral("Animais");
        animais.fields = {{QStringLiteral("Numero"), db::FieldType::Long},
                          {QStringLiteral("Auricular"), db::FieldType::Text, 60, true},
                          {QStringLiteral("DtNascimento"), db::FieldType::Date},
                          {QStringLiteral("Peso"), db::FieldType::Double},
                          {QStringLiteral("Vivo"), db::FieldType::Boolean},
                          {QStringLiteral("Interno"), db::FieldType::Text, 10, true}};
        db::createTable(work.DBase, animais);
    }

    void inserir(int numero, const QVariant& auricular, const QVariant& data, const QVariant& peso)
    {
        // Vivo and Interno are the same for every row (1 and 'x'), so only the four bound values
        // vary. Passing an empty QVariant binds a null, which is how the tests get a missing
        // Auricular, date or weight.
        work.exec(QStringLiteral("INSERT INTO Animais (Numero, Auricular, DtNascimento, Peso, Vivo, Interno) "
                                 "VALUES (?, ?, ?, ?, 1, 'x')"),
                  {numero, auricular, data, peso});
    }

    db::Recordset abrir()
    {
        // ORDER BY Numero fixes the row order, so the golden dump and the "stays where it was"
        // check are repeatable.
        return db::Recordset::openDynaset(work.DBase, QStringLiteral("SELECT * FROM Animais ORDER BY Numero"));
    }

    static std::vector<ColunaGrelha> colunas()
    {
        // The five visible widths add up to 4400 (600+1500+1000+800+500), which the placement test
        // divides the page by. Interno is the one hidden column, so its 'x' must never reach the
        // page.
        return {{QStringLiteral("Número"), QStringLiteral("Numero"), 600, true},
                {QStringLiteral("Auricular"), QStringLiteral("Auricular"), 1500, true},
                {QStringLiteral("Nascimento"), QStringLiteral("DtNascimento"), 1000, true},
                {QStringLiteral("Peso"), QStringLiteral("Peso"), 800, true},
                {QStringLiteral("Vivo"), QStringLiteral("Vivo"), 500, true},
                {QStringLiteral("Interno"), QStringLiteral("Interno"), 900, false}};
    }

    std::vector<double> executar(const db::Recordset& registos, bool confirmar = true)
    {
        ScriptedMessages messages;
        // With confirmar false no prompt is scripted, matching the empty-recordset case, where the
        // printout only beeps and asks nothing.
        if (confirmar)
            messages.expect(QStringLiteral("Confirma a emissão da Listagem?"), msg::Answer::Yes)
                .exactly()
                .withTitle(QStringLiteral("Impressão"));
        clsImprimirGrelha listagem(printer());
        std::vector<double> progresso;
        // Every progress value is kept in emission order, so a test can check how many steps fired
        // and that the last one is 100.
        QObject::connect(&listagem, &clsImprimirGrelha::Percentagem, [&](double p) { progresso.push_back(p); });
        listagem.setGrelha(colunas());
        listagem.setRecordSet(&registos);
        listagem.setTitulo(QStringLiteral("Listagem Genérica de Animais"));
        listagem.setObs1(QStringLiteral("\r\nExploração: PTAB12 - Herdade do Vale"));
        listagem.setDataImpressao(DataFixa);
        listagem.Executar();
        // The beep count is copied out before messages is destroyed at the end of this method.
        beeps = messages.beeps();
        return progresso;
    }

    const std::vector<prn::PageRecord>& paginas() { return printer().lastDocument().pages; }

    WorkFile work;
    int beeps = 0;
};

}  // namespace

TEST_F(GrelhaTest, ARealTableInLandscapeMatchesItsGoldenDump)
{
    margens("10", "10");
    inserir(1, QStringLiteral("PT 512345678"), QStringLiteral("2024-05-17"), 2.5);
    inserir(2, QStringLiteral("PT 512345679 COM UM TEXTO MUITO COMPRIDO"), QVariant(), QVariant());
    inserir(3, QVariant(), QStringLiteral("2023-11-02"), 412.75);
    printer().setOrientation(prn::Landscape);
    db::Recordset registos = abrir();
    // Leaves the caller's recordset on its last row (absolute position 2 of 3), so the test can
    // later see that printing did not move it.
    registos.moveLast();
    const std::vector<double> progresso = executar(registos);

    compararComGolden(paginas(), QStringLiteral("Grelha_paisagem.txt"));
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(paginas().front().orientation(), prn::Landscape);
    EXPECT_EQ(printer().Orientation(), prn::Landscape);
    const QStringList texts = textos(paginas().front());
    EXPECT_TRUE(texts.contains(QStringLiteral("2,5")));
    EXPECT_TRUE(texts.contains(QStringLiteral("17/05/2024")));
    EXPECT_FALSE(texts.contains(QStringLiteral("x")));  // a column that does not show
    // The total is the text item right after its label; three rows were inserted, so it reads "3".
    EXPECT_EQ(texts.at(texts.indexOf(QStringLiteral("Total de Registos Listados: ")) + 1), QStringLiteral("3"));
    EXPECT_EQ(registos.absolutePosition(), 2);  // the window's recordset stays where it was
    // Three rows gave four progress reports, ending at 100.
    ASSERT_EQ(progresso.size(), 4u);
    EXPECT_EQ(progresso.back(), 100);
}

TEST_F(GrelhaTest, AnEmptyRecordsetOnlyBeeps)
{
    db::Recordset registos = abrir();
    executar(registos, false);
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(printer().lastDocument().pageCount, 0);
}

TEST_F(GrelhaTest, ValuesAreFormattedAndPlacedByTheirFieldType)
{
    margens("10", "10");
    inserir(7, QStringLiteral("PT 1"), QStringLiteral("2024-05-17"), 1234.5);
    db::Recordset registos = abrir();
    executar(registos);

    const prn::PageRecord& page = paginas().front();
    // L 10 to R 199 in the proportions 600 : 1500 : 1000 : 800 : 500
    const double unidade = 189.0 / 4400;
    // The column edges split L 10 to R 199. One width unit is 189/4400 ≈ 0.04295, so x[1] = 10 +
    // 600·0.04295 ≈ 35.77 and x[2] ≈ 100.20.
    const double x[] = {10, 10 + 600 * unidade, 10 + 2100 * unidade, 10 + 3100 * unidade, 10 + 3900 * unidade, 199};
    // setFont changes the printer's current font, so each item is measured in the font it was
    // printed with.
    auto largura = [&](const prn::TextItem& t) {
        printer().setFont(t.font);
        return printer().TextWidth(t.text);
    };
    const prn::TextItem* numero = texto(page, QStringLiteral("7"));
    const prn::TextItem* auricular = texto(page, QStringLiteral("PT 1"));
    const prn::TextItem* data = texto(page, QStringLiteral("17/05/2024"));
    const prn::TextItem* peso = texto(page, QStringLiteral("1234,5"));
    const prn::TextItem* vivo = texto(page, QStringLiteral("1"));
    ASSERT_TRUE(numero && auricular && data && peso && vivo);
    // Numbers sit right-aligned 1 unit inside their right edge. Text starts 1 unit after its left
    // edge, and dates are centred between their two edges.
    EXPECT_NEAR(numero->pos.x(), x[1] - 1 - largura(*numero), 1e-6);
    EXPECT_NEAR(auricular->pos.x(), x[1] + 1, 1e-6);
    EXPECT_NEAR(data->pos.x(), (x[2] + x[3] - largura(*data)) / 2, 1e-6);
    EXPECT_NEAR(peso->pos.x(), x[4] - 1 - largura(*peso), 1e-6);
    EXPECT_NEAR(vivo->pos.x(), x[4] + 1, 1e-6);  // yes/no prints as text
    EXPECT_EQ(numero->font.name, QStringLiteral("Arial"));
    EXPECT_EQ(numero->font.size, 7.5);
}

TEST_F(GrelhaTest, ColumnsComeFromTheBoundView)
{
    QStandardItemModel modelo(0, 2);
    modelo.setHorizontalHeaderLabels({QStringLiteral("Auricular"), QStringLiteral("Peso")});
    modelo.setHeaderData(0, Qt::Horizontal, QStringLiteral("Auricular"), Qt::UserRole);
    modelo.setHeaderData(1, Qt::Horizontal, QStringLiteral("Peso"), Qt::UserRole);
    QTableView vista;
    vista.setModel(&modelo);
    vista.setColumnWidth(0, 120);
    vista.setColumnHidden(1, true);

    // A hidden column is still returned, only with Visible false. The caption comes from the
    // display header, and the data field from the UserRole header data.
    const std::vector<ColunaGrelha> lidas = ColunasDaVista(vista);
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[0].Caption, QStringLiteral("Auricular"));
    EXPECT_EQ(lidas[0].DataField, QStringLiteral("Auricular"));
    EXPECT_EQ(lidas[0].Width, 120);
    EXPECT_TRUE(lidas[0].Visible);
    EXPECT_FALSE(lidas[1].Visible);
}
