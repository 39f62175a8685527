// The register book window over the office work file: the largest holding's
// book loaded with its history through the window (cells, colours, change
// marks, the pending events after every line) beside raw SQLite stepping the
// same rows; and the synchronisation of every book after 5,000 card edits
// beside raw prepared statements writing the same fields and log rows, one
// transaction per animal as well.
#include "bench/support/LerLinhas.h"
#include "bench/support/MaiorExploracao.h"
#include "book/window/GrelhaLivro.h"
#include "book/window/SincronizacaoLivros.h"
#include "book/window/fLivro1.h"
#include "core/ProgramState.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "data/lookups/Relogio.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The number of animals whose card gets a new dam in each round, and the LIMIT bound in
// editarCartoes.
constexpr int cartoesEditados = 5000;

db::Connection& ligacao()
{
    return Arranque::Dados().connection();
}

// Prints the largest holding's owner, code and line count across both books to stderr, so each run
// shows what it measured.
struct Dados : MaiorExploracao {
    Dados()
    {
        std::fprintf(stderr, "largest book %d/%s: %d lines over both books\n", proprietario, qPrintable(exploracao),
                     pasta.resumo().linhasDaMaior);
    }
};

Dados& dados()
{
    // Built on the first call, so each benchmark that calls dados() before its loop keeps the
    // setup outside the timing.
    static Dados d;
    return d;
}

// --- The largest book with its history -------------------------------------

void Livro_CarregarComHistorico(benchmark::State& state)
{
    Dados& d = dados();
    fLivro1 janela;
    janela.nProprietario = d.proprietario;
    janela.sExploracao = d.exploracao;
    // The window is shown and events are pumped until it reports Carregado, so the first load
    // stays outside the timed loop.
    janela.show();
    while (!janela.Carregado())
        QApplication::processEvents();
    int linhas = 0;
    for (auto _ : state) {
        // Only this click is timed; no events are pumped after it, so the count read next is
        // whatever the grid holds once the click returns.
        janela.cHistorico->click();  // ticked: the load with history
        state.PauseTiming();
        linhas = janela.grelha().LinhasDados();
        // Unticking while paused puts the window back in the same state, so the next round's click
        // ticks it again.
        janela.cHistorico->click();
        state.ResumeTiming();
    }
    state.counters["linhas"] = linhas;
}

void Livro_CarregarComHistorico_Raw(benchmark::State& state)
{
    Dados& d = dados();
    const QString campos =
        "Linha, Auricular, DtNascimento, Sexo, Raca, AuricularMae, EntFornecedor, EntExploracao, EntDocumento, "
        "EntDocumentoData, EntDataEntrada, SaiDocumento, SaiDocumentoData, SaiMatadouro, SaiExploracao, "
        "SaiDataSaida, MorteData, Desaparecido, MortoExploracao, LinhaEliminada";
    // Current lines carry 0 and history lines carry 1 in the last column. The numbered parameters
    // ?1 and ?2 each appear in both halves, so two bound values fill four places.
    const QString sql = "SELECT " + campos + ", 0 FROM Livros WHERE Proprietario = ?1 AND Exploracao = ?2 UNION ALL "
                        "SELECT " + campos + ", 1 FROM LivrosHST WHERE Proprietario = ?1 AND Exploracao = ?2 "
                        "ORDER BY Linha";
    for (auto _ : state) {
        // The change-log rows stand for the window's change marks. Each value goes to
        // DoNotOptimize so that the reading is kept.
        db::Statement alteracoes(ligacao(), "SELECT Linha, Campo FROM LivrosAlt WHERE Proprietario = ? AND "
                                            "Exploracao = ?");
        alteracoes.bindAll({d.proprietario, d.exploracao});
        while (alteracoes.step())
            benchmark::DoNotOptimize(alteracoes.value(1));
        state.counters["linhas"] = lerLinhas(sql, {d.proprietario, d.exploracao});
    }
}

// --- Every book after 5,000 card edits --------------------------------------

// 5,000 animals with book lines get another dam on their card.
QStringList editarCartoes(int volta)
{
    QStringList editados;
    // DISTINCT is needed because an animal with lines in several books would otherwise appear once
    // per line. The join on TbRacas keeps only animals whose breed is listed there.
    db::Statement s(ligacao(), "SELECT DISTINCT Animais.Auricular FROM Animais INNER JOIN Livros ON "
                               "Livros.Auricular = Animais.Auricular INNER JOIN TbRacas ON TbRacas.Codigo = Animais.Raca "
                               "ORDER BY Animais.Auricular LIMIT ?");
    s.bind(1, cartoesEditados);
    while (s.step())
        editados << s.value(0).toString();
    // All updates share one transaction. The dam tag embeds the round number, for example PTM3 in
    // round 3, so each round writes a value the cards do not hold yet.
    db::Transaction t(ligacao());
    for (const QString& a : editados)
        ligacao().execute("UPDATE Animais SET AuricularMae = ? WHERE Auricular = ?",
                          {QStringLiteral("PTM%1").arg(volta), a});
    t.commit();
    return editados;
}

void Livros_SincronizarTodos(benchmark::State& state)
{
    dados();
    // Kept across repetitions: a value already written would leave nothing to do.
    static int volta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Only the synchronisation after the edits is timed.
        editarCartoes(++volta);
        state.ResumeTiming();
        SincronizacaoLivros::Opcoes o;
        o.Todos = true;
        o.Utilizador = "Administrador";
        const auto r = SincronizacaoLivros::Sincronizar(o, {}, {});
        state.counters["escritas"] = r.escritas;
    }
}

// The same fields and log rows by hand, one transaction per animal.
void Livros_SincronizarTodos_Raw(benchmark::State& state)
{
    dados();
    // The counter starts at 100, apart from Livros_SincronizarTodos's counter, so the tags written
    // here differ from those that benchmark wrote.
    static int volta = 100;
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList editados = editarCartoes(++volta);
        state.ResumeTiming();
        const QString mae = QStringLiteral("PTM%1").arg(volta);
        int escritas = 0;
        // The statement is prepared once and rebound for each animal. The reset after each animal
        // is needed before binding it again.
        db::Statement linhas(ligacao(), "SELECT Proprietario, Exploracao, Linha, AuricularMae FROM Livros WHERE "
                                        "Auricular = ?");
        for (const QString& a : editados) {
            db::Transaction t(ligacao());
            // Each animal's transaction reads the highest log ID and numbers its rows from there.
            // With a maximum of 700 and an animal on two lines, the rows get 701 and 702.
            qint32 id = ligacao().scalar("SELECT MAX(ID) FROM LivrosAlt").toInt();
            linhas.bind(1, a);
            while (linhas.step()) {
                ligacao().execute("UPDATE Livros SET AuricularMae = ? WHERE Proprietario = ? AND Exploracao = ? "
                                  "AND Linha = ?",
                                  {mae, linhas.value(0), linhas.value(1), linhas.value(2)});
                // Each log row records the line's dam as read by the select (value 3) and the new
                // tag.
                ligacao().execute("INSERT INTO LivrosAlt (ID, Proprietario, Exploracao, Linha, Campo, DtAlteracao, "
                                  "ValorAnt, ValorPos, Utilizador, Obs) VALUES (?, ?, ?, ?, 'AuricularMae', ?, ?, ?, "
                                  "'Administrador', 'x')",
                                  {++id, linhas.value(0), linhas.value(1), linhas.value(2),
                                   Relogio::Agora(), linhas.value(3), mae});
                // Counts updated book lines, one log row each.
                ++escritas;
            }
            linhas.reset();
            t.commit();
        }
        state.counters["escritas"] = escritas;
    }
}

}  // namespace

BENCHMARK(Livro_CarregarComHistorico)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Livro_CarregarComHistorico_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
// One iteration only, because each round rewrites 5,000 cards and the books that follow them.
BENCHMARK(Livros_SincronizarTodos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Livros_SincronizarTodos_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
