/*
 * Checks how command rights are read for a user: NivelManutencao turns a command's maintenance
 * flag and the user's profile right into a level 0, 1 or 2, and AcessoComando answers yes or no.
 * The fixture gives profile 5 to two users and marks one command as maintained and another as not.
 * Names with an apostrophe ('O''Neil', 'Com''ando' in SQL, stored as O'Neil and Com'ando) show
 * that lookups match names holding a quote character.
 */
#include "data/lookups/CommandLevels.h"

#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"

#include <gtest/gtest.h>

namespace {

class CommandLevelsTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    void SetUp() override
    {
        pasta.perfil(5, "Consulta", 0);
        pasta.exec("INSERT INTO users.Utilizadores (Nome, Perfil) VALUES ('Ana', 5), ('O''Neil', 5)");
        pasta.exec("INSERT INTO globais.Manutencoes (Comando, Manutencao) VALUES ('Com''ando', 1), ('Livre', 0)");
    }
};

TEST_F(CommandLevelsTest, Levels)
{
    pasta.direito(5, "Proprietarios", 1, 0);
    pasta.direito(5, "Clientes", 1, 1);
    pasta.direito(5, "Livre", 1, 0);
    pasta.direito(5, "Com'ando", 1, 1);
    pasta.direito(0, "Clientes", 1, 1);
    EXPECT_EQ(CommandLevels::NivelManutencao("Proprietarios", "Ana"), 0);
    EXPECT_EQ(CommandLevels::NivelManutencao("Clientes", "Ana"), 1);
    EXPECT_EQ(CommandLevels::NivelManutencao("Com'ando", "O'Neil"), 1);
    // Not maintained: full level whatever the profile says.
    EXPECT_EQ(CommandLevels::NivelManutencao("Livre", "Ana"), 2);
    // A command with no Manutencoes row at all is treated like one that is not maintained and gets
    // level 2.
    EXPECT_EQ(CommandLevels::NivelManutencao("SemLinha", "Ana"), 2);
    // Maintained without a row of the profile.
    EXPECT_EQ(CommandLevels::NivelManutencao("Matadouros", "Ana"), 0);
    // An unknown user is profile 0.
    EXPECT_EQ(CommandLevels::NivelManutencao("Clientes", "Ninguem"), 1);
    EXPECT_EQ(CommandLevels::NivelManutencao("Proprietarios", "Ninguem"), 0);
}

TEST_F(CommandLevelsTest, Access)
{
    pasta.direito(5, "Clientes", 1);
    pasta.direito(5, "Matadouros", 0);
    pasta.direito(5, "Com'ando", 2);
    EXPECT_TRUE(CommandLevels::AcessoComando("Clientes", "Ana"));
    EXPECT_TRUE(CommandLevels::AcessoComando("Com'ando", "O'Neil"));
    EXPECT_FALSE(CommandLevels::AcessoComando("Matadouros", "Ana"));
    EXPECT_FALSE(CommandLevels::AcessoComando("Transportadores", "Ana"));
    // Administrador is let through even though no profile right exists for Transportadores.
    EXPECT_TRUE(CommandLevels::AcessoComando("Transportadores", "Administrador"));
    // With the users workspace detached the rights cannot be read, and access is refused rather
    // than an error being raised.
    Arranque::Dados().detach(db::Workspace::Users);
    EXPECT_FALSE(CommandLevels::AcessoComando("Clientes", "Ana"));
}

TEST_F(CommandLevelsTest, ARightThatCannotBeReadIsNotGranted)
{
    pasta.direito(5, "Clientes", 1);
    ASSERT_TRUE(CommandLevels::AcessoComando("Clientes", "Ana"));
    // Dropping the profile rights table turns a granted access into a refusal, with no exception
    // reaching the caller.
    pasta.exec("DROP TABLE users.Perfis1");
    EXPECT_FALSE(CommandLevels::AcessoComando("Clientes", "Ana"));
}

}  // namespace
