/*
 * Tests the profile lookups and the command-levels lookup, each against a fresh data folder. Each
 * test inserts rows straight into users.Perfis or globais.Manutencoes and then checks what the
 * Mod_Data functions read back. It also covers absent numbers, null columns and a detached users
 * file.
 */
#include "data/lookups/Mod_Data_Perfis.h"

#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "tests/support/PastaDadosTeste.h"

#include <gtest/gtest.h>

namespace {

class Perfis : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
};

// Only a null or zero Calculos refuses the right: -1 and 2 both grant it. Number 99 has no row, so
// it answers false and an empty designation. Row 15 has no designation, so it reads back as an
// empty string.
TEST_F(Perfis, CalculationRightAndDesignation)
{
    const struct {
        qint16 numero;
        QVariant calculos;
        bool direito;
    } casos[] = {{11, -1, true}, {12, 2, true}, {13, 0, false}, {14, QVariant(), false}};
    for (const auto& c : casos) {
        pasta.exec("INSERT INTO users.Perfis (Numero, Designacao, Calculos) VALUES (?, ?, ?)",
                   {c.numero, QStringLiteral("perfil %1").arg(c.numero), c.calculos});
        EXPECT_EQ(Mod_Data::PerfilComCalculos(c.numero), c.direito) << c.numero;
        EXPECT_EQ(Mod_Data::DesignacaoPerfil(c.numero), QStringLiteral("perfil %1").arg(c.numero));
    }
    EXPECT_FALSE(Mod_Data::PerfilComCalculos(99));
    EXPECT_EQ(Mod_Data::DesignacaoPerfil(99), QString());
    pasta.exec("INSERT INTO users.Perfis (Numero) VALUES (15)");
    EXPECT_EQ(Mod_Data::DesignacaoPerfil(15), QString());
}

// The same missing users file is handled two ways: the calculation check quietly answers false,
// while the designation lookup raises db::Error.
TEST_F(Perfis, WithTheUsersFileClosed)
{
    Arranque::Dados().detach(db::Workspace::Users);
    EXPECT_FALSE(Mod_Data::PerfilComCalculos(1));
    EXPECT_THROW(Mod_Data::DesignacaoPerfil(1), db::Error);
}

// Only Manutencao equal to 1 gives levels; 2, -1, 0 and null do not. The quote in "Com'Plica"
// travels as a bound value.
TEST_F(Perfis, CommandsWithLevels)
{
    const struct {
        const char* comando;
        QVariant manutencao;
        bool niveis;
    } casos[] = {{"Com'Plica", 1, true}, {"Dois", 2, false}, {"Menos", -1, false}, {"Zero", 0, false},
                 {"Nulo", QVariant(), false}};
    for (const auto& c : casos) {
        pasta.exec("INSERT INTO globais.Manutencoes (Comando, Manutencao) VALUES (?, ?)", {c.comando, c.manutencao});
        EXPECT_EQ(Mod_Data::ComandoTemNiveis(c.comando), c.niveis) << c.comando;
    }
    // No row for "Proprietarios" is inserted here, so its answer comes from the fresh folder's own
    // Manutencoes data.
    EXPECT_TRUE(Mod_Data::ComandoTemNiveis("Proprietarios"));
    EXPECT_FALSE(Mod_Data::ComandoTemNiveis("NaoExiste"));
}

}  // namespace
