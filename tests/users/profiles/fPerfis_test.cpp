/*
 * Tests of the profiles window fPerfis against a test data folder. The grid lists users.Perfis and
 * the boxes follow its current row. "Novo" enters a new-profile mode that disables the other
 * controls. GravarPerfil checks the code and name and either saves or refuses with a beep or a
 * message. bEliminar deletes after a question, and bDefinicoes opens fPerfil1 on the current
 * profile. Each test gets its own PastaDadosTeste from the fixture, which starts with profile 1,
 * "Administrador", and ScriptedMessages answers and counts the message boxes.
 */
#include "users/profiles/fPerfis.h"

#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"
#include "users/profiles/fPerfil1.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

class PerfisTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    // Reads the first value of the query as an int; used both for counts and for the stored
    // Calculos flag.
    int contar(const QString& sql) { return pasta.valor(sql).toInt(); }
};

TEST_F(PerfisTest, ListAndFields)
{
    // The third argument shows as "Sim" in the Calculos column and checks cCalculos, as the
    // asserts below expect.
    pasta.perfil(5, "Consulta", 1);
    fPerfis w;
    ASSERT_EQ(w.Grelha->rowCount(), 2);
    EXPECT_EQ(w.Grelha->item(1, fPerfis::Calculos_)->text(), "Sim");
    // The window opens on row 0, profile 1, and the code box can't be edited outside new-profile
    // mode.
    EXPECT_EQ(w.Codigo->text(), "1");
    EXPECT_EQ(w.Designacao->text(), "Administrador");
    EXPECT_TRUE(w.Codigo->isReadOnly());
    w.Grelha->setCurrentCell(1, 0);
    EXPECT_EQ(w.Codigo->text(), "5");
    EXPECT_TRUE(w.cCalculos->isChecked());
}

TEST_F(PerfisTest, NoProfileAtAll)
{
    // With no profile at all, the boxes show code 0 and an empty name, and "Novo" proposes code 1.
    pasta.exec("DELETE FROM users.Perfis");
    fPerfis w;
    EXPECT_EQ(w.Codigo->text(), "0");
    EXPECT_EQ(w.Designacao->text(), "");
    w.bNovo->click();
    EXPECT_EQ(w.Codigo->text(), "1");
}

TEST_F(PerfisTest, NewProfileMode)
{
    pasta.perfil(5, "Consulta", 0);
    fPerfis w;
    w.show();
    w.bNovo->click();
    EXPECT_TRUE(w.ModoNovo());
    EXPECT_FALSE(w.lNovo->isHidden());
    EXPECT_EQ(w.bNovo->text(), "Cancelar");
    // The proposed code is the highest one plus one: 5 + 1 = 6 here, and 0 + 1 = 1 in the test
    // above.
    EXPECT_EQ(w.Codigo->text(), "6");
    EXPECT_FALSE(w.Codigo->isReadOnly());
    for (QWidget* fechado : std::initializer_list<QWidget*>{w.bSair, w.Grelha, w.bDefinicoes, w.bEliminar})
        EXPECT_FALSE(fechado->isEnabled());
    w.close();
    EXPECT_TRUE(w.isVisible()) << "the close box is refused in new-profile mode";

    ScriptedMessages mensagens;
    // Codes 0, 40000 and a non-number are refused, and then a blank name is too; each refusal
    // beeps, so four beeps in all.
    for (const char* numero : {"0", "40000", "abc"}) {
        w.Codigo->setText(numero);
        w.Designacao->setText("Novo");
        EXPECT_FALSE(w.GravarPerfil()) << numero;
    }
    w.Codigo->setText("3");
    w.Designacao->setText("   ");
    EXPECT_FALSE(w.GravarPerfil());
    EXPECT_EQ(mensagens.beeps(), 4);

    w.Codigo->setText("5");
    w.Designacao->setText("Outro");
    // Code 5 already exists, so the save is refused with this message and the window stays in
    // new-profile mode.
    mensagens.expect("Já existe um registo com este Código...").exactly().withTitle("Registo Já Existe");
    EXPECT_FALSE(w.GravarPerfil());
    EXPECT_TRUE(w.ModoNovo());

    // The name is still "Outro" from the step above, so saving code 3 succeeds.
    w.Codigo->setText("3");
    w.cCalculos->setChecked(true);
    ASSERT_TRUE(w.GravarPerfil());
    EXPECT_FALSE(w.ModoNovo());
    EXPECT_EQ(w.Grelha->rowCount(), 3);
    // The saved profile is appended as row 2 and made current.
    EXPECT_EQ(w.Grelha->currentRow(), 2);
    EXPECT_EQ(w.Codigo->text(), "3");
    EXPECT_EQ(contar("SELECT Calculos FROM users.Perfis WHERE Numero = 3"), 1);
    // The new profile gets rows in Perfis1, none of them with Acede = 1.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 3 AND Acede = 1"), 0);
    EXPECT_GT(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 3"), 0);

    // The first click enters new-profile mode and the second, now "Cancelar", leaves it.
    w.bNovo->click();
    w.bNovo->click();
    EXPECT_FALSE(w.ModoNovo());
    EXPECT_EQ(w.Codigo->text(), "3") << "Cancelar shows the current row again";
}

TEST_F(PerfisTest, ChangingAProfileGoneElsewhere)
{
    pasta.perfil(5, "Consulta", 0);
    fPerfis w;
    w.Grelha->setCurrentCell(1, 0);
    // Profile 5 is deleted in the store while the window still shows it as current.
    pasta.exec("DELETE FROM users.Perfis WHERE Numero = 5");
    w.Designacao->setText("Leitura");
    ScriptedMessages mensagens;
    const QString pergunta = "Já não existe um registo com este Código...\r\n\r\nPretende gravar como Novo?";
    // Answering No leaves the profile unsaved; answering Yes below stores profile 5 anew with the
    // typed name.
    mensagens.expect(pergunta, Answer::No).exactly().withTitle("Registo Não Existe")
        .withStyle(msg::YesNo | msg::Exclamation);
    EXPECT_FALSE(w.GravarPerfil());
    mensagens.expect(pergunta, Answer::Yes).exactly();
    EXPECT_TRUE(w.GravarPerfil());
    EXPECT_EQ(w.Grelha->rowCount(), 3);
    EXPECT_EQ(pasta.valor("SELECT Designacao FROM users.Perfis WHERE Numero = 5").toString(), "Leitura");
}

TEST_F(PerfisTest, DeleteAsksAndKeepsTheManagers)
{
    pasta.perfil(5, "Consulta", 0);
    pasta.direito(5, "Clientes", 1);
    fPerfis w;
    ScriptedMessages mensagens;
    const QString pergunta = "Confirma a eliminação do Perfil seleccionado?\r\n\r\n"
                             "Todas as suas definições serão eliminadas e os\r\n"
                             "utilizadores a ele afectados ficarão sem Perfil...";
    // Row 0 is profile 1; after Yes the window says "Tem de existir pelo menos um utilizador" and
    // the grid keeps both rows.
    w.Grelha->setCurrentCell(0, 0);
    mensagens.expect(pergunta, Answer::Yes).exactly().withTitle("Eliminar Perfil")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    mensagens.expect("Tem de existir pelo menos um utilizador").withTitle("Eliminar Perfil");
    w.bEliminar->click();
    EXPECT_EQ(w.Grelha->rowCount(), 2);

    // Profile 5 has one Perfis1 right: No keeps it, and Yes deletes the profile along with its
    // Perfis1 rows.
    w.Grelha->setCurrentCell(1, 0);
    mensagens.expect(pergunta, Answer::No);
    w.bEliminar->click();
    mensagens.expect(pergunta, Answer::Yes);
    w.bEliminar->click();
    EXPECT_EQ(w.Grelha->rowCount(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 5"), 0);
}

TEST_F(PerfisTest, DefinitionsOpenForTheFields)
{
    fPerfis w;
    // The callback runs when fPerfil1 opens modally: it checks that the dialog carries the current
    // profile, then closes it, and visto() confirms it was shown.
    QuandoModal<fPerfil1> direitos([](fPerfil1& d) {
        EXPECT_EQ(d.Numero->text(), "1");
        EXPECT_EQ(d.Perfil->text(), "Administrador");
        d.bSair->click();
    });
    w.bDefinicoes->click();
    EXPECT_TRUE(direitos.visto());
}

}  // namespace
