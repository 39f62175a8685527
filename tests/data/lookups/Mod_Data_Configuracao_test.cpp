/*
 * Checks the settings accessors against a settings file written through GravarIni. Each accessor
 * reads one key and has a default for a missing key. The tests show that a key present but empty
 * reads as 0 for most accessors, and that some keys parse a leading number while others need the
 * whole text. A value outside the result's range falls back to the default.
 */
#include "data/lookups/Mod_Data_Configuracao.h"

#include "core/Settings.h"
#include "tests/support/PastaDadosTeste.h"

#include <QFile>

#include <functional>
#include <gtest/gtest.h>

namespace {

class Configuracao : public ::testing::Test {
protected:
    PastaDadosTeste pasta{PastaDadosTeste::Nenhum};

    // Writes a key in the Configuracao section, the one most accessors read.
    void config(const QString& chave, const QString& valor)
    {
        GravarIni(QStringLiteral("Configuracao"), chave, valor);
    }
};

TEST_F(Configuracao, WithoutASettingsFileEveryAccessorGivesItsDefault)
{
    // The defaults below hold only if no settings file exists yet.
    ASSERT_FALSE(QFile::exists(CaminhoIni()));
    EXPECT_EQ(Mod_Data::ConsanguinidadeTodosParques(), 0);
    EXPECT_EQ(Mod_Data::GeracoesConsanguinidade(), 0);
    EXPECT_EQ(Mod_Data::CopiasGuiaSaida(), 2);
    EXPECT_EQ(Mod_Data::IdadeMinimaParir(), 15);
    EXPECT_TRUE(Mod_Data::RecusarPartosInvalidos());
    EXPECT_EQ(Mod_Data::IntervaloEntrePartos(), 280);
    EXPECT_FALSE(Mod_Data::ManterNumeroCasa());
    EXPECT_EQ(Mod_Data::ColunaDesaparecidos(), 1);
    EXPECT_FALSE(Mod_Data::ControloProducaoActivo());
}

TEST_F(Configuracao, KeysPresentButEmpty)
{
    for (const char* chave : {"VerSangueL", "VerSangue", "IdadeParir", "IntervaloPartos", "PartosInvalidos",
                              "ManterNumCasa", "LivrosColDesap", "ControloProducao"})
        config(chave, QString());
    GravarIni(QStringLiteral("DadosRemessa"), QStringLiteral("Copias"), QString());
    // An empty key is not the same as a missing one: IdadeParir and IntervaloPartos read 0 rather
    // than 15 and 280, and PartosInvalidos turns false. Copias still gives 2, since it treats 0 as
    // unset.
    EXPECT_EQ(Mod_Data::ConsanguinidadeTodosParques(), 0);
    EXPECT_EQ(Mod_Data::GeracoesConsanguinidade(), 0);
    EXPECT_EQ(Mod_Data::CopiasGuiaSaida(), 2);
    EXPECT_EQ(Mod_Data::IdadeMinimaParir(), 0);
    EXPECT_EQ(Mod_Data::IntervaloEntrePartos(), 0);
    EXPECT_FALSE(Mod_Data::RecusarPartosInvalidos());
    EXPECT_FALSE(Mod_Data::ManterNumeroCasa());
    EXPECT_EQ(Mod_Data::ColunaDesaparecidos(), 0);
    EXPECT_FALSE(Mod_Data::ControloProducaoActivo());
}

TEST_F(Configuracao, ConsanguinityGenerations)
{
    const struct {
        const char* verSangue;
        const char* verSangueN;
        int geracoes;
    } casos[] = {{"1", "", 4}, {"1", "x", 4}, {"1", "99999", 0}, {"1", "6", 6}, {"0", "6", 0}, {"2abc", "3", 3}};
    for (const auto& c : casos) {
        config("VerSangue", c.verSangue);
        config("VerSangueN", c.verSangueN);
        EXPECT_EQ(Mod_Data::GeracoesConsanguinidade(), c.geracoes) << c.verSangue << " / " << c.verSangueN;
    }
}

TEST_F(Configuracao, TextReadings)
{
    const struct {
        const char* seccao;
        const char* chave;
        const char* valor;
        std::function<int()> ler;
        int esperado;
    } casos[] = {
        {"DadosRemessa", "Copias", "0", Mod_Data::CopiasGuiaSaida, 2},
        {"DadosRemessa", "Copias", "3 copias", Mod_Data::CopiasGuiaSaida, 3},
        {"DadosRemessa", "Copias", "-1", Mod_Data::CopiasGuiaSaida, -1},
        {"Configuracao", "ControloProducao", "1", Mod_Data::ControloProducaoActivo, 1},
        {"Configuracao", "ControloProducao", "1abc", Mod_Data::ControloProducaoActivo, 1},
        {"Configuracao", "ControloProducao", "2", Mod_Data::ControloProducaoActivo, 0},
        {"Configuracao", "ControloProducao", "-1", Mod_Data::ControloProducaoActivo, 0},
        {"Configuracao", "ControloProducao", "0.5", Mod_Data::ControloProducaoActivo, 0},
        {"Configuracao", "ControloProducao", "sim", Mod_Data::ControloProducaoActivo, 0},
        {"Configuracao", "PartosInvalidos", "0", Mod_Data::RecusarPartosInvalidos, 0},
        {"Configuracao", "PartosInvalidos", "-1", Mod_Data::RecusarPartosInvalidos, 1},
        {"Configuracao", "PartosInvalidos", "2", Mod_Data::RecusarPartosInvalidos, 1},
        {"Configuracao", "PartosInvalidos", "0.4", Mod_Data::RecusarPartosInvalidos, 1},
        {"Configuracao", "IdadeParir", "15.5", Mod_Data::IdadeMinimaParir, 16},
        {"Configuracao", "IdadeParir", "14.5", Mod_Data::IdadeMinimaParir, 14},
        {"Configuracao", "IntervaloPartos", "365", Mod_Data::IntervaloEntrePartos, 365},
        {"Configuracao", "ManterNumCasa", "1", Mod_Data::ManterNumeroCasa, 1},
        {"Configuracao", "LivrosColDesap", "2", Mod_Data::ColunaDesaparecidos, 2},
        {"Configuracao", "VerSangueL", "1", Mod_Data::ConsanguinidadeTodosParques, 1},
        {"Configuracao", "VerSangueL", "1x", Mod_Data::ConsanguinidadeTodosParques, 0},
        {"Configuracao", "VerSangueL", "40000", Mod_Data::ConsanguinidadeTodosParques, 0},
    };
    for (const auto& c : casos) {
        GravarIni(c.seccao, c.chave, c.valor);
        EXPECT_EQ(c.ler(), c.esperado) << c.chave << " = " << c.valor;
    }
}

// A hand-edited value beyond the result's range gives the key's default
// instead of stopping the window that asks.
TEST_F(Configuracao, AnOutOfRangeValueGivesTheDefault)
{
    // 40000 and 1e12 do not fit the accessors' results, so the defaults 15 and 280 are given.
    config("IdadeParir", "40000");
    EXPECT_EQ(Mod_Data::IdadeMinimaParir(), 15);
    config("IntervaloPartos", "1e12");
    EXPECT_EQ(Mod_Data::IntervaloEntrePartos(), 280);
}

}  // namespace
