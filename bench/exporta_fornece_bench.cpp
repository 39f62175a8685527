// The supplier export with 10,000 suppliers and 10,000 clients: the window
// opened (both lists read), every supplier moved (">>", each with a free
// number proposed) and the clients created; beside it, raw SQLite inserting
// the same 10,000 clients from the suppliers in one transaction.

#include "app/start/Arranque_BasesDados.h"
#include "core/ProgramState.h"
#include "masters/partners/ModeloExporta.h"
#include "masters/partners/fExportaFornece.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestDataFolder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTableView>

#include <memory>

namespace {

constexpr int partners = 10000;

// A data folder opened as at start, with the suppliers and clients 1..n.
class Dados {
public:
    Dados()
    {
        QCoreApplication::setApplicationName("HXR");
        const QString local = pasta_.location() + '/';
        TestDataFolder::fill(local, TestDataFolder::Started);
        Arranque::DriveTrabalhoActual = local;
        Arranque::NomeUtilizador = "Administrador";
        Arranque::AbrirBasesDados(local);
        db::Connection& c = Arranque::Dados().connection();
        db::Transaction t(c);
        for (const char* tabela : {"Fornecedores", "Clientes"}) {
            db::Statement inserir(c, QString("INSERT INTO %1 (Numero, Nome, Morada, Contribuinte, Marca, Pais, CPOInt) "
                                             "VALUES (?, ?, 'Rua', ?, ?, 1, '')")
                                         .arg(tabela));
            for (int n = 1; n <= partners; ++n) {
                inserir.reset();
                inserir.bindAll({n, QString("%1 %2").arg(tabela).arg(n), QString::number(500000000 + n),
                                 QString("PT%1").arg(n)});
                inserir.execute();
            }
        }
        t.commit();
    }
    ~Dados() { Arranque::Dados().close(); }

private:
    TestDataFolder pasta_{TestDataFolder::NoFolder};
};

// One window first, untimed, as the program has made its main window
// (style, fonts) before this one opens.
void BM_ExportWindow(benchmark::State& state)
{
    {
        Dados dados;
        fExportaFornece janela;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto dados = std::make_unique<Dados>();
        state.ResumeTiming();
        fExportaFornece janela;
        janela.gFornece->selectAll();
        janela.PassaSel1->click();
        janela.bCriar->click();
        if (janela.mClientes->Rows() != 2 * partners)
            state.SkipWithError("not every supplier became a client");
        state.PauseTiming();
        dados.reset();
        state.ResumeTiming();
    }
}

void BM_ExportRaw(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto dados = std::make_unique<Dados>();
        state.ResumeTiming();
        db::Connection& c = Arranque::Dados().connection();
        db::Transaction t(c);
        db::Statement inserir(c, "INSERT INTO Clientes (Numero, Nome, Morada, Localidade, CPO, Contribuinte, Marca, "
                                 "Telefone1, Telefone2, Telefone3, Fax, EMail, Responsavel, Obs, Pais, CPOInt) "
                                 "SELECT ?, Nome, Morada, Localidade, CPO, Contribuinte, Marca, Telefone1, Telefone2, "
                                 "Telefone3, Fax, EMail, Responsavel, Obs, Pais, CPOInt FROM Fornecedores "
                                 "WHERE Numero = ?");
        for (int n = 1; n <= partners; ++n) {
            inserir.reset();
            inserir.bindAll({partners + n, n});
            inserir.execute();
        }
        t.commit();
        state.PauseTiming();
        dados.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_ExportWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportRaw)->Unit(benchmark::kMillisecond)->Iterations(3);
