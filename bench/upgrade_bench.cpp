// The structure steps that every start runs, on an office-sized work file
// from the generator (100,000 animals, their books and documents) that is
// already up to date: this must stay a look at the catalogue, whatever the
// size of the tables.
#include "data/schema/DataFolderSetup.h"
#include "data/upgrade/mod_VerEstruturas.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "tests/support/Gerador.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Files {
    QTemporaryDir dir;
    db::Connection connection;
    db::Database base{connection};
    db::Database globais{connection, "globais"};

    Files()
    {
        gerador::Pedido pedido;
        pedido.predefinicao = gerador::Predefinicao::Escritorio;
        gerador::gerar(dir.path(), pedido);
        const QString folder = datafolder::dataFolder(dir.path());
        connection.open(folder + "/HXR.db");
        connection.attach(folder + "/Globais.db", "globais");
    }
};

void AlwaysRunStepsUpToDate(benchmark::State& state)
{
    static Files files;
    for (auto _ : state)
        benchmark::DoNotOptimize(mod_VerEstruturas::runStructureSteps(files.base, files.globais));
}

}  // namespace

BENCHMARK(AlwaysRunStepsUpToDate)->Unit(benchmark::kMillisecond);
