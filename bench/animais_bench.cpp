// The animal list and the animal card over an office work file: 100,000
// animals, over 500,000 guide lines and over 1,000,000 daily rows (the
// generator's, with older copies added). Each piece of work beside raw
// SQLite reading the same rows in the same run. Beside them, a prefix search
// by ear tag and the main window's last-processing box, on the same file.
#include "bench/support/EscritorioGerado.h"
#include "bench/support/LerLinhas.h"
#include "app/mainwindow/Principal.h"
#include "core/ProgramState.h"
#include "masters/animals/ListaAnimais.h"
#include "masters/animals/ModeloAnimais.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "masters/animals/card/GuiasAnimal.h"
#include "masters/animals/card/LivroAnimal.h"
#include "masters/animals/clsFicAnimais.h"
#include "platform/db/Statement.h"

#include <QApplication>
#include <QPixmap>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Rows of the list's first screen: each first-screen benchmark reads 30 rows with every column.
constexpr int linhasNoEcra = 30;

// The connection of the folder open in Arranque; each benchmark calls dados() first, so the
// generated file and its added rows are in place before any timing.
db::Connection& ligacao()
{
    return Arranque::Dados().connection();
}

// Counts every row of the named table. The name is pasted into the SQL, so it is only given the
// fixed table names of this file.
qint64 contar(const QString& tabela)
{
    return ligacao().scalar("SELECT COUNT(*) FROM " + tabela).toLongLong();
}

// The work file, built once per process, with the older guides and daily rows added and two ear
// tags picked for the searches.
struct Dados {
    // Members are constructed before the constructor body runs, so pasta exists by the time the
    // body uses the connection.
    EscritorioGerado pasta;
    QString pertoDoFim;  // an ear tag near the end of the ear-tag order
    // The ear tag with the most lines in Guias253L, so the card's guide tab loads the most rows
    // the file has for one animal.
    QString comMaisGuias;

    Dados()
    {
        db::Connection& c = ligacao();
        // Older years of guides and of daily rows, copies of the generated ones.
        for (int ano = 1; contar("Guias253L") < 500000; ++ano) {
            // ano 1 gives "Z", ano 2 "Y": 'Z' - ano + 1.
            const QString prefixo = QString(QChar('Z' - ano + 1));
            // A date() modifier for SQLite: ano 3 gives "-3 year", applied to both dates of each
            // copied guide.
            const QString recuo = QStringLiteral("-%1 year").arg(ano);
            // ?1 replaces the first character of the number, so guide "A123" copied in pass 1
            // becomes "Z123"; ?2 shifts DtSaida and DtEntrada back.
            c.execute("INSERT INTO Guias253 (Numero, Sentido, Pais, SaiPara, OrigemProp, OrigemExp, DtSaida,"
                      " DestinoProp, DestinoExp, DestinoMatadouro, DtEntrada, TranspNumero, Impressa)"
                      " SELECT ?1 || substr(Numero, 2), Sentido, Pais, SaiPara, OrigemProp, OrigemExp,"
                      " date(DtSaida, ?2), DestinoProp, DestinoExp, DestinoMatadouro, date(DtEntrada, ?2),"
                      " TranspNumero, Impressa FROM Guias253 WHERE Numero GLOB '[A-P]*'",
                      {prefixo, recuo});
            // The lines get the same renumbering as their guides, so each copied line still joins
            // to its copied guide by Numero.
            c.execute("INSERT INTO Guias253L (Numero, Linha, Auricular) SELECT ?1 || substr(Numero, 2), Linha,"
                      " Auricular FROM Guias253L WHERE Numero GLOB '[A-P]*'",
                      {prefixo});
        }
        // The count before any copying. With no daily rows the loop below could never reach
        // 1,000,000, so it is not entered at all.
        const qint64 diarias = contar("AnimaisLancamentosDiarios");
        // Each pass copies the daily rows of the last 40 days before the latest date, shifted back
        // mes * 2 months: pass 1 by "-2 month", pass 2 by "-4 month". A shifted copy lands at
        // least about 59 days before the latest date, outside the 40-day window, so the latest
        // date stays the same and every pass copies the same rows.
        for (int mes = 1; contar("AnimaisLancamentosDiarios") < 1000000 && diarias > 0; ++mes)
            c.execute("INSERT INTO AnimaisLancamentosDiarios (Proprietario, Exploracao, Parque, DtLancamento,"
                      " Auricular, CustoExtras, CustoAlimentacao, PrecoTotal) SELECT Proprietario, Exploracao,"
                      " Parque, date(DtLancamento, ?1), Auricular, CustoExtras, CustoAlimentacao, PrecoTotal"
                      " FROM AnimaisLancamentosDiarios WHERE DtLancamento >= (SELECT date(MAX(DtLancamento),"
                      " '-40 days') FROM AnimaisLancamentosDiarios)",
                      {QStringLiteral("-%1 month").arg(mes * 2)});
        // Refreshes SQLite's planner statistics after the bulk inserts, so the timed queries are
        // planned for the grown tables.
        c.execute("ANALYZE");
        // OFFSET 5 in descending order picks the sixth-highest ear tag, so a search from the top
        // of the ascending list runs almost its whole length.
        pertoDoFim = c.scalar("SELECT Auricular FROM Animais ORDER BY Auricular DESC LIMIT 1 OFFSET 5").toString();
        comMaisGuias = c.scalar("SELECT Auricular FROM Guias253L GROUP BY Auricular ORDER BY COUNT(*) DESC LIMIT 1")
                           .toString();
        // Printed to stderr, so the sizes of the file go into the run's output beside the timings.
        std::fprintf(stderr, "%lld animals, %lld guide lines, %lld daily rows; near the end %s, most guides %s\n",
                     contar("Animais"), contar("Guias253L"), contar("AnimaisLancamentosDiarios"),
                     qPrintable(pertoDoFim), qPrintable(comMaisGuias));
    }
};

// A function-local static: built on the first call and shared by every benchmark in the process.
// The fill runs before a benchmark's loop, so it is never timed.
Dados& dados()
{
    static Dados d;
    return d;
}

// Default choices, given to every call of the list in this file.
const ListaAnimais::Escolhas todos;

// --- The list: open to the first screen -------------------------------------

void Lista_AbrirPrimeiroEcra(benchmark::State& state)
{
    dados();
    for (auto _ : state) {
        // The list ordered by ear tag, the same order the raw variants read.
        db::Recordset rs = ListaAnimais::Abrir(Arranque::DBase(), todos, "Animais.Auricular");
        // modelo reads from rs; it is declared after rs, so it is destroyed first and never
        // outlives the recordset it is bound to.
        ModeloAnimais modelo;
        modelo.Ligar(&rs);
        benchmark::DoNotOptimize(rs.recordCount());
        // Reads 30 rows with every column through the model's index and data, as a view showing
        // the first screen would.
        for (int r = 0; r < linhasNoEcra; ++r)
            for (int c = 0; c < modelo.columnCount(); ++c)
                benchmark::DoNotOptimize(modelo.index(r, c).data());
    }
}

// The same SELECT, every row stepped with its values (what the count and the
// keys of the whole list need when they are read as rows).
void Lista_AbrirPrimeiroEcra_RawTodas(benchmark::State& state)
{
    dados();
    QVariantList valores;
    // Consulta answers the list's SQL and fills valores; only the text is used here.
    const QString sql = ListaAnimais::Consulta(todos, "Animais.Auricular", valores);
    for (auto _ : state)
        benchmark::DoNotOptimize(lerLinhas(sql));
}

// The same SELECT, the first screen only.
void Lista_AbrirPrimeiroEcra_RawEcra(benchmark::State& state)
{
    dados();
    QVariantList valores;
    const QString sql = ListaAnimais::Consulta(todos, "Animais.Auricular", valores);
    for (auto _ : state) {
        db::Statement s(ligacao(), sql);
        // Stops after 30 rows or when the results end, whichever comes first.
        for (int r = 0; r < linhasNoEcra && s.step(); ++r)
            for (int c = 0; c < s.columnCount(); ++c)
                benchmark::DoNotOptimize(s.value(c));
    }
}

// What the list itself reads, by hand: every key in the list's order, then
// the first screen's rows whole by their keys.
void Lista_AbrirPrimeiroEcra_RawChaves(benchmark::State& state)
{
    dados();
    QVariantList valores;
    const QString sql = ListaAnimais::Consulta(todos, "Animais.Auricular", valores);
    // The list's SELECT without its ORDER BY, narrowed to one row by rowid. If the text had no "
    // ORDER BY", indexOf would give -1 and QString::left would keep the whole text.
    const QString linha = sql.left(sql.indexOf(" ORDER BY")) + " WHERE Animais._rowid_ = ?";
    for (auto _ : state) {
        // Every key in ear-tag order, collected whole before any row is read, as a keyset would
        // be.
        db::Statement chaves(ligacao(), "SELECT _rowid_ FROM Animais ORDER BY Auricular");
        QList<qint64> todas;
        while (chaves.step())
            todas << chaves.value(0).toLongLong();
        db::Statement s(ligacao(), linha);
        // Fetches each of the first 30 keys with the one-row statement; the statement is reset
        // after each so it can be bound again with the next key.
        for (int r = 0; r < linhasNoEcra; ++r) {
            s.bind(1, todas[r]);
            s.step();
            for (int c = 0; c < s.columnCount(); ++c)
                benchmark::DoNotOptimize(s.value(c));
            s.reset();
        }
    }
}

// --- The list: search by ear tag near the end -------------------------------

void Lista_BuscaPertoDoFim(benchmark::State& state)
{
    Dados& d = dados();
    // Opened once, outside the loop, so only the search is timed.
    db::Recordset rs = ListaAnimais::Abrir(Arranque::DBase(), todos, "Animais.Auricular");
    const auto busca = ListaAnimais::CondicaoBusca(db::FieldType::Text, "Auricular", d.pertoDoFim);
    for (auto _ : state) {
        // Back to the first row each time, so every search scans the same distance to the tag near
        // the end.
        rs.moveFirst();
        if (!rs.findNext(busca->condicao, busca->valores))
            state.SkipWithError("not found");
        // Reads a field of the row found, so the search ends on a loaded row.
        benchmark::DoNotOptimize(rs.value("Raca1"));
    }
}

void Lista_BuscaPertoDoFim_Raw(benchmark::State& state)
{
    Dados& d = dados();
    // LIKE with a backslash escape; the tag is bound as it is, with no wildcard, so it matches
    // that tag only, and in SQLite ASCII letters match whatever their case.
    db::Statement s(ligacao(), "SELECT _rowid_ FROM Animais WHERE Auricular LIKE ? ESCAPE '\\'");
    for (auto _ : state) {
        s.bind(1, d.pertoDoFim);
        while (s.step())
            benchmark::DoNotOptimize(s.value(0));
        s.reset();
    }
}

// --- A prefix search: the ear tags that begin with "PT12" --------------------

const QString prefixo = QStringLiteral("PT12");

// The list's search from its first animal.
void Lista_BuscaPrefixo(benchmark::State& state)
{
    dados();
    db::Recordset rs = ListaAnimais::Abrir(Arranque::DBase(), todos, "Animais.Auricular");
    // The search pattern is the prefix with a trailing asterisk: "PT12*".
    const auto busca = ListaAnimais::CondicaoBusca(db::FieldType::Text, "Auricular", prefixo + "*");
    for (auto _ : state) {
        rs.moveFirst();
        if (!rs.findNext(busca->condicao, busca->valores))
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(rs.value("Raca1"));
    }
}

// The condition the search builds, over the table alone: every matching key.
void Busca_Prefixo_Condicao(benchmark::State& state)
{
    dados();
    const auto busca = ListaAnimais::CondicaoBusca(db::FieldType::Text, "Auricular", prefixo + "*");
    // The condition built by CondicaoBusca, run over Animais alone; its values are bound anew each
    // pass after the reset.
    db::Statement s(ligacao(), "SELECT _rowid_ FROM Animais WHERE " + busca->condicao);
    int linhas = 0;
    for (auto _ : state) {
        s.bindAll(busca->valores);
        // Zeroed each pass, so the counter shows the matches of one pass, not the sum of all.
        linhas = 0;
        while (s.step()) {
            benchmark::DoNotOptimize(s.value(0));
            ++linhas;
        }
        s.reset();
    }
    state.counters["linhas"] = linhas;
}

// The same keys through the ear tag's index as a range.
void Busca_Prefixo_RawIntervalo(benchmark::State& state)
{
    dados();
    // Every text that begins with "PT12" sorts at or after "PT12" and before "PT13", the prefix
    // with its last character raised by one, so this half-open range holds the same keys as the
    // prefix search.
    db::Statement s(ligacao(), "SELECT _rowid_ FROM Animais WHERE Auricular >= ? AND Auricular < ?");
    for (auto _ : state) {
        s.bindAll({prefixo, QStringLiteral("PT13")});
        while (s.step())
            benchmark::DoNotOptimize(s.value(0));
        s.reset();
    }
}

// --- The main window's last-processing box ----------------------------------

void Principal_UltimosProcessamentos(benchmark::State& state)
{
    Dados& d = dados();
    d.pasta.controloProducao(true);
    // A static pointer: the window is built once, before the loop, and kept for every later run of
    // this benchmark, so only the refresh of the box is timed.
    static Principal* janela = new Principal;
    for (auto _ : state)
        janela->ActualizarUltimosProcessamentos();
}

// The two latest dates the box shows, read as they were before any index.
void Principal_UltimosProcessamentos_RawVarrimento(benchmark::State& state)
{
    dados();
    // The unary + on the column stops SQLite from using an index on it, so Max scans the whole
    // table.
    db::Statement a(ligacao(), "SELECT Max(+DtCalculo) FROM AnimaisAcumAuto");
    db::Statement b(ligacao(), "SELECT Max(+DtLancamento) FROM AnimaisLancamentosDiarios");
    for (auto _ : state) {
        // Each statement is stepped once for its single row and reset, so it can run again in the
        // next iteration.
        for (db::Statement* s : {&a, &b}) {
            s->step();
            benchmark::DoNotOptimize(s->value(0));
            s->reset();
        }
    }
}

// --- The card: "last" and "&Buscas" on Auricular ----------------------------

void Ficha_Abrir(benchmark::State& state)
{
    dados();
    for (auto _ : state) {
        // Opened inside the loop: the opening of the card's recordset is the work timed.
        db::Recordset DN = db::Recordset::openDynaset(Arranque::DBase(), clsFicAnimais::ConsultaAnimais(false));
        benchmark::DoNotOptimize(DN.value("Auricular"));
    }
}

void Ficha_Abrir_Raw(benchmark::State& state)
{
    dados();
    for (auto _ : state) {
        db::Statement s(ligacao(), "SELECT _rowid_ FROM Animais ORDER BY Auricular");
        while (s.step())
            benchmark::DoNotOptimize(s.value(0));
    }
}

void Ficha_Ultimo(benchmark::State& state)
{
    dados();
    db::Recordset DN = db::Recordset::openDynaset(Arranque::DBase(), clsFicAnimais::ConsultaAnimais(false));
    for (auto _ : state) {
        // moveFirst first, so every iteration travels from the first row to the last instead of
        // staying at the last.
        DN.moveFirst();
        DN.moveLast();
        for (int c = 0; c < DN.fieldCount(); ++c)
            benchmark::DoNotOptimize(DN.value(c));
    }
}

void Ficha_Ultimo_Raw(benchmark::State& state)
{
    dados();
    // The last animal in ear-tag order as one row, with every column.
    db::Statement s(ligacao(), "SELECT * FROM Animais ORDER BY Auricular DESC LIMIT 1");
    for (auto _ : state) {
        s.step();
        for (int c = 0; c < s.columnCount(); ++c)
            benchmark::DoNotOptimize(s.value(c));
        s.reset();
    }
}

void Ficha_BuscasAuricular(benchmark::State& state)
{
    Dados& d = dados();
    db::Recordset DN = db::Recordset::openDynaset(Arranque::DBase(), clsFicAnimais::ConsultaAnimais(false));
    for (auto _ : state) {
        DN.moveFirst();
        // Starts at the first row each time, so every iteration searches for the same tag from the
        // top.
        if (!DN.findFirst("Auricular = ?", {d.pertoDoFim}))
            state.SkipWithError("not found");
        for (int c = 0; c < DN.fieldCount(); ++c)
            benchmark::DoNotOptimize(DN.value(c));
    }
}

void Ficha_BuscasAuricular_Raw(benchmark::State& state)
{
    Dados& d = dados();
    db::Statement s(ligacao(), "SELECT * FROM Animais WHERE Auricular = ?");
    for (auto _ : state) {
        s.bind(1, d.pertoDoFim);
        s.step();
        for (int c = 0; c < s.columnCount(); ++c)
            benchmark::DoNotOptimize(s.value(c));
        s.reset();
    }
}

// --- The card: the documents and book-lines tabs of one animal --------------

void Ficha_DoisSeparadores(benchmark::State& state)
{
    Dados& d = dados();
    // An 8 by 8 pixmap built once outside the timing and passed to CarregarMovimentos as its
    // historico argument.
    const QPixmap historico(8, 8);
    for (auto _ : state) {
        // Both grids are created inside the loop, so each iteration formats and loads them from
        // empty.
        GrelhaFicha guias;
        GrelhaFicha movimentos;
        FichaAnimal::FormatarGrelhaGuias(guias);
        FichaAnimal::CarregarGuias(guias, Arranque::DBase(), d.comMaisGuias);
        FichaAnimal::FormatarGrelhaMovimentos(movimentos, 0);
        FichaAnimal::CarregarMovimentos(movimentos, Arranque::DBase(), d.comMaisGuias, 0, historico);
        benchmark::DoNotOptimize(guias.rowCount());
        benchmark::DoNotOptimize(movimentos.rowCount());
    }
}

// The same rows: the animal's guide lines with their guides (Mod.253, 255,
// 376) and its lines of both books, each read whole.
void Ficha_DoisSeparadores_Raw(benchmark::State& state)
{
    Dados& d = dados();
    const char* consultas[] = {
        "SELECT g.*, l.* FROM Guias253L l JOIN Guias253 g ON g.Numero = l.Numero WHERE l.Auricular = ?1",
        "SELECT g.*, l.* FROM Guias255L l JOIN Guias255 g ON g.Numero = l.Numero WHERE l.Auricular = ?1",
        "SELECT * FROM Guias376 WHERE Auricular = ?1",
        "SELECT * FROM Livros WHERE Auricular = ?1 UNION ALL SELECT * FROM LivrosHST WHERE Auricular = ?1",
    };
    for (auto _ : state) {
        for (const char* sql : consultas) {
            // Prepared inside the loop, so each query's preparation is timed with its reading.
            db::Statement s(ligacao(), sql);
            s.bind(1, d.comMaisGuias);
            while (s.step())
                for (int c = 0; c < s.columnCount(); ++c)
                    benchmark::DoNotOptimize(s.value(c));
        }
    }
}

}  // namespace

// No fixed iteration count for these: the library picks how many runs each needs.
BENCHMARK(Lista_AbrirPrimeiroEcra)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_AbrirPrimeiroEcra_RawTodas)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_AbrirPrimeiroEcra_RawEcra)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_AbrirPrimeiroEcra_RawChaves)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_BuscaPertoDoFim)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_BuscaPertoDoFim_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Lista_BuscaPrefixo)->Unit(benchmark::kMillisecond);
BENCHMARK(Busca_Prefixo_Condicao)->Unit(benchmark::kMillisecond);
// Microseconds for the range read, which is far shorter than the searches beside it.
BENCHMARK(Busca_Prefixo_RawIntervalo)->Unit(benchmark::kMicrosecond);
BENCHMARK(Principal_UltimosProcessamentos)->Unit(benchmark::kMillisecond);
BENCHMARK(Principal_UltimosProcessamentos_RawVarrimento)->Unit(benchmark::kMillisecond);
BENCHMARK(Ficha_Abrir)->Unit(benchmark::kMillisecond);
BENCHMARK(Ficha_Abrir_Raw)->Unit(benchmark::kMillisecond);
// Microseconds for the jumps to the last row and the one-row reads.
BENCHMARK(Ficha_Ultimo)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ficha_Ultimo_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ficha_BuscasAuricular)->Unit(benchmark::kMillisecond);
BENCHMARK(Ficha_BuscasAuricular_Raw)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ficha_DoisSeparadores)->Unit(benchmark::kMillisecond);
BENCHMARK(Ficha_DoisSeparadores_Raw)->Unit(benchmark::kMillisecond);
