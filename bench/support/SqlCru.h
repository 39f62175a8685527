#pragma once
// Raw SQL on the work file's own handle, for the benchmarks' raw side and for
// the set-ups that the program has no call for.

#include "core/ProgramState.h"
#include "platform/db/Connection.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <string>

inline sqlite3* ligacaoCrua()
{
    return Arranque::Dados().connection().handle();
}

// Every statement of `sql`, one after another; the first error is thrown.
inline void executar(const char* sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(ligacaoCrua(), sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        const std::string texto = erro ? erro : "?";
        sqlite3_free(erro);
        throw std::runtime_error(texto);
    }
}

inline void executar(const QString& sql)
{
    executar(sql.toUtf8().constData());
}

// Every row of a query stepped through, every column read as text; the rows.
inline int lerComoTexto(const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(ligacaoCrua(), sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(ligacaoCrua()));
    int linhas = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++linhas;
    }
    sqlite3_finalize(st);
    return linhas;
}
