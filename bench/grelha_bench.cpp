// The grouping grid on 200,000 rows: a regroup on 3 levels with counts in 4
// columns, then opening and closing every node; beside it, raw SQLite doing
// the same grouping work on an in-memory table (every row ordered on all
// columns, one GROUP BY per level with the 4 counts).

#include "bench/TabelaEmMemoria.h"
#include "bench/support/GrelhaCheia.h"
#include "controls/grid/FlexGrid.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <random>

namespace {

// Row count shared by all three benchmarks; the rows are built once and reused by every iteration.
constexpr int linhas = 200000;
// The indexes below are drawn with gerador() % 8 and % 10, matching the 8 origins here and the 10
// breeds on the next line, so an entry added to either list stays unused unless that modulus
// changes too.
const char* const origens[] = {"Norte", "Centro", "Sul", "Ilhas", "Lisboa", "Alentejo", "Algarve", "Beira"};
const char* const racas[] = {"Mertolenga", "Alentejana", "Barrosã", "Mirandesa", "Arouquesa", "Cruzado",
                             "Charolês", "Limousine", "Frísia", "Maronesa"};

// Four text columns, in the same order as the grid headers and the SQL table's columns.
struct Linha {
    QString origem, sexo, raca, destino;
};

const std::vector<Linha>& dados()
{
    // Built once, on the first call, and held in a function-local static, so each benchmark sees
    // identical rows; the fixed seed 7 makes them repeat from run to run.
    static const std::vector<Linha> d = [] {
        std::mt19937 gerador(7);
        std::vector<Linha> v;
        v.reserve(linhas);
        for (int i = 0; i < linhas; ++i) {
            // A braced list evaluates left to right, so each row takes four draws in a fixed order
            // (origin, sex, breed, destination); destinations run from "Destino 0" to "Destino
            // 199".
            v.push_back({origens[gerador() % 8], gerador() % 2 ? "M" : "F", racas[gerador() % 10],
                         QString("Destino %1").arg(gerador() % 200)});
        }
        return v;
    }();
    return d;
}

void encher(FlexGrid& g)
{
    // The lambda gives the four values in the same order as the header names.
    encherGrelha(g, {"Origem", "Sexo", "Raca", "Destino"}, dados(), [](const Linha& l) {
        return QVariantList{l.origem, l.sexo, l.raca, l.destino};
    });
}

// Names the same four columns as the headers, for the counts the regroups below ask for.
const QString contagens = "#Origem|0#Sexo|0#Raca|0#Destino|0";

// Each time on the rows in the order the host gave them.
void BM_GrelhaReagrupar(benchmark::State& state)
{
    // Three levels, set against the three GROUP BY queries of the SQLite benchmark.
    passoEmGrelhaCheia(state, encher, [](FlexGrid& g) { g.Reagrupar(3, contagens, FlexGrid::Contagem); });
}

void BM_GrelhaExpandirRecolherTodos(benchmark::State& state)
{
    // Filling and the first regroup happen before the loop, so only the outline work is timed.
    FlexGrid g;
    encher(g);
    g.Reagrupar(3, contagens, FlexGrid::Contagem);
    for (auto _ : state) {
        g.Outline(-1);
        // Redraw is off for the row-by-row closing and back on before the visible rows are
        // counted.
        g.setRedraw(false);
        g.Outline(0);
        // Starts at row 1 and closes only subtotal rows whose outline level is 0.
        for (int r = 1; r < g.Rows(); ++r) {
            if (g.IsSubtotal(r) && g.RowOutlineLevel(r) == 0)
                g.RecolherNo(r);
        }
        g.setRedraw(true);
        // The visible-row count is read and kept from being optimised away, so each iteration's
        // closing has to complete.
        benchmark::DoNotOptimize(g.Visiveis().size());
    }
}

void BM_SQLiteAgrupar(benchmark::State& state)
{
    // The table is created and filled from the same rows before the loop; only the queries are
    // timed, and the connection is closed after it.
    sqlite3* db = tabelaEmMemoria("CREATE TABLE t (Origem TEXT, Sexo TEXT, Raca TEXT, Destino TEXT)",
                                  "INSERT INTO t VALUES (?, ?, ?, ?)", dados(), [](sqlite3_stmt* ins, const Linha& l) {
                                      ligarTexto(ins, 1, l.origem);
                                      ligarTexto(ins, 2, l.sexo);
                                      ligarTexto(ins, 3, l.raca);
                                      ligarTexto(ins, 4, l.destino);
                                  });
    for (auto _ : state) {
        // One ordering on every column, then three GROUP BY queries that each add one column, each
        // counting all four columns.
        executar(db, "SELECT * FROM t ORDER BY Origem, Sexo, Raca, Destino");
        executar(db, "SELECT Origem, COUNT(Origem), COUNT(Sexo), COUNT(Raca), COUNT(Destino) FROM t GROUP BY Origem");
        executar(db, "SELECT Origem, Sexo, COUNT(Origem), COUNT(Sexo), COUNT(Raca), COUNT(Destino) FROM t "
                     "GROUP BY Origem, Sexo");
        executar(db, "SELECT Origem, Sexo, Raca, COUNT(Origem), COUNT(Sexo), COUNT(Raca), COUNT(Destino) FROM t "
                     "GROUP BY Origem, Sexo, Raca");
    }
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_GrelhaReagrupar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrelhaExpandirRecolherTodos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLiteAgrupar)->Unit(benchmark::kMillisecond);
