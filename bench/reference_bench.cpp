// The postal codes and the territory tree at full size: 200,000 postal
// codes imported, listed in code order at the window's first activation and
// re-read by a click on "Designação", each beside raw SQLite doing the same
// work on the same file; and the territory tree's load of its districts and
// municipalities.

#include "core/ProgramState.h"
#include "data/schema/DataFolderSetup.h"
#include "masters/reference/ImportarCodigosPostais.h"
#include "masters/reference/fTbCodPostal.h"
#include "masters/reference/fTbINE.h"
#include "platform/db/Collation.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Row count for both the generated import file and the check in encher; the list and sort
// benchmarks run against a TbCPO of this size.
constexpr int codigos = 200000;
constexpr int linhasVistas = 40;  // about a screenful of the grid

QByteArray ficheiroCodigos()
{
    // Header line. The raw import skips it by starting at index 1, and each line ends in CRLF, so
    // the raw side has to trim the CR.
    QByteArray bytes = "Codigo;Designacao\r\n";
    for (int i = 0; i < codigos; ++i)
        bytes += QByteArray::number(1000000 + i * 40) + ";LOCALIDADE " + QByteArray::number((i * 7919) % 99991)
                 + "\r\n";
    return bytes;
}

// A work file made from the installer's template, open as the program's.
class Ambiente {
public:
    Ambiente()
    {
        datafolder::prepare(dir_.path());
        caminho = dir_.filePath("HXR.db");
        QFile::copy(QDir(datafolder::dataFolder(dir_.path())).filePath("Bases/HXR.db"), caminho);
        // Owner read and write are set on the copy so the opened work file can take the deletes
        // and imports below.
        QFile(caminho).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Arranque::Dados().openWork(caminho);
        bytes = ficheiroCodigos();
    }
    void esvaziar() { Arranque::DBase().connection().execute("DELETE FROM TbCPO"); }
    void encher()
    {
        // Import happens only when the count differs, so list benchmarks that follow a full import
        // reuse its rows instead of importing again.
        if (Arranque::DBase().connection().scalar("SELECT count(*) FROM TbCPO").toInt() != codigos) {
            esvaziar();
            ImportarCodigosPostais::Importar(Arranque::DBase(), bytes);
        }
    }
    QString caminho;
    QByteArray bytes;

private:
    QTemporaryDir dir_;
};

Ambiente& ambiente()
{
    // Built on first call and shared by every benchmark, so the template copy and the file's
    // opening happen once per process.
    static Ambiente a;
    return a;
}

// A raw connection to the same file, with the Portuguese order.
sqlite3* ligacaoBruta()
{
    // Second connection on the same file, opened once. The program's collations are registered on
    // it so "COLLATE PT" in the raw sort resolves.
    static sqlite3* handle = [] {
        sqlite3* h = nullptr;
        sqlite3_open(ambiente().caminho.toUtf8().constData(), &h);
        db::registerCollations(h);
        return h;
    }();
    return handle;
}

// Every row of the query stepped, its columns read.
void lerTudo(const char* sql)
{
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(ligacaoBruta(), sql, -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        // DoNotOptimize keeps each column read from being dropped, so the raw side pays for
        // fetching values as the window would.
        benchmark::DoNotOptimize(sqlite3_column_int(s, 0));
        benchmark::DoNotOptimize(sqlite3_column_text(s, 1));
    }
    sqlite3_finalize(s);
}

void lerLinhasVistas(const QTableView* grelha)
{
    // 40 rows times 2 columns gives 80 data() calls, which is what a visible screen needs.
    for (int r = 0; r < linhasVistas; ++r)
        for (int c = 0; c < 2; ++c)
            benchmark::DoNotOptimize(grelha->model()->index(r, c).data());
}

void Importar_Janela(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying is outside the timing so only the import is measured, and each iteration starts
        // from an empty table.
        ambiente().esvaziar();
        state.ResumeTiming();
        ImportarCodigosPostais::Importar(Arranque::DBase(), ambiente().bytes);
    }
}

// The same file split by hand and inserted with one prepared statement.
void Importar_SQLiteBruto(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        ambiente().esvaziar();
        state.ResumeTiming();
        sqlite3* h = ligacaoBruta();
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(h, "INSERT OR IGNORE INTO TbCPO (Codigo, Designacao) VALUES (?, ?)", -1, &s, nullptr);
        // Splitting yields 200,002 parts: the header, 200,000 rows and an empty tail after the
        // last newline. The tail gives one field and is skipped by the size check.
        const QList<QByteArray> linhas = ambiente().bytes.split('\n');
        for (qsizetype i = 1; i < linhas.size(); ++i) {
            const QList<QByteArray> campos = linhas[i].trimmed().split(';');
            if (campos.size() < 2)
                continue;
            sqlite3_bind_int(s, 1, campos[0].toInt());
            // SQLITE_TRANSIENT makes SQLite copy the text, because campos is destroyed at the end
            // of each loop pass.
            sqlite3_bind_text(s, 2, campos[1].constData(), static_cast<int>(campos[1].size()), SQLITE_TRANSIENT);
            sqlite3_step(s);
            // Reset lets the one prepared statement run again for the next row, with the next
            // binds replacing these.
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
}

void Lista_PrimeiroPreenchimento(benchmark::State& state)
{
    ambiente().encher();
    for (auto _ : state) {
        // Window is built and shown inside the loop, so each iteration times a first fill.
        fTbCodPostal lista;
        lista.show();
        lerLinhasVistas(lista.Grelha);
    }
}

void Lista_PrimeiroPreenchimento_SQLiteBruto(benchmark::State& state)
{
    ambiente().encher();
    for (auto _ : state)
        lerTudo("SELECT Codigo, Designacao FROM TbCPO ORDER BY Codigo");
}

void Lista_CliqueDesignacao(benchmark::State& state)
{
    ambiente().encher();
    // Window is built once, outside the timing, so the loop times only the re-sort by column 1 and
    // the read of the visible rows.
    fTbCodPostal lista;
    lista.show();
    for (auto _ : state) {
        lista.OrdenarPorColuna(1);
        lerLinhasVistas(lista.Grelha);
    }
}

void Lista_CliqueDesignacao_SQLiteBruto(benchmark::State& state)
{
    ambiente().encher();
    for (auto _ : state)
        lerTudo("SELECT Codigo, Designacao FROM TbCPO ORDER BY Designacao COLLATE PT");
}

void Territorio_Carga(benchmark::State& state)
{
    // Called only to open the work file. The territory rows come from the template copy, not from
    // an import.
    ambiente();
    for (auto _ : state) {
        fTbINE arvore;
        arvore.show();
    }
}

void Territorio_Carga_SQLiteBruto(benchmark::State& state)
{
    ambiente();
    for (auto _ : state) {
        lerTudo("SELECT Distrito, DesDist FROM TbTerritorio GROUP BY Distrito, DesDist ORDER BY Distrito");
        // Districts 1 to 49 get one municipality query each, after the district list.
        for (int d = 1; d <= 49; ++d)
            lerTudo(QString("SELECT Concelho, DesConc FROM TbTerritorio WHERE Distrito = %1 "
                            "GROUP BY Concelho, DesConc ORDER BY Concelho")
                        .arg(d)
                        .toUtf8()
                        .constData());
    }
}

// Fixed at three iterations since each one imports all 200,000 rows.
BENCHMARK(Importar_Janela)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Importar_SQLiteBruto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Lista_PrimeiroPreenchimento)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_PrimeiroPreenchimento_SQLiteBruto)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_CliqueDesignacao)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_CliqueDesignacao_SQLiteBruto)->Unit(benchmark::kMillisecond);
BENCHMARK(Territorio_Carga)->Unit(benchmark::kMillisecond);
BENCHMARK(Territorio_Carga_SQLiteBruto)->Unit(benchmark::kMillisecond);

}  // namespace
