// The annex book of a 10,000-line holding, half of it in history: the
// window opened in history mode until its grid is loaded, the save of every
// current line with every year typed, and the whole annex with its cover to
// PDF files; beside raw SQLite reading the same join and writing the same
// rows in one transaction, and plain QPainter drawing the annex's texts and
// lines into a PDF.
#include "bench/support/DesenhoCru.h"
#include "bench/support/LerLinhas.h"
#include "book/annex/GravacaoAnexo.h"
#include "book/annex/fLivroAnexo.h"
#include "book/printing/LinhasAnexo.h"
#include "book/printing/clsLivroExistencias.h"
#include "controls/grid/FlexGrid.h"
#include "core/ProgramState.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "tests/support/PastaGerada.h"
#include "data/lookups/Relogio.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int linhasDoLivro = 10000;
constexpr qint32 dono = 9001;
const QString marca = QStringLiteral("ANEXO'10K");

db::Connection& ligacao()
{
    return Arranque::Dados().connection();
}

struct Dados {
    PastaGerada pasta;
    QTemporaryDir saida;
    std::unique_ptr<prn::Printer> impressora = std::make_unique<prn::Printer>();

    Dados()
    {
        db::Transaction t(ligacao());
        ligacao().execute("INSERT INTO Proprietarios (Numero, Nome) VALUES (?, 'Dono do Anexo')", {dono});
        ligacao().execute("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LivroNumero) "
                          "VALUES (?, ?, 'Anexo', 'L-10K')",
                          {dono, marca});
        for (int i = 1; i <= linhasDoLivro; ++i) {
            const QString tabela = i % 2 ? QStringLiteral("Livros") : QStringLiteral("LivrosHST");
            ligacao().execute("INSERT INTO " + tabela + " (Proprietario, Exploracao, Linha, Auricular, Sexo, "
                              "DtNascimento, Raca, LinhaEliminada) VALUES (?, ?, ?, ?, ?, '2004-03-05', 'MERTOLENGA', ?)",
                              {dono, marca, i, QStringLiteral("PT%1").arg(i, 10, 10, QChar(u'0')),
                               i % 3 ? QStringLiteral("F") : QStringLiteral("M"), i % 97 == 0 ? 1 : 0});
            ligacao().execute("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, PremiosMachos1, PremiosVacas1, "
                              "IndemComp10) VALUES (?, ?, ?, 2001, 2002, 2003)",
                              {dono, marca, i});
        }
        t.commit();
    }
};

Dados& dados()
{
    static Dados d;
    return d;
}

QString juncao(const QString& livro, int historico)
{
    QString sql = QStringLiteral("SELECT L.Linha, L.Auricular, L.DtNascimento, L.Sexo, L.Raca, L.AuricularMae, "
                                 "L.LinhaEliminada, %1 AS Historico")
                      .arg(historico);
    for (const QString& c : LinhasAnexo::Campos())
        sql += QStringLiteral(", A.") + c;
    return sql + QStringLiteral(" FROM %1 L LEFT JOIN LivrosAnexo A ON A.Proprietario = L.Proprietario AND "
                                "A.Exploracao = L.Exploracao AND A.Linha = L.Linha WHERE L.Proprietario = ?1 AND "
                                "L.Exploracao = ?2")
                     .arg(livro);
}

// The window opened in history mode until its grid is loaded; how many rows.
int abrirAnexo(std::unique_ptr<fLivroAnexo>& j)
{
    j = std::make_unique<fLivroAnexo>();
    j->setWindowTitle(QStringLiteral("Livro Anexo (com Histórico)"));
    JanelasDoLivro::CabecalhoLivro c;
    c.PropNumero = QString::number(dono);
    c.ExpMarca = marca;
    j->PreencherCabecalho(c);
    j->show();
    if (!QTest::qWaitFor([&] { return j->Carregado(); }, 600000))
        return -1;
    j->DadosAlterados = false;
    return j->flex()->Rows() - fLivroAnexo::LinhasFixas;
}

// One window opened and closed before the timing: the program's first
// window pays for the fonts and the style, which a user's second does not.
// The window closes untimed, as the work is its opening.
void Anexo_Abrir(benchmark::State& state)
{
    dados();
    std::unique_ptr<fLivroAnexo> j;
    abrirAnexo(j);
    j.reset();
    int linhas = 0;
    for (auto _ : state) {
        linhas = abrirAnexo(j);
        if (linhas < 0)
            state.SkipWithError("the grid did not load");
        state.PauseTiming();
        j.reset();
        state.ResumeTiming();
    }
    state.counters["linhas"] = linhas;
}

// Both books joined with the annex, every value stepped; how many rows.
int lerJuncao()
{
    db::Statement s(ligacao(), juncao("Livros", 0) + " UNION ALL " + juncao("LivrosHST", 1) + " ORDER BY 1");
    s.bindAll({dono, marca});
    return lerLinhas(s);
}

void Anexo_Abrir_Raw(benchmark::State& state)
{
    dados();
    int linhas = 0;
    for (auto _ : state)
        linhas = lerJuncao();
    state.counters["linhas"] = linhas;
}

std::vector<GravacaoAnexo::Linha> linhasTecladas()
{
    std::vector<GravacaoAnexo::Linha> linhas;
    for (int i = 1; i <= linhasDoLivro; ++i) {
        GravacaoAnexo::Linha l;
        l.linha = i;
        l.historico = i % 2 == 0;
        for (int k = 0; k < LinhasAnexo::NumeroAnos; ++k) {
            l.anos[std::size_t(k)] = QString::number(2000 + k);
            l.editados[std::size_t(k)] = true;
        }
        linhas.push_back(l);
    }
    return linhas;
}

void Anexo_Gravar(benchmark::State& state)
{
    dados();
    const auto linhas = linhasTecladas();
    for (auto _ : state)
        GravacaoAnexo::Gravar(ligacao(), dono, marca, linhas, Relogio::Hoje());
    state.counters["linhas"] = linhasDoLivro / 2;
}

void Anexo_Gravar_Raw(benchmark::State& state)
{
    dados();
    QString sql = QStringLiteral("UPDATE LivrosAnexo SET DtControlo = ?");
    for (const QString& c : LinhasAnexo::Campos())
        sql += QStringLiteral(", ") + c + QStringLiteral(" = ?");
    sql += QStringLiteral(" WHERE Proprietario = ? AND Exploracao = ? AND Linha = ?");
    for (auto _ : state) {
        db::Transaction t(ligacao());
        db::Statement s(ligacao(), sql);
        for (int i = 1; i <= linhasDoLivro; i += 2) {
            s.reset();
            s.bind(1, db::dateToText(Relogio::Hoje()));
            for (int k = 0; k < LinhasAnexo::NumeroAnos; ++k)
                s.bind(2 + k, 2000 + k);
            s.bind(24, dono).bind(25, marca).bind(26, i);
            s.execute();
        }
        t.commit();
    }
    state.counters["linhas"] = linhasDoLivro / 2;
}

bool imprimirAnexo(Dados& d)
{
    clsLivroExistencias livro(*d.impressora);
    livro.Proprietario = dono;
    livro.Exploracao = marca;
    livro.Historico = true;
    livro.Rostos = true;
    return livro.ImprimirAnexo();
}

void Anexo_ImprimirPdf(benchmark::State& state)
{
    Dados& d = dados();
    int paginas = 0;
    int ficheiro = 0;
    const prn::PdfFileChooser anterior = prn::setPdfFileChooser(
        [&](const QString&) { return d.saida.filePath(QStringLiteral("anexo%1.pdf").arg(++ficheiro)); });
    d.impressora->setOutput(prn::Output::PdfFile);
    for (auto _ : state) {
        if (!imprimirAnexo(d))
            state.SkipWithError("the annex was not printed");
        paginas = d.impressora->lastDocument().pageCount;
    }
    prn::setPdfFileChooser(anterior);
    state.counters["paginas"] = paginas;
}

// The annex's pages as the printout records them, kept before the timing;
// timed, the same join read and those pages drawn by hand.
void Anexo_ImprimirPdf_Raw(benchmark::State& state)
{
    Dados& d = dados();
    d.impressora->setOutput(prn::Output::Keep);
    imprimirAnexo(d);
    const std::vector<prn::PageRecord> paginas = d.impressora->lastDocument().pages;
    for (auto _ : state) {
        state.counters["linhas"] = lerJuncao();
        state.counters["paginas"] = desenharCru(paginas, d.saida.filePath(QStringLiteral("anexo_raw.pdf")));
    }
}

}  // namespace

BENCHMARK(Anexo_Abrir)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Anexo_Abrir_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Anexo_Gravar)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Anexo_Gravar_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Anexo_ImprimirPdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Anexo_ImprimirPdf_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
