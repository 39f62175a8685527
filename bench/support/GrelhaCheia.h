#pragma once
// The grid benchmarks' rows in the program's grid (keyed columns headed by
// their keys, one row added a record, no redraw meanwhile), and one step
// timed on a grid filled afresh before the clock starts.

#include "controls/grid/FlexGrid.h"

#include <benchmark/benchmark.h>

#include <QVariant>

#include <initializer_list>

// `valores(record)` gives the record's row.
template <typename Registos, typename Valores>
void encherGrelha(FlexGrid& g, std::initializer_list<const char*> chaves, const Registos& registos, Valores valores)
{
    g.setRedraw(false);
    g.setCols(static_cast<int>(chaves.size()));
    int c = 0;
    for (const char* chave : chaves) {
        g.setColKey(c, chave);
        g.setTextMatrix(0, c, chave);
        ++c;
    }
    for (const auto& r : registos)
        g.AddItem(valores(r));
    g.setRedraw(true);
}

// The grid's rows after the last iteration as the counter "rows".
template <typename Encher, typename Passo>
void passoEmGrelhaCheia(benchmark::State& state, Encher encher, Passo passo)
{
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FlexGrid g;
        encher(g);
        state.ResumeTiming();
        passo(g);
        rows = g.Rows();
    }
    state.counters["rows"] = rows;
}
