// The structure steps that every start runs, on a work file that is already
// up to date and holds 100,000 animals and 500,000 book lines: this must stay
// a look at the catalogue, whatever the size of the tables.
#include "data/schema/FileContents.h"
#include "data/upgrade/mod_VerEstruturas.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr int animals = 100000;
constexpr int bookLines = 500000;

void fill(db::Connection& connection)
{
    db::Transaction transaction(connection);
    connection.execute(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                               " WHERE i < %1) INSERT INTO Animais (Auricular, Proprietario,"
                               " Exploracao, Situacao) SELECT 'PT' || i, 1 + i % 50, 'E' || (i % 50), 1"
                               " FROM n")
                           .arg(animals));
    connection.execute(QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                               " WHERE i < %1) INSERT INTO Livros (Proprietario, Exploracao, Linha,"
                               " Auricular, EntDocumento, SaiDocumentoTipo, LinhaEliminada)"
                               " SELECT 1 + i % 50, 'E' || (i % 50), i, 'PT' || (1 + i % %2),"
                               " 'G' || i, 0, 0 FROM n")
                           .arg(bookLines)
                           .arg(animals));
    transaction.commit();
}

struct Files {
    QTemporaryDir dir;
    db::Connection connection;
    db::Database base{connection};
    db::Database globais{connection, "globais"};

    Files()
    {
        const QString work = dir.filePath("HXR.db");
        const QString globals = dir.filePath("Globais.db");
        db::createDatabaseFile(work);
        db::createDatabaseFile(globals);
        connection.open(work);
        connection.attach(globals, "globais");
        schema::buildWorkTemplate(base);
        schema::buildGlobalsFile(globais);
        mod_VerEstruturas::VerificarTabelasDados(base);
        if (!mod_VerEstruturas::runStructureSteps(base, globais))
            throw std::runtime_error("the first run failed");
        fill(connection);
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
