#include "users/profiles/GravacaoPerfis.h"

#include "core/ProgramState.h"
#include "data/schema/MenuCommands.h"
#include "tests/support/PastaDadosTeste.h"

#include <gtest/gtest.h>

namespace {

using GravacaoPerfis::Direito;
using GravacaoPerfis::Perfil;
using ResultadoPerfil = GravacaoPerfis::Resultado;

class GravacaoPerfisTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    const db::Database& users() { return Arranque::DBUsers(); }
    int contar(const QString& sql) { return pasta.valor(sql).toInt(); }
    // Each depth-1 command gets 2 and every other command gets acede, with 2 as the last member of
    // every entry.
    QList<Direito> todos(int acede)
    {
        QList<Direito> direitos;
        for (const auto& c : schema::menuCommands())
            direitos.append({c.name, c.depth == 1 ? 2 : acede, 2});
        return direitos;
    }
};

TEST_F(GravacaoPerfisTest, NextNumber)
{
    const struct {
        QList<int> existentes;
        int proximo;
    } casos[] = {{{}, 1}, {{1, 5}, 6}, {{1, 32767}, 2}, {{32767}, 1}, {{1, 2, 32767}, 3}};
    for (const auto& c : casos) {
        // Each case empties Perfis first, so numbers from earlier cases do not count.
        pasta.exec("DELETE FROM users.Perfis");
        for (int n : c.existentes)
            pasta.perfil(qint16(n), "P", 0);
        EXPECT_EQ(GravacaoPerfis::ProximoNumeroPerfil(users()), c.proximo) << c.existentes.size();
    }
}

TEST_F(GravacaoPerfisTest, TypedNumbers)
{
    const struct {
        const char* texto;
        std::optional<qint16> numero;
    } casos[] = {{"0", std::nullopt}, {"", std::nullopt},  {"-3", std::nullopt}, {"40000", std::nullopt},
                 {"32768", std::nullopt}, {"32767", 32767}, {"7", 7}, {"12abc", 12}};
    for (const auto& c : casos)
        EXPECT_EQ(GravacaoPerfis::NumeroPerfil(c.texto), c.numero) << c.texto;
}

TEST_F(GravacaoPerfisTest, NewProfileGrantsNothing)
{
    // The designation is stored trimmed and true as Calculos 1. Every command gets a row, none
    // with Acede 1, and Geral gets 2.
    ASSERT_EQ(GravacaoPerfis::GravarNovoPerfil(users(), {7, "  Consulta  ", true}), ResultadoPerfil::Feito);
    EXPECT_EQ(pasta.valor("SELECT Designacao || Calculos FROM users.Perfis WHERE Numero = 7").toString(), "Consulta1");
    const int comandos = int(schema::menuCommands().size());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 7"), comandos);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 7 AND Acede = 1"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 7 AND Acede = 2 AND Comando = 'Geral'"), 1);

    // Creating number 7 again reports JaExiste. Changing 7 succeeds and overwrites both fields,
    // while changing the unknown 8 reports NaoExiste.
    EXPECT_EQ(GravacaoPerfis::GravarNovoPerfil(users(), {7, "Outro", false}), ResultadoPerfil::JaExiste);
    EXPECT_EQ(GravacaoPerfis::GravarAlteracaoPerfil(users(), {7, "Outro", false}), ResultadoPerfil::Feito);
    EXPECT_EQ(pasta.valor("SELECT Designacao || Calculos FROM users.Perfis WHERE Numero = 7").toString(), "Outro0");
    EXPECT_EQ(GravacaoPerfis::GravarAlteracaoPerfil(users(), {8, "Outro", false}), ResultadoPerfil::NaoExiste);
}

TEST_F(GravacaoPerfisTest, RightsSavedAsOneRowPerCommand)
{
    pasta.perfil(5, "Consulta", 0);
    pasta.direito(5, "ComandoAntigo", 1);
    // Saving replaces the profile's rows with one per menu command, so ComandoAntigo, which is not
    // in the menu, disappears.
    ASSERT_EQ(GravacaoPerfis::GravarDireitos(users(), 5, todos(1)), ResultadoPerfil::Feito);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 5"), int(schema::menuCommands().size()));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Comando = 'ComandoAntigo'"), 0);
}

TEST_F(GravacaoPerfisTest, DeleteTakesItsRights)
{
    pasta.perfil(5, "Consulta", 0);
    pasta.direito(5, "Proprietarios", 1);
    pasta.exec("INSERT INTO users.Utilizadores (Nome, Perfil) VALUES ('Ana', 5)");
    // The profile and all its rights go, but the user Ana still refers to profile 5.
    ASSERT_EQ(GravacaoPerfis::EliminarPerfil(users(), 5), ResultadoPerfil::Feito);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis WHERE Numero = 5"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 5"), 0);
    EXPECT_EQ(contar("SELECT Perfil FROM users.Utilizadores WHERE Nome = 'Ana'"), 5);
}

// The managers' profile cannot lose its right, neither by a delete nor by
// rights saved without one of the three commands.
TEST_F(GravacaoPerfisTest, TheLastManagerStays)
{
    const int antes = contar("SELECT COUNT(*) FROM users.Perfis1");
    // Profile 1 holds the managers' rights here, so deleting it is refused with SemGestor.
    EXPECT_EQ(GravacaoPerfis::EliminarPerfil(users(), 1), ResultadoPerfil::SemGestor);
    // Each pass turns off just one of the three commands, and each save is refused.
    for (const char* comando : {"Geral_Users", "Configura_Perfis", "Geral_Configura1"}) {
        QList<Direito> direitos = todos(1);
        for (Direito& d : direitos) {
            if (d.comando == comando)
                d.acede = 0;
        }
        EXPECT_EQ(GravacaoPerfis::GravarDireitos(users(), 1, direitos), ResultadoPerfil::SemGestor) << comando;
    }
    // Identical counts before and after show that no refused call touched a row.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1"), antes);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 1 AND Acede = 0"), 0);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis WHERE Numero = 1"), 1);
}

// A failure in the middle of a delete or a save leaves every row as it was.
TEST_F(GravacaoPerfisTest, AFailureChangesNoRow)
{
    pasta.perfil(5, "Consulta", 0);
    pasta.direito(5, "Proprietarios", 1);
    // The trigger aborts the delete of profile 5's rights. EliminarPerfil throws, and the profile
    // row must survive, so both deletes happen as one unit.
    pasta.exec("CREATE TRIGGER users.falha BEFORE DELETE ON Perfis1 WHEN old.Perfil = 5 "
               "BEGIN SELECT RAISE(ABORT, 'falha'); END");
    EXPECT_THROW(GravacaoPerfis::EliminarPerfil(users(), 5), std::exception);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis WHERE Numero = 5"), 1);
    pasta.exec("DROP TRIGGER users.falha");

    // Now a save fails partway, at the Animais insert. The old single Proprietarios row is back,
    // and no transaction is left open.
    pasta.exec("CREATE TRIGGER users.falha BEFORE INSERT ON Perfis1 WHEN new.Comando = 'Animais' "
               "BEGIN SELECT RAISE(ABORT, 'falha'); END");
    EXPECT_THROW(GravacaoPerfis::GravarDireitos(users(), 5, todos(1)), std::exception);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 5"), 1);
    EXPECT_EQ(contar("SELECT Acede FROM users.Perfis1 WHERE Perfil = 5 AND Comando = 'Proprietarios'"), 1);
    EXPECT_FALSE(Arranque::DBUsers().connection().inTransaction());
}

}  // namespace
