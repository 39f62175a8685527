// The movement and herd listings over an office work file (100,000
// animals): the herd of the largest holding at the reference date, that
// holding's animals sent to slaughter over all dates, the busiest
// transporter over all dates, the entry/exit analysis and a year of
// births, each filled into its window's grid; beside each, raw SQLite
// stepping the same SELECT and reading every value of its rows (for the
// herd, through the temporary table the listing reads).
#include "bench/support/LerLinhas.h"
#include "bench/support/MaiorExploracao.h"
#include "controls/grid/FlexGrid.h"
#include "controls/listings/ConsultaListagem.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/births/DadosPartos.h"
#include "listings/births/fListaPartos1.h"
#include "listings/entryexit/AnaliseEntradasSaidas.h"
#include "listings/entryexit/fAnaliseMovimentos.h"
#include "listings/herd/EfectivoData.h"
#include "listings/herd/fEfectivoData1.h"
#include "listings/movements/fTranspMovimento.h"
#include "listings/slaughter/ConsultaAbates.h"
#include "listings/slaughter/fListaAbates1.h"
#include "controls/grid/GrelhaGruposCount.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

// The largest holding is the one with most book lines. The busiest transporter is counted by guide
// lines, not by guides. Both are printed with today's date so the results can be read against the
// data.
struct Dados : MaiorExploracao {
    qint32 transportador = 0;
    QDate hoje;

    Dados()
        : MaiorExploracao("SELECT Proprietario, Exploracao FROM Livros GROUP BY Proprietario, Exploracao"
                          " ORDER BY COUNT(*) DESC LIMIT 1")
    {
        transportador = ligacao()
                            .scalar("SELECT G.TranspNumero FROM Guias253 G JOIN Guias253L L ON L.Numero = G.Numero"
                                    " WHERE G.TranspNumero IS NOT NULL GROUP BY G.TranspNumero ORDER BY COUNT(*) DESC"
                                    " LIMIT 1")
                            .toInt();
        hoje = Relogio::Hoje();
        std::fprintf(stderr, "largest holding %d %s, busiest transporter %d, today %s\n", proprietario,
                     qPrintable(exploracao), transportador, qPrintable(hoje.toString(Qt::ISODate)));
    }
};

Dados& dados()
{
    // Static, so the lookups run once and every benchmark reads the same choice.
    static Dados d;
    return d;
}

// processEvents runs the work queued by show() before the grid's rows are counted.
void mostrar(QWidget& janela)
{
    janela.show();
    QApplication::processEvents();
}

// A range wide enough to take in every date.
const QDate sempre(1900, 1, 1);
const QDate ate(2100, 12, 31);

// --- The herd at a date ------------------------------------------------------

EfectivoData::Seleccao seleccao()
{
    Dados& d = dados();
    EfectivoData::Seleccao s;
    s.proprietario = d.proprietario;
    s.exploracao = d.exploracao;
    s.referencia = d.hoje;
    return s;
}

void Efectivo_Listagem(benchmark::State& state)
{
    const EfectivoData::Seleccao s = seleccao();
    int linhas = 0;
    for (auto _ : state) {
        // A fresh table and window each round. The counter reports the rows of the last round,
        // with Rows() − 1 dropping the header.
        auto tabela = EfectivoData::Construir(ligacao(), s);
        fEfectivoData1 janela;
        janela.sTabela = tabela->Nome();
        janela.nProprietario = s.proprietario;
        janela.sExploracao = s.exploracao;
        janela.sDtReferencia = s.referencia;
        mostrar(janela);
        linhas = janela.Linhas()->Rows() - 1;
    }
    state.counters["linhas"] = linhas;
}

// The selection written into a temporary table with its annulled lines
// taken out, as the selection window leaves it for the listing, then read
// back in ear-tag order and the table dropped.
void Efectivo_Raw(benchmark::State& state)
{
    const EfectivoData::Seleccao s = seleccao();
    // The selection text loses its final character before it becomes the body of CREATE TEMP TABLE
    // … AS.
    const QString criar = QStringLiteral("CREATE TEMP TABLE EfectivoCru AS ") + EfectivoData::TextoSeleccao(s).chopped(1);
    db::Connection& c = ligacao();
    int linhas = 0;
    for (auto _ : state) {
        c.execute(criar);
        c.execute(QStringLiteral("DELETE FROM temp.EfectivoCru WHERE LinhaEliminada = 1"));
        linhas = lerLinhas(QStringLiteral("SELECT * FROM temp.EfectivoCru ORDER BY Auricular"));
        // Dropped every round, so the next CREATE finds no table of that name.
        c.execute(QStringLiteral("DROP TABLE temp.EfectivoCru"));
    }
    state.counters["linhas"] = linhas;
}

// --- The slaughtered animals -------------------------------------------------

void Abates_Listagem(benchmark::State& state)
{
    Dados& d = dados();
    int linhas = 0;
    for (auto _ : state) {
        // sn is declared before the window, so the window, which holds a pointer to it, is
        // destroyed first.
        db::Recordset sn = ConsultaAbates::Consulta(d.proprietario, d.exploracao, sempre, ate).Abrir(Arranque::DBase());
        fListaAbates1 janela;
        janela.SN = &sn;
        janela.nProprietario = d.proprietario;
        janela.sExploracao = d.exploracao;
        mostrar(janela);
        linhas = janela.Linhas()->Rows() - 1;
    }
    state.counters["linhas"] = linhas;
}

void Abates_Raw(benchmark::State& state)
{
    Dados& d = dados();
    // Steps the very query and bound values the listing opens.
    const listagens::ConsultaListagem c = ConsultaAbates::Consulta(d.proprietario, d.exploracao, sempre, ate);
    lerEmCadaVolta(state, "linhas", c.Sql(), c.Valores());
}

// --- The busiest transporter -------------------------------------------------

class Transportador : public fTranspMovimento {
public:
    using fTranspMovimento::Consulta;
};

void Transportador_Listagem(benchmark::State& state)
{
    Dados& d = dados();
    int linhas = 0;
    for (auto _ : state) {
        fTranspMovimento janela;
        janela.NumTransp = d.transportador;
        // The number is set before show(), and the dates after it, before Listar is clicked.
        mostrar(janela);
        janela.DtSaidaInf->setDate(sempre);
        janela.DtSaidaSup->setDate(ate);
        janela.bListar->click();
        linhas = janela.Linhas()->Rows() - 1;
    }
    state.counters["linhas"] = linhas;
}

void Transportador_Raw(benchmark::State& state)
{
    Dados& d = dados();
    Transportador janela;
    janela.NumTransp = d.transportador;
    const listagens::ConsultaListagem c = janela.Consulta(listagens::IntervaloDias(sempre, ate));
    lerEmCadaVolta(state, "linhas", c.Sql(), c.Valores());
}

// --- The entry/exit analysis -------------------------------------------------

void Analise_Listagem(benchmark::State& state)
{
    // Called for its one-time lookups and print, so they are not timed inside the first round.
    dados();
    int linhas = 0;
    for (auto _ : state) {
        fAnaliseMovimentos janela;
        janela.DtInferior->setDate(sempre);
        janela.DtSuperior->setDate(ate);
        janela.Analisar();
        linhas = janela.Grelha->FlexGrid()->Rows() - 1;
    }
    state.counters["linhas"] = linhas;
}

void Analise_Raw(benchmark::State& state)
{
    dados();
    const listagens::ConsultaListagem c = AnaliseEntradasSaidas::Consulta();
    lerEmCadaVolta(state, "linhas", c.Sql(), c.Valores());
}

// --- A year of births --------------------------------------------------------

DadosPartos::SeleccaoPartos umAno()
{
    DadosPartos::SeleccaoPartos s;
    s.DtNascSup = dados().hoje;
    // For today 2026-06-30 this gives 2025-07-01 to 2026-06-30, both ends included.
    s.DtNascInf = s.DtNascSup.addYears(-1).addDays(1);
    return s;
}

void Partos_Listagem(benchmark::State& state)
{
    const DadosPartos::SeleccaoPartos s = umAno();
    int linhas = 0;
    for (auto _ : state) {
        fListaPartos1 janela;
        janela.SN = DadosPartos::LerPartos(Arranque::DBase(), s);
        janela.Seleccao = s;
        mostrar(janela);
        linhas = janela.Linhas()->Rows() - 1;
    }
    state.counters["linhas"] = linhas;
}

void Partos_Raw(benchmark::State& state)
{
    const DadosPartos::SeleccaoPartos s = umAno();
    lerEmCadaVolta(state, "linhas",
                   "SELECT DISTINCT L.AuricularMae, L.DtNascimento, L.Auricular, G.Numero, G.Proprietario,"
                   " G.Exploracao, P.Nome, L.AuricularPai, M.NumCasa, M.Sigla, V.NumCasa, V.Sexo"
                   " FROM Guias255 G JOIN Guias255L L ON G.Numero = L.Numero"
                   " JOIN Exploracoes E ON G.Proprietario = E.Proprietario AND G.Exploracao = E.Exploracao"
                   " JOIN Proprietarios P ON E.Proprietario = P.Numero"
                   " LEFT JOIN Animais M ON M.Auricular = L.AuricularMae"
                   " LEFT JOIN Animais V ON V.Auricular = L.Auricular"
                   " WHERE L.TipoMovimento = 0 AND L.DtNascimento >= ? AND L.DtNascimento < ?"
                   " ORDER BY L.AuricularMae, L.DtNascimento",
                   {db::dateToText(s.DtNascInf), db::dateToText(s.DtNascSup.addDays(1))});
}

}  // namespace

// Each listing is registered just before its raw counterpart, so the pairs appear side by side in
// the output.
BENCHMARK(Efectivo_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Efectivo_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Abates_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Abates_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Transportador_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Transportador_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Analise_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Analise_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Partos_Listagem)->Unit(benchmark::kMillisecond);
BENCHMARK(Partos_Raw)->Unit(benchmark::kMillisecond);
