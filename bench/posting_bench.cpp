// A 500-animal Mod.253 guide on an office-sized data folder from the
// generator: an entry into the largest holding and the internal exit of the
// same animals to another holding, through the posting layer and through
// raw prepared statements writing the same rows. The postings and the
// commit are timed apart (the commit as the counter commit_ms).

#include "bench/support/EscritorioGerado.h"
#include "bench/support/SqlCru.h"
#include "core/ProgramState.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/posting/GravarDocumento.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

using namespace Mod_Data;

namespace {

// Lines per guide. Each round writes an entry and an exit of this many animals.
constexpr int animais = 500;

// The generated folder is built on the first call and shared by both paths.
EscritorioGerado& pasta()
{
    static EscritorioGerado p;
    return p;
}

const QString destino = QStringLiteral("BENCH'D");

// auricular(3, 7) gives "PB3-0007". The raw path uses "PC" tags, so the two paths never write the
// same animals.
QString auricular(int ronda, int i)
{
    return QString("PB%1-%2").arg(ronda).arg(i, 4, 10, QChar('0'));
}

// Builds either an entry guide or an exit guide for one round. The entry goes from owner 1,
// holding F1'A, into the largest holding. The exit goes from the largest holding to owner 1,
// holding destino. Both carry the same tags.
DadosGuia253 guia(int ronda, bool saida)
{
    const gerador::Resumo& r = pasta().resumo();
    DadosGuia253 d;
    // Round 3 gives "X000003" for the entry and "Y000003" for the exit. The raw path's W and Z
    // prefixes keep its guide numbers apart from these.
    d.Numero = QString(saida ? "Y%1" : "X%1").arg(ronda, 6, 10, QChar('0'));
    d.DtGuia = d.DtSaida = d.EntDataEntrada = QDate(2026, 6, 30);
    d.Sentido = saida ? 1 : 0;
    d.SaiPara = 2;
    d.OrigemProp = saida ? r.maiorProprietario : 1;
    d.OrigemExp = saida ? r.maiorExploracao : QStringLiteral("F1'A");
    d.DestinoProp = saida ? 1 : r.maiorProprietario;
    d.DestinoExp = saida ? destino : r.maiorExploracao;
    d.Linhas.resize(animais);
    for (int i = 0; i < animais; ++i) {
        DadosGuia253Linha& l = d.Linhas[i];
        l.Linha = i + 1;
        l.Auricular = auricular(ronda, i);
        l.DtNascimento = QDate(2025, 1, 1);
        l.Sexo = "M";
        l.Raca = 1;
        l.Parque = 1;
        l.PesoEntrada = 300;
        l.PrecoCompra = 800;
        l.PesoVivo = 450;
    }
    return d;
}

// Nanoseconds, summed over the entry and the exit of one round.
struct Tempos {
    qint64 postar = 0;
    qint64 confirmar = 0;
};

// Runs the entry and then the exit through GravarGuia253. The callback records the elapsed time at
// the moment the layer calls it. Time up to that point counts as posting, and the rest as commit.
Tempos pelaCamada(int ronda)
{
    Tempos t;
    for (bool saida : {false, true}) {
        QElapsedTimer relogio;
        relogio.start();
        qint64 antes = 0;
        const auto r = GravarGuia253(guia(ronda, saida), true, [&] {
            antes = relogio.nsecsElapsed();
            return true;
        });
        // Any result other than Gravado throws, ending the benchmark run.
        if (r != ResultadoGravacao::Gravado)
            throw std::runtime_error("the layer's save failed");
        t.postar += antes;
        t.confirmar += relogio.nsecsElapsed() - antes;
    }
    return t;
}

// The raw engine: one prepared statement per kind of row, values bound
// by hand.
class Cru {
public:
    // Prepares on the raw handle and throws with SQLite's message if the SQL does not compile.
    explicit Cru(const char* sql)
    {
        if (sqlite3_prepare_v2(db(), sql, -1, &st_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db()));
    }
    ~Cru() { sqlite3_finalize(st_); }
    static sqlite3* db() { return ligacaoCrua(); }

    template <typename... V>
    int operator()(const V&... valores)
    {
        // The reset allows the same statement to run again with new values.
        sqlite3_reset(st_);
        int i = 0;
        (ligar(++i, valores), ...);
        while (sqlite3_step(st_) == SQLITE_ROW) {
            // Keeps the first column of the last row. A NULL reads as 0 here, so a MAX over no
            // lines gives 0.
            ultimo_ = sqlite3_column_int64(st_, 0);
        }
        // Returns the rows changed by the most recent write on the connection.
        return sqlite3_changes(db());
    }
    qint64 ultimo() const { return ultimo_; }

private:
    void ligar(int i, long long v) { sqlite3_bind_int64(st_, i, v); }
    void ligar(int i, int v) { sqlite3_bind_int64(st_, i, v); }
    void ligar(int i, double v) { sqlite3_bind_double(st_, i, v); }
    // SQLITE_TRANSIENT makes SQLite copy the text, so temporaries such as the per-animal tag may
    // go away after binding.
    void ligar(int i, const std::string& v) { sqlite3_bind_text(st_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT); }
    void ligar(int i, const char* v) { sqlite3_bind_text(st_, i, v, -1, SQLITE_TRANSIENT); }
    void ligar(int i, std::nullptr_t) { sqlite3_bind_null(st_, i); }

    sqlite3_stmt* st_ = nullptr;
    qint64 ultimo_ = 0;
};

// Raw counterpart of pelaCamada. Each guide opens its own BEGIN IMMEDIATE and prepares its
// statements inside the clock, then writes the header, lines, book and animal rows by hand.
Tempos cruamente(int ronda)
{
    Tempos t;
    const gerador::Resumo& r = pasta().resumo();
    const std::string maior = r.maiorExploracao.toStdString();
    const std::string dest = destino.toStdString();
    const std::string raca = DesignacaoRaca(1).toStdString();
    const char* dia = "2026-06-30";
    for (bool saida : {false, true}) {
        QElapsedTimer relogio;
        relogio.start();
        executar("BEGIN IMMEDIATE");
        const std::string numero = QString(saida ? "Z%1" : "W%1").arg(ronda, 6, 10, QChar('0')).toStdString();
        const long long origemProp = saida ? r.maiorProprietario : 1, destinoProp = saida ? 1 : r.maiorProprietario;
        const std::string origemExp = saida ? maior : "F1'A", destinoExp = saida ? dest : maior;
        Cru existe("SELECT 1 FROM Guias253 WHERE Numero = ?");
        existe(numero);
        Cru cabecalho("INSERT INTO Guias253 (Numero, Sentido, Pais, SaiPara, Certificado, DtCertificado, OrigemProp,"
                      " OrigemExp, DtSaida, DtEntrada, TranspNumero, DestinoProp, DestinoExp)"
                      " VALUES (?, ?, 0, 2, '', NULL, ?, ?, ?, ?, 0, ?, ?)");
        cabecalho(numero, saida ? 1 : 0, origemProp, origemExp, dia, dia, destinoProp, destinoExp);
        Cru linha("INSERT INTO Guias253L (Numero, Linha, Auricular, DtMorte, PesoVivo, PrecoKg, ParqueSaida)"
                  " VALUES (?, ?, ?, NULL, 450.0, 0.0, 0)");
        // For the exit only, closes the origin holding's book line for the tag. It picks the
        // lowest-numbered line with no exit and not deleted, with the same unary + on owner and
        // holding.
        Cru fechar("UPDATE Livros SET SaiDocumento = ?, SaiDocumentoData = ?, SaiDataSaida = ?, SaiDocumentoTipo = 253,"
                   " SaiCliente = ?, SaiExploracao = ?, SaiMatadouro = '', SaiInterno = 1 WHERE Proprietario = ?"
                   " AND Exploracao = ? AND Linha = (SELECT Linha FROM Livros WHERE Auricular = ? AND"
                   " +Proprietario = ? AND +Exploracao = ? AND SaiDocumentoTipo = 0 AND LinhaEliminada = 0"
                   " ORDER BY Linha LIMIT 1)");
        // The exit updates the animal row the entry created; the entry inserts it. Both forms take
        // their seven placeholders in the same order, so the call below serves either one.
        Cru animal(saida ? "UPDATE Animais SET DtNascimento = '2025-01-01', NumCasa = '', Sexo = 'M', Raca = 1,"
                           " AuricularMae = '', NomeMae = '', AuricularPai = '', Inseminacao = 0, NomePai = '',"
                           " Passaporte = '', Aptidao = 0, Proprietario = ?, Exploracao = ?, Parque = 1,"
                           " Situacao = 1, UltimaGuia = ?, DtUltimaGuia = ?, UltimaGuiaTipo = 253, DtEntrada = ?,"
                           " DtEntradaParque = ?, PesoOrigem = 0.0, PesoEntrada = 300.0, GanhoDiario = 0.0,"
                           " PrecoCompra = 800.0, Obs = '' WHERE Auricular = ?"
                         : "INSERT INTO Animais (Proprietario, Exploracao, UltimaGuia, DtUltimaGuia, DtEntrada,"
                           " DtEntradaParque, Auricular, DtNascimento, NumCasa, Sexo, Raca, AuricularMae, NomeMae,"
                           " AuricularPai, Inseminacao, NomePai, Passaporte, Aptidao, Parque, Situacao,"
                           " UltimaGuiaTipo, PesoOrigem, PesoEntrada, GanhoDiario, PrecoCompra, Obs) VALUES (?, ?,"
                           " ?, ?, ?, ?, ?, '2025-01-01', '', 'M', 1, '', '', '', 0, '', '', 0, 1, 1, 253, 0.0,"
                           " 300.0, 0.0, 800.0, '')");
        Cru maximo("SELECT MAX(m) FROM (SELECT MAX(Linha) AS m FROM Livros WHERE Proprietario = ? AND Exploracao = ?"
                   " UNION ALL SELECT MAX(Linha) FROM LivrosHST WHERE Proprietario = ? AND Exploracao = ?)");
        // The next book line at the destination is one past the highest in Livros or LivrosHST.
        // With none, MAX is NULL, read as 0, so numbering starts at 1. With 120 it starts at 121.
        maximo(destinoProp, destinoExp, destinoProp, destinoExp);
        long long proxima = maximo.ultimo() + 1;
        Cru abrir("INSERT INTO Livros (Proprietario, Exploracao, Linha, Auricular, DtNascimento, Sexo, Raca,"
                  " AuricularMae, EntDocumento, EntDocumentoData, EntDataEntrada, EntDocumentoTipo, EntFornecedor,"
                  " EntExploracao, DtControlo, SaiDocumentoTipo, LinhaEliminada)"
                  " VALUES (?, ?, ?, ?, '2025-01-01', 'M', ?, '', ?, ?, ?, 253, ?, ?, ?, 0, 0)");
        for (int i = 0; i < animais; ++i) {
            const std::string a = QString("PC%1-%2")
                                      .arg(ronda)
                                      .arg(i, 4, 10, QChar('0'))
                                      .toStdString();
            linha(numero, i + 1, a);
            if (saida)
                fechar(numero, dia, dia, destinoProp, destinoExp, origemProp, origemExp, a, origemProp, origemExp);
            animal(destinoProp, destinoExp, numero, dia, dia, dia, a);
            // proxima++ gives the animals consecutive book lines in the destination.
            abrir(destinoProp, destinoExp, proxima++, a, raca, numero, dia, dia, origemProp, origemExp, dia);
        }
        // Posting time runs up to just before COMMIT; the commit is measured on its own below.
        t.postar += relogio.nsecsElapsed();
        const qint64 antes = relogio.nsecsElapsed();
        executar("COMMIT");
        t.confirmar += relogio.nsecsElapsed() - antes;
    }
    return t;
}

// The static round counter belongs to each instantiation and grows with each iteration. Guide
// numbers and tags therefore never repeat within one path.
template <Tempos (*Caminho)(int)>
void Guia500(benchmark::State& state)
{
    pasta();
    static int ronda = 0;
    double confirmar = 0;
    for (auto _ : state) {
        const Tempos t = Caminho(++ronda);
        // With manual time only the postings count, converted from nanoseconds to seconds. The
        // commit goes to commit_ms, averaged per iteration: for example, 2,500,000 ns adds 2.5.
        state.SetIterationTime(static_cast<double>(t.postar) / 1e9);
        confirmar += static_cast<double>(t.confirmar) / 1e6;
    }
    state.counters["commit_ms"] = benchmark::Counter(confirmar / static_cast<double>(state.iterations()));
}

}  // namespace

// UseManualTime makes the framework report the times set above in place of its own clock.
BENCHMARK(Guia500<pelaCamada>)->Name("Guide500/Layer")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(Guia500<cruamente>)->Name("Guide500/RawSQLite")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
