// The record cards' number boxes read an amount typed or shown grouped as
// the lists show it, four digits as well as five, in either locale.
#include "masters/animals/RegrasFicha.h"
#include "masters/owners/Encabecamento.h"
#include "masters/owners/Exploracoes.h"
#include "masters/pens/Parques.h"
#include "masters/reference/TabelaCodigos.h"
#include "tests/support/NumerosTeste.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using Leitor = std::function<std::optional<double>(const QString&)>;

// A reader that answers 0 for no number.
Leitor ouZero(double (*ler)(const QString&))
{
    // Readers that answer 0 for unreadable text are wrapped so 0 becomes nullopt, comparable with
    // readers that already answer optional.
    return [ler](const QString& t) -> std::optional<double> {
        const double v = ler(t);
        return v == 0 ? std::nullopt : std::optional<double>(v);
    };
}

TEST(LeituraNumeros, EveryBoxReadsAGroupedAmount)
{
    const std::pair<const char*, Leitor> leitores[] = {
        {"Parques::LerPreco", ouZero(Parques::LerPreco)},
        {"Exploracoes::LerCusto", ouZero(Exploracoes::LerCusto)},
        {"Exploracoes::LerArea", ouZero(Exploracoes::LerArea)},
        {"Encabecamento::LerNumeroCaixa", Encabecamento::LerNumeroCaixa},
        {"TabelaCodigos::LerDecimal", ouZero(TabelaCodigos::LerDecimal)},
        {"RegrasFicha::LerNumero", RegrasFicha::LerNumero},
        {"RegrasFicha::TextoParaEditar",
         [](const QString& t) -> std::optional<double> {
             const std::optional<QString> plano = RegrasFicha::TextoParaEditar(t);
             // The plain editing text is read back in the current locale so it compares as a
             // number.
             return plano ? std::optional<double>(QLocale().toDouble(*plano)) : std::nullopt;
         }},
    };
    // LocalTeste keeps the locale set for the whole inner loop; every reader sees each shown
    // number both as displayed and as typed.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        for (const auto& [nome, ler] : leitores) {
            for (const NumeroMostrado& m : NumerosMostrados) {
                for (const QString& texto : {m.texto(), m.digitado()}) {
                    // Names locale, reader and text, since one failing combination would otherwise
                    // be hidden among many.
                    SCOPED_TRACE(std::string(local) + " " + nome + " " + texto.toStdString());
                    EXPECT_EQ(ler(texto), m.valor);
                }
            }
        }
    }
}

}  // namespace
