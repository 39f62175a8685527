// The animal picker reading 5,000 present animals of one holding in a work
// file of 100,000 animals (20 holdings, a book line each, half with an
// accumulated weight), from showing the window to the end of its first
// reading; beside it, the one raw query that reads the same rows with the
// same joins, book line and weight.

#include "core/ProgramState.h"
#include "documents/picker/ModeloSelAnimais.h"
#include "documents/picker/fGuiasSelAnimais.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDataFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

namespace {

// 20 holdings of 5,000 animals make the 100,000 animals. The picker's result is checked against
// porExploracao.
constexpr int exploracoes = 20;
constexpr int porExploracao = 5000;

// Builds and fills a test data folder once, in one transaction, for both picker benchmarks.
class Escritorio {
public:
    Escritorio()
    {
        pasta_.makeCurrent();
        Arranque::NomeUtilizador = QStringLiteral("Administrador");
        pasta_.openWorkspace();
        db::Connection& c = Arranque::DBase().connection();
        // All inserts run inside this transaction and are committed together.
        db::Transaction t(c);
        c.execute("INSERT INTO Proprietarios (Numero, Nome) VALUES (1, 'Sociedade Agrícola')");
        c.execute("INSERT INTO TbRacas (Codigo, Designacao) VALUES (901, 'Mertolenga')");
        // Situations 1 and 2 are replaced so that 1 is valid and 2 is not. Every animal is
        // inserted with Situacao 1, so all of them count as present.
        c.execute("DELETE FROM TbSituacoes WHERE Codigo IN (1, 2)");
        c.execute("INSERT INTO TbSituacoes (Codigo, Designacao, Valido) VALUES (1, 'Presente', 1), (2, 'Vendido', 0)");
        // Each statement is prepared once and rebound per row. The reset after each execute lets
        // the next bindAll run.
        db::Statement exp(c, "INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao) VALUES (1, ?, ?)");
        db::Statement parque(c, "INSERT INTO Parques (Proprietario, Exploracao, Numero, Designacao) VALUES (1, ?, ?, ?)");
        db::Statement animal(c, "INSERT INTO Animais (Auricular, Proprietario, Exploracao, Parque, Situacao, Sexo, "
                                "DtNascimento, Raca, NumCasa, PesoEntrada) VALUES (?, 1, ?, ?, 1, ?, ?, 901, ?, 240)");
        db::Statement livro(c, "INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular) VALUES (1, ?, ?, ?)");
        db::Statement acum(c, "INSERT INTO AnimaisAcumAuto (Auricular, Proprietario, Exploracao, PesoEstimado) "
                              "VALUES (?, 1, ?, 55.5)");
        for (int e = 0; e < exploracoes; ++e) {
            // Holdings are named EXP0 to EXP19; both benchmarks read EXP7.
            const QString marca = QStringLiteral("EXP%1").arg(e);
            exp.bindAll({marca, "Herdade " + marca}).execute();
            exp.reset();
            // Ten parks per holding. An animal's park, i % 10 + 1, falls in 1 to 10, so the park
            // join always matches.
            for (int p = 1; p <= 10; ++p) {
                parque.bindAll({marca, p, QStringLiteral("Parque %1").arg(p)}).execute();
                parque.reset();
            }
            for (int i = 0; i < porExploracao; ++i) {
                // For holding 7 and animal 42 this gives "PT0700000042", so tags are unique across
                // holdings.
                const QString tag = QStringLiteral("PT%1%2").arg(e, 2, 10, QChar('0')).arg(i, 8, 10, QChar('0'));
                // Odd indexes are female. Birth dates cycle over 1,500 days from 2018-01-01, and
                // NumCasa is the index as text.
                animal.bindAll({tag, marca, i % 10 + 1, i % 2 ? "F" : "M",
                                QDate(2018, 1, 1).addDays(i % 1500), QString::number(i)})
                    .execute();
                animal.reset();
                livro.bindAll({marca, i + 1, tag}).execute();
                livro.reset();
                // Only odd animals get an accumulated weight. In the raw query, their weight is
                // 240 + 55.5 = 295.5, and the others' stays 240.
                if (i % 2) {
                    acum.bindAll({tag, marca}).execute();
                    acum.reset();
                }
            }
        }
        t.commit();
    }

private:
    // Initialised before the constructor body, so the folder exists when makeCurrent is called.
    TestDataFolder pasta_{TestDataFolder::Started};
};

Escritorio& escritorio()
{
    static Escritorio e;
    return e;
}

// Opens the picker on owner 1, holding EXP7, and pumps events until it reports ready. It returns
// the model's row count, so the time covers the reading up to its end.
int abrirSeletor()
{
    fGuiasSelAnimais w;
    w.nProprietario = 1;
    w.sExploracao = QStringLiteral("EXP7");
    w.nMarcacoes = 24;
    w.show();
    while (!w.Pronta())
        QApplication::processEvents();
    w.hide();
    return w.Modelo().rowCount();
}

// One opening first, untimed, as the program has made its main window (style,
// fonts) and read its files before a picker opens; the raw query beside it
// runs as warm.
void BM_SeletorLeitura(benchmark::State& state)
{
    escritorio();
    // The result of this first open is not checked and it is not timed.
    abrirSeletor();
    for (auto _ : state) {
        if (abrirSeletor() != porExploracao)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_SeletorLeitura)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ConsultaSqlite(benchmark::State& state)
{
    escritorio();
    for (auto _ : state) {
        // Prepared inside the loop, so preparing is part of each timed iteration.
        db::Statement rows(
            Arranque::DBase().connection(),
            QStringLiteral(
                "SELECT Animais.*, TbRacas.Designacao, Parques.Designacao, "
                "(SELECT Max(Linha) FROM Livros WHERE +Livros.Proprietario = ?1 AND +Livros.Exploracao = ?2 "
                "AND Livros.Auricular = Animais.Auricular), "
                "Animais.PesoEntrada + IFNULL(AnimaisAcumAuto.PesoEstimado, 0) "
                "FROM Animais JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo "
                "LEFT JOIN TbRacas ON Animais.Raca = TbRacas.Codigo "
                "LEFT JOIN Parques ON Animais.Parque = Parques.Numero AND Animais.Exploracao = Parques.Exploracao "
                "AND Animais.Proprietario = Parques.Proprietario "
                "LEFT JOIN AnimaisAcumAuto ON AnimaisAcumAuto.Auricular = Animais.Auricular "
                "AND AnimaisAcumAuto.Proprietario = Animais.Proprietario "
                "AND AnimaisAcumAuto.Exploracao = Animais.Exploracao "
                "WHERE Animais.Proprietario = ?1 AND Animais.Exploracao = ?2 AND TbSituacoes.Valido = 1"));
        // ?1 and ?2 are bound once and used both in the subquery and in the outer WHERE.
        rows.bindAll({1, QStringLiteral("EXP7")});
        int n = 0;
        while (rows.step()) {
            // Every column of every row is read, so the values are actually fetched.
            for (int c = 0; c < rows.columnCount(); ++c)
                benchmark::DoNotOptimize(rows.value(c));
            ++n;
        }
        if (n != porExploracao)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_ConsultaSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
