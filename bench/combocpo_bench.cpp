// The postal-code box over 200,000 postal codes: its rows read and 1,000
// codes looked up, beside the raw ordered SELECT of the same rows; and a
// card's box opened: rows handed in, a code set and the box shown (the rows
// are read only when the list is first used).

#include "controls/combo/ComboCPO.h"
#include "controls/combo/ModeloCodigos.h"
#include "platform/db/Connection.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <random>

namespace {

constexpr int codigos = 200000;

// Ficheiro builds one temporary SQLite file holding TbCPO and keeps it open; the directory and the
// connection last as long as the object does.
class Ficheiro {
public:
    Ficheiro()
    {
        const QString path = dir_.filePath("HXR.db");
        db::createDatabaseFile(path);
        ligacao.open(path);
        ligacao.executeScript("CREATE TABLE TbCPO (Codigo INTEGER PRIMARY KEY, Designacao TEXT COLLATE NOCASE)");
        db::Transaction t(ligacao);
        db::Statement ins(ligacao, "INSERT INTO TbCPO VALUES (?, ?)");
        // The fixed seed gives every run the same designations; gerador() % 50000 gives names
        // LOCALIDADE 0 to 49999, so many codes share a name.
        std::mt19937 gerador(3);
        for (int i = 0; i < codigos; ++i) {
            // Codes are 1000000 + i * 40: i = 0 gives 1000000 and the last row, i = 199999, gives
            // 8999960.
            ins.bind(1, 1000000 + i * 40).bind(2, QString("LOCALIDADE %1").arg(gerador() % 50000));
            ins.execute();
            // The reset lets the same prepared insert be bound and run again for the next row.
            ins.reset();
        }
        // All 200,000 inserts go in the one transaction opened above and are written by this
        // commit.
        t.commit();
    }

    QTemporaryDir dir_;
    db::Connection ligacao;
};

// The function-local static builds the file on its first call. Each benchmark makes that call
// before its timed loop, so the build is never timed, and all three benchmarks share the file.
Ficheiro& ficheiro()
{
    static Ficheiro f;
    return f;
}

void BM_ComboCPOModeloMilProcuras(benchmark::State& state)
{
    Ficheiro& f = ficheiro();
    for (auto _ : state) {
        // A new model on each iteration makes Carregar read every row again inside the timed loop.
        auto modelo = ComboCPO::ModeloTbCPO(f.ligacao);
        modelo->Carregar();
        int achados = 0;
        for (int i = 0; i < 1000; ++i)
            achados += modelo->linhaDoNumero(0, 1000000 + (i * 197 % codigos) * 40) >= 0;
        // If any lookup misses, the run is reported as an error instead of a timing.
        if (achados != 1000)
            state.SkipWithError("a code was not found");
    }
}

void BM_SQLiteSelectOrdenado(benchmark::State& state)
{
    Ficheiro& f = ficheiro();
    for (auto _ : state) {
        // This is the baseline: the same rows in the same designation order, read with no model.
        db::Statement s(f.ligacao, "SELECT Codigo, Designacao FROM TbCPO ORDER BY Designacao COLLATE PT");
        while (s.step()) {
            benchmark::DoNotOptimize(s.value(0));
            benchmark::DoNotOptimize(s.value(1));
        }
    }
}

void BM_ComboCPOAbrirFicha(benchmark::State& state)
{
    Ficheiro& f = ficheiro();
    for (auto _ : state) {
        ComboCPO caixa;
        caixa.setmCampoNumero("Codigo");
        caixa.setmCampoLista("Designacao");
        caixa.setmRecordSet(ComboCPO::ModeloTbCPO(f.ligacao));
        // Index 1234 gives code 1049360, which is a code present in the table.
        caixa.setmValorNumero(1000000 + 1234 * 40);
        caixa.resize(300, 21);
        caixa.show();
        // processEvents runs the events queued by show inside the timed iteration.
        QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(BM_ComboCPOModeloMilProcuras)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SQLiteSelectOrdenado)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComboCPOAbrirFicha)->Unit(benchmark::kMillisecond);
