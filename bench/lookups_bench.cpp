// Lookups on an office-sized work file from the generator (100,000
// animals): each lookup beside raw SQLite doing the same work in the same
// run, through one statement prepared once.
#include "bench/support/EscritorioGerado.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Consanguinidade.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "data/lookups/Mod_Data_UltimaGuia.h"
#include "platform/db/Transaction.h"
#include "platform/db/Statement.h"

#include <QLocale>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// Shared fixture for every benchmark in this file. Members are built before the constructor body
// runs, so the generated folder in pasta already exists when the body edits the data and reads it
// back.
struct Dados {
    EscritorioGerado pasta;
    QStringList auriculares;
    QList<qint32> clientes;

    Dados()
    {
        db::Connection& c = Arranque::Dados().connection();
        // The generator's clients have no street or postal code: give them one.
        c.execute("INSERT OR IGNORE INTO TbCPO (Codigo, Designacao) VALUES (4700123, 'BRAGA')");
        // After this every client has Pais = 1, so the raw address path below always takes its
        // postal-code branch. The TbCPO row inserted just above means the LEFT JOIN finds a
        // designation for each client.
        c.execute("UPDATE Clientes SET Morada = 'Rua Direita ' || Numero, CPO = 4700123, Pais = 1");
        // Two years of older Mod.253 guides like the generated ones, so that
        // the last-guide check meets over 300,000 guide lines.
        for (const char* ano : {"Y1", "Z2"}) {
            // For "Y1" the prefix is "Y" and the offset is "-1 year". For "Z2" they are "Z" and
            // "-2 year".
            const QString prefixo = QString::fromLatin1(ano).left(1);
            const QString recuo = QStringLiteral("-%1 year").arg(QString::fromLatin1(ano).mid(1));
            // Copies each guide header whose number starts with neither Y nor Z. The first
            // character is replaced by the prefix and both dates are moved back by the offset. The
            // filter keeps the Z pass from copying the Y copies, so each pass adds one copy of the
            // starting guides. For example, a guide numbered A5 gains Y5 and Z5.
            c.execute("INSERT INTO Guias253 (Numero, Sentido, Pais, SaiPara, OrigemProp, OrigemExp, DtSaida,"
                      " DestinoProp, DestinoExp, DestinoMatadouro, DtEntrada, TranspNumero, Impressa)"
                      " SELECT ?1 || substr(Numero, 2), Sentido, Pais, SaiPara, OrigemProp, OrigemExp,"
                      " date(DtSaida, ?2), DestinoProp, DestinoExp, DestinoMatadouro, date(DtEntrada, ?2),"
                      " TranspNumero, Impressa FROM Guias253 WHERE Numero NOT GLOB '[YZ]*'",
                      {prefixo, recuo});
            // The lines get the same renumbering, so each copied line joins its copied header. The
            // filter again keeps the second pass to the starting lines only.
            c.execute("INSERT INTO Guias253L (Numero, Linha, Auricular)"
                      " SELECT ?1 || substr(Numero, 2), Linha, Auricular FROM Guias253L WHERE Numero NOT GLOB '[YZ]*'",
                      {prefixo});
        }
        // The tags are sorted, so the consanguinity benchmark's stride picks the same animals in
        // every run.
        db::Statement animais(c, "SELECT Auricular FROM Animais ORDER BY Auricular");
        while (animais.step())
            auriculares << animais.value(0).toString();
        db::Statement numeros(c, "SELECT Numero FROM Clientes ORDER BY Numero");
        while (numeros.step())
            clientes << numeros.value(0).toInt();
    }
    // Wraps the index around the client list. With 3 clients, i = 4 gives clients[1]. This lets a
    // loop the length of the animal list cycle through the clients.
    qint32 cliente(int i) const { return clientes[i % clientes.size()]; }
};

// The function-local static builds the fixture on the first call only. Each benchmark calls this
// before its timed loop, so the setup and its data changes fall outside the timing and are shared
// by all benchmarks in the run.
Dados& dados()
{
    static Dados d;
    return d;
}

void SexoDoAnimal_Lookup(benchmark::State& state)
{
    Dados& d = dados();
    for (auto _ : state)
        for (const QString& a : d.auriculares)
            benchmark::DoNotOptimize(Mod_Data::SexoDoAnimal(a));
    // The item count is iterations times tags, so the rate is per lookup and can be set beside the
    // raw version.
    state.SetItemsProcessed(state.iterations() * d.auriculares.size());
}

void SexoDoAnimal_Raw(benchmark::State& state)
{
    Dados& d = dados();
    // Prepared once, outside the timed loop. Each lookup then only binds, steps and resets.
    db::Statement sexo(Arranque::Dados().connection(), "SELECT Sexo FROM Animais WHERE Auricular = ?");
    for (auto _ : state)
        for (const QString& a : d.auriculares) {
            sexo.bind(1, a);
            QString s;
            // A tag with no row leaves s empty. A row whose stored sex is empty gives "M". Any
            // other value is uppercased.
            if (sexo.step()) {
                s = sexo.value(0).toString().toUpper();
                if (s.isEmpty())
                    s = "M";
            }
            // The reset ends the previous step, so the next bind and step start a fresh lookup.
            sexo.reset();
            benchmark::DoNotOptimize(s);
        }
    state.SetItemsProcessed(state.iterations() * d.auriculares.size());
}

void EnderecoDoCliente_Lookup(benchmark::State& state)
{
    Dados& d = dados();
    for (auto _ : state)
        for (int i = 0; i < d.auriculares.size(); ++i)
            benchmark::DoNotOptimize(Mod_Data::EnderecoDoCliente(d.cliente(i)));
    state.SetItemsProcessed(state.iterations() * d.auriculares.size());
}

void EnderecoDoCliente_Raw(benchmark::State& state)
{
    Dados& d = dados();
    // The LEFT JOIN keeps a client whose CPO has no TbCPO row; Designacao then reads as null.
    db::Statement cliente(Arranque::Dados().connection(),
                          "SELECT c.Morada, c.Localidade, c.Pais, c.CPO, c.CPOInt, t.Designacao FROM Clientes c "
                          "LEFT JOIN TbCPO t ON t.Codigo = c.CPO WHERE c.Numero = ?");
    const QString separador = " - ";
    for (auto _ : state)
        for (int i = 0; i < d.auriculares.size(); ++i) {
            cliente.bind(1, d.cliente(i));
            QString e;
            if (cliente.step()) {
                const QString morada = cliente.value(0).toString();
                const QString localidade = cliente.value(1).toString();
                const int pais = cliente.value(2).toInt();
                // A separator follows only a part that is not empty. With Morada "Rua Direita 7"
                // and an empty Localidade, e becomes "Rua Direita 7 - ".
                e = morada + (morada.isEmpty() ? "" : separador) + localidade + (localidade.isEmpty() ? "" : separador);
                // Pais 0 or 1 takes CPO through the mask plus the TbCPO designation. Any other
                // country takes CPOInt as text.
                e += (pais == 0 || pais == 1)
                         ? FormatoNumero::Formatar(cliente.value(3), "####-###", QLocale::c()) + ' ' +
                               cliente.value(5).toString()
                         : cliente.value(4).toString();
            }
            cliente.reset();
            benchmark::DoNotOptimize(e);
        }
    state.SetItemsProcessed(state.iterations() * d.auriculares.size());
}

// The check of each line of a 100-animal exit guide to an own holding,
// four generations up and down.
void RiscoConsanguinidade_Guia100(benchmark::State& state)
{
    Dados& d = dados();
    // The three settings are written once, before timing, so every call in the loop reads the same
    // configuration.
    GravarIni("Configuracao", "VerSangue", "1");
    GravarIni("Configuracao", "VerSangueN", "4");
    GravarIni("Configuracao", "VerSangueL", "0");
    const gerador::Resumo& r = d.pasta.resumo();
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) {
            // The stride spreads 100 picks over the sorted tags. With 100,000 tags it is 1000,
            // giving tags 0, 1000, … 99000. With fewer than 100 tags the stride is 0, and the
            // first tag is checked 100 times.
            const QString& a = d.auriculares[i * (d.auriculares.size() / 100)];
            benchmark::DoNotOptimize(
                Mod_Data::RiscoConsanguinidade(a, r.maiorProprietario, r.maiorExploracao, 1, "", "", "", 0));
        }
}

// The last-guide check of every animal, as the check window runs it, in
// one transaction (rolled back, so every run starts alike).
void ActualizarUltimaGuia_Todos(benchmark::State& state)
{
    Dados& d = dados();
    for (auto _ : state) {
        // t is never committed; its scope ends with each iteration.
        db::Transaction t(Arranque::Dados().connection());
        for (const QString& a : d.auriculares)
            benchmark::DoNotOptimize(Mod_Data::ActualizarUltimaGuia(a, true));
    }
    // Computed after the loop, so it is not timed. It reports how many guide lines of the three
    // kinds the check ran against.
    state.counters["linhas"] = Arranque::Dados().connection().scalar(
        "SELECT (SELECT Count(*) FROM Guias253L) + (SELECT Count(*) FROM Guias255L) + (SELECT Count(*) FROM Guias376)").toDouble();
}

void ActualizarUltimaGuia_Raw(benchmark::State& state)
{
    Dados& d = dados();
    db::Connection& c = Arranque::Dados().connection();
    // Gathers the animal's guides of all three kinds and keeps the latest one. On equal dates,
    // Ordem puts a 376 before a 255 before a 253, and then the higher number wins.
    db::Statement ultima(c, "SELECT Numero, DtEmissao, Tipo FROM ("
                            "SELECT g.Numero AS Numero, Max(g.DtSaida) AS DtEmissao, 253 AS Tipo, 1 AS Ordem "
                            "FROM Guias253 g JOIN Guias253L l ON g.Numero = l.Numero WHERE l.Auricular = ?1 "
                            "GROUP BY g.Numero UNION ALL "
                            "SELECT g.Numero, Max(g.DtEmissao), 255, 2 FROM Guias255 g JOIN Guias255L l "
                            "ON g.Numero = l.Numero WHERE l.Auricular = ?1 GROUP BY g.Numero UNION ALL "
                            "SELECT Numero, DtCarga, 376, 3 FROM Guias376 WHERE Auricular = ?1) "
                            "ORDER BY DtEmissao DESC, Ordem DESC, Numero DESC LIMIT 1");
    db::Statement grava(c, "UPDATE Animais SET UltimaGuia = ?, DtUltimaGuia = ?, UltimaGuiaTipo = ? WHERE Auricular = ?");
    for (auto _ : state) {
        db::Transaction t(c);
        for (const QString& a : d.auriculares) {
            ultima.bind(1, a);
            // Used when the animal has no guide: an empty number, a null date and type 0. The
            // animal is still written, so every tag costs one update.
            QVariantList valores{QString(""), QVariant(), 0, a};
            if (ultima.step())
                valores = {ultima.value(0), ultima.value(1).toString().left(10), ultima.value(2), a};
            ultima.reset();
            // The values bind by position to UltimaGuia, DtUltimaGuia, UltimaGuiaTipo and the
            // WHERE tag, in that order.
            grava.bindAll(valores);
            grava.execute();
            grava.reset();
        }
    }
}

}  // namespace

BENCHMARK(SexoDoAnimal_Lookup)->Unit(benchmark::kMillisecond);
BENCHMARK(SexoDoAnimal_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(EnderecoDoCliente_Lookup)->Unit(benchmark::kMillisecond);
BENCHMARK(EnderecoDoCliente_Raw)->Unit(benchmark::kMillisecond);
BENCHMARK(RiscoConsanguinidade_Guia100)->Unit(benchmark::kMillisecond);
BENCHMARK(ActualizarUltimaGuia_Todos)->Unit(benchmark::kMillisecond);
BENCHMARK(ActualizarUltimaGuia_Raw)->Unit(benchmark::kMillisecond);
