/*
 * Checks the GravacaoUtilizador functions that create, read, change, delete and list users in the
 * users database. It covers name clashes, password hashing, detection of a row changed through
 * another connection, and the rule that a manager must remain. A Dados value lists name, password,
 * a new-password flag, administrator, profile and in-use, in that order. The later Administrador
 * and Usado checks confirm that order.
 */
#include "users/accounts/GravacaoUtilizador.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "tests/support/PastaDadosTeste.h"
#include "users/login/LoginCheck.h"

#include <gtest/gtest.h>

namespace {

using GravacaoUtilizador::Dados;
using GravacaoUtilizador::Resultado;

class GravacaoUtilizadorTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    void SetUp() override
    {
        // Profile 5 is named "Consulta" and is not a manager profile; the only manager is the
        // preset Administrador with profile 1.
        pasta.perfil(5, "Consulta", 0);
        pasta.direito(5, "Proprietarios", 1);
    }

    const db::Database& users() { return Arranque::DBUsers(); }
    int contar(const QString& nome)
    {
        return pasta.valor("SELECT COUNT(*) FROM users.Utilizadores WHERE Nome = ?", {nome}).toInt();
    }
    login::Result entrar(const QString& nome, const QString& senha)
    {
        // Checks a name and password the same way the login screen would, against the users file
        // itself.
        return login::check(users().path(), nome, senha);
    }
};

TEST_F(GravacaoUtilizadorTest, NewNamesTakenByCaseAndAccents)
{
    ASSERT_EQ(GravacaoUtilizador::GravarNovo(users(), {"ESCRITÓRIO", "x", true, false, 5, false}), Resultado::Feito);
    ASSERT_EQ(GravacaoUtilizador::GravarNovo(users(), {"O'Neil", "", true, false, 5, false}), Resultado::Feito);
    const struct {
        const char* nome;
        Resultado esperado;
    } casos[] = {
        {"Escritório", Resultado::JaExiste}, {"escritório", Resultado::JaExiste},
        {"ESCRITORIO", Resultado::Feito},    {"o'neil", Resultado::JaExiste},
        {"ADMINISTRADOR", Resultado::JaExiste}, {"O''Neil", Resultado::Feito},
    };
    for (const auto& c : casos)
        EXPECT_EQ(GravacaoUtilizador::GravarNovo(users(), {c.nome, "", true, false, 5, false}), c.esperado) << c.nome;
    // Five rows: Administrador, ESCRITÓRIO, O'Neil, ESCRITORIO and O''Neil.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Utilizadores").toInt(), 5);
    EXPECT_TRUE(GravacaoUtilizador::Ler(users(), "o'NEIL").has_value());
    // Reading and deleting find the name regardless of case, and only O'Neil goes while O''Neil
    // stays.
    EXPECT_EQ(GravacaoUtilizador::Eliminar(users(), "o'neil"), Resultado::Feito);
    EXPECT_EQ(contar("O'Neil"), 0);
    EXPECT_EQ(contar("O''Neil"), 1);
}

TEST_F(GravacaoUtilizadorTest, PasswordsHashedKeptOrReplaced)
{
    ASSERT_EQ(GravacaoUtilizador::GravarNovo(users(), {"Técnico", " Segredo ", true, true, 5, false}), Resultado::Feito);
    const QString guardada = pasta.valor("SELECT Senha FROM users.Utilizadores WHERE Nome = 'Técnico'").toString();
    // The stored value must not contain the plain password.
    EXPECT_FALSE(guardada.contains("Segredo"));
    // Login must accept the name and password in another case, with the surrounding spaces kept.
    EXPECT_EQ(entrar("TÉCNICO", " segredo ").outcome, login::Result::Accepted);

    // Both boxes empty in edit mode: the stored hash stays.
    Dados dados{"Técnico", "", false, false, 5, true};
    // The new-password flag is false and the password is empty, so only the other fields change:
    // Administrador 0, Usado 1, giving "01".
    ASSERT_EQ(GravacaoUtilizador::GravarAlteracao(users(), dados, std::nullopt), Resultado::Feito);
    EXPECT_EQ(pasta.valor("SELECT Senha FROM users.Utilizadores WHERE Nome = 'Técnico'").toString(), guardada);
    EXPECT_EQ(pasta.valor("SELECT Administrador || Usado FROM users.Utilizadores WHERE Nome = 'Técnico'").toString(), "01");

    dados.senha = "Nova";
    dados.novaSenha = true;
    ASSERT_EQ(GravacaoUtilizador::GravarAlteracao(users(), dados, std::nullopt), Resultado::Feito);
    EXPECT_EQ(entrar("técnico", "NOVA").outcome, login::Result::Accepted);
    // Once replaced, the new password works in any case and the old one is refused.
    EXPECT_EQ(entrar("técnico", " segredo ").outcome, login::Result::WrongPassword);
}

TEST_F(GravacaoUtilizadorTest, SavingAUserGoneOrChangedElsewhere)
{
    ASSERT_EQ(GravacaoUtilizador::GravarNovo(users(), {"Ana", "a", true, false, 5, false}), Resultado::Feito);
    // This snapshot is what a later save compares the stored row against.
    const auto lido = GravacaoUtilizador::Ler(users(), "Ana");
    ASSERT_TRUE(lido);

    // A second workstation saves the same user through its own connection.
    db::Connection outro;
    outro.open(users().path());
    // The second connection opens the users file directly, so its table name has no "users."
    // prefix.
    outro.execute("UPDATE Utilizadores SET Usado = 1 WHERE Nome = 'Ana'");

    const Dados dados{"Ana", "", false, true, 5, false};
    // The row no longer matches the snapshot, so the save is refused. The other connection's Usado
    // = 1 and the old Administrador = 0 stay, giving "10".
    EXPECT_EQ(GravacaoUtilizador::GravarAlteracao(users(), dados, lido), Resultado::AlteradoNoutroPosto);
    EXPECT_EQ(pasta.valor("SELECT Usado || Administrador FROM users.Utilizadores WHERE Nome = 'Ana'").toString(), "10");
    // Replacing them on purpose.
    EXPECT_EQ(GravacaoUtilizador::GravarAlteracao(users(), dados, std::nullopt), Resultado::Feito);
    EXPECT_EQ(pasta.valor("SELECT Usado || Administrador FROM users.Utilizadores WHERE Nome = 'Ana'").toString(), "01");

    outro.execute("DELETE FROM Utilizadores WHERE Nome = 'Ana'");
    // Once the row is gone, both a save and a delete report NaoExiste rather than creating or
    // ignoring anything.
    EXPECT_EQ(GravacaoUtilizador::GravarAlteracao(users(), dados, std::nullopt), Resultado::NaoExiste);
    EXPECT_EQ(GravacaoUtilizador::Eliminar(users(), "Ana"), Resultado::NaoExiste);
}

TEST_F(GravacaoUtilizadorTest, TheLastManagerStays)
{
    // "Administrador" (profile 1) is the only manager.
    EXPECT_EQ(GravacaoUtilizador::Eliminar(users(), "administrador"), Resultado::SemGestor);
    // Moving the only manager to profile 5 is refused, just as deleting him is, and his profile
    // stays 1.
    EXPECT_EQ(GravacaoUtilizador::GravarAlteracao(users(), {"Administrador", "", false, true, 5, false}, std::nullopt),
              Resultado::SemGestor);
    EXPECT_EQ(contar("Administrador"), 1);
    EXPECT_EQ(pasta.valor("SELECT Perfil FROM users.Utilizadores WHERE Nome = 'Administrador'").toInt(), 1);

    // With a second manager either may go.
    ASSERT_EQ(GravacaoUtilizador::GravarNovo(users(), {"Chefe", "", true, false, 1, false}), Resultado::Feito);
    // With Chefe also on profile 1, Administrador may leave it. That makes Chefe the only manager,
    // so deleting him is refused in turn.
    EXPECT_EQ(GravacaoUtilizador::GravarAlteracao(users(), {"Administrador", "", false, true, 5, false}, std::nullopt),
              Resultado::Feito);
    EXPECT_EQ(GravacaoUtilizador::Eliminar(users(), "Chefe"), Resultado::SemGestor);

    // With no manager at all nothing is held back.
    pasta.exec("DELETE FROM users.Perfis1 WHERE Perfil = 1 AND Comando = 'Geral_Users'");
    EXPECT_EQ(GravacaoUtilizador::Eliminar(users(), "Chefe"), Resultado::Feito);
}

TEST_F(GravacaoUtilizadorTest, ListWithProfiles)
{
    ASSERT_EQ(GravacaoUtilizador::GravarNovo(users(), {"Bruno", "", true, false, 9, true}), Resultado::Feito);
    ASSERT_EQ(GravacaoUtilizador::GravarNovo(users(), {"Ana", "", true, true, 5, false}), Resultado::Feito);
    const auto linhas = GravacaoUtilizador::CarregarUtilizadores(users());
    // Ana is listed before Bruno although saved after him, so the list is not in insertion order.
    // A profile number with no profile row gives an empty name.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].nome, "Administrador");
    EXPECT_EQ(linhas[1].nome, "Ana");
    EXPECT_TRUE(linhas[1].administrador);
    EXPECT_EQ(linhas[1].perfil, "Consulta");
    EXPECT_EQ(linhas[2].perfil, "");  // profile 9 does not exist
    EXPECT_TRUE(linhas[2].usado);
}

}  // namespace
