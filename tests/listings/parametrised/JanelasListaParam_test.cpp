/*
 * Drives the parametrised-listing windows through real widget events and checks what they show,
 * print and store in a test data folder. The fixture builds a fresh fListaConstAni for each test,
 * with its field catalogue in Grelha and one column per chosen field in Grelha1. Fields are picked
 * the way a user picks them, with the space key on a catalogue row. Each message box a step raises
 * is queued in ScriptedMessages before that step runs. Windows that open modally are driven by a
 * QuandoModal callback set up before the click that opens them, and visto() is asserted after the
 * click; the result window is read inside QuandoLivre.
 */
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/grid/GrelhaListagem.h"
#include "listings/parametrised/fListaConstAni.h"
#include "listings/parametrised/fListaConstAni1.h"
#include "listings/parametrised/fListaConstAniF.h"
#include "listings/parametrised/fListaConstAniL.h"
#include "listings/parametrised/fListaConstAniT.h"
#include "tests/support/NumerosTeste.h"
#include "tests/listings/parametrised/LocalePortugues.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/QuandoLivre.h"
#include "tests/support/QuandoModal.h"
#include "platform/print/PageDump.h"
#include "platform/print/PageRecord.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Fotografia.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <variant>

namespace {

// The window is created after PrinterTest::SetUp and destroyed before PrinterTest::TearDown, so it
// never exists without the printer fixture.
class JanelasListaParamTest : public PrinterTest {
protected:
    void SetUp() override
    {
        PrinterTest::SetUp();
        // The members below are constructed with the fixture, before SetUp runs, so the locale,
        // the data folder and the message script are already in place when the window is built.
        janela = std::make_unique<fListaConstAni>();
    }
    void TearDown() override
    {
        // Reset first, so the window goes while the printer fixture, data folder and message
        // script still exist; the members are destroyed only after TearDown returns.
        janela.reset();
        PrinterTest::TearDown();
    }
    // Inserts three females out of key order (PT03, PT01, PT02), so a listing sorted by Auricular
    // must reorder them; their weights add up to 1650.25, which the totals tests look for as
    // 1.650.
    void pesos()
    {
        const QList<std::pair<QString, double>> animais = {{"PT03", 300}, {"PT01", 100}, {"PT02", 1250.25}};
        for (const auto& [auricular, peso] : animais)
            pasta.exec("INSERT INTO Animais (Auricular, Sexo, PesoEntrada) VALUES (?, 'F', ?)", {auricular, peso});
    }
    // The catalogue grid: one row per field that can be listed, with its name in the sCampo
    // column.
    FlexGrid& catalogo() { return *janela->Grelha->flexGrid(); }
    // The columns grid: one column per chosen field, and one row per property, indexed by the
    // fListaConstAni::L constants.
    FlexGrid& colunas() { return *janela->Grelha1->flexGrid(); }
    // Scans from row 1, since row 0 is the header; returns -1 when no catalogue row holds the
    // field.
    int linhaCatalogo(const QString& campo)
    {
        for (int r = 1; r < catalogo().Rows(); ++r)
            if (catalogo().TextMatrix(r, catalogo().ColIndex("sCampo")) == campo)
                return r;
        return -1;
    }
    // The user picks a field with the space key.
    void escolher(const QString& campo)
    {
        // Makes the field's row current in column 1 before the key press, because the space key
        // acts on the current catalogue row.
        janela->Grelha->setCurrentCell(linhaCatalogo(campo), 1);
        QTest::keyClick(janela->Grelha, Qt::Key_Space);
    }
    QStringList camposDasColunas()
    {
        QStringList l;
        // Column 0 is skipped, so the list holds field names only, read from the LCampo row.
        for (int c = 1; c < colunas().Cols(); ++c)
            l << colunas().TextMatrix(fListaConstAni::LCampo, c);
        return l;
    }
    QStringList linha(const FlexGrid& f, int r)
    {
        QStringList l;
        // Unlike camposDasColunas, this starts at column 0 and reads every column of the row.
        for (int c = 0; c < f.Cols(); ++c)
            l << f.TextMatrix(r, c);
        return l;
    }

    // Declared before the window pointer, so these members are constructed before SetUp and still
    // exist when TearDown resets the window.
    LocalePortugues local;
    PastaDadosTeste pasta{PastaDadosTeste::Todos, TestDataFolder::Opened};
    ScriptedMessages mensagens;
    std::unique_ptr<fListaConstAni> janela;
};

TEST_F(JanelasListaParamTest, ANewDefinitionHasTheCatalogueAndTheFixedField)
{
    // A new definition offers the whole catalogue but starts with the fixed Auricular column
    // alone, with no formula, so the formula-editing button is off.
    EXPECT_GT(catalogo().Rows(), 30);
    EXPECT_EQ(camposDasColunas(), QStringList({"Auricular"}));
    EXPECT_EQ(janela->campos->text(), "Campos: 1");
    EXPECT_EQ(janela->formulas->text(), "Fórmulas: 0");
    EXPECT_FALSE(janela->bEditarFormula->isEnabled());

    escolher("PesoEntrada");
    escolher("DtNascimento");
    escolher("NumFilhos");
    // Each chosen field is appended as the last column, in the order chosen.
    EXPECT_EQ(camposDasColunas(), QStringList({"Auricular", "PesoEntrada", "DtNascimento", "NumFilhos"}));
    // Column 2 is PesoEntrada and column 4 NumFilhos: their default upper limits differ (999999999
    // and 32000), and only the weight, not the date in column 3, starts totalled.
    EXPECT_EQ(colunas().TextMatrix(fListaConstAni::LSuperior, 2), "999999999");
    EXPECT_EQ(janela->Caixa(2, fListaConstAni::LSomatorio), 1);
    EXPECT_EQ(janela->Caixa(3, fListaConstAni::LSomatorio), 0);
    EXPECT_EQ(colunas().TextMatrix(fListaConstAni::LSuperior, 4), "32000");
    // Picking a chosen field again removes its column; the others close up, and the counter drops
    // from 4 to 3.
    escolher("PesoEntrada");  // again: taken out
    EXPECT_EQ(camposDasColunas(), QStringList({"Auricular", "DtNascimento", "NumFilhos"}));
    escolher("Auricular");  // fixed: nothing
    EXPECT_EQ(janela->campos->text(), "Campos: 3");
}

// One edit of a lower limit: the field, the text typed, and the text the cell must hold
// afterwards.
struct CasoLimiteEditado {
    const char* campo;
    const char* texto;
    const char* escrito;  // nullptr: refused
};

class LimiteEditado : public JanelasListaParamTest, public ::testing::WithParamInterface<CasoLimiteEditado> {};

// Validar is called directly on the lower-limit cell, so the check runs without any editor being
// opened.
TEST_P(LimiteEditado, IsCheckedInTheGridsValidationStep)
{
    const CasoLimiteEditado& c = GetParam();
    escolher(c.campo);
    // The field just chosen is always appended last, so its column is Cols() - 1.
    const int col = colunas().Cols() - 1;
    const QString antes = colunas().TextMatrix(fListaConstAni::LInferior, col);
    QString texto = QString::fromUtf8(c.texto);
    const auto v = janela->Grelha1->Validar(fListaConstAni::LInferior, col, texto);
    // An accepted text is stored in its normalised form; a refused one must leave the cell exactly
    // as it was before.
    if (c.escrito) {
        EXPECT_EQ(v, GrelhaFlex::Validacao::Aceite);
        EXPECT_EQ(colunas().TextMatrix(fListaConstAni::LInferior, col), QString::fromUtf8(c.escrito));
    } else {
        EXPECT_NE(v, GrelhaFlex::Validacao::Aceite);
        EXPECT_EQ(colunas().TextMatrix(fListaConstAni::LInferior, col), antes);
    }
    // Neither an accepted nor a refused text raises a message box.
    EXPECT_EQ(mensagens.shown().size(), 0);
}

// Numbers above a field's range are clamped to its upper limit (40000 becomes 32000, 3000000000
// becomes 999999999), grouping and trailing zeros are dropped (1 234,5 becomes 1234,5), a blank
// date mask becomes 01/01/1900, an impossible date or a non-number is refused, and an apostrophe
// in text is kept.
INSTANTIATE_TEST_SUITE_P(Casos, LimiteEditado,
                         ::testing::Values(CasoLimiteEditado{"NumFilhos", "40000", "32000"},
                                           CasoLimiteEditado{"NumFilhos", "abc", nullptr},
                                           CasoLimiteEditado{"IdadeDias", "3000000000", "999999999"},
                                           CasoLimiteEditado{"PesoEntrada", "9,50", "9,5"},
                                           CasoLimiteEditado{"PesoEntrada", "1 234,5", "1234,5"},
                                           CasoLimiteEditado{"DtNascimento", "31/12/2020", "31/12/2020"},
                                           CasoLimiteEditado{"DtNascimento", "  /  /    ", "01/01/1900"},
                                           CasoLimiteEditado{"DtNascimento", "31/02/2020", nullptr},
                                           CasoLimiteEditado{"NumCasa", "O'Neil", "O'Neil"}));

// Removing a column is refused, with a message, while a formula uses its field, whether the
// removal comes from the space key or from the delete button.
TEST_F(JanelasListaParamTest, ColumnsInAFormulaAndFixedColumnsStay)
{
    escolher("PesoEntrada");
    janela->AdicionarFormula("{PesoEntrada}*2", "Dobro", 1);
    EXPECT_EQ(janela->formulas->text(), "Fórmulas: 1");
    EXPECT_TRUE(janela->bEditarFormula->isEnabled());

    // Each refused removal shows its own message, so one is queued for the space key and another
    // for the button.
    mensagens.expect("O campo <Peso de Entrada> está a ser usado numa fórmula...").withTitle("Eliminar Campo");
    escolher("PesoEntrada");
    mensagens.expect("O campo <Peso de Entrada> está a ser usado numa fórmula...").withTitle("Eliminar Campo");
    // Column 2 is PesoEntrada; the LInferior row only serves to make that column current.
    janela->Grelha1->setCurrentCell(fListaConstAni::LInferior, 2);
    janela->bEliminarColuna->click();
    janela->Grelha1->setCurrentCell(fListaConstAni::LInferior, 1);
    janela->bEliminarColuna->click();  // the fixed field, first in the catalogue: silently kept
    EXPECT_EQ(mensagens.beeps(), 0);
    // The fixed Auricular column stays without a beep and without any message.
    EXPECT_EQ(camposDasColunas(), QStringList({"Auricular", "PesoEntrada", "_Formula_1"}));

    janela->tEspecial->setText("6");
    janela->bEspecial->click();
    janela->bEspecial->click();
    EXPECT_EQ(camposDasColunas().mid(3), QStringList({"_Especial_1", "_Especial_2"}));
    // Column 4 is the first special column; its formula is built from the number typed in
    // tEspecial.
    EXPECT_EQ(colunas().TextMatrix(fListaConstAni::LFormula, 4), "Right$(Auricular, 6)");
    janela->Grelha1->setCurrentCell(fListaConstAni::LInferior, 4);
    janela->bEliminarColuna->click();
    // The special and formula columns count as fields: five columns minus the deleted special
    // leave four.
    EXPECT_EQ(janela->campos->text(), "Campos: 4");
}

// A special or a formula column made current leaves the catalogue without
// a current row, so the space key then takes away no column.
TEST_F(JanelasListaParamTest, ASpecialOrFormulaColumnLeavesTheCatalogueWithoutACurrentRow)
{
    escolher("PesoEntrada");
    janela->AdicionarFormula("{PesoEntrada}*2", "Dobro", 1);
    janela->tEspecial->setText("6");
    janela->bEspecial->click();
    const QStringList campos{"Auricular", "PesoEntrada", "_Formula_1", "_Especial_1"};
    ASSERT_EQ(camposDasColunas(), campos);
    // Columns 4 and 3 are the special and the formula column of the list above.
    for (const int coluna : {4, 3}) {
        SCOPED_TRACE(coluna);
        // Column 2 is made current first on every pass, so each pass starts with PesoEntrada's
        // catalogue row current.
        janela->Grelha1->setCurrentCell(fListaConstAni::LInferior, 2);
        EXPECT_EQ(janela->Grelha->Row(), linhaCatalogo("PesoEntrada"));
        janela->Grelha1->setCurrentCell(fListaConstAni::LInferior, coluna);
        EXPECT_EQ(janela->Grelha->Row(), -1);
        QTest::keyClick(janela->Grelha, Qt::Key_Space);
        EXPECT_EQ(camposDasColunas(), campos);
    }
    // Every message queued in this test has been shown.
    EXPECT_EQ(mensagens.pending(), 0);
}

// A second space key on the same catalogue row puts back the column the
// first one took away, last, whatever column became current meanwhile.
TEST_F(JanelasListaParamTest, TheSpaceKeyPutsBackTheColumnItTookAway)
{
    // Each case ends with PesoEntrada somewhere other than last, or last, before it is removed and
    // put back.
    struct Caso {
        const char* nome;
        QStringList depois;  // fields chosen after PesoEntrada; "" a special column
    };
    for (const Caso& c : {Caso{"a field follows", {"DtNascimento", "NumFilhos"}}, Caso{"it is last", {}},
                          Caso{"a special column follows", {""}}}) {
        SCOPED_TRACE(c.nome);
        // A fresh window for each case, so no columns are carried over from the previous case.
        janela = std::make_unique<fListaConstAni>();
        escolher("PesoEntrada");
        for (const QString& campo : c.depois) {
            if (campo.isEmpty())
                janela->bEspecial->click();
            else
                escolher(campo);
        }
        const QStringList antes = camposDasColunas();
        const int n = int(antes.size());
        // The catalogue row is set explicitly, because choosing the following fields moves it off
        // PesoEntrada.
        janela->Grelha->setCurrentCell(linhaCatalogo("PesoEntrada"), 1);
        QTest::keyClick(janela->Grelha, Qt::Key_Space);
        QStringList sem = antes;
        sem.removeOne("PesoEntrada");
        EXPECT_EQ(camposDasColunas().join(' ').toStdString(), sem.join(' ').toStdString());
        EXPECT_EQ(janela->campos->text().toStdString(), "Campos: " + std::to_string(n - 1));
        // The catalogue row stays on PesoEntrada after the removal, so the second key press acts
        // on the same field.
        EXPECT_EQ(janela->Grelha->Row(), linhaCatalogo("PesoEntrada"));
        QTest::keyClick(janela->Grelha, Qt::Key_Space);
        // The column comes back last: with DtNascimento and NumFilhos after it, the order becomes
        // Auricular, DtNascimento, NumFilhos, PesoEntrada.
        EXPECT_EQ(camposDasColunas().join(' ').toStdString(), (sem << "PesoEntrada").join(' ').toStdString());
        EXPECT_EQ(janela->campos->text().toStdString(), "Campos: " + std::to_string(n));
    }
    EXPECT_EQ(mensagens.pending(), 0);
}

// A column the window adds itself, special or formula, becomes current
// without moving the catalogue: its row stays, and the space key still
// acts on it.
TEST_F(JanelasListaParamTest, AColumnTheWindowAddsLeavesTheCatalogueRowCurrent)
{
    escolher("PesoEntrada");
    janela->tEspecial->setText("6");
    janela->bEspecial->click();
    // Adding the special column leaves PesoEntrada's catalogue row current.
    EXPECT_EQ(janela->Grelha->Row(), linhaCatalogo("PesoEntrada"));
    // A special column alone leaves formula editing off; only the formula added next turns it on.
    EXPECT_FALSE(janela->bEditarFormula->isEnabled());
    janela->AdicionarFormula("{PesoEntrada}*2", "Dobro", 1);
    EXPECT_EQ(janela->Grelha->Row(), linhaCatalogo("PesoEntrada"));
    EXPECT_TRUE(janela->bEditarFormula->isEnabled());
    mensagens.expect("O campo <Peso de Entrada> está a ser usado numa fórmula...").withTitle("Eliminar Campo");
    // The space key still acts on PesoEntrada's row, and since the formula now uses the field, the
    // removal is refused with the queued message.
    QTest::keyClick(janela->Grelha, Qt::Key_Space);
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(JanelasListaParamTest, EmittedListingIsSortedTotalledAndResortedOnADrag)
{
    pesos();
    escolher("PesoEntrada");
    // The third argument is the formula's number of decimals, so this column shows 12.5025 as
    // 12,50.
    janela->AdicionarFormula("{PesoEntrada}/100", "Centena", 2);
    // A second column whose values sort the other way round.
    janela->AdicionarFormula("1000000-{PesoEntrada}", "Menos", 0);
    // Everything is collected inside the callback while the result window is open, and compared
    // only after it closes.
    QStringList vistas;
    QuandoModal<fListaConstAni1> resultado([&](fListaConstAni1& r) {
        QuandoLivre(r, [&] {
            const FlexGrid& f = *r.Linhas();
            // Starts at row 0, so the headings are read as well as the data rows and the totals
            // row.
            for (int i = 0; i < f.Rows(); ++i)
                vistas << linha(f, i).join("|");
            vistas << r.registos->text() << r.NomeListagem->text();
            // Dragging the Menos column to the front re-sorts the rows by it: PT02 (998.750) comes
            // first, and the totals row stays last.
            r.Grelha->horizontalHeader()->moveSection(3, 0);
            vistas << linha(f, 1).join("|") << linha(f, f.Rows() - 1).join("|");
            r.bSair->click();
        });
    });
    janela->NomeLista->setText("Pesos");
    janela->bEmitirListagem->click();
    ASSERT_TRUE(resultado.visto());
    // The locale groups thousands with a no-break space.
    EXPECT_EQ(vistas.join("\n").replace(QChar(0xA0), u'.').toStdString(), QStringList({"Auricular|Peso de Entrada|Centena|Menos", "PT01|100,000|1,00|999.900",
                                   "PT02|1.250,250|12,50|998.750", "PT03|300,000|3,00|999.700",
                                   "|1.650|16,50|2.998.350", "Registos: 3", "Pesos",
                                   "998.750|PT02|1.250,250|12,50", "2.998.350||1.650|16,50"}).join("\n").toStdString());
    // Closing the result window leaves no temporary table behind in the database.
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table'").toInt(), 0);
}

// The totals add the numbers as shown, each cell its own, however often a
// value repeats: four thousandths show as none, six as one hundredth.
TEST_F(JanelasListaParamTest, TotalsAddWhatEachCellShows)
{
    // Shown with two decimals, each 0.004 reads 0,00 and 0.006 reads 0,01, so the shown values add
    // up to 0,01; the exact sum, 0.022, would show as 0,02.
    const double pesos[] = {0.004, 0.004, 0.006, 0.004, 0.004};
    for (size_t i = 0; i < std::size(pesos); ++i)
        pasta.exec("INSERT INTO Animais (Auricular, Sexo, PesoEntrada) VALUES (?, 'F', ?)",
                   {QStringLiteral("PT%1").arg(i), pesos[i]});
    escolher("PesoEntrada");
    // A two-decimal formula column is used to bring the weights down to two decimals.
    janela->AdicionarFormula("{PesoEntrada}*1", "Peso", 2);
    QString total;
    QuandoModal<fListaConstAni1> resultado([&](fListaConstAni1& r) {
        QuandoLivre(r, [&] {
            const FlexGrid& f = *r.Linhas();
            total = f.TextMatrix(f.Rows() - 1, f.ColIndex("_Formula_1"));
            r.bSair->click();
        });
    });
    janela->bEmitirListagem->click();
    ASSERT_TRUE(resultado.visto());
    EXPECT_EQ(total, "0,01");
}

TEST_F(JanelasListaParamTest, PrintsInTheChosenFontWithTotalsInItalicsAndRowRulesOnRequest)
{
    pesos();
    escolher("PesoEntrada");
    // Printing goes to the fixture's recording printer, whose pages are inspected afterwards.
    janela->setImpressora(printer());
    janela->lFontName->setText("Courier New");
    // A size typed as 9,5 is expected to print as font size 9.
    janela->lFontSize->setText("9,5");
    QList<qsizetype> linhasPorImpressao;
    // Printed once with row rules (Sim) and once without (Não); the line items of each run are
    // counted.
    for (const char* linhas : {"Sim", "Não"}) {
        janela->lLinhas->setText(QString::fromUtf8(linhas));
        // Each emission asks for confirmation first, so one answer is queued for each run.
        mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes);
        QuandoModal<fListaConstAni1> resultado([](fListaConstAni1& r) {
            QuandoLivre(r, [&r] {
                r.bImprimir->click();
                r.bSair->click();
            });
        });
        janela->bEmitirListagem->click();
        ASSERT_TRUE(resultado.visto());
        const auto& paginas = printer().lastDocument().pages;
        ASSERT_EQ(paginas.size(), 1u);
        qsizetype regras = 0;
        std::optional<prn::TextItem> animal;
        std::optional<prn::TextItem> total;
        for (const prn::Item& item : paginas[0].items) {
            // Each line item on the page counts as a rule.
            regras += std::holds_alternative<prn::LineItem>(item) ? 1 : 0;
            if (const auto* t = std::get_if<prn::TextItem>(&item)) {
                if (t->text == "PT01")
                    animal = *t;
                // The total is matched with the no-break space replaced, as in the on-screen
                // listing.
                if (QString(t->text).replace(QChar(0xA0), u'.') == "1.650")
                    total = *t;
            }
        }
        linhasPorImpressao << regras;
        ASSERT_TRUE(animal && total);
        EXPECT_EQ(animal->font.name, "Courier New");
        EXPECT_EQ(animal->font.size, 9);
        EXPECT_FALSE(animal->font.italic);
        EXPECT_TRUE(total->font.italic);
    }
    // A rule under each of the three animals and the totals.
    EXPECT_EQ(linhasPorImpressao[0] - linhasPorImpressao[1], 4);
}

// Twenty-five animals and the totals (counted 25), a hidden column,
// headings wider than their columns cut to them, and a long title wrapped
// right of the company logo; with and without the rules under the rows;
// then a last row that fills its page.
TEST_F(JanelasListaParamTest, PrintoutMatchesItsGoldenPages)
{
    // The destructor restores the company data when the test ends, even after a failed ASSERT, so
    // later tests see the original name and logo.
    struct Repor {
        Arranque::RegistoPersonal guardado = Arranque::DadosPersonal;
        ~Repor() { Arranque::DadosPersonal = guardado; }
    } repor;
    // The logo is drawn and encoded to PNG in memory, and then stored as the company's logo bytes.
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.setDotsPerMeterX(10000);
    logo.setDotsPerMeterY(10000);
    logo.fill(Qt::darkGreen);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    logo.save(&png, "PNG");
    Arranque::DadosPersonal.Nome = QStringLiteral("Agro-Pecuária do Montado, Lda.");
    Arranque::DadosPersonal.UsaLogo = true;
    Arranque::DadosPersonal.Logo = png.data();

    // PT01 to PT25, zero-padded to two digits, with weights i * 10.5 and the house number i.
    for (int i = 1; i <= 25; ++i)
        pasta.exec("INSERT INTO Animais (Auricular, Sexo, PesoEntrada, NumCasa) VALUES (?, 'F', ?, ?)",
                   {QStringLiteral("PT%1").arg(i, 2, 10, QLatin1Char('0')), i * 10.5, QString::number(i)});
    escolher("PesoEntrada");
    escolher("NumCasa");
    // Both headings are far wider than their columns, so the printout must cut them to the column
    // width.
    colunas().setTextMatrix(fListaConstAni::LCabecalho, 1,
                            "Auricular do animal reprodutor inscrito no livro genealógico da raça");
    colunas().setTextMatrix(fListaConstAni::LCabecalho, 2,
                            "Peso de entrada do animal em quilogramas, registado no dia da sua entrada");
    // Column 3, NumCasa, is taken out of the printout but stays in the definition.
    janela->setCaixa(3, fListaConstAni::LMostrar, 0);
    janela->setImpressora(printer());
    janela->lFontName->setText("Arial");
    janela->lFontSize->setText("12");
    // Returns the page dump with today's short date replaced by <hoje>, so the golden files do not
    // depend on the day the test runs.
    const auto imprimir = [this](const char* linhas) {
        janela->lLinhas->setText(QString::fromUtf8(linhas));
        mensagens.expect("Confirma a emissão da Listagem?", msg::Answer::Yes);
        QuandoModal<fListaConstAni1> resultado([](fListaConstAni1& r) {
            // The title is set before the window is idle, so the printout uses this long title,
            // which must wrap beside the logo.
            r.NomeListagem->setText("Listagem dos pesos de entrada das fêmeas reprodutoras da exploração, "
                                    "com o número de filhos de cada uma, para a campanha deste ano");
            QuandoLivre(r, [&r] {
                r.bImprimir->click();
                r.bSair->click();
            });
        });
        janela->bEmitirListagem->click();
        EXPECT_TRUE(resultado.visto());
        QString texto = prn::dumpPages(printer().lastDocument().pages);
        return texto.replace(DateText::shortDate(QDate::currentDate()), "<hoje>");
    };
    const QString golden = QStringLiteral("tests/listings/parametrised/golden/");
    testfiles::compareWithGolden(imprimir("Sim"), golden + "fListaConstAni1_linhasS.txt");
    testfiles::compareWithGolden(imprimir("Não"), golden + "fListaConstAni1_linhasN.txt");

    // Forty-five animals and the totals fill the first page: the break
    // after the last row opens a page for the closing rule and the count.
    for (int i = 26; i <= 45; ++i)
        pasta.exec("INSERT INTO Animais (Auricular, Sexo, PesoEntrada, NumCasa) VALUES (?, 'F', ?, ?)",
                   {QStringLiteral("PT%1").arg(i), i * 10.5, QString::number(i)});
    // 45 data rows plus the totals row fill the first page, so two pages are expected.
    const QString quebra = imprimir("Sim");
    const auto& paginas = printer().lastDocument().pages;
    ASSERT_EQ(paginas.size(), 2u);
    QStringList segunda;
    for (const prn::TextItem& item : paginas[1].texts())
        segunda << item.text;
    // The second page holds the record count but no animal row: PT45 stays on the first page.
    EXPECT_TRUE(segunda.contains("Total de Registos Listados: "));
    EXPECT_TRUE(segunda.contains("45"));
    EXPECT_FALSE(segunda.contains("PT45"));
    testfiles::compareWithGolden(quebra, golden + "fListaConstAni1_quebra.txt");
}

TEST_F(JanelasListaParamTest, AResultWindowWithoutItsTablesSaysWhichIsMissing)
{
    // Built directly, without emission, and pointed at tables that do not exist.
    fListaConstAni1 r(nullptr, printer());
    r.sTabela = "_TMP_Nenhuma_";
    r.sTblCampos = "_TMP_NenhumaCampos_";
    // exactly() makes the whole text, including the table name after the blank line, match.
    mensagens.expect("Não existe a tabela temporária para a listagem...\r\n\r\n_TMP_Nenhuma_")
        .exactly()
        .withTitle("Ficheiro Não Existe");
    r.show();
    // Polls until the message has been shown, which happens only once the window is shown.
    QTRY_COMPARE(mensagens.pending(), 0);
    // Only the header row remains, and the exit button stays usable.
    EXPECT_EQ(r.Linhas()->Rows(), 1);
    EXPECT_TRUE(r.bSair->isEnabled());
    r.bSair->click();
}

TEST_F(JanelasListaParamTest, CancellingAtTheFirstRecordKeepsOneRowTotalled)
{
    pesos();
    escolher("PesoEntrada");
    mensagens.expect("Confirma o cancelamento da leitura de registos?", msg::Answer::Yes)
        .withTitle("Leitura da Listagem")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    QStringList vistas;
    // A zero-interval timer polls for the result window while it is still reading records.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* r = qobject_cast<fListaConstAni1*>(QApplication::activeModalWidget());
        // Ocupada() is true only during the reading, so the cancel is clicked before any more
        // records are read.
        if (!r || !r->Ocupada())
            return;
        vigia.stop();
        r->bCancelar->click();
        r->close();  // refused while reading
        QuandoLivre(*r, [&vistas, r, this] {
            vistas << QString::number(r->Linhas()->Rows()) << r->registos->text()
                   << linha(*r->Linhas(), 1).join("|") << linha(*r->Linhas(), 2).join("|");
            r->bSair->click();
        });
    });
    // Started before the click, because the click returns only after the result window has closed.
    vigia.start(0);
    janela->bEmitirListagem->click();
    // Cancelling after the first record keeps the header, PT01 and the totals row (three rows),
    // and the total covers only PT01's 100.
    EXPECT_EQ(vistas, QStringList({"3", "Registos: 1", "PT01|100,000", "|100"}));
}

TEST_F(JanelasListaParamTest, EmptyResultShowsNothingAndARefusedFormulaIsReported)
{
    pesos();
    escolher("PesoEntrada");
    // A lower limit of 5000 is above every weight (the largest is 1250.25), so no animal passes
    // the filter.
    colunas().setTextMatrix(fListaConstAni::LInferior, 2, "5000");
    janela->bEmitirListagem->click();  // nothing left: no window, no message
    colunas().setTextMatrix(fListaConstAni::LInferior, 2, "0");
    // The first formula refers to _Formula_2, which is the next formula column, added only
    // afterwards; emission rejects it and names its heading.
    janela->AdicionarFormula("{PesoEntrada}+{_Formula_2}", "Adiante", 0);
    janela->AdicionarFormula("1", "Um", 0);
    mensagens.expect("A fórmula da coluna \"Adiante\" não é válida").withTitle("Listagem Parametrizada");
    janela->bEmitirListagem->click();
    // A failed emission leaves the Animais table as it was.
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM Animais").toInt(), 3);
}

TEST_F(JanelasListaParamTest, SaveAsksBeforeOverwritingAndLoadBringsTheDefinitionBack)
{
    escolher("PesoEntrada");
    janela->NomeLista->setText("Pesos");
    janela->lLinhas->setText("Não");
    // With no number yet, the first save takes number 1 and shows it.
    janela->bGravarListagem->click();
    EXPECT_EQ(janela->lNumLista->text(), "1");

    // Cancel at the overwrite question stores nothing, so Listagens still holds one row.
    mensagens.expect("Já existe uma listagem com o Nº 1\r\n\r\nPretende sobrepôr?", msg::Answer::Cancel)
        .withTitle("Listagem Existe")
        .withStyle(msg::YesNoCancel | msg::Question | msg::DefaultButton2);
    janela->bGravarListagem->click();
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM Listagens").toInt(), 1);
    // Answering No saves under a new number, 2.
    mensagens.expect("Já existe uma listagem com o Nº 1", msg::Answer::No);
    janela->bGravarListagem->click();
    EXPECT_EQ(janela->lNumLista->text(), "2");
    escolher("NumFilhos");
    // Yes overwrites number 2 with its three columns: Auricular, PesoEntrada and NumFilhos.
    mensagens.expect("Já existe uma listagem com o Nº 2", msg::Answer::Yes);
    janela->bGravarListagem->click();
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM Listagens1 WHERE Numero = 2").toInt(), 3);

    // A lower limit too long for its field: nothing of the save stays.
    colunas().setTextMatrix(fListaConstAni::LInferior, 3, QString(31, u'1'));
    mensagens.expect("Já existe uma listagem com o Nº 2", msg::Answer::Yes);
    mensagens.expect("Listagem não gravada!").withTitle("Gravar Listagem");
    janela->bGravarListagem->click();
    EXPECT_EQ(pasta.valor("SELECT count(*) FROM Listagens1 WHERE Numero = 2").toInt(), 3);

    // A fresh window, so the loaded values cannot be left over from the edits above.
    janela = std::make_unique<fListaConstAni>();
    QuandoModal<fListaConstAniL> lista([](fListaConstAniL& l) {
        l.Grelha->setCurrentCell(1, 1);
        l.bCarregar->click();
    });
    janela->bLerListagem->click();
    ASSERT_TRUE(lista.visto());
    EXPECT_EQ(janela->lNumLista->text(), "1");
    EXPECT_EQ(janela->NomeLista->text(), "Pesos");
    EXPECT_EQ(janela->lLinhas->text(), "Não");
    EXPECT_EQ(camposDasColunas(), QStringList({"Auricular", "PesoEntrada"}));
    // Loading marks the chosen field's catalogue row with 1 in column 0.
    EXPECT_EQ(catalogo().CellData(linhaCatalogo("PesoEntrada"), 0).toInt(), 1);
}

TEST_F(JanelasListaParamTest, SavedListingsAreDeletedAfterTheQuestion)
{
    // Two saves: the first takes number 1; with the number set back to 0, the second takes number
    // 2.
    janela->bGravarListagem->click();
    janela->lNumLista->setText("0");
    janela->bGravarListagem->click();
    mensagens.expect("Confirma a eliminação da listagem seleccionada?", msg::Answer::No);
    mensagens.expect("Confirma a eliminação da listagem seleccionada?", msg::Answer::Yes)
        .withTitle("Eliminar Listagem");
    QuandoModal<fListaConstAniL> lista([](fListaConstAniL& l) {
        // Row 2 is listing number 2. The first delete is answered No and the second Yes, so
        // exactly one listing goes.
        l.Grelha->setCurrentCell(2, 1);
        l.bEliminar->click();
        l.bEliminar->click();
        l.bSair->click();
    });
    janela->bLerListagem->click();
    ASSERT_TRUE(lista.visto());
    EXPECT_EQ(pasta.valor("SELECT group_concat(Numero) FROM Listagens").toString(), "1");
}

TEST_F(JanelasListaParamTest, FormulaEditorChecksWordsAndGrammarAndHandsTheColumnBack)
{
    escolher("PesoEntrada");
    escolher("NumCasa");
    QuandoModal<fListaConstAniF> editor([this](fListaConstAniF& f) {
        EXPECT_EQ(f.Cabecalho->text(), "Fórmula 1");
        // Only PesoEntrada is offered as a field; the text column NumCasa is left out, which
        // leaves two rows with the header.
        EXPECT_EQ(f.gCampos->flexGrid()->Rows(), 2);  // only the numeric column
        f.gCampos->setCurrentCell(1, 1);
        emit f.gCampos->DblClick(1, 1);
        // Row 2 of the operators list adds the multiplication sign.
        emit f.Operadores->cellDoubleClicked(2, 1);
        EXPECT_EQ(f.Corpo->toPlainText(), "{PesoEntrada} *");
        mensagens.expect("A Fórmula tem um Erro: 1103\r\nEquação Inválida").withTitle("Teste da Fórmula");
        f.bConfirmar->click();  // incomplete: refused
        f.cBloqueio->click();
        // The body is completed to {PesoEntrada} * 2.5, which is stored with its spaces removed.
        f.Corpo->setPlainText(f.Corpo->toPlainText() + " 2.5");
        // Seven decimals are typed, but the stored formula carries 4 after the bar, as the last
        // check shows.
        f.Casas->setText("7");
        mensagens.expect("A fórmula está correcta!...").withTitle("Fórmula");
        f.bTestar->click();
        f.bConfirmar->click();
    });
    janela->bNovaFormula->click();
    ASSERT_TRUE(editor.visto());
    EXPECT_EQ(camposDasColunas().last(), "_Formula_1");
    // Column 4 follows Auricular, PesoEntrada and NumCasa.
    EXPECT_EQ(colunas().TextMatrix(fListaConstAni::LFormula, 4), "{PesoEntrada}*2.5|4");
}

// One formula body, with what Testar and then Confirmar report for it.
struct CasoFormulaTestada {
    const char* corpo;
    const char* teste;      // the error "&Testar" shows; nullptr: the formula is correct
    const char* confirmar;  // the error "&Confirmar" shows; "" none, nothing happens; nullptr: the column is added
};

class FormulaTestada : public JanelasListaParamTest, public ::testing::WithParamInterface<CasoFormulaTestada> {};

// "&Testar" runs the evaluator alone, every word standing for 15;
// "&Confirmar" also wants the words and the grammar the emission uses.
TEST_P(FormulaTestada, TestarRunsTheEvaluatorAloneAndConfirmarTheGrammarToo)
{
    const CasoFormulaTestada c = GetParam();
    escolher("PesoEntrada");
    QuandoModal<fListaConstAniF> editor([&](fListaConstAniF& f) {
        // cBloqueio is clicked before the body is set, as in the editor test above.
        f.cBloqueio->click();
        f.Corpo->setPlainText(QString::fromUtf8(c.corpo));
        if (c.teste)
            mensagens.expect("A Fórmula tem um Erro: " + QString::fromUtf8(c.teste))
                .withTitle("Teste da Fórmula")
                .exactly();
        else
            mensagens.expect("A fórmula está correcta!...").withTitle("Fórmula").exactly();
        f.bTestar->click();
        // An empty confirmar string queues no message, so Confirmar must then stay silent and add
        // nothing.
        if (c.confirmar && *c.confirmar)
            mensagens.expect("A Fórmula tem um Erro: " + QString::fromUtf8(c.confirmar))
                .withTitle("Teste da Fórmula")
                .exactly();
        f.bConfirmar->click();
        // When Confirmar has not added the column, the editor is still open and is closed with
        // Cancelar.
        if (c.confirmar)
            f.bCancelar->click();
    });
    janela->bNovaFormula->click();
    ASSERT_TRUE(editor.visto());
    // Two columns (Auricular and PesoEntrada) when nothing is added, three with the new formula
    // column.
    EXPECT_EQ(camposDasColunas().size(), c.confirmar ? 2 : 3);
    EXPECT_EQ(mensagens.pending(), 0);
}

// With each word standing for 15, {PesoEntrada}/({PesoEntrada}-{PesoEntrada}) is 15/0 and fails
// with error 11. Two words written together read as one unknown function name, in lower case.
// 1)+(2 passes the evaluator alone, but Confirmar rejects its extra parenthesis. max(...) passes
// Testar, yet Confirmar adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormulaTestada,
    ::testing::Values(
        CasoFormulaTestada{"", "1103\r\nEquação Inválida", ""},
        CasoFormulaTestada{"({PesoEntrada}", "1100\r\nUnbalanced parenthesis", "1100\r\nUnbalanced parenthesis"},
        CasoFormulaTestada{"{PesoEntrada}^-2", "1103\r\nEquação Inválida", "1103\r\nEquação Inválida"},
        CasoFormulaTestada{"{PesoEntrada}{PesoEntrada}", "1102\r\nFunção Não Definida: pesoentradapesoentrada",
                           "1102\r\nFunção Não Definida: pesoentradapesoentrada"},
        CasoFormulaTestada{"{PesoEntrada}/({PesoEntrada}-{PesoEntrada})", "11\r\nDivisão por zero",
                           "11\r\nDivisão por zero"},
        CasoFormulaTestada{"sin()", "1104\r\nArgumentos Inválidos: sin()", ""},
        CasoFormulaTestada{"1)+(2", nullptr, "\")\" a mais"},
        CasoFormulaTestada{"max({PesoEntrada},2)", nullptr, ""},
        CasoFormulaTestada{"{PesoEntrada}*2", nullptr, nullptr}));

// The five windows as a user sees them, the result with its totals.
TEST_F(JanelasListaParamTest, WindowsArePictured)
{
    pesos();
    escolher("PesoEntrada");
    escolher("NumFilhos");
    janela->AdicionarFormula("{PesoEntrada}*2", "Peso Duplo", 1);
    janela->NomeLista->setText("Pesos de entrada");
    // Saving first gives the saved-listings window a row to show.
    janela->bGravarListagem->click();
    guardarImagem(*janela, "fListaConstAni");

    QuandoModal<fListaConstAniF> editor([](fListaConstAniF& f) {
        f.gCampos->setCurrentCell(1, 1);
        emit f.gCampos->DblClick(1, 1);
        // Row 0 of the operators list comes between the two fields.
        emit f.Operadores->cellDoubleClicked(0, 1);
        f.gCampos->setCurrentCell(2, 1);
        emit f.gCampos->DblClick(2, 1);
        guardarImagem(f, "fListaConstAniF");
        f.bCancelar->click();
    });
    janela->bNovaFormula->click();
    ASSERT_TRUE(editor.visto());

    QuandoModal<fListaConstAniT> parametros([](fListaConstAniT& t) {
        guardarImagem(t, "fListaConstAniT");
        t.bCancelar->click();
    });
    janela->bTipoLetra->click();
    ASSERT_TRUE(parametros.visto());

    QuandoModal<fListaConstAniL> lista([](fListaConstAniL& l) {
        guardarImagem(l, "fListaConstAniL");
        l.bSair->click();
    });
    janela->bLerListagem->click();
    ASSERT_TRUE(lista.visto());

    QuandoModal<fListaConstAni1> resultado([](fListaConstAni1& r) {
        QuandoLivre(r, [&r] {
            guardarImagem(r, "fListaConstAni1");
            r.bSair->click();
        });
    });
    janela->bEmitirListagem->click();
    ASSERT_TRUE(resultado.visto());
}

// A font size typed grouped reads as its number: too large, the largest
// size offered, never taken for no number.
TEST_F(JanelasListaParamTest, AGroupedFontSizeReadsAsItsValue)
{
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const NumeroMostrado& m : NumerosMostrados) {
            for (const QString& texto : {m.texto(), m.digitado()}) {
                // A fresh dialog for each text, so no earlier value carries over.
                fListaConstAniT t;
                t.Tamanho->setText(texto);
                t.VerificarTamanho();
                // Every shown number, whether as displayed or as typed, in every test locale,
                // comes out as 14.
                EXPECT_EQ(t.Tamanho->text(), "14") << local << " " << texto.toStdString();
            }
        }
    }
}

TEST_F(JanelasListaParamTest, PrintParametersComeBackToTheLabels)
{
    QuandoModal<fListaConstAniT> dialogo([](fListaConstAniT& t) {
        // The dialog opens with the defaults, size 9 and Arial.
        EXPECT_EQ(t.Tamanho->text(), "9");
        EXPECT_EQ(t.NomeFonte->currentText(), "Arial");
        t.Tamanho->setText("36");
        t.VerificarTamanho();
        // A size of 36 is brought down to 14 by VerificarTamanho.
        EXPECT_EQ(t.Tamanho->text(), "14");
        t.Tamanho->setText("9,5");
        t.Linhas->setChecked(false);
        t.bConfirmar->click();
    });
    janela->bTipoLetra->click();
    ASSERT_TRUE(dialogo.visto());
    // Confirming copies the size text and the rules choice back into the main window's labels,
    // with the unchecked rules shown as Não.
    EXPECT_EQ(janela->lFontSize->text(), "9,5");
    EXPECT_EQ(janela->lLinhas->text(), "Não");
}

}  // namespace
