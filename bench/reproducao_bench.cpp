// The reproduction listings on the office work file (100,000 animals, dams
// for the calves born on the holdings): the calving map of the holding with
// the most animals over the last eleven years and its printout to PDF, the
// female listing of that holding (dams that calved more than once), and the
// offspring of the cow of the register with the most calves; beside each, raw SQLite
// reading the same rows in the same run.
#include "bench/support/LerLinhas.h"
#include "bench/support/MaiorExploracao.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/listings/TabelaTemporaria.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/calving/ImprimirMapaPartos.h"
#include "listings/calving/MapaPartos.h"
#include "listings/calving/fPartosAno.h"
#include "listings/calving/fPartosAno1.h"
#include "listings/females/ListaFemeas.h"
#include "listings/females/fFemeas.h"
#include "listings/females/fFemeas1.h"
#include "listings/offspring/fListaFilhos.h"
#include "platform/db/Statement.h"
#include "platform/print/Printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

struct Dados : MaiorExploracao {
    QString vaca;
    int anoS = 0;
    QTemporaryDir pdf;

    Dados()
        : MaiorExploracao("SELECT Proprietario, Exploracao FROM Animais WHERE Exploracao IS NOT NULL"
                          " GROUP BY Proprietario, Exploracao ORDER BY COUNT(*) DESC LIMIT 1")
    {
        vaca = ligacao()
                   .scalar("SELECT F.AuricularMae FROM Animais AS F JOIN Animais AS M ON M.Auricular = F.AuricularMae"
                           " GROUP BY F.AuricularMae ORDER BY COUNT(*) DESC LIMIT 1")
                   .toString();
        anoS = Relogio::Hoje().year();
        std::fprintf(stderr, "largest holding %d %s, cow with most calves %s\n", proprietario, qPrintable(exploracao),
                     qPrintable(vaca));
    }
};

Dados& dados()
{
    static Dados d;
    return d;
}

const QDate sempre(1900, 1, 1);

// --- The calving map ---------------------------------------------------------

MapaPartos::Seleccao seleccaoMapa()
{
    Dados& d = dados();
    return {sempre, Relogio::Hoje(), d.anoS - 10, d.anoS, d.proprietario, d.exploracao};
}

std::unique_ptr<fPartosAno> comandosMapa()
{
    Dados& d = dados();
    auto w = std::make_unique<fPartosAno>();
    w->DtInf->setDate(sempre);
    w->DtSup->setDate(Relogio::Hoje());
    w->Proprietario->setmValorNumero(d.proprietario);
    w->Exploracao->setmValorCodigo(d.exploracao);
    return w;
}

// The map built and shown from the choices of its command window.
struct Mapa {
    MapaPartos::Tabelas tabelas;
    fPartosAno1 janela;

    Mapa(fPartosAno& comandos, const MapaPartos::Seleccao& seleccao)
        : tabelas(MapaPartos::Construir(ligacao(), seleccao))
    {
        janela.fComandos = &comandos;
        janela.sTabela = tabelas.partos->Nome();
        janela.sTabela1 = tabelas.maes->Nome();
        janela.nAnoI = dados().anoS - 10;
        janela.nAnoS = dados().anoS;
        janela.show();
        QApplication::processEvents();
    }
};

void Mapa_Listagem(benchmark::State& state)
{
    // The folder and the command window are made before the clock starts.
    const std::unique_ptr<fPartosAno> comandos = comandosMapa();
    const MapaPartos::Seleccao seleccao = seleccaoMapa();
    int linhas = 0;
    for (auto _ : state) {
        Mapa m(*comandos, seleccao);
        linhas = m.janela.Linhas()->Rows() - m.janela.Linhas()->FixedRows() - 1;
    }
    state.counters["maes"] = linhas;
}

// The dams of the holding with a calving in the years, their names joined,
// and every distinct calving date of theirs.
void Mapa_Raw(benchmark::State& state)
{
    const MapaPartos::Seleccao s = seleccaoMapa();
    lerEmCadaVolta(state, "linhas",
                   "SELECT M.Auricular, M.DtNascimento, M.NumCasa, M.Sigla, R.Designacao, M.Nome, S.Designacao,"
                   " F.DtNascimento"
                   " FROM Animais AS M JOIN (SELECT DISTINCT AuricularMae, DtNascimento FROM Animais"
                   " WHERE AuricularMae IS NOT NULL) AS F ON F.AuricularMae = M.Auricular"
                   " LEFT JOIN TbRacas AS R ON M.Raca = R.Codigo LEFT JOIN TbSituacoes AS S ON M.Situacao = S.Codigo"
                   " WHERE M.Proprietario = ? AND M.Exploracao = ? AND M.DtNascimento >= ? AND M.Auricular IN"
                   " (SELECT AuricularMae FROM Animais WHERE CAST(strftime('%Y', DtNascimento) AS INTEGER)"
                   " BETWEEN ? AND ?)"
                   " ORDER BY M.Auricular, F.DtNascimento",
                   {s.proprietario, s.exploracao, db::dateToText(s.nascidasDe), s.anoI, s.anoS});
}

void Mapa_Impressao(benchmark::State& state)
{
    const std::unique_ptr<fPartosAno> comandos = comandosMapa();
    Mapa m(*comandos, seleccaoMapa());
    prn::Printer impressora;
    impressora.setOutput(prn::Output::PdfFile, dados().pdf.filePath(QStringLiteral("mapa.pdf")));
    for (auto _ : state)
        MapaPartos::ImprimirMapaPartos(impressora, *m.janela.Linhas(), {});
    state.counters["maes"] = m.janela.Linhas()->Rows() - m.janela.Linhas()->FixedRows() - 1;
}

// --- The female listing ------------------------------------------------------

void Femeas_Listagem(benchmark::State& state)
{
    Dados& d = dados();
    int linhas = 0;
    for (auto _ : state) {
        fFemeas comandos;
        comandos.DtInf->setDate(sempre);
        comandos.DtSup->setDate(Relogio::Hoje());
        comandos.TipoParto->setCurrentIndex(ListaFemeas::MaisQueUmaVez);
        comandos.Proprietario->setmValorNumero(d.proprietario);
        comandos.Exploracao->setmValorCodigo(d.exploracao);
        const ListaFemeas::Tabelas t = ListaFemeas::Construir(
            ligacao(), {sempre, Relogio::Hoje(), ListaFemeas::MaisQueUmaVez, d.proprietario, d.exploracao});
        fFemeas1 janela;
        janela.fComandos = &comandos;
        janela.sTabela = t.femeas->Nome();
        janela.show();
        QApplication::processEvents();
        linhas = janela.Linhas()->Rows() - janela.Linhas()->FixedRows();
    }
    state.counters["femeas"] = linhas;
}

// The valid females of the holding with their names joined and their
// offspring counted in one grouped read through the dams' index (the
// holding's animals only), those with two or more kept.
void Femeas_Raw(benchmark::State& state)
{
    Dados& d = dados();
    lerEmCadaVolta(state, "femeas",
                   "SELECT A.*, C.Designacao, R.Designacao, Ap.Designacao, P.Nome, Pq.Designacao, X.Ult, X.N"
                   " FROM Animais AS A LEFT JOIN TbCores AS C ON A.Cor = C.Codigo"
                   " LEFT JOIN TbRacas AS R ON A.Raca = R.Codigo LEFT JOIN TbAptidao AS Ap ON A.Aptidao = Ap.Codigo"
                   " LEFT JOIN Proprietarios AS P ON A.Proprietario = P.Numero"
                   " LEFT JOIN TbSituacoes AS S ON A.Situacao = S.Codigo"
                   " LEFT JOIN Parques AS Pq ON A.Parque = Pq.Numero AND A.Exploracao = Pq.Exploracao"
                   " AND A.Proprietario = Pq.Proprietario"
                   " JOIN (SELECT AuricularMae, MAX(DtNascimento) AS Ult, COUNT(*) AS N FROM Animais"
                   " WHERE AuricularMae IN (SELECT Auricular FROM Animais WHERE Proprietario = ? AND Exploracao = ?)"
                   " GROUP BY AuricularMae) AS X ON X.AuricularMae = A.Auricular"
                   " WHERE S.Valido = 1 AND UPPER(A.Sexo) = 'F' AND A.Proprietario = ? AND A.Exploracao = ?"
                   " AND X.N >= 2 ORDER BY A.Auricular",
                   {d.proprietario, d.exploracao, d.proprietario, d.exploracao});
}

// --- The offspring of the cow with most calves -------------------------------

void Filhos_Listagem(benchmark::State& state)
{
    int linhas = 0;
    for (auto _ : state) {
        fListaFilhos janela;
        janela.Auricular->setText(dados().vaca);
        janela.show();
        QApplication::processEvents();
        linhas = janela.Linhas()->Rows() - janela.Linhas()->FixedRows();
    }
    state.counters["crias"] = linhas;
}

void Filhos_Raw(benchmark::State& state)
{
    lerEmCadaVolta(state, "crias",
                   "SELECT F.DtNascimento, F.Auricular, F.NumCasa, F.Sexo, F.Raca, R.Designacao, F.Sigla,"
                   " F.Proprietario, P.Nome, F.Exploracao, F.AuricularPai,"
                   " (SELECT MIN(L.Numero) FROM Guias255L AS L WHERE L.Auricular = F.Auricular)"
                   " FROM Animais AS F LEFT JOIN TbRacas AS R ON F.Raca = R.Codigo"
                   " LEFT JOIN Proprietarios AS P ON F.Proprietario = P.Numero"
                   " WHERE F.AuricularMae = ? ORDER BY F.DtNascimento",
                   {dados().vaca});
}

}  // namespace

BENCHMARK(Mapa_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Mapa_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Mapa_Impressao)->Unit(benchmark::kMillisecond);
BENCHMARK(Femeas_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Femeas_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Filhos_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Filhos_Raw)->Unit(benchmark::kMillisecond);
