// A Mod.255-B declaration of a calf and five deaths in the largest holding
// of the generator's office folder, under production control, through the
// window's save (GravacaoGuia255b: the number tested, the lines tested
// again under the write lock, the postings, the value of each dead animal
// spread over its pen), beside raw prepared statements writing the same
// declaration, calf, deaths and book lines and spreading the same values in
// one transaction; and 200
// saved declarations printed on the official form to one PDF file, beside
// QPainter drawing the same texts at the same places.

#include "bench/support/EscritorioGerado.h"
#include "bench/support/EspalharCru.h"
#include "bench/support/Preparada.h"
#include "bench/support/SqlCru.h"
#include "core/Settings.h"
#include "documents/guias255b/FormularioGuia255b.h"
#include "documents/guias255b/GravacaoGuia255b.h"
#include "documents/guias255b/ImprimirGuia255B.h"
#include "platform/print/PageDump.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// Six tags are asked for each round: tags[0] becomes the calf's dam and tags[1] to tags[5] are the
// five animals that die.
constexpr int mortes = 5;
// Number of declarations stored once by declaracoes() and printed in each iteration of both PDF
// benchmarks.
constexpr int formularios = 200;

// The constructor writes ControloProducao as 1. PelaJanela then overwrites it per run, while
// Cruamente never reads it.
struct Escritorio : EscritorioGerado {
    Escritorio() { GravarIni("Configuracao", "ControloProducao", "1"); }
};

// Function-local static, so the office folder is generated on the first call and shared by every
// benchmark in this file. Each benchmark calls it before its loop, so the generation is never
// timed.
Escritorio& escritorio()
{
    static Escritorio e;
    return e;
}

// The calf is born on 2026-06-28, a day before the deaths on 2026-06-29 and two days before the
// declaration on 2026-06-30.
Mod_Data::DadosGuia255Nascimento vitelo(const QString& auricular, const QString& mae)
{
    Mod_Data::DadosGuia255Nascimento n;
    n.Auricular = auricular;
    n.DtNascimento = QDate(2026, 6, 28);
    n.Sexo = "F";
    n.AuricularMae = mae;
    n.Raca = 1;
    n.Aptidao = 1;
    n.Parque = 1;
    n.PesoEntrada = n.PesoOrigem = 38.5;
    return n;
}

// escritorio() must run before GravarIni. If the constructor ran at the resumo() call instead, its
// "1" would overwrite the Arg(0) value.
void PelaJanela(benchmark::State& state)
{
    escritorio();
    GravarIni("Configuracao", "ControloProducao", state.range(0) ? "1" : "0");
    const gerador::Resumo& g = escritorio().resumo();
    // Static, so the count carries on from the Arg(1) run into the Arg(0) run and no declaration
    // number or calf tag repeats in the process.
    static int ronda = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList tags = escritorio().presentesDaMaior(mortes + 1);
        QList<GravacaoGuia255::LinhaOcorrencia> linhas;
        for (int i = 1; i <= mortes; ++i)
            linhas << GravacaoGuia255::LinhaOcorrencia{i, tags[i], QDate(2026, 6, 29), true, false, false, false};
        ++ronda;
        state.ResumeTiming();
        GravacaoGuia255b::Foco foco;
        // Numbers are zero-padded: round 7 gives declaration B000007 and calf PTB00000007.
        const auto d = GravacaoGuia255b::MontarGuia(
            {QString("B%1").arg(ronda, 6, 10, QChar('0')), QDate(2026, 6, 30), g.maiorProprietario,
             g.maiorExploracao},
            vitelo(QString("PTB%1").arg(ronda, 8, 10, QChar('0')), tags[0]), true, linhas, foco);
        // An empty result from MontarGuia or a false from Gravar throws, so a failed save stops
        // the benchmark instead of being timed.
        if (!d || !GravacaoGuia255b::Gravar(*d, false))
            throw std::runtime_error("the save failed");
    }
}

// Writes the same declaration by hand. Production control is followed here only through
// state.range(0), which decides whether the values are spread.
void Cruamente(benchmark::State& state)
{
    escritorio();
    const gerador::Resumo& g = escritorio().resumo();
    const QString p = QString::number(g.maiorProprietario);
    const QString e = g.maiorExploracao;
    // A separate counter with an R prefix, so these numbers never meet the B numbers of
    // PelaJanela.
    static int ronda = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QStringList tags = escritorio().presentesDaMaior(mortes + 1);
        const QString num = QString("R%1").arg(++ronda, 6, 10, QChar('0'));
        const QString calf = QString("PTR%1").arg(ronda, 8, 10, QChar('0'));
        state.ResumeTiming();
        // BEGIN IMMEDIATE takes the write lock at once. Every row below, including the spreading,
        // commits together at the COMMIT at the end of the iteration.
        executar("BEGIN IMMEDIATE");
        Preparada("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, TipoB) VALUES"
                  " (?, '2026-06-30', ?, ?, 1)")
            .correr({num, p, e});
        Preparada linha("INSERT INTO Guias255L (Numero, Auricular, TipoMovimento, Linha) VALUES (?, ?, ?, ?)");
        linha.correr({num, calf, 0, 1});
        Preparada("INSERT INTO Animais (Auricular, DtNascimento, Sexo, Raca, AuricularMae, Proprietario, Exploracao,"
                  " Parque, Situacao, UltimaGuia) VALUES (?, '2026-06-28', 'F', 1, ?, ?, ?, 1, 1, ?)")
            .correr({calf, tags[0], p, e, num});
        // ?1 and ?2 reuse the first two bound values, so the new book line is one past the
        // holding's highest. If that is 812, the calf gets 813.
        Preparada("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, EntDocumento, SaiDocumentoTipo,"
                  " LinhaEliminada) VALUES (?, ?, (SELECT MAX(Linha) + 1 FROM Livros WHERE Proprietario = ?1 AND"
                  " Exploracao = ?2), ?, ?, 0, 0)")
            .correr({p, e, calf, num});
        // Prepared once before the loop and run five times each, once per dead animal.
        Preparada ocorrencia("INSERT OR REPLACE INTO AnimaisOcorrencias (Auricular, DtOcorrencia, Ocorrencia, NumGuia)"
                             " VALUES (?, '2026-06-29', 2, ?)");
        Preparada morto("UPDATE Animais SET Situacao = 4, DtSituacao = '2026-06-29', UltimaGuia = ? WHERE Auricular = ?");
        // Only the tag's open book lines, those with SaiDocumentoTipo still 0, are closed.
        Preparada fechar("UPDATE Livros SET SaiDocumento = ?, SaiDocumentoTipo = 255, MorteData = '2026-06-29'"
                         " WHERE Auricular = ? AND SaiDocumentoTipo = 0");
        for (int i = 1; i <= mortes; ++i) {
            linha.correr({num, tags[i], 1, i});
            ocorrencia.correr({tags[i], num});
            morto.correr({num, tags[i]});
            fechar.correr({num, tags[i]});
        }
        if (state.range(0)) {
            // tags.mid(1) leaves out the dam, so only the five dead animals have their value
            // spread.
            EspalharCru espalhar(g.maiorProprietario, e, tags.mid(1));
            for (int i = 1; i <= mortes; ++i)
                espalhar.juntar(tags[i], QStringLiteral("2026-06-29"));
            espalhar.gravar();
        }
        executar("COMMIT");
    }
}

// Saved declarations to print, made once.
QStringList declaracoes()
{
    // Static cache: the first call inserts the rows and later calls return the same 200 numbers,
    // so both PDF benchmarks print identical data.
    static QStringList numeros;
    if (!numeros.isEmpty())
        return numeros;
    const gerador::Resumo& g = escritorio().resumo();
    // One transaction for 200 × 7 rows (header, calf line and five death lines), which is 1,400
    // inserts.
    executar("BEGIN");
    for (int i = 0; i < formularios; ++i) {
        const QString n = QString("F%1").arg(i, 6, 10, QChar('0'));
        Preparada("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, TipoB) VALUES"
                  " (?, '2026-06-30', ?, ?, 1)")
            .correr({n, QString::number(g.maiorProprietario), g.maiorExploracao});
        Preparada("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtNascimento, Sexo, Raca, Peso,"
                  " AuricularMae, Cor, TipoNascimento, TipoParto) VALUES (?, 0, 1, 'PT123456789', '2026-06-28', 'F',"
                  " 1, 38.5, 'PT11', 1, 1, 1)")
            .correr({n});
        // The tag is built in SQL by concatenation: l = 3 gives PT555000003.
        for (int l = 1; l <= mortes; ++l)
            Preparada("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtOcorrencia, Ocorrencia)"
                      " VALUES (?, 1, ?, 'PT55500000' || ?, '2026-06-29', 2)")
                .correr({n, l, l});
        numeros << n;
    }
    executar("COMMIT");
    return numeros;
}

void FormulariosPdf(benchmark::State& state)
{
    escritorio();
    const QStringList numeros = declaracoes();
    QTemporaryDir saida;
    // Sets the section's device to the PDF device with one copy before the loop. Each form then
    // goes to its own file, and later iterations overwrite the same files.
    GravarSetting(SeccaoGuias255b, "Device", prn::pdfDeviceName());
    GravarSetting(SeccaoGuias255b, "Copias", "1");
    for (auto _ : state) {
        for (const QString& n : numeros) {
            if (!ImprimirGuia255B(n, false, saida.filePath(n + ".pdf")).impresso)
                throw std::runtime_error("a form did not print");
        }
    }
}

// The same texts at the same places, straight onto a PDF writer.
void QPainterPdf(benchmark::State& state)
{
    escritorio();
    const QStringList numeros = declaracoes();
    QTemporaryDir saida;
    // The texts of one form, as the form lays them out.
    prn::Printer registo;
    registo.setOutput(prn::Output::Keep);
    FormularioGuia255b::Desenhar(registo, *FormularioGuia255b::Ler(numeros.first()), std::nullopt, 0, 0);
    registo.EndDoc();
    // A missing first page throws here, before page 0 is read.
    if (registo.lastDocument().pages.empty())
        throw std::runtime_error("no sample page");
    const std::vector<prn::TextItem> textos = registo.lastDocument().pages.at(0).texts();
    for (auto _ : state) {
        for (const QString& n : numeros) {
            QPdfWriter pdf(saida.filePath(n + ".pdf"));
            pdf.setResolution(600);
            // p is declared after pdf, so it is destroyed first and ends painting before the
            // writer closes its file.
            QPainter p(&pdf);
            p.setFont(QFont("Arial", 9));
            // Dots per millimetre: at 600 dpi that is 600 / 25.4 ≈ 23.62, so a text at x = 10 mm
            // is drawn at 236.2.
            const double mm = pdf.resolution() / 25.4;
            for (const prn::TextItem& t : textos)
                p.drawText(QPointF(t.pos.x() * mm, t.pos.y() * mm), t.text);
        }
    }
}

}  // namespace

// 1 under production control (the value spreading), 0 without; the raw
// side the same.
BENCHMARK(PelaJanela)->Name("Guia255b/Save")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
// Same Args as the save, so each raw run pairs with the save run under the same spreading choice.
BENCHMARK(Cruamente)->Name("Guia255b/RawSQLite")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
// Two iterations of 200 forms each, so each run writes 400 files.
BENCHMARK(FormulariosPdf)->Name("Guia255b/200FormsPdf")->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(QPainterPdf)->Name("Guia255b/200FormsQPainter")->Unit(benchmark::kMillisecond)->Iterations(2);
