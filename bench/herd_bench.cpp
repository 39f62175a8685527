// Pen transfers and slaughter guides in a work file of 100,000 animals (20
// holdings of 5,000, each with dams and sires among the animals and an exit
// weight) and a year of exit guides to a slaughterhouse (one a day, ten
// lines each): the pen transfer window reading the largest holding, ">>"
// of 1,000 animals with the consanguinity check at 4 generations, and the
// guide selection reading the year; beside each, raw SQLite doing the same
// reads.

#include "bench/support/LerLinhas.h"
#include "bench/support/PastaIniciada.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "data/upgrade/IndicesAuricular.h"
#include "herd/parks/fTransfParque.h"
#include "herd/slaughter/fLancAbates.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateEdit>
#include <QItemSelectionModel>
#include <QPushButton>

namespace {

// 20 holdings of 5,000 give 100,000 animals.
constexpr int exploracoes = 20;
constexpr int porExploracao = 5000;

// The consanguinity check is switched on at 4 generations. All rows go in one transaction, and the
// ear-tag indices are added only after the commit.
struct Escritorio : PastaIniciada {
    Escritorio()
    {
        GravarIni("Configuracao", "VerSangue", "1");
        GravarIni("Configuracao", "VerSangueN", "4");
        db::Connection& c = Arranque::DBase().connection();
        db::Transaction t(c);
        c.execute("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Sociedade Agrícola')");
        c.execute("INSERT INTO Matadouros (Codigo, Nome) VALUES ('M1', 'Matadouro do Sul')");
        c.execute("INSERT INTO TbRacas (Codigo, Designacao) VALUES (901, 'Mertolenga')");
        // Codes 1 and 2 are deleted and inserted again, so 1 is valid and 2 is not, whatever the
        // folder held.
        c.execute("DELETE FROM TbSituacoes WHERE Codigo IN (1, 2)");
        c.execute("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (1, 'Presente', 1), (2, 'Vendido', 0)");
        // Each statement is reused for every row, with reset() after each execute.
        db::Statement exp(c, "INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, ?, ?)");
        db::Statement parque(c, "INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, ?, ?, ?)");
        db::Statement animal(c, "INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao, Sexo, "
                                "DtNascimento, Raca, AuricularMae, AuricularPai, PesoSaida, ValorKilo) "
                                "VALUES (?, 1, ?, ?, ?, ?, ?, 901, ?, ?, 450, 2.6)");
        for (int e = 0; e < exploracoes; ++e) {
            const QString marca = QStringLiteral("EXP%1").arg(e);
            exp.bindAll({marca, "Herdade " + marca}).execute();
            exp.reset();
            // Pens 1 to 10 match the i % 10 + 1 given to each animal.
            for (int p = 1; p <= 10; ++p) {
                parque.bindAll({marca, p, QStringLiteral("Parque %1").arg(p)}).execute();
                parque.reset();
            }
            // Holding 7, animal 42 gives PT0700000042.
            const auto tag = [e](int i) { return QStringLiteral("PT%1%2").arg(e, 2, 10, QChar('0')).arg(i, 8, 10, QChar('0')); };
            for (int i = 0; i < porExploracao; ++i) {
                // The first 500 are the dams and sires of the others.
                const QVariant mae = i >= 500 ? QVariant(tag(i % 250 * 2 + 1)) : QVariant();
                const QVariant pai = i >= 500 ? QVariant(tag(i % 250 * 2)) : QVariant();
                // Situation 2 (not valid) when i is a multiple of 7, otherwise 1. Odd i is female.
                // Birth dates cycle through 1,500 days from 2018.
                animal.bindAll({tag(i), marca, i % 10 + 1, i % 7 ? 1 : 2, i % 2 ? "F" : "M",
                                QDate(2018, 1, 1).addDays(i % 1500), mae, pai})
                    .execute();
                animal.reset();
            }
        }
        // One guide a day from EXP3, S00000 to S00364. Line tags PT03 + (d*10 + l) reach at most
        // 3,650, so every one is an EXP3 animal.
        db::Statement guia(c, "INSERT INTO Guias253 (Numero, Sentido, SaiPara, OrigemProp, OrigemExp, DtSaida, "
                              "DestinoMatadouro) VALUES (?, 1, 0, 1, 'EXP3', ?, 'M1')");
        db::Statement linha(c, "INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES (?, ?, ?)");
        for (int d = 0; d < 365; ++d) {
            const QString numero = QStringLiteral("S%1").arg(d, 5, 10, QChar('0'));
            guia.bindAll({numero, QDate(2025, 1, 1).addDays(d)}).execute();
            guia.reset();
            for (int l = 1; l <= 10; ++l) {
                linha.bindAll({numero, l, QStringLiteral("PT03%1").arg(d * 10 + l, 8, 10, QChar('0'))}).execute();
                linha.reset();
            }
        }
        t.commit();
        mod_VerEstruturas::AdicionarIndicesAuricular(Arranque::DBase());
    }
};

Escritorio& escritorio()
{
    static Escritorio e;
    return e;
}

void BM_TransfParqueCarregar(benchmark::State& state)
{
    escritorio();
    fTransfParque w;
    for (auto _ : state)
        w.CarregarAnimais(1, QStringLiteral("EXP7"), 0);
    // Multiples of 7 from 0 to 4998 are 715 animals, which leaves 4,285 valid ones. That equals
    // 5000 − 714 − 1, and Rows() − 1 drops the header row.
    if (w.grelha0_->Rows() - 1 != porExploracao - porExploracao / 7 - 1)
        state.SkipWithError("rows missing");
}
BENCHMARK(BM_TransfParqueCarregar)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TransfParqueSqlite(benchmark::State& state)
{
    escritorio();
    // Valido = 1 drops the animals in situation 2, as the window's check expects.
    for (auto _ : state)
        lerLinhas("SELECT Animais.*, TbSituacoes.Designacao, TbRacas.Designacao, Parques.Designacao "
                  "FROM ((Animais LEFT JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo) "
                  "LEFT JOIN TbRacas ON Animais.Raca = TbRacas.Codigo) "
                  "LEFT JOIN Parques ON Animais.Parque = Parques.Numero AND Animais.Exploracao = "
                  "Parques.Exploracao AND Animais.Proprietario = Parques.Proprietario "
                  "WHERE Animais.Proprietario = 1 AND Animais.Exploracao = 'EXP7' AND TbSituacoes.Valido = 1 "
                  "ORDER BY Animais.Auricular");
}
BENCHMARK(BM_TransfParqueSqlite)->Unit(benchmark::kMillisecond);

// Each round reloads EXP7 and selects grid rows 0 to 999 untimed. Only PassarSeleccionados is
// measured.
void BM_TransfParquePassarMil(benchmark::State& state)
{
    escritorio();
    fTransfParque w;
    for (auto _ : state) {
        state.PauseTiming();
        w.CarregarAnimais(1, QStringLiteral("EXP7"), 0);
        const QModelIndex de = w.grelha0_->index(0, 0);
        const QModelIndex ate = w.grelha0_->index(999, 0);
        w.Grelha0->selectionModel()->select(QItemSelection(de, ate),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        state.ResumeTiming();
        w.PassarSeleccionados();
    }
    // With one iteration, the second grid holds exactly the 1,000 rows moved.
    if (w.grelha1_->Rows() - 1 != 1000)
        state.SkipWithError("rows missing");
}
BENCHMARK(BM_TransfParquePassarMil)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_GuiasAbateAno(benchmark::State& state)
{
    escritorio();
    fLancAbates w;
    // The whole of 2025 covers all 365 guides, which is what the row check expects.
    w.DtInf->setDate(QDate(2025, 1, 1));
    w.DtSup->setDate(QDate(2025, 12, 31));
    for (auto _ : state)
        w.bLerGuias->click();
    if (w.grelha_->Rows() - 1 != 365)
        state.SkipWithError("rows missing");
}
BENCHMARK(BM_GuiasAbateAno)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GuiasAbateSqlite(benchmark::State& state)
{
    escritorio();
    for (auto _ : state)
        lerLinhas("SELECT Guias253.Numero, Guias253.DtSaida, Matadouros.Nome, Proprietarios.Nome, "
                  "count(Guias253L.Auricular) FROM ((Guias253 LEFT JOIN Proprietarios ON Guias253.OrigemProp "
                  "= Proprietarios.Numero) LEFT JOIN Matadouros ON Guias253.DestinoMatadouro = "
                  "Matadouros.Codigo) LEFT JOIN Guias253L ON Guias253.Numero = Guias253L.Numero "
                  "WHERE Guias253.Sentido = 1 AND Guias253.SaiPara = 0 AND Guias253.DtSaida BETWEEN "
                  "'2025-01-01' AND '2025-12-31' GROUP BY Guias253.Numero ORDER BY Guias253.Numero");
}
BENCHMARK(BM_GuiasAbateSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
