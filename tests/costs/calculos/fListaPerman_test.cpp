/*
 * Tests the permanence-listing form and its result window against a small fixed farm: three
 * animals of one owner, holding and pen, with calculation and daily-entry rows and a clock fixed
 * at kDataRef. The form is checked for the order of its validations, for the owner-holding-pen
 * cascade, for a listing that opens the result window modally and drops its temporary table
 * afterwards, and for the message shown when nothing qualifies. The result window is also built
 * straight from Permanencias::Construir. Those tests cover opening an animal card from a row with
 * and without grouping, and printing against a golden page dump.
 */
#include "costs/calculos/fListaPerman.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "app/start/Arranque_BasesDados.h"
#include "core/ProgramState.h"
#include "costs/calculos/Permanencias.h"
#include "costs/calculos/fListaPerman1.h"
#include "data/lookups/Relogio.h"
#include "masters/animals/fAnimal.h"
#include "platform/print/PageDump.h"
#include "tests/costs/CustosTeste.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QDate kDataRef(2026, 6, 30);

class ListaPerman : public CustosTeste {
protected:
    void SetUp() override
    {
        CustosTeste::SetUp();
        // Fixes the clock at the same date criterios() uses, so at that date each animal is about
        // 536 days old and has stayed about 166 days.
        Relogio::Fixar(kDataRef);
        // Opened again as the start opens them, structure steps and all.
        Arranque::Dados().close();
        ASSERT_TRUE(Arranque::AbrirBasesDados(pasta->local()));
        pasta->exec("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (90, 'Presente', 1)");
        pasta->exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Dono')");
        pasta->exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'A', 1, 'Norte')");
        pasta->exec("INSERT INTO TbRacas (Codigo, Designacao) VALUES (901, 'Alentejana'), (902, 'Mertolenga')");
        // Sex is stored as given ("m", "F", empty), and the listing test expects Macho for the
        // first and Fêmea for the other two; PT002 has no weight added later and no price, and
        // PT003 has no entry weight, to exercise null handling.
        animal("PT001", "m", 901, 350.5, 500);
        animal("PT002", "F", 902, 300, QVariant());
        animal("PT003", "", 901, QVariant(), 420);
        // Two calculation days for PT001 only: the listing adds the weights to the entry weight
        // (350.5 + 12.25 + 0 = 362.75) and the admin costs to the price (500 + 3.333 + 3.333 =
        // 506.666, shown as 506,67).
        pasta->exec("INSERT INTO AnimaisCalculosAutomaticos (Proprietario, Exploracao, Parque, Auricular, DtCalculo, "
                    "Peso, CustoAdmin) VALUES (1, 'A', 1, 'PT001', '2026-06-01', 12.25, 3.333), "
                    "(1, 'A', 1, 'PT001', '2026-06-02', 0, 3.333)");
        // PT003 gets one daily entry whose extras and feed costs both end in 5 at the third
        // decimal, so the rounding of its shown total is tested.
        pasta->exec("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, Auricular, DtLancamento, "
                    "CustoExtras, CustoAlimentacao) VALUES (1, 'A', 1, 'PT003', '2026-06-01', 2.005, 10.005)");
    }
    void animal(const QString& auricular, const QString& sexo, int raca, const QVariant& peso, const QVariant& preco)
    {
        // NumCasa is C plus the last character of the ear tag; every animal shares the same birth
        // and entry dates, so an age or stay filter keeps either all of them or none.
        pasta->exec("INSERT INTO Animais (Auricular, NumCasa, DtNascimento, DtEntrada, Situacao, Proprietario, "
                    "Exploracao, Parque, Sexo, Raca, PesoEntrada, PrecoCompra) "
                    "VALUES (?, ?, '2025-01-10', '2026-01-15', 90, 1, 'A', 1, ?, ?, ?, ?)",
                    {auricular, "C" + auricular.right(1), sexo, raca, peso, preco});
    }
    // Criteria with only the reference date set, for tests that build the table without the form.
    static Permanencias::Criterios criterios()
    {
        Permanencias::Criterios c;
        c.DtRef = kDataRef;
        return c;
    }
    static FlexGrid* grelhaDe(fListaPerman1& w) { return w.findChild<GrelhaGrupos*>("Grelha")->FlexGrid(); }
    static QString celula(FlexGrid* g, int row, const char* chave)
    {
        return g->TextMatrix(row, g->ColIndex(QString::fromLatin1(chave)));
    }
    // Also accepts focus on a child of the control, since focus may land on a widget inside it.
    static bool focoEm(QWidget& janela, QWidget* controlo)
    {
        QWidget* f = janela.focusWidget();
        return f == controlo || controlo->isAncestorOf(f);
    }
};

TEST_F(ListaPerman, ChecksInOrderWithABeepAndTheFocus)
{
    fListaPerman janela;
    janela.show();
    auto* vida = janela.findChild<QLineEdit*>("DiasVida");
    auto* perm = janela.findChild<QLineEdit*>("DiasPerm");
    // Cases run in order on one window: each step clears the previous case's error and sets up the
    // next one, so reordering them changes which control gets the focus.
    const struct {
        const char* caso;
        std::function<void()> preparar;
        const char* foco;
    } casos[] = {
        {"no age", [&] { vida->setText("0"); }, "DiasVida"},
        {"age not a number", [&] { vida->setText("abc"); }, "DiasVida"},
        {"negative stay", [&] { vida->setText("10"); perm->setText("-1"); }, "DiasPerm"},
        {"owner missing", [&] { perm->setText("0"); janela.findChild<QCheckBox*>("cPertence")->click(); }, "Proprietario"},
        {"sex not chosen", [&] {
             // Unticking cPertence clears the owner error before the sex filter is ticked with
             // nothing chosen.
             janela.findChild<QCheckBox*>("cPertence")->click();
             janela.findChild<QCheckBox*>("cSexo")->click();
         }, "Sexo"},
        {"aptitude not chosen", [&] {
             // Index 0 counts as a chosen sex, because the next case fails on aptitude instead.
             janela.findChild<QComboBox*>("Sexo")->setCurrentIndex(0);
             janela.findChild<QCheckBox*>("cAptidao")->click();
         }, "Aptidao"},
        {"breed not chosen", [&] {
             janela.findChild<QCheckBox*>("cAptidao")->click();
             janela.findChild<QCheckBox*>("cRaca")->click();
         }, "Raca"},
    };
    // Each failed check must beep exactly once and show no message box, so the expected count
    // grows by one per case.
    int beeps = 0;
    for (const auto& c : casos) {
        c.preparar();
        janela.findChild<QPushButton*>("bListagem")->click();
        EXPECT_EQ(mensagens->beeps(), ++beeps) << c.caso;
        EXPECT_TRUE(focoEm(janela, janela.findChild<QWidget*>(c.foco))) << c.caso;
    }
    EXPECT_TRUE(mensagens->shown().isEmpty());
}

// Owner, holding, pen: each choice lists the next and empties what hung on
// the one before; unticking "Pertencentes a:" empties all three.
TEST_F(ListaPerman, OwnerHoldingAndPenCascade)
{
    // Owner 1 gets holdings A and B, and A gets a second pen, so each step of the cascade has two
    // choices.
    pasta->exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'A', 'Herdade'), "
                "(1, 'B', 'Monte')");
    pasta->exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'A', 2, 'Sul')");
    fListaPerman janela;
    auto* dono = janela.findChild<ComboNum*>("Proprietario");
    auto* exploracao = janela.findChild<ComboText*>("Exploracao");
    auto* parque = janela.findChild<ComboNum*>("Parque");
    EXPECT_FALSE(dono->Enabled());
    janela.findChild<QCheckBox*>("cPertence")->click();
    EXPECT_TRUE(dono->Enabled());
    dono->setmValorNumero(1);
    ASSERT_NE(exploracao->mRecordSet(), nullptr);
    EXPECT_EQ(exploracao->mRecordSet()->rowCount(), 2);
    // The lowercase code still selects holding A, whose two pens then fill the pen list.
    exploracao->setmValorCodigo("a");
    ASSERT_NE(parque->mRecordSet(), nullptr);
    EXPECT_EQ(parque->mRecordSet()->rowCount(), 2);
    parque->setmValorNumero(2);
    exploracao->setmValorCodigo("B");
    EXPECT_EQ(parque->mValorNumero(), 0) << "another holding: every pen";
    janela.findChild<QCheckBox*>("cPertence")->click();
    EXPECT_EQ(dono->mValorNumero(), 0);
    EXPECT_EQ(exploracao->mValorCodigo(), "");
    EXPECT_FALSE(parque->Enabled());
}

TEST_F(ListaPerman, ListingThenTheTableGoes)
{
    fListaPerman janela;
    // An age of 100 days keeps all three animals, each about 536 days old, so the grid has a
    // heading row plus three data rows.
    janela.findChild<QLineEdit*>("DiasVida")->setText("100");
    bool visto = false;
    QuandoModal<fListaPerman1> resultado([&](fListaPerman1& w) {
        FlexGrid* g = grelhaDe(w);
        ASSERT_EQ(g->Rows(), 4);
        EXPECT_EQ(celula(g, 1, "Sexo"), "Macho");
        EXPECT_EQ(celula(g, 2, "Sexo"), "Fêmea");
        EXPECT_EQ(celula(g, 3, "Sexo"), "Fêmea");
        EXPECT_EQ(celula(g, 1, "Raca"), "Alentejana");
        EXPECT_EQ(celula(g, 1, "Parque"), "Norte");
        EXPECT_EQ(celula(g, 1, "Proprietario"), "Dono");
        EXPECT_EQ(celula(g, 1, "Peso"), "362,750");
        EXPECT_EQ(celula(g, 1, "CustoAdmin"), "506,67");
        // PT001 has no daily entries, so its feed cost is blank rather than zero, while PT002's
        // missing price shows as 0,00.
        EXPECT_EQ(celula(g, 1, "CustoAlim"), "");
        EXPECT_EQ(celula(g, 1, "CustoTotal"), "506,67");
        EXPECT_EQ(celula(g, 2, "CustoAdmin"), "0,00");
        EXPECT_EQ(celula(g, 2, "Peso"), "300,000");
        EXPECT_EQ(celula(g, 3, "CustoTotal"), "432,02");  // 420 + 2,01 + 10,01 as shown
        EXPECT_EQ(w.findChild<QLabel*>("registos")->text(), "Registos: 3");
        visto = true;
        w.close();
    });
    janela.findChild<QPushButton*>("bListagem")->click();
    EXPECT_TRUE(visto);
    // After the result window closes, the temporary table built for the listing no longer exists.
    EXPECT_FALSE(listagens::TabelaTemporaria::Existe(Arranque::DBase().connection(), Permanencias::NomeTabela()));
}

TEST_F(ListaPerman, NothingToList)
{
    fListaPerman janela;
    // Every animal has stayed about 166 days, so a 1000-day stay leaves nothing, and an
    // information box appears instead of the result window.
    janela.findChild<QLineEdit*>("DiasPerm")->setText("1000");
    mensagens->expect("Com os parâmetros indicados,\r\nnão existem dados para listar...")
        .exactly()
        .withTitle("Listagem de Permanências")
        .withIcon(msg::Information);
    janela.findChild<QPushButton*>("bListagem")->click();
    EXPECT_FALSE(listagens::TabelaTemporaria::Existe(Arranque::DBase().connection(), Permanencias::NomeTabela()));
}

TEST_F(ListaPerman, TheAnimalCardFromARow)
{
    // Building the table directly and passing its name through sTabela skips the form;
    // processEvents runs queued work after show, before the grid is read.
    const auto tabela = Permanencias::Construir(criterios());
    fListaPerman1 w(nullptr, printer());
    w.sTabela = tabela->Nome();
    w.show();
    QCoreApplication::processEvents();
    FlexGrid* g = grelhaDe(w);
    ASSERT_EQ(g->Rows(), 4);
    auto* ficha = w.findChild<QPushButton*>("bFicha");
    // Row 0 is the heading, so asking for a card there only beeps.
    g->setRow(0);
    ficha->click();
    EXPECT_EQ(mensagens->beeps(), 1) << "the heading row";

    QString aberto;
    {
        QuandoModal<fAnimal> card([&](fAnimal& a) {
            aberto = a.Auricular->text();
            a.close();
        });
        // Rows come in ear-tag order here, so row 2 is PT002.
        g->setRow(2);
        ficha->click();
        EXPECT_TRUE(card.visto());
    }
    EXPECT_EQ(aberto, "PT002");
    // Grouped by ear tag: no card.
    auto* grupos = w.findChild<GrelhaGrupos*>("Grelha");
    grupos->setGrupos(1);
    g->setRow(g->Rows() - 1);
    ficha->click();
    EXPECT_EQ(mensagens->beeps(), 2);

    // Grouped by breed, a data row still opens its card.
    grupos->setGrupos(0);
    // Ungrouping first and then moving Raca to column 0 makes the next one-level grouping split by
    // breed.
    g->setColPosition(g->ColIndex("Raca"), 0);
    grupos->setGrupos(1);
    int dadosRow = -1;
    // Scans from the first non-fixed row for a row that is not a subtotal, so the test does not
    // depend on where subtotals fall.
    for (int r = g->FixedRows(); r < g->Rows() && dadosRow < 0; ++r)
        if (!g->IsSubtotal(r))
            dadosRow = r;
    ASSERT_GT(dadosRow, 0);
    QuandoModal<fAnimal> outra([&](fAnimal& a) {
        aberto = a.Auricular->text();
        a.close();
    });
    g->setRow(dadosRow);
    ficha->click();
    EXPECT_TRUE(outra.visto());
    EXPECT_EQ(aberto, celula(g, dadosRow, "Auricular"));
    // The beep count stays at two, so a data row under grouping opens its card without complaint.
    EXPECT_EQ(mensagens->beeps(), 2);
}

TEST_F(ListaPerman, PrintedListing)
{
    const auto tabela = Permanencias::Construir(criterios());
    fListaPerman1 w(nullptr, printer());
    w.sTabela = tabela->Nome();
    w.show();
    QCoreApplication::processEvents();
    // Printing goes to the test printer, whose last document must be one page that holds the title
    // and matches the stored dump.
    w.findChild<QPushButton*>("bImpressao")->click();
    const auto& paginas = printer().lastDocument().pages;
    ASSERT_EQ(paginas.size(), 1u);
    QStringList textos;
    for (const prn::TextItem& t : paginas[0].texts())
        textos << t.text;
    EXPECT_TRUE(textos.contains("LISTAGEM DE PERMANÊNCIAS"));
    testfiles::compareWithGolden(prn::dumpPages(paginas), "tests/costs/calculos/golden/ListagemPermanencias.txt");
}

}  // namespace
