// The structure steps that every start runs, on an office-sized work file
// from the generator (100,000 animals, their books and documents) that is
// already up to date: this must stay a look at the catalogue, whatever the
// size of the tables. Beside them, the start's look at the text keys of the
// three files, the one-time conversion of a work file of the older text
// form, and the one-time replacement of the older totals index.
#include "bench/support/EscritorioGerado.h"
#include "data/schema/DataFolderSetup.h"
#include "data/upgrade/IndicesTotais.h"
#include "data/upgrade/TextKeys.h"
#include "data/upgrade/mod_VerEstruturas.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/support/OlderForms.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

struct Files {
    EscritorioGerado pasta;
    QString folder = datafolder::dataFolder(pasta.local());
    db::Connection connection;
    db::Database base{connection};
    db::Database users{connection, "users"};
    db::Database globais{connection, "globais"};

    Files()
    {
        connection.open(folder + "/HXR.db");
        connection.attach(folder + "/Users.db", "users");
        connection.attach(folder + "/Globais.db", "globais");
    }
};

Files& office()
{
    static Files files;
    return files;
}

void AlwaysRunStepsUpToDate(benchmark::State& state)
{
    Files& files = office();
    for (auto _ : state)
        benchmark::DoNotOptimize(mod_VerEstruturas::runStructureSteps(files.base, files.globais));
}

void TextKeysUpToDate(benchmark::State& state)
{
    Files& files = office();
    for (auto _ : state) {
        for (const db::Database* data : {&files.base, &files.users, &files.globais})
            benchmark::DoNotOptimize(upgrade::refoldTextKeys(*data));
    }
}

// A fresh copy of the office work file, for a step that changes it.
QString freshCopy()
{
    const QString copy = office().folder + "/Anterior.db";
    QFile::remove(copy);
    QFile::copy(office().folder + "/HXR.db", copy);
    return copy;
}

void TextKeysOlderWorkFile(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = freshCopy();
        older::makeEngineNocaseForm(copy);
        db::Connection connection;
        connection.open(copy);
        state.ResumeTiming();
        if (!upgrade::refoldTextKeys(db::Database(connection)))
            state.SkipWithError("the conversion failed");
    }
}

// The first start after a release whose `iTotais` held the costs: the two
// daily tables' totals indexes built again, as the start does it (telling
// its share).
void TotalsIndexOlderForm(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        db::Connection connection;
        connection.open(freshCopy());
        const db::Database base(connection);
        older::giveOlderTotalsIndex(base);
        int told = 0;
        state.ResumeTiming();
        if (!mod_VerEstruturas::AdicionarIndicesTotais(base, [&told](const QString&, int) { ++told; }))
            state.SkipWithError("the replacement failed");
        state.counters["told"] = told;
    }
}

}  // namespace

BENCHMARK(AlwaysRunStepsUpToDate)->Unit(benchmark::kMillisecond);
BENCHMARK(TextKeysUpToDate)->Unit(benchmark::kMillisecond);
BENCHMARK(TextKeysOlderWorkFile)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(TotalsIndexOlderForm)->Unit(benchmark::kMillisecond)->Iterations(3);
