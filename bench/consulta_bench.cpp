// The guide browsers and the annulment at office size: 100,000 entry
// guides on the generator's office folder, opened, scrolled to the end,
// filtered and sorted through the browser's model beside raw SQLite
// reading the same rows; and a 24-animal entry annulled over 5,000,000
// daily rows beside raw deletes of the same rows in one transaction.

#include "bench/support/EscritorioGerado.h"
#include "bench/support/SqlCru.h"
#include "core/ProgramState.h"
#include "documents/consulta/clsGuias253Entradas.h"
#include "data/upgrade/IndicesAuricular.h"
#include "documents/editarguia/AnularGuia253.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// kGuias is the number of entry guides added to the generated office. kDiarias is the number of
// extra daily rows. kAnimais is the number of animals in each annulled entry.
constexpr int kGuias = 100000;
constexpr int kDiarias = 5000000;
constexpr int kAnimais = 24;

// The constructor adds the tag indexes and then the kGuias entry guides, all on top of the
// generated office.
struct Escritorio : EscritorioGerado {
    Escritorio()
    {
        // The indexes the program's start adds: the daily rows by tag.
        mod_VerEstruturas::AdicionarIndicesAuricular(Arranque::DBase());
        executar("BEGIN IMMEDIATE");
        // The recursive CTE counts i from 1 to kGuias. Each guide gets Numero 'B' and i padded to
        // seven digits (i = 42 gives B0000042), Sentido 0, Pais i % 3, OrigemProp 1 to 50,
        // DestinoProp 1 to 200, and DtSaida cycling over 2000 days from 2020-01-01.
        executar(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                         " INSERT INTO Guias253 (Numero, Sentido, Pais, OrigemProp, OrigemExp, DtSaida, DestinoProp,"
                         " DestinoExp, Certificado) SELECT 'B' || printf('%07d', i), 0, i % 3,"
                         " 1 + i % 50, 'OR' || (i % 97),"
                         " date('2020-01-01', '+' || (i % 2000) || ' days'), 1 + i % 200, 'DE' || (i % 89),"
                         " 'C' || i FROM n")
                     .arg(kGuias));
        executar("COMMIT");
    }
};

// The office is built on the first call only, before any timed loop, and every benchmark below
// shares it.
Escritorio& escritorio()
{
    static Escritorio e;
    return e;
}

// This is the raw side's query: the entry guides (Sentido = 0) with the supplier and owner names
// joined. It ends in a WHERE clause, so callers can append AND conditions as well as ORDER BY and
// LIMIT.
const QString kBruta = QStringLiteral(
    "SELECT Guias253.Numero, Guias253.Pais, Guias253.Certificado, Guias253.DtCertificado, Fornecedores.Nome,"
    " Guias253.OrigemExp, Guias253.DtSaida, Proprietarios.Nome, Guias253.DestinoExp"
    " FROM (Guias253 LEFT JOIN Fornecedores ON Guias253.OrigemProp = Fornecedores.Numero)"
    " LEFT JOIN Proprietarios ON Guias253.DestinoProp = Proprietarios.Numero WHERE Guias253.Sentido = 0");

// What a user sees first: the count and a screenful.
void mostrar(const clsGuias253Entradas& m, int primeira)
{
    // mostrar reads at most 30 rows starting at primeira, fewer near the end, and makes the text
    // of every column.
    for (int r = primeira; r < std::min(m.NumRegistos(), primeira + 30); ++r)
        for (int c = 0; c < m.columns(); ++c)
            benchmark::DoNotOptimize(m.texto(r, c));
}

// Cru true times the raw SQLite side and false times the browser model. The raw side reads only
// what is shown first: the first 30 rows by number and the count.
template <bool Cru>
void Abrir(benchmark::State& state)
{
    escritorio();
    for (auto _ : state) {
        if (Cru) {
            lerComoTexto(kBruta + " ORDER BY Guias253.Numero LIMIT 30");
            lerComoTexto("SELECT COUNT(*) FROM Guias253 WHERE Sentido = 0");
            continue;
        }
        // A fresh model on each iteration puts the loading of all 100,000 rows inside the timing.
        clsGuias253Entradas m;
        m.Carregar(QString());
        mostrar(m, 0);
    }
}

template <bool Cru>
void RolarAteAoFim(benchmark::State& state)
{
    escritorio();
    // The model is loaded once, outside the loop. Only reading the screens near the end is timed,
    // and the raw side takes its offset from this model's row count.
    clsGuias253Entradas m;
    m.Carregar(QString());
    for (auto _ : state) {
        if (Cru)
            lerComoTexto(kBruta + QString(" ORDER BY Guias253.Numero LIMIT 30 OFFSET %1").arg(m.NumRegistos() - 30));
        else
            mostrar(m, m.NumRegistos() - 30 - (state.iterations() % 64) * 64);
    }
}

template <bool Cru>
void Filtrar(benchmark::State& state)
{
    escritorio();
    for (auto _ : state) {
        if (Cru) {
            // The raw query uses the same condition the browser is given, entries from 2023 on
            // with Pais 1, ordered by number.
            lerComoTexto(kBruta + " AND Guias253.DtSaida >= '2023-01-01' AND Guias253.Pais = 1 ORDER BY Guias253.Numero");
            continue;
        }
        clsGuias253Entradas m;
        // The browser's filter is an SQL condition on the same Guias253 columns, so both sides
        // select the same rows.
        m.Carregar(QStringLiteral("Guias253.DtSaida >= '2023-01-01' and Guias253.Pais = 1"));
        mostrar(m, 0);
    }
}

template <bool Cru>
void OrdenarPorNome(benchmark::State& state)
{
    escritorio();
    // The model is loaded once, and only the sort and the first screen after it are timed.
    clsGuias253Entradas m;
    m.Carregar(QString());
    for (auto _ : state) {
        if (Cru) {
            // The raw side orders by supplier name with the PT collation and breaks ties by guide
            // number.
            lerComoTexto(kBruta + " ORDER BY Fornecedores.Nome COLLATE PT, Guias253.Numero");
            continue;
        }
        m.sort(3, Qt::AscendingOrder);
        mostrar(m, 0);
    }
}

// A 24-animal entry into the largest holding, each animal with its share
// of the daily rows, saved as its window saves it.
QString entrada(int n)
{
    // The summary gives the owner and the holding with the most rows in the generated office.
    // Every row of the entry is written to that holding.
    const gerador::Resumo& g = escritorio().resumo();
    // The entry number is 'A' and n padded to six digits, so n = 7 gives A000007.
    const QString numero = QString("A%1").arg(n, 6, 10, QChar('0'));
    executar("BEGIN IMMEDIATE");
    executar(QString("INSERT INTO Guias253 (Numero, Sentido, OrigemProp, DestinoProp, DestinoExp)"
                     " VALUES ('%1', 0, 1, %2, '%3')")
                 .arg(numero)
                 .arg(g.maiorProprietario)
                 .arg(g.maiorExploracao));
    for (int a = 1; a <= kAnimais; ++a) {
        // Each tag is BN, then n in four digits, then the animal in two: n = 7 and a = 3 give
        // BN000703.
        const QString tag = QString("BN%1%2").arg(n, 4, 10, QChar('0')).arg(a, 2, 10, QChar('0'));
        executar(QString("INSERT INTO Guias253L (Numero, Linha, Auricular) VALUES ('%1', %2, '%3')")
                     .arg(numero)
                     .arg(a)
                     .arg(tag));
        executar(QString("INSERT INTO Animais (Auricular, Proprietario, Exploracao, Situacao)"
                         " VALUES ('%1', %2, '%3', 1)")
                     .arg(tag)
                     .arg(g.maiorProprietario)
                     .arg(g.maiorExploracao));
        // The book line number is one past the holding's current largest, so each new line comes
        // after the existing ones.
        executar(QString("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, EntDocumento,"
                         " EntDocumentoTipo, SaiDocumentoTipo, LinhaEliminada) VALUES (%1, '%2',"
                         " (SELECT MAX(Linha) + 1 FROM Livros WHERE Proprietario = %1 AND Exploracao = '%2'),"
                         " '%3', '%4', 253, 0, 0)")
                     .arg(g.maiorProprietario)
                     .arg(g.maiorExploracao)
                     .arg(tag)
                     .arg(numero));
        // Each animal gets 30 daily rows dated 2026-01-02 to 2026-01-31 (the count starts at '+1
        // days'), so an entry adds 720 daily rows.
        executar(QString("WITH RECURSIVE d(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM d WHERE i < 30)"
                         " INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento,"
                         " Auricular) SELECT %1, '%2', 1, date('2026-01-01', '+' || i || ' days'), '%3' FROM d")
                     .arg(g.maiorProprietario)
                     .arg(g.maiorExploracao)
                     .arg(tag));
    }
    // The guide, its lines, the animals, the book lines and the daily rows are all written in one
    // transaction.
    executar("COMMIT");
    return numero;
}

// The daily rows of other animals, up to five million in all.
void diarias()
{
    // Both AnularEntrada24 variants call diarias(), and this guard makes the five million rows go
    // in only once per process.
    static bool feitas = false;
    if (feitas)
        return;
    feitas = true;
    executar("BEGIN IMMEDIATE");
    // Tags are 'D' followed by i / 3000, so each of the 1667 tags (D0 to D1666) gets up to 3000
    // distinct dates from i % 3000. Parque cycles through i % 7. INSERT OR IGNORE skips any row
    // that clashes with a uniqueness rule instead of failing the batch.
    executar(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                     " INSERT OR IGNORE INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento,"
                     " Auricular) SELECT 1, 'X', i % 7, date('2020-01-01', '+' || (i % 3000) || ' days'),"
                     " 'D' || (i / 3000) FROM n")
                 .arg(kDiarias));
    executar("COMMIT");
}

template <bool Cru>
void AnularEntrada24(benchmark::State& state)
{
    escritorio();
    diarias();
    // The static counter runs on across both variants, so every entry gets a new number and new
    // tags.
    static int n = 0;
    for (auto _ : state) {
        // The entry is written with timing paused, so only the annulment itself is timed.
        state.PauseTiming();
        const QString numero = entrada(++n);
        state.ResumeTiming();
        if (!Cru) {
            // A failed annulment throws, which stops the run instead of timing an annulment that
            // did not happen.
            if (!EditarGuia::AnularGuia253(numero))
                throw std::runtime_error("the annulment failed");
            continue;
        }
        // The tag list is passed as a subquery text and pasted into each statement's IN clause, so
        // each statement reads the tags from Guias253L itself.
        const QString tags = QString("SELECT Auricular FROM Guias253L WHERE Numero = '%1'").arg(numero);
        executar("BEGIN IMMEDIATE");
        // The raw side marks the entry's book lines as deleted rather than removing them.
        executar(QString("UPDATE Livros SET LinhaEliminada = 1, LinhaEliminadaMotivo = 'x' WHERE EntDocumento = '%1'"
                         " AND EntDocumentoTipo = 253 AND Auricular IN (%2)")
                     .arg(numero, tags));
        for (const char* t : {"Animais", "AnimaisCalculosAutomaticos", "AnimaisLancamentosDiarios"})
            executar(QString("DELETE FROM %1 WHERE Auricular IN (%2)").arg(t, tags));
        executar(QString("DELETE FROM Guias253 WHERE Numero = '%1'").arg(numero));
        // Guias253L must be emptied last: the tag subquery above reads it, and deleting it earlier
        // would leave the IN lists empty.
        executar(QString("DELETE FROM Guias253L WHERE Numero = '%1'").arg(numero));
        executar("COMMIT");
    }
}

}  // namespace

// Iteration counts are fixed, because every iteration of the annulment adds a new entry and the
// browser runs are slow.
BENCHMARK(Abrir<false>)->Name("Abrir100000/Browser")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Abrir<true>)->Name("Abrir100000/RawSQLite")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RolarAteAoFim<false>)->Name("RolarAteAoFim/Browser")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(RolarAteAoFim<true>)->Name("RolarAteAoFim/RawSQLite")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Filtrar<false>)->Name("Filtrar/Browser")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Filtrar<true>)->Name("Filtrar/RawSQLite")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OrdenarPorNome<false>)->Name("OrdenarPorNome/Browser")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(OrdenarPorNome<true>)->Name("OrdenarPorNome/RawSQLite")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AnularEntrada24<false>)->Name("AnularEntrada24/Annulment")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AnularEntrada24<true>)->Name("AnularEntrada24/RawSQLite")->Unit(benchmark::kMillisecond)->Iterations(5);
