// 100,000 rows of one user's access register loaded into the access
// register window, beside the raw SQLite query that reads the same rows,
// so the window's cost shows beside the engine's own; and a selection of
// growing size deleted through the window, to show how its time grows.

#include "bench/support/RespostaSim.h"
#include "core/ProgramState.h"
#include "data/schema/FileContents.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "users/register/fTbUsersReg.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int rowCount = 100000;
const QString utilizador = QStringLiteral("Técnico");

// A users file with the register, open as the program's users file.
class UsersFile {
public:
    UsersFile()
    {
        const QString work = dir_.filePath("HXR.db");
        const QString users = dir_.filePath("Users.db");
        db::createDatabaseFile(work);
        db::createDatabaseFile(users);
        Arranque::Dados().openWork(work);
        Arranque::Dados().attach(db::Workspace::Users, users);
        schema::buildUsersTemplate(Arranque::DBUsers());
        db::Connection& c = Arranque::DBUsers().connection();
        db::Transaction t(c);
        db::Statement insert(c, QStringLiteral("INSERT INTO users.Registo (Utilizador, DtEntrada, HrEntrada, DtSaida, "
                                               "HrSaida, Activa) VALUES (?, ?, ?, ?, ?, 0)"));
        for (int i = 0; i < rowCount; ++i) {
            const QString dia = QDate(2000, 1, 1).addDays(i / 20).toString(Qt::ISODate);
            const QString hora = QStringLiteral("1899-12-30 %1:%2:00").arg(i % 20, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0'));
            insert.bindAll({utilizador, dia, hora, dia, hora});
            insert.execute();
            insert.reset();
        }
        c.execute(QStringLiteral("CREATE TEMP TABLE Copia AS SELECT * FROM users.Registo"));
        t.commit();
    }

    // The register as it was made, after a deletion.
    void repor()
    {
        db::Connection& c = Arranque::DBUsers().connection();
        db::Transaction t(c);
        c.execute(QStringLiteral("DELETE FROM users.Registo"));
        c.execute(QStringLiteral("INSERT INTO users.Registo SELECT * FROM Copia"));
        t.commit();
    }

private:
    QTemporaryDir dir_;
};

UsersFile& ficheiro()
{
    static UsersFile f;
    return f;
}

int janelaCarregada()
{
    fTbUsersReg janela;
    janela.CarregarRegisto(utilizador);
    return janela.Linhas();
}

// Each side runs once before the clock starts: the process's first window
// loads fonts and style, and the first read brings the file's pages in.
void BM_JanelaRegisto(benchmark::State& state)
{
    ficheiro();
    janelaCarregada();
    for (auto _ : state) {
        if (janelaCarregada() != rowCount)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_JanelaRegisto)->Unit(benchmark::kMillisecond);

int linhasLidas()
{
    db::Statement rows(Arranque::DBUsers().connection(),
                       QStringLiteral("SELECT Utilizador, DtEntrada, HrEntrada, DtSaida, HrSaida, Activa FROM "
                                      "users.Registo WHERE Utilizador = ? ORDER BY DtEntrada, HrEntrada"));
    rows.bind(1, utilizador);
    int n = 0;
    while (rows.step()) {
        for (int c = 0; c < 6; ++c)
            benchmark::DoNotOptimize(rows.value(c));
        ++n;
    }
    return n;
}

void BM_ConsultaSqlite(benchmark::State& state)
{
    ficheiro();
    linhasLidas();
    for (auto _ : state) {
        if (linhasLidas() != rowCount)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK(BM_ConsultaSqlite)->Unit(benchmark::kMillisecond);

// "Apagar Selecção" on the first n rows of the grid, with the question
// answered; the window and its selection are made before the clock starts.
void BM_ApagarSeleccao(benchmark::State& state)
{
    UsersFile& f = ficheiro();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        f.repor();
        fTbUsersReg janela;
        janela.CarregarRegisto(utilizador);
        QAbstractItemModel* m = janela.Grelha->model();
        janela.Grelha->selectionModel()->select(QItemSelection(m->index(0, 0), m->index(n - 1, 0)),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        RespostaSim sim;
        state.ResumeTiming();
        janela.bApagar->click();
        state.PauseTiming();
        if (janela.Linhas() != rowCount - n)
            state.SkipWithError("rows left");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApagarSeleccao)->Arg(6250)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(100000)
    ->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
