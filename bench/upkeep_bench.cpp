// Book upkeep over the office work file: every closed line of the largest
// holding passed to history through the pass (one write transaction, each
// line read again, a history row of its number checked, copied field by
// field by name) beside raw SQLite doing the same move with one
// INSERT … SELECT and one DELETE in one transaction; and 500 initial entries
// saved through the save (each line's tag tested again under the write lock,
// its number taken, then its three postings, one transaction per line)
// beside raw prepared inserts of the same rows, one transaction per line.
#include "bench/support/MaiorExploracao.h"
#include "book/upkeep/LancamentosIniciais.h"
#include "book/upkeep/PassagemHistorico.h"
#include "core/ProgramState.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Initial entries saved per iteration, with the tags BENCH00001 to BENCH00500 that apagarEntradas
// removes again afterwards.
constexpr int entradas = 500;

db::Connection& ligacao()
{
    return Arranque::Dados().connection();
}

// Built once, before any timed loop: the largest holding's closed lines, plus the book's column
// list that both history moves copy by name, in the same order into LivrosHST and back.
struct Dados : MaiorExploracao {
    QDate ate = QDate(9999, 12, 31);
    QList<qint32> fechadas;
    QString campos;
    // With no closed lines this is "()", which SQLite takes as an empty set, so repor then moves
    // nothing.
    QString numeros;  // the closed lines' numbers, as an SQL list

    Dados()
    {
        for (const PassagemHistorico::LinhaLivro& l : PassagemHistorico::SeleccionarLinhas(proprietario, exploracao, ate))
            fechadas << l.Linha;
        QStringList nomes;
        // Columns come in the table's declared order; each name is double-quoted so it is read as
        // an identifier, even if it is an SQL keyword.
        db::Statement s(ligacao(), "SELECT name FROM pragma_table_info('Livros')");
        while (s.step())
            nomes << '"' + s.value(0).toString() + '"';
        campos = nomes.join(", ");
        QStringList n;
        for (const qint32 linha : fechadas)
            n << QString::number(linha);
        numeros = "(" + n.join(", ") + ")";
        std::fprintf(stderr, "largest book %d/%s: %lld closed lines\n", proprietario, qPrintable(exploracao),
                     static_cast<long long>(fechadas.size()));
    }

    // The passed lines back into the book, as before the pass.
    void repor()
    {
        // Inserts before it deletes, in one transaction, so a line is never missing from both
        // tables between the two statements.
        db::Transaction t(ligacao());
        ligacao().execute("INSERT INTO Livros (" + campos + ") SELECT " + campos
                              + " FROM LivrosHST WHERE Proprietario = ? AND Exploracao = ? AND Linha IN " + numeros,
                          {proprietario, exploracao});
        ligacao().execute("DELETE FROM LivrosHST WHERE Proprietario = ? AND Exploracao = ? AND Linha IN " + numeros,
                          {proprietario, exploracao});
        t.commit();
    }

    // Removes every row whose tag starts with BENCH from the three tables that a saved initial
    // line writes to, so the next iteration saves the same tags afresh.
    void apagarEntradas()
    {
        db::Transaction t(ligacao());
        for (const char* tabela : {"GuiasIniciais", "Animais", "Livros"})
            ligacao().execute(QString("DELETE FROM %1 WHERE Auricular LIKE 'BENCH%'").arg(tabela));
        t.commit();
    }
};

// The static is built on the first call, which comes before the first benchmark's timed loop, so
// folder generation and line selection stay untimed.
Dados& dados()
{
    static Dados d;
    return d;
}

// Nothing may be asked while measuring.
class SemMensagens : public msg::Handler {
public:
    // Installs itself as the message handler and keeps the previous one, which the destructor puts
    // back.
    SemMensagens() : anterior_(msg::setHandler(this)) {}
    ~SemMensagens() override { msg::setHandler(anterior_); }
    msg::Answer show(const msg::Message& m) override
    {
        // Any question during a run is printed and the process aborted, so a benchmark cannot hang
        // on an answer that no one gives.
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(m.text));
        std::abort();
    }
    // Beeps are let through silently.
    void beep() override {}

private:
    msg::Handler* anterior_;
};

void Historico_Passar(benchmark::State& state)
{
    Dados& d = dados();
    SemMensagens sem;
    for (auto _ : state) {
        // The same lines are passed on each iteration, because repor brings them back untimed
        // before the next one.
        if (!PassagemHistorico::PassarHistorico(d.proprietario, d.exploracao, d.fechadas))
            state.SkipWithError("pass failed");
        state.PauseTiming();
        d.repor();
        state.ResumeTiming();
    }
    state.counters["linhas"] = double(d.fechadas.size());
}

void Historico_Passar_Raw(benchmark::State& state)
{
    Dados& d = dados();
    // Closed lines are those with SaiDataSaida set; the string is shared by the INSERT and the
    // DELETE so that both take exactly the same rows.
    const QString onde = " FROM Livros WHERE Proprietario = ? AND Exploracao = ? AND SaiDataSaida IS NOT NULL";
    for (auto _ : state) {
        {
            db::Transaction t(ligacao());
            ligacao().execute("INSERT INTO LivrosHST (" + d.campos + ") SELECT " + d.campos + onde,
                              {d.proprietario, d.exploracao});
            ligacao().execute("DELETE" + onde, {d.proprietario, d.exploracao});
            t.commit();
        }
        state.PauseTiming();
        d.repor();
        state.ResumeTiming();
    }
}

// For n = 7: tag "BENCH00007" (five digits, zero-padded), birth shifted by seven days, and sexo =
// 1 + 7 % 2 = 2, which the raw side writes as "F".
LancamentosIniciais::Linha linhaInicial(int n)
{
    LancamentosIniciais::Linha l;
    l.numero = n;
    l.auricular = QString("BENCH%1").arg(n, 5, 10, QChar('0'));
    l.dtNascimento = QDate(2020, 1, 1).addDays(n);
    l.sexo = 1 + n % 2;
    l.raca = 1;
    l.aptidao = 1;
    l.parque = 1;
    l.guia = "G";
    l.dtEntrada = QDate(2021, 1, 1);
    l.expOrigem = "ORIGEM";
    return l;
}

void Iniciais_Gravar(benchmark::State& state)
{
    Dados& d = dados();
    SemMensagens sem;
    const QString exploracao = d.exploracao;
    for (auto _ : state) {
        for (int n = 1; n <= entradas; ++n) {
            qint32 gravada = 0;
            // Each line is saved under its own number n; gravada receives the call's output and is
            // not read here.
            if (!LancamentosIniciais::GravarLinha(
                    LancamentosIniciais::LancamentoInicial(d.proprietario, exploracao, linhaInicial(n), true), n,
                    gravada))
                state.SkipWithError("save failed");
        }
        state.PauseTiming();
        d.apagarEntradas();
        state.ResumeTiming();
    }
}

void Iniciais_Gravar_Raw(benchmark::State& state)
{
    Dados& d = dados();
    for (auto _ : state) {
        // Statements are prepared inside the loop, so their preparation is timed on each
        // iteration, once per table.
        db::Statement guia(ligacao(), "INSERT INTO GuiasIniciais (Proprietario, Exploracao, Linha, Auricular, "
                                      "DtNascimento, Sexo, Raca, Aptidao, Parque, GuiaEntrada, DtEntrada, ExpOrigem, "
                                      "Inseminacao) VALUES (?, ?, (SELECT COALESCE(MAX(Linha), 0) + 1 FROM "
                                      "GuiasIniciais WHERE Proprietario = ? AND Exploracao = ?), ?, ?, ?, ?, ?, ?, ?, "
                                      "?, ?, 2)");
        db::Statement animal(ligacao(), "INSERT INTO Animais (Auricular, DtNascimento, Sexo, Raca, Aptidao, "
                                        "Proprietario, Exploracao, Parque, Situacao, UltimaGuia, UltimaGuiaTipo, "
                                        "DtEntrada, DtEntradaParque, Obs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, '', 0, ?, "
                                        "?, '')");
        db::Statement livro(ligacao(), "INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, DtNascimento, "
                                       "Sexo, Raca, EntDocumento, EntDocumentoData, EntDataEntrada, EntDocumentoTipo, "
                                       "EntFornecedor, EntExploracao, DtControlo) VALUES (?, ?, (SELECT MAX(m) + 1 "
                                       "FROM (SELECT MAX(Linha) AS m FROM Livros WHERE Proprietario = ? AND Exploracao "
                                       "= ? UNION ALL SELECT MAX(Linha) FROM LivrosHST WHERE Proprietario = ? AND "
                                       "Exploracao = ?)), ?, ?, ?, (SELECT Designacao FROM TbRacas WHERE Codigo = 1), "
                                       "?, ?, ?, 999, 0, ?, ?)");
        for (int n = 1; n <= entradas; ++n) {
            const LancamentosIniciais::Linha l = linhaInicial(n);
            const QString sexo = l.sexo == 1 ? "M" : "F";
            db::Transaction t(ligacao());
            // Owner and mark are bound twice: once for the columns, once for the line-number
            // subquery.
            guia.bindAll({d.proprietario, d.exploracao, d.proprietario, d.exploracao, l.auricular, l.dtNascimento,
                          sexo, l.raca, l.aptidao, l.parque, l.guia, l.dtEntrada, l.expOrigem});
            guia.step();
            // Reset after each step so the same statement can be bound again for the next line.
            guia.reset();
            animal.bindAll({l.auricular, l.dtNascimento, sexo, l.raca, l.aptidao, d.proprietario, d.exploracao,
                            l.parque, l.dtEntrada, l.dtEntrada});
            animal.step();
            animal.reset();
            // Six owner and mark values: two for the columns, then two for each half of the
            // line-number UNION.
            livro.bindAll({d.proprietario, d.exploracao, d.proprietario, d.exploracao, d.proprietario, d.exploracao,
                           l.auricular, l.dtNascimento, sexo, l.guia, l.dtEntrada, l.dtEntrada, l.expOrigem,
                           QDate(2026, 6, 30)});
            livro.step();
            livro.reset();
            t.commit();
        }
        state.PauseTiming();
        d.apagarEntradas();
        state.ResumeTiming();
    }
}

// Two iterations each, reported in milliseconds; set-up and restores run paused.
BENCHMARK(Historico_Passar)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Historico_Passar_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Iniciais_Gravar)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Iniciais_Gravar_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
