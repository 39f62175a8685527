/*
 * Checks the four movement listing windows for a transporter, a supplier, a slaughterhouse and a
 * client against seeded guides in a test database. The fixture seeds the owners and counterparts.
 * `abrir` builds a window, sets its key and fixes the date range to 1–15 March 2024. `listar`
 * clicks the toggle button that either fills or clears the grid. Each test seeds guides, lists
 * them, then reads grid cells, cell data, menu openings or printed pages. The menu tests depend on
 * `aberturas`, which each test clears or reads right after `escolher`.
 */
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "core/DateText.h"
#include "listings/movements/fClienteMovimento.h"
#include "listings/movements/fForneceMovimento.h"
#include "listings/movements/fMatadouroMovimento.h"
#include "listings/movements/fTranspMovimento.h"
#include "platform/print/PageDump.h"
#include "tests/listings/ListagensFixture.h"
#include "tests/support/NaLinhaDaCarga.h"
#include "tests/support/TestFiles.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each window's range defaults to these two dates through `abrir`, and the guides are placed on or
// just past them.
const QDate inicio(2024, 3, 1);
const QDate fim(2024, 3, 15);

class MovimentosTest : public ListagensTest {
protected:
    // Seeds the records that the guides point at: owners 1 and 2, supplier 5, client 7,
    // transporter 3, and slaughterhouse `O'M1`, whose quote is doubled for SQL. Numbers with no
    // record, such as owners 98 and 99, are left out on purpose.
    void SetUp() override
    {
        ListagensTest::SetUp();
        proprietario(1, "Dono Um");
        proprietario(2, "Dono Dois");
        pasta.exec("INSERT INTO Fornecedores (Numero, Nome, Contribuinte, Marca) VALUES (5, 'Forn Cinco', '555', 'FC')");
        pasta.exec("INSERT INTO Clientes (Numero, Nome, Contribuinte, Marca) VALUES (7, 'Cliente Sete', '777', 'C7')");
        pasta.exec("INSERT INTO Matadouros (Codigo, Nome, Contribuinte) VALUES ('O''M1', 'Matadouro do Monte', '999')");
        pasta.exec("INSERT INTO Transportadores (Numero, Nome, Contribuinte, Matricula) "
                   "VALUES (3, 'Transportes Três', '333', '00-AA-11')");
    }

    // The key is set before `show`, and the range is set after the event pass. This way every
    // window lists 2024-03-01 to 2024-03-15 when `bListar` is clicked.
    template <typename Janela>
    std::unique_ptr<Janela> abrir(const std::function<void(Janela&)>& chave)
    {
        auto w = std::make_unique<Janela>(nullptr, printer());
        chave(*w);
        w->show();
        QApplication::processEvents();
        w->DtSaidaInf->setDate(inicio);
        w->DtSaidaSup->setDate(fim);
        return w;
    }
    std::unique_ptr<fTranspMovimento> transportador(qint32 numero = 3)
    {
        return abrir<fTranspMovimento>([numero](fTranspMovimento& w) { w.NumTransp = numero; });
    }
    // The same button lists or clears, depending on the window's state. The event pass lets the
    // fill and any queued work run before the test reads the grid.
    static void listar(JanelaMovimentos& w)
    {
        w.bListar->click();
        QApplication::processEvents();
    }

    // The guides of transporter 3 inside the range, and some outside it.
    void guiasDoTransportador()
    {
        // There is one guide per row kind: `sentido` 0 or 1, and `saiPara` 0, 1, 2 or 9, plus
        // `sentido` 2. V0 uses owner numbers with no record and has no tag lines, so it shows as a
        // single row with an empty tag.
        guia({.numero = "E1", .sentido = 0, .dtSaida = inicio, .origemProp = 5, .origemExp = "PT9",
              .destinoProp = 1, .destinoExp = "PT1", .transportador = 3, .auriculares = {"A1", "A2", "A3"}});
        guia({.numero = "S0", .sentido = 1, .saiPara = 0, .dtSaida = fim, .origemProp = 1, .origemExp = "PT1",
              .destinoMatadouro = "O'M1", .transportador = 3, .auriculares = {"B1"}});
        guia({.numero = "S1", .sentido = 1, .saiPara = 1, .dtSaida = QDate(2024, 3, 5), .origemProp = 1,
              .origemExp = "PT1", .destinoProp = 7, .destinoExp = "CL7", .transportador = 3, .auriculares = {"C1"}});
        guia({.numero = "S2", .sentido = 1, .saiPara = 2, .dtSaida = QDate(2024, 3, 6), .origemProp = 1,
              .origemExp = "PT1", .destinoProp = 2, .destinoExp = "PT2", .dtEntrada = QDate(2024, 3, 7),
              .transportador = 3, .auriculares = {"D1"}});
        guia({.numero = "S9", .sentido = 1, .saiPara = 9, .dtSaida = QDate(2024, 3, 8), .origemProp = 1,
              .origemExp = "PT1", .destinoProp = 2, .destinoExp = "PT2", .transportador = 3, .auriculares = {"F1"}});
        guia({.numero = "X2", .sentido = 2, .saiPara = 2, .dtSaida = QDate(2024, 3, 9), .origemProp = 1,
              .origemExp = "PT1", .destinoProp = 2, .destinoExp = "PT2", .transportador = 3, .auriculares = {"G1"}});
        guia({.numero = "V0", .sentido = 1, .saiPara = 2, .dtSaida = QDate(2024, 3, 10), .origemProp = 99,
              .origemExp = "PT1", .destinoProp = 98, .destinoExp = "PT2", .transportador = 3});
        // Outside: a day before, a day after, another transporter.
        guia({.numero = "FORA1", .sentido = 0, .dtSaida = inicio.addDays(-1), .origemProp = 5, .transportador = 3,
              .auriculares = {"Z1"}});
        // Lies outside the range: one day past `fim`.
        guia({.numero = "FORA2", .sentido = 0, .dtSaida = fim.addDays(1), .origemProp = 5, .transportador = 3,
              .auriculares = {"Z2"}});
        // Falls inside the range but belongs to transporter 4, so transporter 3's listing must
        // drop it.
        guia({.numero = "FORA3", .sentido = 0, .dtSaida = inicio, .origemProp = 5, .transportador = 4,
              .auriculares = {"Z3"}});
        // A date with a time of day on the last day still counts.
        pasta.exec("UPDATE Guias253 SET DtSaida = '2024-03-15 17:30:00' WHERE Numero = 'S0'");
    }
};

// Every kind of movement, one row each: the cells the row rules give.
TEST_F(MovimentosTest, TransporterRowsFollowTheKindOfMovement)
{
    // Each case is found by its tag. The last case finds V0 by its empty tag.
    guiasDoTransportador();
    auto w = transportador();
    listar(*w);
    const FlexGrid& f = *w->Linhas();

    struct Caso {
        QString auricular;
        QString sentido, destino, propOrigem, expOrigem, propDestino, expDestino, matadouro, dtEntrada;
        // The `dado` fields are cell data rather than text. An invalid `QVariant` means no data is
        // stored.
        QVariant dadoDestino, dadoOrigem, dadoPropDestino;
    };
    const QString entrada7 = DateText::shortDate(QDate(2024, 3, 7));
    const QList<Caso> casos = {
        {"A2", "Entrada", "Interno", "Forn Cinco", "PT9", "Dono Um", "PT1", "", "", 0, 5, 1},
        {"B1", "Saída", "Matadouro", "Dono Um", "PT1", "", "", "O'M1", "", 0, 1, {}},
        {"C1", "Saída", "Cliente", "Dono Um", "PT1", "Cliente Sete", "CL7", "", "", 1, 1, 7},
        {"D1", "Saída", "Interno", "Dono Um", "PT1", "Dono Dois", "PT2", "", entrada7, 2, 1, 2},
        {"F1", "Saída", "", "Dono Um", "PT1", "", "", "", "", {}, 1, {}},
        {"G1", "Saída", "", "", "", "", "", "", "", {}, {}, {}},
        // Numbers without a record: empty names, the numbers kept.
        {"", "Saída", "Interno", "", "PT1", "", "PT2", "", "", 2, 99, 98},
    };
    // Row 0 is the heading, so a found row must be at least 1. For example, B1 (exit to a
    // slaughterhouse) shows "Matadouro", no destination owner, and `O'M1` under Matadouro.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.auricular.toStdString());
        const int r = linhaCom(f, "Auricular", c.auricular);
        ASSERT_GT(r, 0);
        EXPECT_EQ(celula(f, r, "Sentido"), c.sentido);
        EXPECT_EQ(celula(f, r, "Destino"), c.destino);
        EXPECT_EQ(celula(f, r, "PropOrigem"), c.propOrigem);
        EXPECT_EQ(celula(f, r, "ExpOrigem"), c.expOrigem);
        EXPECT_EQ(celula(f, r, "PropDestino"), c.propDestino);
        EXPECT_EQ(celula(f, r, "ExpDestino"), c.expDestino);
        EXPECT_EQ(celula(f, r, "Matadouro"), c.matadouro);
        EXPECT_EQ(celula(f, r, "DtEntrada"), c.dtEntrada);
        EXPECT_EQ(dado(f, r, "Destino"), c.dadoDestino);
        EXPECT_EQ(dado(f, r, "PropOrigem").toInt(), c.dadoOrigem.toInt());
        // Validity is checked on its own because `toInt()` gives 0 both for missing data and for a
        // stored 0.
        EXPECT_EQ(dado(f, r, "PropDestino").isValid(), c.dadoPropDestino.isValid());
        EXPECT_EQ(dado(f, r, "PropDestino").toInt(), c.dadoPropDestino.toInt());
    }
}

TEST_F(MovimentosTest, TransporterListsOneRowPerLineInsideTheWholeDaysOfTheRange)
{
    guiasDoTransportador();
    auto w = transportador();
    // These fields are filled from the transporter record when the window opens, before anything
    // is listed.
    EXPECT_EQ(w->Campo("Nome")->text(), "Transportes Três");
    EXPECT_EQ(w->Campo("Matricula")->text(), "00-AA-11");
    EXPECT_EQ(w->Campo("Numero")->text(), "3");
    listar(*w);
    const FlexGrid& f = *w->Linhas();

    QStringList guias;
    // Rows are read from row 1 to skip the heading.
    for (int r = 1; r < f.Rows(); ++r)
        guias << celula(f, r, "Guia");
    // Three lines, three rows; a guide without lines, one row; in guide order.
    EXPECT_EQ(guias, QStringList({"E1", "E1", "E1", "S0", "S1", "S2", "S9", "V0", "X2"}));
    EXPECT_EQ(celula(f, 1, "DtSaida"), DateText::shortDate(inicio));
    // The count equals the data rows, 9, not counting the heading.
    EXPECT_EQ(w->registos->text(), "Registos: 9");
}

TEST_F(MovimentosTest, ListingAndClearingSwitchTheWindowState)
{
    guiasDoTransportador();
    auto w = transportador();
    EXPECT_EQ(w->bListar->text(), "&Listar Dados >>");
    EXPECT_FALSE(w->bImprimir->isEnabled());

    listar(*w);
    EXPECT_TRUE(w->Listado());
    EXPECT_EQ(w->bListar->text(), "<< &Outra Listagem");
    EXPECT_FALSE(w->DtSaidaInf->isEnabled());
    EXPECT_FALSE(w->DtSaidaSup->isEnabled());
    EXPECT_TRUE(w->bImprimir->isEnabled());
    EXPECT_TRUE(w->bListar->isEnabled());

    // Setting a grouping first shows that clearing also resets it to 0.
    w->Grelha->setGrupos(1);
    listar(*w);
    // The second click clears: only the heading row is left, the dates are editable again and
    // printing is disabled.
    EXPECT_FALSE(w->Listado());
    EXPECT_EQ(w->Grelha->Grupos(), 0);
    EXPECT_EQ(w->Linhas()->Rows(), 1);
    EXPECT_EQ(w->registos->text(), "Registos: 0");
    EXPECT_TRUE(w->DtSaidaInf->isEnabled());
    EXPECT_FALSE(w->bImprimir->isEnabled());

    // Nothing in the range: still the listed state, the heading only.
    w->DtSaidaInf->setDate(QDate(2030, 1, 1));
    w->DtSaidaSup->setDate(QDate(2030, 1, 2));
    listar(*w);
    // An empty result still counts as listed, so the button keeps its "Outra Listagem" role.
    EXPECT_TRUE(w->Listado());
    EXPECT_EQ(w->Linhas()->Rows(), 1);
    EXPECT_EQ(w->registos->text(), "Registos: 0");
}

// The transporter's menu, row kind by item: what each opens, or nothing.
TEST_F(MovimentosTest, TransporterMenuOpensTheCardsOfEitherEnd)
{
    guiasDoTransportador();
    auto w = transportador();
    listar(*w);
    FlexGrid& f = *w->Linhas();

    struct Caso {
        QString auricular;
        const char* item;
        QString abre;  // empty: nothing
    };
    // On an entry (A1), both origin items open the supplier card. On a slaughter exit (B1), only
    // `mnu_Matadouro` opens a destination. On a client exit (C1), both destination items open the
    // client. `saiPara` 9 (F1) and `sentido` 2 (G1) open no destination. The tagless V0 row opens
    // no animal but still opens owner 98 with no record.
    const QList<Caso> casos = {
        {"A1", "mnu_Animal", "Animal A1"},
        {"A1", "mnu_Guia", "Guia 253 E1"},
        {"A1", "mnu_Proprietario", "Fornecedor 5"},
        {"A1", "mnu_Exploracao", "Fornecedor 5"},
        {"A1", "mnu_ProprietarioDest", "Proprietario 1"},
        {"A1", "mnu_ExploracaoDest", "Exploracao 1 PT1"},
        {"A1", "mnu_Matadouro", ""},
        {"B1", "mnu_Proprietario", "Proprietario 1"},
        {"B1", "mnu_Exploracao", "Exploracao 1 PT1"},
        {"B1", "mnu_ProprietarioDest", ""},
        {"B1", "mnu_ExploracaoDest", ""},
        {"B1", "mnu_Matadouro", "Matadouro O'M1"},
        {"C1", "mnu_ProprietarioDest", "Cliente 7"},
        {"C1", "mnu_ExploracaoDest", "Cliente 7"},
        {"C1", "mnu_Matadouro", ""},
        {"D1", "mnu_ProprietarioDest", "Proprietario 2"},
        {"D1", "mnu_ExploracaoDest", "Exploracao 2 PT2"},
        {"F1", "mnu_ProprietarioDest", ""},
        {"F1", "mnu_Matadouro", ""},
        {"G1", "mnu_Proprietario", ""},
        {"G1", "mnu_Matadouro", ""},
        {"", "mnu_Animal", ""},
        {"", "mnu_ProprietarioDest", "Proprietario 98"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.auricular + " " + c.item).toStdString());
        // `linhaCom` finds the first row holding the tag, so A1 stands for all of E1's rows.
        f.setRow(linhaCom(f, "Auricular", c.auricular));
        // Cleared per case, so each expectation sees only the one opening that its item caused.
        aberturas.clear();
        escolher(*w, c.item);
        EXPECT_EQ(aberturas, c.abre.isEmpty() ? QStringList() : QStringList{c.abre});
    }
}

TEST_F(MovimentosTest, MenuOpensOnDataRowsOnlyAndItsItemsAreDeadOnAGroupRow)
{
    guiasDoTransportador();
    auto w = transportador();
    // Empty listing: no row to open a menu on.
    w->RatoNaGrelha(2, 1, 0, 1, 0);
    EXPECT_FALSE(w->mnu->isVisible());

    listar(*w);
    FlexGrid& f = *w->Linhas();
    w->Grelha->setGrupos(1);
    int grupo = -1;
    // Stops at the first subtotal row that the grouping inserted, searching from below the fixed
    // rows.
    for (int r = f.FixedRows(); r < f.Rows() && grupo < 0; ++r)
        if (f.IsSubtotal(r))
            grupo = r;
    ASSERT_GT(grupo, 0);
    f.setRow(grupo);
    w->RatoNaGrelha(2, grupo, 0, grupo, 0);
    EXPECT_TRUE(w->mnu->isVisible());
    for (QAction* item : w->mnu->actions())
        EXPECT_FALSE(item->isEnabled() && !item->isSeparator()) << item->objectName().toStdString();
    w->mnu->hide();
    // Even when triggered directly, the item does nothing on a group row.
    escolher(*w, "mnu_Animal");
    EXPECT_TRUE(aberturas.isEmpty());
}

TEST_F(MovimentosTest, SupplierListsOnlyItsOwnEntries)
{
    // Of the four guides, only E1 and E3 are entries from supplier 5. E2 comes from supplier 6,
    // and S1 is an exit, so both must be left out.
    guia({.numero = "E1", .sentido = 0, .dtSaida = inicio, .origemProp = 5, .destinoProp = 1, .destinoExp = "PT1",
          .dtEntrada = inicio.addDays(1), .auriculares = {"A1", "A2"}});
    guia({.numero = "E2", .sentido = 0, .dtSaida = fim, .origemProp = 6, .destinoProp = 1, .auriculares = {"B1"}});
    guia({.numero = "S1", .sentido = 1, .saiPara = 2, .dtSaida = fim, .origemProp = 5, .destinoProp = 1,
          .auriculares = {"C1"}});
    guia({.numero = "E3", .sentido = 0, .dtSaida = fim, .origemProp = 5, .destinoProp = 2, .destinoExp = "PT2"});

    auto w = abrir<fForneceMovimento>([](fForneceMovimento& j) { j.NumFornecedor = 5; });
    EXPECT_EQ(w->Campo("Nome")->text(), "Forn Cinco");
    EXPECT_EQ(w->Campo("Marca")->text(), "FC");
    listar(*w);
    FlexGrid& f = *w->Linhas();
    // The heading plus A1, A2 and the tagless E3 row make 4 rows.
    ASSERT_EQ(f.Rows(), 4);
    EXPECT_EQ(celula(f, 1, "Auricular"), "A1");
    EXPECT_EQ(celula(f, 1, "DtEntrada"), DateText::shortDate(inicio.addDays(1)));
    EXPECT_EQ(celula(f, 1, "PropDestino"), "Dono Um");
    EXPECT_EQ(celula(f, 3, "Guia"), "E3");
    EXPECT_EQ(celula(f, 3, "Auricular"), "");

    // Row 3 is E3, whose destination is owner 2 at PT2. Its empty tag makes `mnu_Animal` open
    // nothing, so only two openings are recorded, in the order chosen.
    f.setRow(3);
    escolher(*w, "mnu_Exploracao");
    escolher(*w, "mnu_Proprietario");
    escolher(*w, "mnu_Animal");
    EXPECT_EQ(aberturas, QStringList({"Exploracao 2 PT2", "Proprietario 2"}));
}

TEST_F(MovimentosTest, SlaughterhouseAndClientTakeOnlyTheirOwnExits)
{
    // Every exit leaves owner 1 at PT1 on the same day. `sentido` defaults to 1, that is, an exit.
    const auto saida = [this](const QString& numero, int saiPara, const QVariant& destino, const QString& matadouro,
                              const QString& auricular, int sentido = 1) {
        guia({.numero = numero, .sentido = sentido, .saiPara = saiPara, .dtSaida = inicio, .origemProp = 1,
              .origemExp = "PT1", .destinoProp = destino, .destinoMatadouro = matadouro,
              .dtEntrada = QDate(2024, 3, 2), .auriculares = {auricular}});
    };
    // Only M0 is an exit with `saiPara` 0 to `O'M1`. ME is an entry, MX goes to another
    // slaughterhouse, and M1 and M2 name `O'M1` but exit to a client or an internal destination.
    saida("M0", 0, {}, "O'M1", "A1");
    saida("M1", 1, 7, "O'M1", "A2");
    saida("M2", 2, 7, "O'M1", "A3");
    saida("ME", 0, {}, "O'M1", "A4", 0);
    saida("MX", 0, {}, "OUTRO", "A5");
    saida("C1", 1, 7, "", "B1");
    saida("C2", 1, 8, "", "B2");
    saida("C3", 2, 7, "", "B3");

    auto m = abrir<fMatadouroMovimento>([](fMatadouroMovimento& j) { j.CodMatadouro = "O'M1"; });
    EXPECT_EQ(m->Campo("Nome")->text(), "Matadouro do Monte");
    listar(*m);
    // Heading plus M0 only.
    ASSERT_EQ(m->Linhas()->Rows(), 2);
    EXPECT_EQ(celula(*m->Linhas(), 1, "Guia"), "M0");
    EXPECT_EQ(celula(*m->Linhas(), 1, "PropOrigem"), "Dono Um");
    m->Linhas()->setRow(1);
    escolher(*m, "mnu_Exploracao");
    EXPECT_EQ(aberturas, QStringList({"Exploracao 1 PT1"}));

    auto c = abrir<fClienteMovimento>([](fClienteMovimento& j) { j.NumCliente = 7; });
    EXPECT_EQ(c->Campo("Marca")->text(), "C7");
    listar(*c);
    const FlexGrid& f = *c->Linhas();
    QStringList guias;
    for (int r = 1; r < f.Rows(); ++r)
        guias << celula(f, r, "Guia");
    // Client 7 gets exits with `saiPara` 1 and destination 7: C1 and M1. C2 goes to client 8, and
    // C3 and M2 are internal.
    EXPECT_EQ(guias, QStringList({"C1", "M1"}));
    EXPECT_EQ(celula(f, 1, "DtEntrada"), DateText::shortDate(QDate(2024, 3, 2)));
}

// While the rows come in, events run: the commands that would rebuild or
// free the grid, and closing the window, wait for the fill to end.
TEST_F(MovimentosTest, CommandsAndClosingWaitForTheFill)
{
    guia({.numero = "G1", .sentido = 0, .dtSaida = inicio, .origemProp = 5, .transportador = 3});
    // Generates 12000 tag lines for G1 with a recursive CTE. This makes the fill long enough to
    // reach row 100 while events still run.
    pasta.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
               "INSERT INTO Guias253L (Numero, Linha, Auricular) SELECT 'G1', i, printf('PT%06d', i) FROM n");
    auto w = transportador();
    bool visto = false;
    // At the hundredth row: "Listar", "Sair" and the close box, as the user's
    // clicks arrive while the rows come in.
    NaLinhaDaCarga durante(100, [&] {
        visto = true;
        // Mid-fill, the window reports busy and its controls are disabled.
        EXPECT_TRUE(w->Ocupada());
        EXPECT_FALSE(w->bListar->isEnabled());
        EXPECT_FALSE(w->bSair->isEnabled());
        EXPECT_FALSE(w->DtSaidaInf->isEnabled());
        // These requests are queued, so they are delivered by the event processing that runs
        // during the fill.
        CliqueEmFila(w->bListar);
        CliqueEmFila(w->bSair);
        QMetaObject::invokeMethod(w.get(), &QWidget::close, Qt::QueuedConnection);
        QMetaObject::invokeMethod(w.get(), &QDialog::reject, Qt::QueuedConnection);
    });
    // After the fill, the window is still open and listed with every row, and both buttons are
    // enabled again. None of the queued clear, exit or close requests undid it.
    listar(*w);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(w->isVisible());
    // The heading plus 12000 lines make 12001 rows.
    EXPECT_EQ(w->Linhas()->Rows(), 12001);
    EXPECT_EQ(w->registos->text(), "Registos: 12000");
    EXPECT_TRUE(w->Listado());
    EXPECT_TRUE(w->bListar->isEnabled());
    EXPECT_TRUE(w->bSair->isEnabled());
}

// The printouts as grouped, with the observation built from the window.
TEST_F(MovimentosTest, PrintoutsMatchTheirGoldenPages)
{
    guiasDoTransportador();
    // Adds a slaughter exit and a client exit outside transporter 3, so the slaughterhouse and
    // client printouts have rows.
    guia({.numero = "M0", .sentido = 1, .saiPara = 0, .dtSaida = inicio, .origemProp = 1, .origemExp = "PT1",
          .destinoMatadouro = "O'M1", .auriculares = {"K1", "K2"}});
    guia({.numero = "C1", .sentido = 1, .saiPara = 1, .dtSaida = inicio, .origemProp = 2, .origemExp = "PT2",
          .destinoProp = 7, .dtEntrada = inicio, .auriculares = {"L1"}});

    // Lists first and then groups, because listing resets the grouping. Today's date is replaced
    // by `<hoje>` so the golden text does not change from day to day.
    const auto imprimir = [this](JanelaMovimentos& w, const QString& ficheiro, int grupos) {
        listar(w);
        w.Grelha->setGrupos(grupos);
        w.bImprimir->click();
        QString paginas = prn::dumpPages(printer().lastDocument().pages);
        paginas.replace(DateText::shortDate(QDate::currentDate()), "<hoje>");
        testfiles::compareWithGolden(paginas, "tests/listings/movements/golden/" + ficheiro);
    };
    // Each window is a temporary that lives until the end of its statement, which covers the whole
    // print and compare.
    imprimir(*transportador(), "fTranspMovimento.txt", 1);
    imprimir(*abrir<fForneceMovimento>([](fForneceMovimento& j) { j.NumFornecedor = 5; }), "fForneceMovimento.txt",
             0);
    imprimir(*abrir<fMatadouroMovimento>([](fMatadouroMovimento& j) { j.CodMatadouro = "O'M1"; }),
             "fMatadouroMovimento.txt", 0);
    imprimir(*abrir<fClienteMovimento>([](fClienteMovimento& j) { j.NumCliente = 7; }), "fClienteMovimento.txt", 0);
}

}  // namespace
