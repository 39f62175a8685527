// The parametrised listing on the office work file (100,000 animals): an
// emission of 12 columns (five derived, an ear-tag ending, two formulas)
// whose birth-date limit keeps about half the animals; the result window
// reading and sorting them; beside both, raw SQLite computing the same rows
// into a temporary table, and reading them, in the same run; and a listing
// of 5,000 animals to PDF.
#include "bench/support/EscritorioGerado.h"
#include "bench/support/LerLinhas.h"
#include "controls/grid/FlexGrid.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/parametrised/EmissaoListagem.h"
#include "listings/parametrised/fListaConstAni1.h"
#include "platform/db/Statement.h"
#include "platform/print/Printer.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

struct Dados {
    EscritorioGerado pasta;
    QDate metade;   // about half the animals born from it on
    QDate ultimos;  // the last 5,000
    QTemporaryDir pdf;

    Dados()
    {
        const auto nascimento = [](int n) {
            return db::textToDateTime(ligacao()
                                          .scalar("SELECT DtNascimento FROM Animais WHERE DtNascimento IS NOT NULL"
                                                  " ORDER BY DtNascimento DESC LIMIT 1 OFFSET ?",
                                                  {n})
                                          .toString())
                .date();
        };
        metade = nascimento(50000);
        ultimos = nascimento(5000);
        std::fprintf(stderr, "half from %s, last 5,000 from %s\n", qPrintable(metade.toString(Qt::ISODate)),
                     qPrintable(ultimos.toString(Qt::ISODate)));
    }
};

Dados& dados()
{
    [[maybe_unused]] static const bool portugues = [] {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        return true;
    }();
    static Dados d;
    return d;
}

ListaParam::Coluna coluna(const QString& campo, const QString& lo, const QString& hi, int somatorio,
                          const QString& formula = {})
{
    ListaParam::Coluna c;
    c.campo = campo;
    c.cabecalho = campo;
    c.limInferior = lo;
    c.limSuperior = hi;
    c.formula = formula;
    c.somatorio = somatorio;
    // Derived columns are no fields of the main selection.
    static const QStringList derivadas = {"NumFilhos", "UltParto", "IdadeDias", "NumCasaMae", "PesoEstimado"};
    c.primario = ListaParam::EEspecial(campo) || ListaParam::EFormula(campo) ? QString()
                 : derivadas.contains(campo)                                  ? QStringLiteral("0")
                                                                              : QStringLiteral("1");
    return c;
}

QList<ListaParam::Coluna> colunas(const QDate& desde)
{
    using ListaParam::Marcada;
    using ListaParam::SemCaixa;
    const QString n = QStringLiteral("999999999");
    return {coluna("Auricular", "", "zzzzzzzzz", SemCaixa),
            coluna("DtNascimento", DateText::shortDate(desde), "31/12/2100", SemCaixa),
            coluna("Sexo", "", "zzzzzzzzz", SemCaixa),
            coluna("PesoEntrada", "0", n, Marcada),
            coluna("NumFilhos", "0", "32000", Marcada),
            coluna("UltParto", "01/01/1900", "31/12/2100", SemCaixa),
            coluna("IdadeDias", "0", n, Marcada),
            coluna("NumCasaMae", "", "zzzzzzzzz", SemCaixa),
            coluna("PesoEstimado", "0", n, Marcada),
            coluna("_Especial_1", "", "zzzzzzzzz", SemCaixa, "Right$(Auricular, 4)"),
            coluna("_Formula_1", "0", n, Marcada, "{PesoEntrada}*2|1"),
            coluna("_Formula_2", "0", n, Marcada, "{IdadeDias}/30+{_Formula_1}|2")};
}

ListaParam::ResultadoEmissao emitir(const QDate& desde)
{
    auto r = ListaParam::Emitir(Arranque::DBase(), Arranque::DBGlobais(), colunas(desde), Relogio::Hoje());
    if (!r.emissao) {
        std::fprintf(stderr, "emission refused: %s\n", qPrintable(r.erro));
        std::abort();
    }
    return r;
}

void Emissao(benchmark::State& state)
{
    const QDate desde = dados().metade;  // the folder made before the clock starts
    int linhas = 0;
    for (auto _ : state) {
        const auto r = emitir(desde);
        linhas = r.emissao->Registos();
    }
    state.counters["animais"] = linhas;
}

// The same values in one SELECT: the calves counted and the last calving by
// one grouped read, the dam's house number and the own holding's estimated
// weight joined, age, ending and formulas computed; the rows written into a
// temporary table, as the emission leaves its rows in one for the result
// window, counted, and the table dropped, as the emission's tables are.
void Emissao_Raw(benchmark::State& state)
{
    db::Connection& c = ligacao();
    const QString sql =
        "CREATE TEMP TABLE EmissaoCrua AS"
        " SELECT A.Auricular, A.DtNascimento, A.Sexo, A.PesoEntrada, coalesce(F.N, 0), F.Ult, D.Idade,"
        " M.NumCasa, coalesce(A.PesoEntrada, 0) + coalesce(Acc.PesoEstimado, 0), substr(A.Auricular, -4),"
        " A.PesoEntrada * 2, D.Idade / 30.0 + A.PesoEntrada * 2"
        " FROM Animais AS A"
        " JOIN (SELECT Auricular, CAST(julianday(?1) - julianday(DtNascimento) AS INTEGER) AS Idade"
        " FROM Animais) AS D ON D.Auricular = A.Auricular"
        " LEFT JOIN (SELECT AuricularMae, COUNT(*) AS N, MAX(DtNascimento) AS Ult FROM Animais"
        " WHERE AuricularMae IS NOT NULL GROUP BY AuricularMae) AS F ON F.AuricularMae = A.Auricular"
        " LEFT JOIN Animais AS M ON M.Auricular = A.AuricularMae"
        " LEFT JOIN AnimaisAcumAuto AS Acc ON Acc.Auricular = A.Auricular"
        " AND Acc.Proprietario = A.Proprietario AND Acc.Exploracao = A.Exploracao"
        " WHERE A.DtNascimento >= ?2 ORDER BY A.Auricular";
    const QVariantList valores = {db::dateToText(Relogio::Hoje()), db::dateToText(dados().metade)};
    int linhas = 0;
    for (auto _ : state) {
        c.execute(sql, valores);
        linhas = c.scalar(QStringLiteral("SELECT count(*) FROM temp.EmissaoCrua")).toInt();
        c.execute(QStringLiteral("DROP TABLE temp.EmissaoCrua"));
    }
    state.counters["animais"] = linhas;
}

// The result window shown until it has read, sorted and totalled.
void Leitura(benchmark::State& state)
{
    const auto r = emitir(dados().metade);
    int linhas = 0;
    for (auto _ : state) {
        fListaConstAni1 janela;
        janela.sTabela = r.emissao->Resultado().Nome();
        janela.sTblCampos = r.emissao->Campos().Nome();
        janela.show();
        do
            QApplication::processEvents();
        while (janela.Ocupada());
        linhas = janela.Linhas()->Rows() - janela.Linhas()->FixedRows();
    }
    state.counters["linhas"] = linhas;
}

void Leitura_Raw(benchmark::State& state)
{
    const auto r = emitir(dados().metade);
    lerEmCadaVolta(state, "linhas",
                   "SELECT * FROM " + r.emissao->Resultado().Sql() + " ORDER BY Auricular");
}

void Impressao(benchmark::State& state)
{
    const auto r = emitir(dados().ultimos);
    prn::Printer impressora;
    impressora.setOutput(prn::Output::PdfFile, dados().pdf.filePath(QStringLiteral("listagem.pdf")));
    fListaConstAni1 janela(nullptr, impressora);
    janela.sTabela = r.emissao->Resultado().Nome();
    janela.sTblCampos = r.emissao->Campos().Nome();
    janela.show();
    do
        QApplication::processEvents();
    while (janela.Ocupada());
    for (auto _ : state)
        janela.bImprimir->click();
    state.counters["linhas"] = janela.Linhas()->Rows() - janela.Linhas()->FixedRows();
}

}  // namespace

BENCHMARK(Emissao)->Unit(benchmark::kMillisecond);
BENCHMARK(Emissao_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Leitura)->Unit(benchmark::kMillisecond);
BENCHMARK(Leitura_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(Impressao)->Unit(benchmark::kMillisecond);
