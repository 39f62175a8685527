// The printed register book over the office work file: the largest
// holding's whole book with its history to a PDF file (cover, 21-line
// pages, change marks) beside raw SQLite reading the same lines and
// change-log rows and plain QPainter drawing the same pages' texts and
// lines into a PDF; and the altered-records listing of 5,000 logged changes
// with their observations to a PDF file beside raw SQLite reading the same
// rows and plain QPainter drawing the same texts and rules into a PDF.
#include "bench/support/DesenhoCru.h"
#include "bench/support/LerLinhas.h"
#include "bench/support/MaiorExploracao.h"
#include "book/printing/clsLivroExistencias.h"
#include "core/ProgramState.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/print/Devices.h"
#include "platform/print/Printer.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int alteracoesListadas = 5000;
const QString marcaListagem = QStringLiteral("BENCHALT");

db::Connection& ligacao()
{
    return Arranque::Dados().connection();
}

struct Dados : MaiorExploracao {
    prn::FixedDeviceCatalogue catalogo;
    std::unique_ptr<prn::Printer> impressora;
    QTemporaryDir saida;

    static prn::DeviceInfo laser()
    {
        prn::DeviceInfo d;
        d.name = QStringLiteral("Laser");
        d.margins = QMarginsF(5, 5, 5, 5);
        d.resolution = 600;
        return d;
    }

    Dados() : catalogo({laser()}, QStringLiteral("Laser"))
    {
        prn::setDeviceCatalogue(&catalogo);
        impressora = std::make_unique<prn::Printer>();
        std::fprintf(stderr, "largest book %d/%s: %d lines over both books\n", proprietario, qPrintable(exploracao),
                     pasta.resumo().linhasDaMaior);
        // A holding of its own whose log holds the listing's changes.
        db::Transaction t(ligacao());
        ligacao().execute("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LivroNumero) "
                          "VALUES (?, ?, 'Listagem', 'L-5000')",
                          {proprietario, marcaListagem});
        const qint32 id = ligacao().scalar("SELECT COALESCE(MAX(ID), 0) FROM LivrosAlt").toInt();
        for (int i = 1; i <= alteracoesListadas; ++i)
            ligacao().execute(
                "INSERT INTO LivrosAlt (ID, Proprietario, Exploracao, Linha, Campo, DtAlteracao, ValorAnt, ValorPos, "
                "Utilizador, Obs) VALUES (?, ?, ?, ?, 'SaiDataSaida', '2024-05-06 07:08:09', '2024-01-01', "
                "'2024-01-02', 'Conceição', ?)",
                {id + i, proprietario, marcaListagem, i / 3 + 1,
                 QStringLiteral("Data de saída corrigida depois da conferência da guia número %1 com o "
                                "matadouro, que indicou outro dia de abate para o animal desta linha")
                     .arg(i)});
        t.commit();
    }
};

Dados& dados()
{
    static Dados d;
    return d;
}

// --- The largest book with its history -------------------------------------

bool imprimirComHistorico(Dados& d)
{
    clsLivroExistencias livro(*d.impressora);
    livro.Proprietario = d.proprietario;
    livro.Exploracao = d.exploracao;
    livro.Historico = true;
    livro.Rostos = true;
    return livro.ImprimirLivro();
}

void LivroImpresso_ComHistorico(benchmark::State& state)
{
    Dados& d = dados();
    d.impressora->setOutput(prn::Output::PdfFile, d.saida.filePath("livro.pdf"));
    int paginas = 0;
    for (auto _ : state) {
        if (!imprimirComHistorico(d))
            state.SkipWithError("the book was not printed");
        paginas = d.impressora->lastDocument().pageCount;
    }
    state.counters["paginas"] = paginas;
}

// The book's pages as the printout records them, kept before the timing;
// timed, the same rows read and those pages drawn by hand.
void LivroImpresso_ComHistorico_Raw(benchmark::State& state)
{
    Dados& d = dados();
    d.impressora->setOutput(prn::Output::Keep);
    imprimirComHistorico(d);
    const std::vector<prn::PageRecord> paginas = d.impressora->lastDocument().pages;
    const QString campos =
        "Linha, Auricular, DtNascimento, Sexo, Raca, AuricularMae, EntDocumento, EntDocumentoData, EntExploracao, "
        "Exploracao, EntDataEntrada, SaiDocumento, SaiDocumentoData, SaiDocumentoTipo, SaiMatadouro, SaiExploracao, "
        "SaiDataSaida, MorteData, Desaparecido, MortoExploracao, LinhaEliminada";
    const QString sql = "SELECT " + campos + " FROM Livros WHERE Proprietario = ?1 AND Exploracao = ?2 UNION ALL "
                        "SELECT " + campos + " FROM LivrosHST WHERE Proprietario = ?1 AND Exploracao = ?2 "
                        "ORDER BY Linha";
    for (auto _ : state) {
        const int linhas = lerLinhas(sql, {d.proprietario, d.exploracao});
        db::Statement alteracoes(ligacao(), "SELECT Linha, Campo FROM LivrosAlt WHERE Proprietario = ? AND "
                                            "Exploracao = ?");
        alteracoes.bindAll({d.proprietario, d.exploracao});
        while (alteracoes.step())
            benchmark::DoNotOptimize(alteracoes.value(1));
        state.counters["linhas"] = linhas;
        state.counters["paginas"] = desenharCru(paginas, d.saida.filePath("livro_raw.pdf"));
    }
}

// --- 5,000 altered records with observations to PDF ------------------------

void ListagemAlterados_Pdf(benchmark::State& state)
{
    Dados& d = dados();
    d.impressora->setOutput(prn::Output::PdfFile, d.saida.filePath("alterados.pdf"));
    int paginas = 0;
    for (auto _ : state) {
        clsLivroExistencias livro(*d.impressora);
        livro.Proprietario = d.proprietario;
        livro.Exploracao = marcaListagem;
        livro.Observacoes = true;
        if (!livro.ListarRegistosAlterados())
            state.SkipWithError("the listing was not printed");
        paginas = d.impressora->lastDocument().pageCount;
    }
    state.counters["paginas"] = paginas;
}

// The same rows read raw and their texts and rules drawn straight into a
// PDF, three lines a row, 80 rows a page.
void ListagemAlterados_Pdf_Raw(benchmark::State& state)
{
    Dados& d = dados();
    int paginas = 0;
    for (auto _ : state) {
        QPdfWriter pdf(d.saida.filePath("alterados_raw.pdf"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(600);
        QPainter p(&pdf);
        QFont fonte(QStringLiteral("Times New Roman"));
        fonte.setPointSizeF(7);
        p.setFont(fonte);
        const double mm = 600 / 25.4;
        db::Statement s(ligacao(), "SELECT Linha, Campo, DtAlteracao, ValorAnt, ValorPos, Utilizador, Obs FROM "
                                   "LivrosAlt WHERE Proprietario = ? AND Exploracao = ? ORDER BY Linha, ID");
        s.bindAll({d.proprietario, marcaListagem});
        int naPagina = 0;
        paginas = 1;
        while (s.step()) {
            if (naPagina == 80) {
                pdf.newPage();
                naPagina = 0;
                ++paginas;
            }
            const double y = (20 + naPagina * 3) * mm;
            const double xs[7] = {15, 27, 67, 102, 138, 174, 199};
            p.drawLine(QPointF(15 * mm, y), QPointF(199 * mm, y));
            for (int c = 0; c < 6; ++c)
                p.drawText(QPointF((xs[c] + 1) * mm, y + 2.5 * mm), s.value(c).toString());
            for (double x : xs)
                p.drawLine(QPointF(x * mm, y), QPointF(x * mm, y + 3 * mm));
            p.drawText(QPointF(68 * mm, y + 5.5 * mm), s.value(6).toString());
            ++naPagina;
        }
    }
    state.counters["paginas"] = paginas;
}

}  // namespace

BENCHMARK(LivroImpresso_ComHistorico)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(LivroImpresso_ComHistorico_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ListagemAlterados_Pdf)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ListagemAlterados_Pdf_Raw)->Unit(benchmark::kMillisecond)->Iterations(2);
