/*
 * Drives the fCalculosDiarios window, which lists the DiarioParque pen-days of a date range with
 * owner, holding and pen names, narrowed by three cascading choosers, and can then group, sum and
 * print the grid. The fixture loads master rows and pen-days, some of them without masters or
 * outside November. Once the window shows, the grid is taken from the GrelhaGrupos named "Grelha".
 * Listing runs from bListar, and the "registos" panel reports the row count.
 */
#include "costs/feed/fCalculosDiarios.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/combo/ModeloCodigos.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "platform/print/PageDump.h"
#include "tests/costs/feed/JanelaDiarioTeste.h"
#include "tests/support/Fotografia.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

class CalculosDiariosJanela : public JanelaDiarioTeste<fCalculosDiarios> {
protected:
    FlexGrid* g = nullptr;

    void SetUp() override
    {
        JanelaDiarioTeste::SetUp();
        pasta->exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Dono'), (3, 'Outro')");
        pasta->exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'A', 'Norte'), "
                    "(1, 'O''B', 'Sul'), (3, 'C', 'Leste')");
        pasta->exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'A', 1, 'Eira'), "
                    "(1, 'A', 2, 'Poço'), (1, 'O''B', 1, 'Vale'), (3, 'C', 1, 'Monte')");
        // Five of these rows fall in the default 1 to 30 November range.
        carga(1, "A", 1, "2026-11-01", 10, 0.5, 1);
        carga(1, "A", 2, "2026-11-15", 4, 1, 0.25);
        carga(1, "O'B", 1, "2026-11-30", 2, 2, 0);
        carga(3, "C", 1, "2026-11-20", 1, 1, 1);
        carga(2, "X", 9, "2026-11-10", 3, 1, 0);  // no master rows
        carga(1, "A", 1, "2026-10-31", 99, 1, 0);  // outside the period
    }
    // Every row stores 999 as ValorRacao, so a listed ration cost can only come from weight ×
    // price.
    void carga(int dono, const char* exploracao, int parque, const char* dia, double peso, double preco, double extras)
    {
        // A stored ration value that the listing must not show.
        pasta->exec("INSERT INTO DiarioParque (Proprietario, Exploracao, Parque, Dia, PesoRacao, PrecoRacao, "
                    "ValorRacao, ValorExtras) VALUES (?, ?, ?, ?, ?, ?, 999, ?)",
                    {dono, exploracao, parque, dia, peso, preco, extras});
    }
    void abrir()
    {
        mostrar();
        g = janela->findChild<GrelhaGrupos*>("Grelha")->FlexGrid();
    }
    ComboNum* proprietario() const { return janela->findChild<ComboNum*>("Proprietario"); }
    ComboText* exploracao() const { return janela->findChild<ComboText*>("Exploracao"); }
    ComboNum* parque() const { return janela->findChild<ComboNum*>("Parque"); }
    void listar() { janela->findChild<QPushButton*>("bListar")->click(); }
    QStringList linhas() const
    {
        QStringList r;
        for (int row = g->FixedRows(); row < g->Rows(); ++row) {
            QStringList celulas;
            for (int c = 0; c < g->Cols(); ++c)
                celulas << g->TextMatrix(row, c);
            r << celulas.join(u'|');
        }
        return r;
    }
    QString painel(const char* nome) const { return janela->findChild<QLabel*>(nome)->text(); }
    // A chooser with no list yet has a null model, which counts as zero rows.
    static int linhasDoModelo(const ModeloCodigos* m) { return m ? m->rowCount() : 0; }
};

TEST_F(CalculosDiariosJanela, TheChoiceNarrowsOwnerHoldingAndPen)
{
    abrir();
    EXPECT_EQ(janela->windowTitle(), "Cálculos Diários Efectuados");
    EXPECT_EQ(janela->findChild<QDateEdit*>("DtInf")->date(), QDate(2026, 11, 1));
    EXPECT_EQ(janela->findChild<QDateEdit*>("DtSup")->date(), QDate(2026, 11, 30));
    EXPECT_EQ(g->Cols(), 8);
    // Before any listing the grid holds only its fixed header row, and the holding chooser has no
    // list until an owner is chosen.
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_EQ(painel("registos"), "Registos: 0");
    EXPECT_EQ(linhasDoModelo(exploracao()->mRecordSet()), 0);

    struct Caso {
        qint32 dono;
        const char* exploracao;
        qint32 parque;
        int linhas;
    };
    // Owner 1 has three rows in range, holding A has two, and pen 2 of A has one; owner 0 gives
    // all five.
    const Caso casos[] = {
        {0, "", 0, 5},     // every owner, whatever else shows
        {1, "", 2, 3},     // the owner's pens: a pen number alone is ignored
        {1, "A", 0, 2},    // the holding's pens
        {1, "A", 2, 1},    // one pen
        {1, "O'B", 0, 1},  // an apostrophe in the mark
    };
    for (const Caso& k : casos) {
        proprietario()->setmValorNumero(k.dono);
        exploracao()->setmValorCodigo(QString::fromUtf8(k.exploracao));
        parque()->setmValorNumero(k.parque);
        listar();
        // Rows() includes the one fixed row, hence the minus one.
        EXPECT_EQ(g->Rows() - 1, k.linhas) << k.dono << k.exploracao << k.parque;
        EXPECT_EQ(painel("registos"), "Registos: " + QString::number(k.linhas));
    }

    proprietario()->setmValorNumero(0);
    listar();
    // Ration cost is weight × price (10 × 0.5 = 5,00), and the total adds the extras. The owner-2
    // row has no master rows, so it shows blank names and sits between owners 1 and 3.
    EXPECT_EQ(linhas(), (QStringList{
                            "Dono [1]|A|Eira [1]|01/11/2026|10,000|5,00|1,00|6,00",
                            "Dono [1]|A|Poço [2]|15/11/2026|4,000|4,00|0,25|4,25",
                            "Dono [1]|O'B|Vale [1]|30/11/2026|2,000|4,00|0,00|4,00",
                            " [2]|X| [9]|10/11/2026|3,000|3,00|0,00|3,00",
                            "Outro [3]|C|Monte [1]|20/11/2026|1,000|1,00|1,00|2,00",
                        }));
}

TEST_F(CalculosDiariosJanela, ChoosersCascade)
{
    abrir();
    proprietario()->setmValorNumero(1);
    // Owner 1 has two holdings, and holding A has two pens.
    EXPECT_EQ(linhasDoModelo(exploracao()->mRecordSet()), 2);
    exploracao()->setmValorCodigo("A");
    EXPECT_EQ(linhasDoModelo(parque()->mRecordSet()), 2);
    parque()->setmValorNumero(2);
    exploracao()->setmValorCodigo("a");  // only the case differs: nothing cleared
    EXPECT_EQ(parque()->mValorNumero(), 2);
    proprietario()->setmValorNumero(1);  // the same owner: nothing cleared
    EXPECT_EQ(parque()->mValorNumero(), 2);
    // A different owner clears both holding and pen. With no holding chosen, the pen list is
    // empty.
    proprietario()->setmValorNumero(3);
    EXPECT_EQ(exploracao()->mValorCodigo(), "");
    EXPECT_EQ(parque()->mValorNumero(), 0);
    EXPECT_EQ(linhasDoModelo(exploracao()->mRecordSet()), 1);
    EXPECT_EQ(linhasDoModelo(parque()->mRecordSet()), 0);
}

TEST_F(CalculosDiariosJanela, CountsEveryFiftyRowsWithTheButtonsOff)
{
    // Adds 115 rows for owner 3, holding C, pens 10 to 14 with 23 days each. With the five from
    // SetUp, that makes 120 in range.
    for (int i = 0; i < 115; ++i)
        carga(3, "C", 10 + i / 23, qPrintable(QDate(2026, 11, 1).addDays(i % 23).toString("yyyy-MM-dd")), 1, 1, 0);
    abrir();
    QStringList vistos;
    bool botoesLigados = false;
    // A zero-interval timer fires whenever the listing lets the event loop run, so it samples the
    // panel and buttons during the fill.
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        const QString texto = painel("registos");
        // Only a new panel text is recorded, and each new one is followed by an attempt to close
        // the window.
        if (vistos.isEmpty() || vistos.last() != texto) {
            vistos << texto;
            botoesLigados = botoesLigados || janela->findChild<QPushButton*>("bListar")->isEnabled()
                            || janela->findChild<QPushButton*>("bSair")->isEnabled();
            // Neither Esc nor the close box ends the window under its fill.
            janela->reject();
            janela->close();
        }
    });
    relogio.start(0);
    listar();
    relogio.stop();
    vistos << painel("registos");
    // The panel is refreshed at every 50th row and once at the end.
    EXPECT_EQ(vistos, (QStringList{"Registos: 50", "Registos: 100", "Registos: 120"}));
    EXPECT_FALSE(botoesLigados);
    // The window survived every reject and close attempt, and bListar is enabled again after the
    // fill.
    EXPECT_TRUE(janela->isVisible());
    EXPECT_TRUE(janela->findChild<QPushButton*>("bListar")->isEnabled());
}

TEST_F(CalculosDiariosJanela, GroupsSumAndThePrintoutShowsThem)
{
    abrir();
    listar();
    auto* grupos = janela->findChild<GrelhaGrupos*>("Grelha");
    // Grouping level 1 adds subtotal rows; the owner's row is found by its label in column 1.
    grupos->setGrupos(1);
    int dono = -1;
    for (int r = g->FixedRows(); r < g->Rows(); ++r)
        if (g->IsSubtotal(r) && g->TextMatrix(r, 1) == "Dono [1]")
            dono = r;
    ASSERT_GT(dono, 0) << linhas().join("\n").toStdString();
    // Owner 1's rows sum to weight 10 + 4 + 2 = 16, ration 5 + 4 + 4 = 13, extras 1 + 0.25 + 0 =
    // 1.25, and total 14.25.
    EXPECT_EQ(g->TextMatrix(dono, g->ColIndex("Peso")), "16,000");
    EXPECT_EQ(g->TextMatrix(dono, g->ColIndex("CustoAlim")), "13,00");
    EXPECT_EQ(g->TextMatrix(dono, g->ColIndex("CustoExtra")), "1,25");
    EXPECT_EQ(g->TextMatrix(dono, g->ColIndex("CustoTotal")), "14,25");
    guardarImagem(*janela, "fCalculosDiarios");

    // The printout must fit on one page and match the golden text dump.
    janela->findChild<QPushButton*>("bListagem")->click();
    const auto& paginas = printer().lastDocument().pages;
    ASSERT_EQ(paginas.size(), 1u);
    testfiles::compareWithGolden(prn::dumpPages(paginas), "tests/costs/feed/golden/CalculosDiarios.txt");

    listar();  // a new listing drops the grouping
    EXPECT_EQ(grupos->Grupos(), 0);
}

}  // namespace
