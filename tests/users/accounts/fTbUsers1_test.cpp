/*
 * Drives the fTbUsers1 user editor as a dialog. ModoNovo and NomeUser are set before show, and the
 * first activation loads the record or sets up a new one. Confirm validates the fields, saves
 * through the users database and emits Terminou with a name and a cancelled flag. Messages are
 * scripted so each question and refusal can be checked and answered.
 */
#include "users/accounts/fTbUsers1.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"
#include "users/login/LoginCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using msg::Answer;

class TbUsers1Test : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    void SetUp() override
    {
        pasta.perfil(5, "Consulta", 0);
        // Ana is in use, not an administrator, on profile 5, with a stored password of 'x'.
        pasta.exec("INSERT INTO users.Utilizadores (Nome, Senha, Administrador, Perfil, Usado) VALUES ('Ana', 'x', 0, 5, 1)");
    }

    // The editor shown in its mode, after its first activation.
    std::unique_ptr<fTbUsers1> abrir(bool novo, const QString& nome = QString())
    {
        // Mode and name must be set before show(). processEvents lets the show and activation
        // events run, so the editor has loaded before the test touches it.
        auto janela = std::make_unique<fTbUsers1>();
        janela->ModoNovo = novo;
        janela->NomeUser = nome;
        janela->show();
        QApplication::processEvents();
        return janela;
    }
    void preencher(fTbUsers1& w, const QString& nome, const QString& senha, const QString& confirmacao)
    {
        w.Nome->setText(nome);
        w.Password->setText(senha);
        w.Confirmacao->setText(confirmacao);
        // Every save needs a profile chosen; picking "Consulta" by text keeps the fill independent
        // of the combo's order.
        w.Perfil->setCurrentIndex(w.Perfil->findText("Consulta"));
    }
    QString senhaDe(const QString& nome)
    {
        return pasta.valor("SELECT Senha FROM users.Utilizadores WHERE Nome = ?", {nome}).toString();
    }
};

TEST_F(TbUsers1Test, NewUserIsSavedWithAHashAndReported)
{
    auto w = abrir(true);
    EXPECT_FALSE(w->Nome->isReadOnly());
    EXPECT_EQ(w->Password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->Confirmacao->echoMode(), QLineEdit::Password);
    QSignalSpy terminou(w.get(), &fTbUsers1::Terminou);
    ScriptedMessages mensagens;
    // The editor compares the two boxes by exact case, so "Segredo" against "segredo" is refused
    // and nothing is emitted. Login later accepts "SEGREDO".
    preencher(*w, "  Técnico ", "Segredo", "segredo");
    mensagens.expect("As passwords indicadas não coincidem...").exactly().withTitle("Utilizador");
    w->bConfirmar->click();
    EXPECT_EQ(terminou.count(), 0);

    w->Confirmacao->setText("Segredo");
    w->cAdmin->setChecked(true);
    w->bConfirmar->click();
    ASSERT_EQ(terminou.count(), 1);
    // The saved name has its surrounding spaces removed, and the cancelled flag is false.
    EXPECT_EQ(terminou[0][0].toString(), "Técnico");
    EXPECT_FALSE(terminou[0][1].toBool());
    EXPECT_FALSE(senhaDe("Técnico").contains("Segredo"));
    EXPECT_EQ(login::check(Arranque::DBUsers().path(), "TÉCNICO", "SEGREDO").outcome, login::Result::Accepted);
    // "150" means Administrador 1, profile 5 and Usado 0 for the new user.
    EXPECT_EQ(pasta.valor("SELECT Administrador || Perfil || Usado FROM users.Utilizadores WHERE Nome = 'Técnico'").toString(),
              "150");
}

TEST_F(TbUsers1Test, RefusalsOfANewUser)
{
    auto w = abrir(true);
    QSignalSpy terminou(w.get(), &fTbUsers1::Terminou);
    ScriptedMessages mensagens;
    w->Nome->setText("   ");
    w->bConfirmar->click();
    // A blank name and a missing profile are each refused with one beep and no message.
    EXPECT_EQ(mensagens.beeps(), 1);
    w->Nome->setText("Rui");
    w->Perfil->setCurrentIndex(-1);
    w->bConfirmar->click();
    EXPECT_EQ(mensagens.beeps(), 2);
    preencher(*w, "ANA", "", "");
    mensagens.expect("Já existe um utilizador com este nome...").exactly().withTitle("Registo Já Existe")
        .withStyle(msg::OKOnly | msg::Information);
    w->bConfirmar->click();
    EXPECT_EQ(terminou.count(), 0);
    // "ANA" clashes with Ana regardless of case, so only Administrador and Ana remain.
    EXPECT_EQ(pasta.valor("SELECT COUNT(*) FROM users.Utilizadores").toInt(), 2);
}

TEST_F(TbUsers1Test, EditNeverShowsThePasswordAndKeepsItWhenBothAreEmpty)
{
    const QString antes = senhaDe("Ana");
    auto w = abrir(false, "Ana");
    EXPECT_TRUE(w->Nome->isReadOnly());
    EXPECT_EQ(w->Nome->text(), "Ana");
    // The stored password is never loaded into the box.
    EXPECT_TRUE(w->Password->text().isEmpty());
    EXPECT_EQ(w->Perfil->currentText(), "Consulta");
    EXPECT_TRUE(w->cEmUso->isChecked());
    EXPECT_TRUE(w->cEmUso->isEnabled());
    QSignalSpy terminou(w.get(), &fTbUsers1::Terminou);
    w->cAdmin->setChecked(true);
    w->bConfirmar->click();
    ASSERT_EQ(terminou.count(), 1);
    // Both password boxes were left empty, so the stored hash stays while the administrator mark
    // is saved.
    EXPECT_EQ(senhaDe("Ana"), antes);
    EXPECT_EQ(pasta.valor("SELECT Administrador FROM users.Utilizadores WHERE Nome = 'Ana'").toInt(), 1);
}

TEST_F(TbUsers1Test, TheCurrentUserCannotChangeHisInUseMark)
{
    // The current user's name is given in capitals, so the editor must recognise him regardless of
    // case.
    auto w = abrir(false, "ADMINISTRADOR");
    EXPECT_FALSE(w->cEmUso->isEnabled());
}

TEST_F(TbUsers1Test, AChangeFromAnotherWorkstationIsNotOverwrittenUnseen)
{
    auto w = abrir(false, "Ana");
    db::Connection outro;
    outro.open(Arranque::DBUsers().path());
    // Another connection changes the row after the editor has loaded it.
    outro.execute("UPDATE Utilizadores SET Usado = 0, Administrador = 1 WHERE Nome = 'Ana'");

    QSignalSpy terminou(w.get(), &fTbUsers1::Terminou);
    ScriptedMessages mensagens;
    const QString pergunta = "Este utilizador foi alterado noutro posto de trabalho.\r\n\r\n"
                             "Pretende substituir essas alterações?";
    mensagens.expect(pergunta, Answer::No).exactly().withTitle("Registo Alterado")
        .withStyle(msg::YesNo | msg::Question | msg::DefaultButton2);
    w->bConfirmar->click();
    EXPECT_EQ(terminou.count(), 0);
    // Answering No reloads the editor with the other workstation's values: not in use,
    // administrator.
    EXPECT_FALSE(w->cEmUso->isChecked()) << "No reloads the editor";
    EXPECT_TRUE(w->cAdmin->isChecked());

    // A further outside change makes the question come back. Yes then writes the reloaded editor
    // values, so Usado goes back from 1 to 0.
    outro.execute("UPDATE Utilizadores SET Usado = 1 WHERE Nome = 'Ana'");
    mensagens.expect(pergunta, Answer::Yes).exactly();
    w->bConfirmar->click();
    EXPECT_EQ(terminou.count(), 1);
    EXPECT_EQ(pasta.valor("SELECT Usado FROM users.Utilizadores WHERE Nome = 'Ana'").toInt(), 0);
}

TEST_F(TbUsers1Test, AUserGoneIsOfferedAsNew)
{
    ScriptedMessages mensagens;
    mensagens.expect("O registo solicitado já não existe em ficheiro...\r\n\r\nPretende abrir como novo?", Answer::No)
        .exactly().withTitle("Registo Não Existe").withStyle(msg::YesNo | msg::Question);
    auto fechado = std::make_unique<fTbUsers1>();
    QSignalSpy cancelou(fechado.get(), &fTbUsers1::Terminou);
    fechado->ModoNovo = false;
    fechado->NomeUser = "Zé";
    fechado->show();
    QApplication::processEvents();
    // Opening a missing user and answering No ends the editor at once as a cancel.
    ASSERT_EQ(cancelou.count(), 1);
    EXPECT_TRUE(cancelou[0][1].toBool());

    auto w = abrir(false, "Ana");
    // Ana is deleted after the editor has loaded her, so Confirm finds no row to update.
    pasta.exec("DELETE FROM users.Utilizadores WHERE Nome = 'Ana'");
    QSignalSpy terminou(w.get(), &fTbUsers1::Terminou);
    mensagens.expect("O registo solicitado já não existe em tabela!...\r\n\r\nPretende gravar como Novo?", Answer::Yes)
        .exactly().withTitle("Registo Não Existe").withStyle(msg::YesNo | msg::Exclamation);
    w->Password->setText("nova");
    w->Confirmacao->setText("nova");
    w->bConfirmar->click();
    ASSERT_EQ(terminou.count(), 1);
    // Answering Yes saves her as new with the typed password, which login then accepts in any
    // case.
    EXPECT_EQ(login::check(Arranque::DBUsers().path(), "ana", "NOVA").outcome, login::Result::Accepted);
}

TEST_F(TbUsers1Test, TheLastManagerKeepsHisProfile)
{
    auto w = abrir(false, "Administrador");
    QSignalSpy terminou(w.get(), &fTbUsers1::Terminou);
    ScriptedMessages mensagens;
    mensagens.expect("Tem de existir pelo menos um utilizador com acesso à Gestão de Utilizadores e aos Perfis de "
                     "Utilização...").exactly().withTitle("Utilizador");
    // Administrador is the only manager, so moving him to "Consulta" is refused with a message. No
    // signal is emitted and his profile stays 1.
    w->Perfil->setCurrentIndex(w->Perfil->findText("Consulta"));
    w->bConfirmar->click();
    EXPECT_EQ(terminou.count(), 0);
    EXPECT_EQ(pasta.valor("SELECT Perfil FROM users.Utilizadores WHERE Nome = 'Administrador'").toInt(), 1);
}

TEST_F(TbUsers1Test, CancelEscapeAndTheCloseBoxReportACancel)
{
    // The Cancel button, reject() (as Escape does) and the close box must each emit one Terminou
    // with an empty name and the cancelled flag set.
    for (int modo = 0; modo < 3; ++modo) {
        auto w = abrir(true);
        QSignalSpy terminou(w.get(), &fTbUsers1::Terminou);
        if (modo == 0)
            w->bCancelar->click();
        else if (modo == 1)
            w->reject();
        else
            w->close();
        ASSERT_EQ(terminou.count(), 1) << modo;
        EXPECT_TRUE(terminou[0][1].toBool());
        EXPECT_TRUE(terminou[0][0].toString().isEmpty());
    }
}

}  // namespace
