#pragma once
// The raw side of the listing benchmarks: a SELECT on the work file stepped
// to its end with every value of its rows read, as a grid would take them.

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QVariant>

// The rows left in the statement; how many.
inline int lerLinhas(db::Statement& s)
{
    int linhas = 0;
    while (s.step()) {
        for (int c = 0; c < s.columnCount(); ++c)
            benchmark::DoNotOptimize(s.value(c));
        ++linhas;
    }
    return linhas;
}

inline int lerLinhas(const QString& sql, const QVariantList& valores = {})
{
    db::Statement s(Arranque::Dados().connection(), sql);
    s.bindAll(valores);
    return lerLinhas(s);
}

// The SELECT read whole at each iteration; its rows as the counter `contador`.
inline void lerEmCadaVolta(benchmark::State& state, const char* contador, const QString& sql,
                           const QVariantList& valores = {})
{
    int linhas = 0;
    for (auto _ : state)
        linhas = lerLinhas(sql, valores);
    state.counters[contador] = linhas;
}
