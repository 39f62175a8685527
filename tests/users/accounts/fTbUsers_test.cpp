/*
 * Checks the fTbUsers user list window. The grid is filled from the users database when the window
 * is built, and rows are selected by name. Deleting goes through a confirmation, and new and edit
 * open the fTbUsers1 editor modally. QuandoModal acts on each modal window when it appears and
 * records that it was seen, so the list's reaction can be checked afterwards.
 */
#include "users/accounts/fTbUsers.h"

#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"
#include "users/accounts/fTbUsers1.h"
#include "users/register/fTbUsersReg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

// The same deletion question is expected in more than one test.
const QString pergunta = QStringLiteral("Confirma a eliminação do Utilizador seleccionado?");

class TbUsersTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    void SetUp() override
    {
        pasta.perfil(5, "Consulta", 0);
        // O'Neil has a NULL password and profile 9, which has no profile row; Ana has an empty
        // password.
        pasta.exec("INSERT INTO users.Utilizadores (Nome, Senha, Administrador, Perfil, Usado) VALUES "
                   "('Ana', '', 1, 5, 1), ('O''Neil', NULL, 0, 9, 0)");
    }
    QString celula(const fTbUsers& w, int linha, int coluna) { return w.Grelha->item(linha, coluna)->text(); }
    int utilizadores() { return pasta.valor("SELECT COUNT(*) FROM users.Utilizadores").toInt(); }
};

TEST_F(TbUsersTest, TheList)
{
    fTbUsers w;
    ASSERT_EQ(w.Grelha->rowCount(), 3);
    // Administrador, in row 0, is the only name shown in bold.
    EXPECT_EQ(celula(w, 0, fTbUsers::Utilizador), "Administrador");
    EXPECT_TRUE(w.Grelha->item(0, fTbUsers::Utilizador)->font().bold());
    EXPECT_FALSE(w.Grelha->item(1, fTbUsers::Utilizador)->font().bold());
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(celula(w, r, fTbUsers::Senha), "**********");
    EXPECT_EQ(celula(w, 1, fTbUsers::Admin), "Sim");
    EXPECT_EQ(celula(w, 1, fTbUsers::EmUso), "Sim");
    // A false administrator mark shows as an empty cell rather than a "No".
    EXPECT_EQ(celula(w, 2, fTbUsers::Admin), "");
    EXPECT_EQ(celula(w, 1, fTbUsers::Perfil), "Consulta");
    EXPECT_EQ(celula(w, 2, fTbUsers::Perfil), "") << "profile 9 does not exist";
    EXPECT_TRUE(w.Grelha->alternatingRowColors());
    EXPECT_EQ(w.Grelha->palette().color(QPalette::AlternateBase), QColor(223, 255, 191));

    w.Grelha->horizontalHeader()->sectionClicked(fTbUsers::Admin);
    // Selection by name is checked after a header click and ignores case; an unknown name leaves
    // no current name.
    w.SeleccionarNome("o'neil");
    EXPECT_EQ(w.NomeActual(), "O'Neil");
    w.SeleccionarNome("Ninguém");
    EXPECT_EQ(w.NomeActual(), "");
}

TEST_F(TbUsersTest, DeletingAsksAndNeverTheCurrentUser)
{
    fTbUsers w;
    ScriptedMessages mensagens;
    w.SeleccionarNome("Administrador");
    // The current user cannot be deleted; the attempt only beeps and asks nothing.
    w.bEliminar->click();
    EXPECT_EQ(mensagens.beeps(), 1);

    w.SeleccionarNome("O'Neil");
    mensagens.expect(pergunta, Answer::No).exactly().withTitle("Eliminar Utilizador")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    w.bEliminar->click();
    // Answering No keeps all three users; Yes deletes O'Neil.
    EXPECT_EQ(utilizadores(), 3);

    mensagens.expect(pergunta, Answer::Yes).exactly();
    w.bEliminar->click();
    EXPECT_EQ(utilizadores(), 2);
    ASSERT_EQ(w.Grelha->rowCount(), 2);
    // After the last row is deleted, the new last row becomes current.
    EXPECT_EQ(w.NomeActual(), "Ana") << "the new last row";
}

TEST_F(TbUsersTest, TheLastManagerIsNotDeleted)
{
    // This makes Ana the current user, so Administrador can be selected for deletion and reaches
    // the last-manager check.
    Arranque::NomeUtilizador = "Ana";
    fTbUsers w;
    ScriptedMessages mensagens;
    w.SeleccionarNome("Administrador");
    mensagens.expect(pergunta, Answer::Yes);
    // The question is answered Yes, but the refusal follows and the count stays at 3.
    mensagens.expect("Tem de existir pelo menos um utilizador com acesso").withTitle("Eliminar Registo");
    w.bEliminar->click();
    EXPECT_EQ(utilizadores(), 3);
}

TEST_F(TbUsersTest, NewAndEditThroughTheEditor)
{
    fTbUsers w;
    QuandoModal<fTbUsers1> novo([](fTbUsers1& e) {
        e.Nome->setText("Bruno");
        e.Perfil->setCurrentIndex(e.Perfil->findText("Consulta"));
        e.bConfirmar->click();
    });
    w.bNovo->click();
    ASSERT_TRUE(novo.visto());
    // A saved new user is added to the grid and becomes the current row.
    EXPECT_EQ(w.Grelha->rowCount(), 4);
    EXPECT_EQ(w.NomeActual(), "Bruno");

    QuandoModal<fTbUsers1> cancelado([](fTbUsers1& e) { e.close(); });
    w.bNovo->click();
    ASSERT_TRUE(cancelado.visto());
    // Closing the editor counts as a cancel, so the list keeps its current row.
    EXPECT_EQ(w.NomeActual(), "Bruno") << "a cancel reloads nothing";

    QuandoModal<fTbUsers1> editar([](fTbUsers1& e) {
        // Alterar opens the editor on the current row's user.
        EXPECT_EQ(e.Nome->text(), "Bruno");
        e.cAdmin->setChecked(true);
        e.bConfirmar->click();
    });
    w.bAlterar->click();
    ASSERT_TRUE(editar.visto());
    EXPECT_EQ(pasta.valor("SELECT Administrador FROM users.Utilizadores WHERE Nome = 'Bruno'").toInt(), 1);
}

TEST_F(TbUsersTest, TheRegisterOfTheCurrentRow)
{
    fTbUsers w;
    w.SeleccionarNome("Ana");
    QuandoModal<fTbUsersReg> registo([](fTbUsersReg& r) {
        // The register window opens on the current row's user.
        EXPECT_EQ(r.Utilizador->text(), "Ana");
        r.bSair->click();
    });
    w.bRegisto->click();
    EXPECT_TRUE(registo.visto());
}

}  // namespace
