// The two weighing windows on the office work file's largest holding, with
// the weighings topped up to over a million (older copies of the
// generated ones): reading the animals in the entry window and in the
// forecasts window, and saving a weighing for every animal listed; each
// beside raw SQLite doing the same work on the same rows in the same run.
#include "bench/support/LerLinhas.h"
#include "bench/support/MaiorExploracao.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "core/ProgramState.h"
#include "herd/pesagens/GravarPesagens.h"
#include "herd/pesagens/GrelhaPesagens.h"
#include "herd/pesagens/LeituraPesagens.h"
#include "herd/pesagens/fPesagens.h"
#include "herd/pesagens/fPesagensLanc.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

db::Connection& ligacao()
{
    return Arranque::Dados().connection();
}

qint64 pesagens()
{
    return ligacao().scalar("SELECT COUNT(*) FROM AnimaisPesagens").toLongLong();
}

struct Dados : MaiorExploracao {
    QDate dia = QDate(2026, 6, 30);
    int presentes = 0;

    Dados()
    {
        db::Connection& c = ligacao();
        // Older weighings, copies of the generated ones a few months apart.
        for (int k = 1; pesagens() < 1000000 && k < 400; ++k)
            c.execute("INSERT OR IGNORE INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, Peso,"
                      " Crescimento) SELECT Detentor, Exploracao, Auricular, date(DtPesagem, ?1), Peso - 10,"
                      " Crescimento FROM AnimaisPesagens WHERE DtPesagem >= '2000-01-01'",
                      {QStringLiteral("-%1 month").arg(k * 5)});
        c.execute("ANALYZE");
        presentes = static_cast<int>(LeituraPesagens::DoDia(proprietario, exploracao, 0, dia).size());
        std::fprintf(stderr, "%lld weighings; holding %d/%s with %d present animals, %lld of its weighings\n",
                     pesagens(), proprietario, qPrintable(exploracao), presentes,
                     c.scalar("SELECT COUNT(*) FROM AnimaisPesagens WHERE Detentor = ? AND Exploracao = ?",
                              {proprietario, exploracao})
                         .toLongLong());
    }
};

Dados& dados()
{
    static Dados d;
    return d;
}

void passos(benchmark::State& state, const QString& sql, const QVariantList& valores, int esperadas)
{
    if (lerLinhas(sql, valores) != esperadas)
        state.SkipWithError("rows missing");
}

// --- Reading ----------------------------------------------------------------------

// The window made and its animals read at each iteration, `preparar`
// filling what it asks besides the holding; every present animal listed.
// One window first, untimed and without reading, as the program has made
// its main window (style, fonts) before this one opens; the texts read are
// still measured inside the clock.
template <typename Janela, typename Preparar>
void lerNaJanela(benchmark::State& state, Preparar preparar)
{
    Dados& d = dados();
    {
        Janela w;
        w.show();
        preparar(w);
    }
    for (auto _ : state) {
        Janela w;
        w.Proprietario->setmValorNumero(d.proprietario);
        w.Exploracao->setmValorCodigo(d.exploracao);
        preparar(w);
        w.bLerAnimais->click();
        if (w.Grelha->g().Rows() - 2 != d.presentes)
            state.SkipWithError("rows missing");
    }
}

void Lancamento_Ler(benchmark::State& state)
{
    lerNaJanela<fPesagensLanc>(state, [](fPesagensLanc& w) { w.DtPesagem->setDate(dados().dia); });
}

void Lancamento_Ler_Raw(benchmark::State& state)
{
    Dados& d = dados();
    for (auto _ : state)
        passos(state,
               "SELECT a.Auricular, a.NumCasa, a.Sexo, a.DtNascimento, p.DtPesagem, p.Peso, p.Crescimento, "
               "Coalesce(r.Crescimento, 0) FROM Animais a "
               "JOIN TbSituacoes s ON s.Codigo = a.Situacao LEFT JOIN TbRacas r ON r.Codigo = a.Raca "
               "LEFT JOIN AnimaisPesagens p ON p.Detentor = ?1 "
               "AND p.Exploracao = ?2 AND p.Auricular = a.Auricular AND p.DtPesagem = ?3 "
               "WHERE a.Proprietario = ?1 AND a.Exploracao = ?2 AND s.Valido = 1",
               {d.proprietario, d.exploracao, d.dia}, d.presentes);
}

void Previsoes_Ler(benchmark::State& state)
{
    lerNaJanela<fPesagens>(state, [](fPesagens& w) { w.txtPeso->setText(QStringLiteral("500")); });
}

// The last weighing per animal as the grouping view gives it.
void Previsoes_Ler_Raw(benchmark::State& state)
{
    Dados& d = dados();
    for (auto _ : state)
        passos(state,
               "SELECT a.Auricular, a.NumCasa, a.Sexo, a.DtNascimento, p.DtPesagem, p.Peso, p.Crescimento, "
               "r.Crescimento FROM Animais a JOIN TbSituacoes s ON s.Codigo = a.Situacao "
               "LEFT JOIN TbRacas r ON r.Codigo = a.Raca "
               "LEFT JOIN (SELECT Auricular, Max(DtPesagem) AS Ultima FROM AnimaisPesagens "
               "WHERE Detentor = ?1 AND Exploracao = ?2 GROUP BY Auricular) u ON u.Auricular = a.Auricular "
               "LEFT JOIN AnimaisPesagens p ON p.Detentor = ?1 AND p.Exploracao = ?2 "
               "AND p.Auricular = a.Auricular AND p.DtPesagem = u.Ultima "
               "WHERE a.Proprietario = ?1 AND a.Exploracao = ?2 AND s.Valido = 1",
               {d.proprietario, d.exploracao}, d.presentes);
}

// --- Saving a weighing for every animal -----------------------------------------

void Gravar_Todos(benchmark::State& state)
{
    Dados& d = dados();
    GravarPesagens::Pesagens p{d.proprietario, d.exploracao, d.dia, {}};
    for (const auto& a : LeituraPesagens::DoDia(d.proprietario, d.exploracao, 0, d.dia))
        p.linhas.push_back({a.auricular, 321.5, 0.9, true});
    for (auto _ : state)
        GravarPesagens::Gravar(ligacao(), p);
}

void Gravar_Todos_Raw(benchmark::State& state)
{
    Dados& d = dados();
    QStringList auriculares;
    for (const auto& a : LeituraPesagens::DoDia(d.proprietario, d.exploracao, 0, d.dia))
        auriculares << a.auricular;
    for (auto _ : state) {
        db::Transaction t(ligacao());
        db::Statement apagar(ligacao(), "DELETE FROM AnimaisPesagens WHERE Detentor = ? AND Exploracao = ? "
                                        "AND Auricular = ? AND DtPesagem = ?");
        db::Statement juntar(ligacao(), "INSERT INTO AnimaisPesagens (Detentor, Exploracao, Auricular, DtPesagem, "
                                        "Peso, Crescimento) VALUES (?, ?, ?, ?, 321.5, 0.9)");
        for (const QString& a : auriculares) {
            apagar.reset();
            apagar.bindAll({d.proprietario, d.exploracao, a, d.dia}).execute();
            juntar.reset();
            juntar.bindAll({d.proprietario, d.exploracao, a, d.dia}).execute();
        }
        t.commit();
    }
}

}  // namespace

BENCHMARK(Lancamento_Ler)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Lancamento_Ler_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Previsoes_Ler)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Previsoes_Ler_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Gravar_Todos)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Gravar_Todos_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
