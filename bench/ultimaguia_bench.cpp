// Every animal's last guide recomputed on the generator's office folder
// (100,000 animals with their documents, and older guides up to some
// 300,000 guide lines), after the last guides were
// scrambled so that every animal is written: the run in batches, each
// computed and written under a write lock of its own, beside one raw SQLite
// statement writing the same values (taken beforehand) in one transaction,
// and beside one raw statement that computes and writes them at once.

#include "bench/support/EscritorioGerado.h"
#include "bench/support/SqlCru.h"
#include "documents/correccoes/AcertoUltimasGuias.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

namespace {

long long contar(const char* sql)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(ligacaoCrua(), sql, -1, &st, nullptr);
    sqlite3_step(st);
    const long long n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

struct Escritorio : EscritorioGerado {
    Escritorio()
    {
        // Older guides, as an office keeps for years: 50,000 more exits of
        // three animals each, up to some 300,000 guide lines in all.
        executar("BEGIN IMMEDIATE");
        executar("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000)"
                 " INSERT INTO Guias253 (Numero, Sentido, SaiPara, DtSaida)"
                 " SELECT 'Y' || printf('%06d', i), 1, 0, date('2019-01-01', '+' || (i % 2000) || ' days') FROM n");
        executar("INSERT INTO Guias253L (Numero, Linha, Auricular) SELECT g.Numero, k.k,"
                 " (SELECT Auricular FROM Animais WHERE rowid = 1 + (g.rowid * 7919 + k.k * 104729) % 100000)"
                 " FROM Guias253 g, (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3) k WHERE g.Numero LIKE 'Y%'");
        executar("COMMIT");
        std::printf("animals %lld, Mod.253 lines %lld, Mod.255 lines %lld, Mod.376-B records %lld\n",
                    contar("SELECT COUNT(*) FROM Animais"), contar("SELECT COUNT(*) FROM Guias253L"),
                    contar("SELECT COUNT(*) FROM Guias255L"), contar("SELECT COUNT(*) FROM Guias376"));
        // The values a run writes, for the raw statement.
        if (!Correccoes::AcertarUltimasGuias({}).concluido)
            throw std::runtime_error("run failed");
        executar("CREATE TEMP TABLE Esperado AS SELECT Auricular, UltimaGuia, UltimaGuiaTipo, DtUltimaGuia"
                 " FROM Animais");
        executar("CREATE UNIQUE INDEX temp.iEsperado ON Esperado (Auricular COLLATE HXR_NOCASE)");
    }
};

Escritorio& escritorio()
{
    static Escritorio e;
    return e;
}

void baralhar()
{
    executar("UPDATE Animais SET UltimaGuia = 'X000001', UltimaGuiaTipo = 9, DtUltimaGuia = '2000-01-01'");
}

// Each iteration on scrambled last guides, the scrambling untimed.
template <typename Escrever>
void depoisDeBaralhar(benchmark::State& state, Escrever escrever)
{
    escritorio();
    for (auto _ : state) {
        state.PauseTiming();
        baralhar();
        state.ResumeTiming();
        escrever();
    }
}

void BM_AcertarUltimasGuias(benchmark::State& state)
{
    depoisDeBaralhar(state, [&] {
        const auto r = Correccoes::AcertarUltimasGuias({});
        if (!r.concluido || r.gravados == 0)
            state.SkipWithError("run failed");
    });
}
BENCHMARK(BM_AcertarUltimasGuias)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_UmaInstrucaoCrua(benchmark::State& state)
{
    depoisDeBaralhar(state, [] {
        executar("BEGIN IMMEDIATE");
        executar("UPDATE Animais SET UltimaGuia = e.UltimaGuia, UltimaGuiaTipo = e.UltimaGuiaTipo,"
                 " DtUltimaGuia = e.DtUltimaGuia FROM Esperado e WHERE Animais.Auricular = e.Auricular");
        executar("COMMIT");
    });
}
BENCHMARK(BM_UmaInstrucaoCrua)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same choice computed and written for every animal at once by one raw
// statement, in one transaction.
void BM_UmaInstrucaoCalculada(benchmark::State& state)
{
    depoisDeBaralhar(state, [] {
        executar("BEGIN IMMEDIATE");
        executar("UPDATE Animais SET UltimaGuia = Coalesce(u.Numero, ''), UltimaGuiaTipo = Coalesce(u.Tipo, 0),"
                 " DtUltimaGuia = date(u.DtEmissao) FROM Animais a LEFT JOIN (SELECT Auricular, Numero, DtEmissao,"
                 " Tipo, row_number() OVER (PARTITION BY Auricular COLLATE HXR_NOCASE ORDER BY DtEmissao DESC,"
                 " Ordem DESC, Numero COLLATE HXR_NOCASE DESC) AS n FROM ("
                 "SELECT l.Auricular AS Auricular, g.Numero AS Numero, g.DtSaida AS DtEmissao, 253 AS Tipo,"
                 " 1 AS Ordem FROM Guias253L l JOIN Guias253 g ON g.Numero = l.Numero UNION ALL"
                 " SELECT l.Auricular, g.Numero, g.DtEmissao, 255, 2 FROM Guias255L l JOIN Guias255 g"
                 " ON g.Numero = l.Numero UNION ALL SELECT Auricular, Numero, DtCarga, 376, 3 FROM Guias376)) u"
                 " ON u.Auricular = a.Auricular COLLATE HXR_NOCASE AND u.n = 1"
                 " WHERE Animais.Auricular = a.Auricular");
        executar("COMMIT");
    });
}
BENCHMARK(BM_UmaInstrucaoCalculada)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
