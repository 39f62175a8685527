/*
 * Checks the daily feed-load history window against fixed DiarioParque rows. SetUp stores the
 * owner, holdings, pens and loads. abrir shows the window and caches its grid, and calcular sets
 * the period and measure and clicks the button. cabecalhos and linhas then read back the visible
 * headings and data rows as text. The tests cover the default period, one column per day with
 * loads, folding sum rows by double-click, and printing against a golden dump.
 */
#include "costs/feed/fRacaoDiariaH.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/DateText.h"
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

#include <QComboBox>
#include <QDateEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

class HistoricoRacaoJanela : public JanelaDiarioTeste<fRacaoDiariaH> {
protected:
    // Set only by abrir; cabecalhos and linhas dereference it, so abrir must run first.
    FlexGrid* g = nullptr;

    void SetUp() override
    {
        JanelaDiarioTeste::SetUp();
        pasta->exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Dono')");
        pasta->exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, 'A', 'Norte'), "
                    "(1, 'B', 'Sul')");
        pasta->exec("INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, 'A', 1, 'Eira'), "
                    "(1, 'A', 2, 'Poço'), (1, 'B', 1, 'Vale')");
        // Owner 2 has no master rows at all.
        carga(1, "A", 1, "2026-10-31", 99, 99, 99);
        carga(1, "A", 1, "2026-11-01", 10, 0.5, 1.25);
        carga(1, "A", 1, "2026-11-30", 2.5, 0.5, 0);
        carga(1, "A", 2, "2026-11-15", 4, 1, 2);
        carga(1, "B", 1, "2026-11-15", 1, 2, 0.5);
        carga(2, "X", 5, "2026-11-30", 3, 1, 0);
        // Like the 31 October load, this one lies a day outside November and carries 99s, so a 99
        // in any result means a period bound was crossed.
        carga(2, "X", 5, "2026-12-01", 99, 99, 99);
    }
    // ValorRacao is stored as weight times price, e.g. 2.5 kg at 0.5 gives 1.25; the day goes in
    // as ISO text.
    void carga(int dono, const char* exploracao, int parque, const char* dia, double peso, double preco, double extras)
    {
        pasta->exec("INSERT INTO DiarioParque (Proprietario, Exploracao, Parque, Dia, PesoRacao, PrecoRacao, "
                    "ValorRacao, ValorExtras) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {dono, exploracao, parque, dia, peso, preco, peso * preco, extras});
    }
    void abrir()
    {
        mostrar();
        g = janela->findChild<GrelhaFlex*>("Grelha")->flexGrid();
    }
    // Index 0 of Calcular sums weights and index 1 sums ValorRacao, as the totals below bear out;
    // the dates are set before the click so the calculation reads the new period.
    void calcular(int entrada, const QDate& inferior, const QDate& superior)
    {
        janela->findChild<QDateEdit*>("DtInf")->setDate(inferior);
        janela->findChild<QDateEdit*>("DtSup")->setDate(superior);
        janela->findChild<QComboBox*>("Calcular")->setCurrentIndex(entrada);
        janela->findChild<QPushButton*>("bCalcular")->click();
    }
    QStringList cabecalhos() const
    {
        QStringList r;
        // Hidden columns are skipped so the list matches what the user sees; row 0 holds the
        // headings.
        for (int c = 0; c < g->Cols(); ++c)
            if (!g->ColHidden(c))
                r << g->TextMatrix(0, c);
        return r;
    }
    QStringList linhas() const
    {
        QStringList r;
        // Each data row becomes its visible cells joined by '|', so an empty cell shows as two
        // bars side by side.
        for (int row = g->FixedRows(); row < g->Rows(); ++row) {
            QStringList celulas;
            for (int c = 0; c < g->Cols(); ++c)
                if (!g->ColHidden(c))
                    celulas << g->TextMatrix(row, c);
            r << celulas.join(u'|');
        }
        return r;
    }
};

TEST_F(HistoricoRacaoJanela, OpensEmptyAndAnEmptyPeriodKeepsTheBaseColumns)
{
    abrir();
    EXPECT_EQ(janela->windowTitle(), "Histórico de Cargas Diárias de Ração");
    EXPECT_EQ(janela->findChild<QDateEdit*>("DtInf")->date(), QDate(2026, 11, 1));
    EXPECT_EQ(janela->findChild<QDateEdit*>("DtSup")->date(), QDate(2026, 11, 30));
    EXPECT_EQ(janela->findChild<QComboBox*>("Calcular")->currentText(), "Ração em Pesos (Kg)");
    EXPECT_EQ(cabecalhos(), (QStringList{"Parque", "Total"}));
    // A whole year with no loads leaves only the fixed rows, yet the Parque and Total columns
    // stay.
    calcular(1, QDate(2025, 1, 1), QDate(2025, 12, 31));
    EXPECT_EQ(cabecalhos(), (QStringList{"Parque", "Total"}));
    EXPECT_EQ(g->Rows(), g->FixedRows());
}

TEST_F(HistoricoRacaoJanela, OneColumnPerDayWithLoadsBothBoundsIncluded)
{
    abrir();
    calcular(0, QDate(2026, 11, 1), QDate(2026, 11, 30));
    const QString d1 = DateText::shortDate(QDate(2026, 11, 1));
    const QString d15 = DateText::shortDate(QDate(2026, 11, 15));
    const QString d30 = DateText::shortDate(QDate(2026, 11, 30));
    // Only 1, 15 and 30 November carry loads inside the period, so only they get columns and both
    // bound days are included.
    EXPECT_EQ(cabecalhos(), (QStringList{"Parque", d1, d15, d30, "Peso Total"}));
    // Day totals are 10 on the 1st, 4 + 1 = 5 on the 15th and 2.5 + 3 = 5.5 on the 30th, for 20.5
    // in all; owner 2 has no names, so its labels are empty before the bracketed codes.
    EXPECT_EQ(linhas(), (QStringList{
                            "Total Geral|10,000|5,000|5,500|20,500",
                            "Dono [1]|10,000|5,000|2,500|17,500",
                            "Norte [A]|10,000|4,000|2,500|16,500",
                            "    Eira [1]|10,000||2,500|12,500",
                            "    Poço [2]||4,000||4,000",
                            "Sul [B]|0,000|1,000|0,000|1,000",  // a sum of nothing is 0
                            "    Vale [1]||1,000||1,000",
                            " [2]|0,000|0,000|3,000|3,000",
                            " [X]|0,000|0,000|3,000|3,000",
                            "     [5]|||3,000|3,000",
                        }));
    // The grand total sits above every outline level.
    EXPECT_EQ(g->RowOutlineLevel(g->FixedRows()), -1);

    // Index 2 on 15 November gives 2 extras for Poço plus 0.5 for Vale, 2,50.
    calcular(2, QDate(2026, 11, 15), QDate(2026, 11, 15));
    EXPECT_EQ(cabecalhos(), (QStringList{"Parque", d15, "Preço Total"}));
    EXPECT_EQ(linhas().first(), "Total Geral|2,50|2,50");
    // 2.5 × 0.5 for Eira plus 3 × 1 for owner 2 gives 4,25.
    calcular(1, QDate(2026, 11, 30), QDate(2026, 11, 30));
    EXPECT_EQ(linhas().first(), "Total Geral|4,25|4,25");
    guardarImagem(*janela, "fRacaoDiariaH");
}

TEST_F(HistoricoRacaoJanela, SumRowsFoldByDoubleClickNeverTheGrandTotal)
{
    abrir();
    calcular(0, QDate(2026, 11, 1), QDate(2026, 11, 30));
    auto* grelha = janela->findChild<GrelhaFlex*>("Grelha");
    // The grand total is the first data row and the owner follows it.
    const int total = g->FixedRows();
    const int dono = total + 1;
    emit grelha->DblClick(dono, 2);
    EXPECT_EQ(g->IsCollapsed(dono), FlexGrid::Recolhido);
    emit grelha->DblClick(dono, 2);
    EXPECT_EQ(g->IsCollapsed(dono), FlexGrid::Expandido);
    // The owner opens as it was: its holdings open, their pens shown.
    EXPECT_EQ(g->IsCollapsed(dono + 1), FlexGrid::Expandido);
    EXPECT_FALSE(g->RowHidden(dono + 2));
    // Double-clicking the grand total leaves it open, and alternarNo refuses to toggle it.
    emit grelha->DblClick(total, 2);
    EXPECT_FALSE(grelha->alternarNo(total));
    EXPECT_EQ(g->IsCollapsed(total), FlexGrid::Expandido);
}

TEST_F(HistoricoRacaoJanela, PrintsTheTableAsShown)
{
    abrir();
    calcular(1, QDate(2026, 11, 1), QDate(2026, 11, 30));
    // FixedRows() + 2 is the Norte holding, folded so the page must show the grid as left.
    emit janela->findChild<GrelhaFlex*>("Grelha")->DblClick(g->FixedRows() + 2, 2);  // a folded holding prints too
    // The listing asks for confirmation first; the scripted Yes lets it print.
    mensagens->expect("Confirma a emissão da Listagem?", msg::Answer::Yes);
    janela->findChild<QPushButton*>("bListagem")->click();
    const auto& paginas = printer().lastDocument().pages;
    ASSERT_EQ(paginas.size(), 1u);
    testfiles::compareWithGolden(prn::dumpPages(paginas), "tests/costs/feed/golden/HistoricoRacao.txt");
}

}  // namespace
