// The occurrence listing and the retention window over an office work file:
// 100,000 animals, 100,000 occurrences (the generator's, with copies on
// other dates added), a retention period of this year for every animal of
// the largest owner. Each beside raw SQLite reading the same rows with the
// same joins in the same run.
#include "bench/support/EscritorioGerado.h"
#include "bench/support/LerLinhas.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "herd/occurrences/ConsultaOcorrencias.h"
#include "herd/occurrences/fOcorrenciasLista1.h"
#include "herd/retention/fRetencao.h"
#include "controls/combo/ComboNum.h"
#include "controls/grid/FlexGrid.h"
#include "data/lookups/Relogio.h"
#include "platform/db/Statement.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

qint64 contar(const QString& sql)
{
    return ligacao().scalar(sql).toLongLong();
}

// The animals of an owner with their periods of the year, as the
// retention window shows them.
const QString kRetencoesCru = QStringLiteral(
    "SELECT Animais.Auricular, Animais.Sexo, Animais.DtNascimento, Animais.NumCasa,"
    " Animais.Exploracao, Parques.Designacao, AnimaisRetencoes.Inicio,"
    " AnimaisRetencoes.DtRetencao FROM Animais"
    " LEFT JOIN Parques ON Animais.Proprietario = Parques.Proprietario"
    " AND Animais.Exploracao = Parques.Exploracao AND Animais.Parque = Parques.Numero"
    " JOIN TbSituacoes ON Animais.Situacao = TbSituacoes.Codigo"
    " LEFT JOIN AnimaisRetencoes ON AnimaisRetencoes.Proprietario = Animais.Proprietario"
    " AND AnimaisRetencoes.Auricular = Animais.Auricular AND AnimaisRetencoes.Ano = ?2"
    " WHERE Animais.Proprietario = ?1 AND TbSituacoes.Valido = 1 ORDER BY Animais.Auricular");

struct Dados {
    EscritorioGerado pasta;
    qint32 dono = 0;

    Dados()
    {
        dono = pasta.resumo().maiorProprietario;
        for (int dias = 1; contar("SELECT COUNT(*) FROM AnimaisOcorrencias") < 100000; ++dias)
            ligacao().execute("INSERT OR IGNORE INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia,"
                              " Proprietario, Exploracao, NumGuia, DtGuia, Obs) SELECT Auricular,"
                              " date(DtOcorrencia, ?1), Ocorrencia, Proprietario, Exploracao, NumGuia, DtGuia, Obs"
                              " FROM AnimaisOcorrencias LIMIT ?2",
                              {QStringLiteral("-%1 day").arg(dias * 400),
                               100000 - contar("SELECT COUNT(*) FROM AnimaisOcorrencias")});
        const int ano = Relogio::Hoje().year();
        ligacao().execute("INSERT OR IGNORE INTO AnimaisRetencoes (Proprietario, Auricular, Ano, Sexo, DtRetencao,"
                          " Inicio) SELECT Proprietario, Auricular, ?1, Sexo, ?2, ?3 FROM Animais"
                          " WHERE Proprietario = ?4",
                          {ano, QDate(ano, 6, 30), QDate(ano, 1, 1), dono});
        // One opening first, untimed, as the program has made its main window
        // (style, fonts) before this one opens; it also reads the rows once,
        // so that neither side pays for reading the file cold.
        {
            fRetencao w;
            w.show();
            w.Proprietario->setmValorNumero(dono);
        }
        std::printf("occurrences %lld, periods of owner %d: %lld, animals of the owner %lld\n",
                    contar("SELECT COUNT(*) FROM AnimaisOcorrencias"), dono,
                    contar("SELECT COUNT(*) FROM AnimaisRetencoes WHERE Proprietario = " + QString::number(dono)),
                    contar("SELECT COUNT(*) FROM Animais WHERE Proprietario = " + QString::number(dono)));
    }
};

Dados& dados()
{
    static Dados d;
    return d;
}

void Listagem_Encher(benchmark::State& state)
{
    dados();
    for (auto _ : state) {
        ConsultaOcorrencias::CriarConsulta({});
        fOcorrenciasLista1 w;
        w.sQueryBase = ConsultaOcorrencias::NomeConsulta();
        w.show();
        while (w.Linhas()->Rows() < 2 || w.Ocupada())
            QApplication::processEvents();
        state.counters["linhas"] = w.Linhas()->Rows() - 1;
        w.close();
    }
}

void Listagem_Encher_Raw(benchmark::State& state)
{
    dados();
    lerEmCadaVolta(state, "linhas",
                   "SELECT AnimaisOcorrencias.*, Animais.Sexo, Proprietarios.Nome, TbRacas.Designacao,"
                   " Animais.DtNascimento, TbOcorrencias.Designacao FROM AnimaisOcorrencias"
                   " LEFT JOIN Animais ON AnimaisOcorrencias.Auricular = Animais.Auricular"
                   " LEFT JOIN Proprietarios ON AnimaisOcorrencias.Proprietario = Proprietarios.Numero"
                   " LEFT JOIN TbRacas ON Animais.Raca = TbRacas.Codigo"
                   " LEFT JOIN TbOcorrencias ON AnimaisOcorrencias.Ocorrencia = TbOcorrencias.Codigo"
                   " ORDER BY AnimaisOcorrencias.DtOcorrencia");
}

void Retencao_CarregarDono(benchmark::State& state)
{
    Dados& d = dados();
    for (auto _ : state) {
        fRetencao w;
        w.show();
        w.Proprietario->setmValorNumero(d.dono);
        state.counters["linhas"] = w.linhas()->Rows() - 1;
    }
}

// Each value read and made the text its cell shows, as the window must to
// fit its columns: the sex as a word, the birth date in its short form.
void Retencao_CarregarDono_Raw(benchmark::State& state)
{
    Dados& d = dados();
    int linhas = 0;
    for (auto _ : state) {
        db::Statement s(ligacao(), kRetencoesCru);
        s.bindAll({d.dono, Relogio::Hoje().year()});
        for (linhas = 0; s.step(); ++linhas) {
            for (int c = 0; c < s.columnCount(); ++c) {
                const QString texto = s.value(c).toString();
                if (c == 1)
                    benchmark::DoNotOptimize(texto == u'F' ? QStringLiteral("Fêmea") : QStringLiteral("Macho"));
                else if (c == 2)
                    benchmark::DoNotOptimize(DateText::shortDate(db::textToDate(texto)));
                else
                    benchmark::DoNotOptimize(texto);
            }
        }
    }
    state.counters["linhas"] = linhas;
}

}  // namespace

BENCHMARK(Listagem_Encher)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Listagem_Encher_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Retencao_CarregarDono)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Retencao_CarregarDono_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
