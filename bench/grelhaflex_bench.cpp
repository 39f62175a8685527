// The program's grid on 100,000 load rows (owner, holding, pen, weight) in
// the order a listing's query gives them: filled, then sum rows per holding
// within each owner, per owner and a grand total of the weights. Beside it,
// raw SQLite summing the same rows of an in-memory table with one GROUP BY
// per level and the total, and the grouping grid regrouping the same rows
// on owner and holding with the same sums.

#include "bench/TabelaEmMemoria.h"
#include "bench/support/GrelhaCheia.h"
#include "controls/grid/FlexGrid.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <algorithm>
#include <random>
#include <tuple>

namespace {

constexpr int linhas = 100000;

struct Linha {
    QString dono, exploracao, parque;
    double peso;
};

const std::vector<Linha>& dados()
{
    static const std::vector<Linha> d = [] {
        std::mt19937 gerador(28);
        std::vector<Linha> v;
        v.reserve(linhas);
        for (int i = 0; i < linhas; ++i) {
            const int dono = static_cast<int>(gerador() % 200);
            v.push_back({QString("Proprietário %1").arg(dono, 3, 10, QChar(u'0')),
                         QString("Exploração %1").arg(dono * 2 + static_cast<int>(gerador() % 2)),
                         QString("Parque %1").arg(gerador() % 12), (gerador() % 500000) / 1000.0});
        }
        std::sort(v.begin(), v.end(), [](const Linha& a, const Linha& b) {
            return std::tie(a.dono, a.exploracao) < std::tie(b.dono, b.exploracao);
        });
        return v;
    }();
    return d;
}

void encher(FlexGrid& g)
{
    encherGrelha(g, {"Dono", "Exploracao", "Parque", "Peso"}, dados(), [](const Linha& l) {
        return QVariantList{l.dono, l.exploracao, l.parque, l.peso};
    });
}

void subtotais(FlexGrid& g)
{
    g.setRedraw(false);
    g.Subtotal(FlexGrid::Soma, -1, 3, "0.000", Qt::yellow, Qt::black, true, "Total");
    g.Subtotal(FlexGrid::Soma, 0, 3, "0.000", Qt::lightGray, Qt::blue, false, "%s");
    g.Subtotal(FlexGrid::Soma, 1, 3, "0.000", Qt::white, Qt::blue, false, "%s");
    g.setRedraw(true);
}

void BM_GrelhaEncherESubtotais(benchmark::State& state)
{
    int rows = 0;
    for (auto _ : state) {
        FlexGrid g;
        encher(g);
        subtotais(g);
        rows = g.Rows();
    }
    state.counters["rows"] = rows;
}

void BM_GrelhaSubtotais(benchmark::State& state)
{
    passoEmGrelhaCheia(state, encher, subtotais);
}

// The grouping grid's own regroup on owner and holding: a sort on every
// column, then its node rows with the sums.
void BM_GrelhaGruposReagrupar(benchmark::State& state)
{
    passoEmGrelhaCheia(state, encher, [](FlexGrid& g) { g.Reagrupar(2, "#Peso|0.000", FlexGrid::Soma); });
}

void BM_SQLiteGroupBy(benchmark::State& state)
{
    sqlite3* db = tabelaEmMemoria("CREATE TABLE t (Dono TEXT, Exploracao TEXT, Parque TEXT, Peso REAL)",
                                  "INSERT INTO t VALUES (?, ?, ?, ?)", dados(), [](sqlite3_stmt* ins, const Linha& l) {
                                      ligarTexto(ins, 1, l.dono);
                                      ligarTexto(ins, 2, l.exploracao);
                                      ligarTexto(ins, 3, l.parque);
                                      sqlite3_bind_double(ins, 4, l.peso);
                                  });
    for (auto _ : state) {
        executar(db, "SELECT printf('%.3f', SUM(Peso)) FROM t");
        executar(db, "SELECT Dono, printf('%.3f', SUM(Peso)) FROM t GROUP BY Dono");
        executar(db, "SELECT Dono, Exploracao, printf('%.3f', SUM(Peso)) FROM t GROUP BY Dono, Exploracao");
    }
    sqlite3_close(db);
}

}  // namespace

BENCHMARK(BM_GrelhaEncherESubtotais)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrelhaSubtotais)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrelhaGruposReagrupar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLiteGroupBy)->Unit(benchmark::kMillisecond);
