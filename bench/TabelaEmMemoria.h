#pragma once
// Raw SQLite beside the grids' benchmarks: the same rows in a table of an
// in-memory database, and a query stepped with every value read.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QByteArray>
#include <QString>

inline void ligarTexto(sqlite3_stmt* st, int coluna, const QString& texto)
{
    const QByteArray b = texto.toUtf8();
    sqlite3_bind_text(st, coluna, b.constData(), b.size(), SQLITE_TRANSIENT);
}

// An in-memory database whose table `criar` makes, filled in one
// transaction by `inserir` with each row bound by `ligar(statement, row)`.
template <typename Linhas, typename Ligar>
sqlite3* tabelaEmMemoria(const char* criar, const char* inserir, const Linhas& linhas, Ligar ligar)
{
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, criar, nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(db, inserir, -1, &ins, nullptr);
    for (const auto& linha : linhas) {
        ligar(ins, linha);
        sqlite3_step(ins);
        sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return db;
}

// Steps every row of the query, reading every value.
inline void executar(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    }
    sqlite3_finalize(st);
}
