/*
 * Drives the fEntrada login window through its widgets and keys, checking what it shows, which
 * signals it raises and what it leaves in Arranque. SetUp points tmpDrive at the fixture's
 * installed files. It also records each Passou user name in passou and counts each Cancelou in
 * cancelou, so a test acts on the window and then reads those fields. Expected message boxes are
 * declared through ScriptedMessages with their text, title and icon.
 */
#include "users/login/fEntrada.h"

#include "core/ProgramState.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/StartFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QStringList>

namespace {

// Sends a matching press and release directly to the target, so the key reaches that widget
// synchronously and without running an event loop.
void pressKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

class FEntradaTest : public StartFixture {
protected:
    void SetUp() override
    {
        StartFixture::SetUp();
        installFiles();
        // The window looks for the users file under tmpDrive; UsersFileThatCannotBeOpenedIsTold
        // points it somewhere without one.
        window.tmpDrive = drive() + u'/';
        QObject::connect(&window, &fEntrada::Passou, [this](const QString& user) { passou.append(user); });
        QObject::connect(&window, &fEntrada::Cancelou, [this] { ++cancelou; });
    }
    fEntrada window;
    QStringList passou;
    int cancelou = 0;
};

// With no saved user, the name field proposes Administrador and takes the focus. Both fields take
// at most 20 characters, the password is masked, and the window has no close button.
TEST_F(FEntradaTest, ProposesAdministradorWithTheFocusInTheName)
{
    window.show();
    EXPECT_EQ(window.NomeUser->text(), QStringLiteral("Administrador"));
    EXPECT_EQ(window.focusWidget(), window.NomeUser);
    EXPECT_EQ(window.lVersao->text(), QStringLiteral("Versão 1.7"));
    EXPECT_EQ(window.NomeUser->maxLength(), 20);
    EXPECT_EQ(window.Senha->maxLength(), 20);
    EXPECT_EQ(window.Senha->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(FEntradaTest, ProposesTheLastUserWithTheFocusInThePassword)
{
    // The saved uUtilizador is shown with each word capitalised, so "joão da SILVA" becomes "João
    // Da Silva". The focus goes to the password because the name is already filled in.
    setSetting(QStringLiteral("uUtilizador"), QStringLiteral("joão da SILVA"));
    window.show();
    EXPECT_EQ(window.NomeUser->text(), QStringLiteral("João Da Silva"));
    EXPECT_EQ(window.focusWidget(), window.Senha);
}

TEST_F(FEntradaTest, VersionLabelShowsTheRevisionOnlyAboveZero)
{
    // TextoVersao adds "(Rev.n)" only when the revision is above zero: (2, 3, 14) gives "Versão
    // 2.3 (Rev.14)", while (1, 7, 0) gives "Versão 1.7".
    EXPECT_EQ(fEntrada::TextoVersao(2, 3, 14), QStringLiteral("Versão 2.3 (Rev.14)"));
    EXPECT_EQ(fEntrada::TextoVersao(1, 7, 0), QStringLiteral("Versão 1.7"));
}

// Enter in the name moves on; Enter in the password is "Entrar >>".
TEST_F(FEntradaTest, EnterKeysLeadToTheCheck)
{
    window.show();
    window.NomeUser->setText(QStringLiteral("ADMINISTRADOR"));
    // Return in the name field only moves the focus; passou stays empty until Return is pressed in
    // the password field.
    pressKey(window.NomeUser, Qt::Key_Return);
    EXPECT_EQ(window.focusWidget(), window.Senha);
    EXPECT_TRUE(passou.isEmpty());
    pressKey(window.Senha, Qt::Key_Return);
    // The name typed in capitals is emitted as stored, "Administrador". It also becomes
    // Arranque::NomeUtilizador with the administrator flag set, all with an empty password.
    EXPECT_EQ(passou, QStringList{QStringLiteral("Administrador")});
    EXPECT_EQ(Arranque::NomeUtilizador, QStringLiteral("Administrador"));
    EXPECT_TRUE(Arranque::UtilizadorAdministrador);
}

TEST_F(FEntradaTest, RefusalsLeaveTheUserAndTheWindowAsTheyWere)
{
    // Preset so the test can show that a refused login leaves the previous user untouched.
    Arranque::NomeUtilizador = QStringLiteral("Anterior");
    window.show();
    {
        // The block limits these two expected refusals, each with its exact text, title and icon,
        // to the two clicks inside it.
        ScriptedMessages messages;
        messages.expect(QStringLiteral("Não existe um utilizador com este nome..."))
            .exactly()
            .withTitle(QStringLiteral("Utilizador Não Existe"))
            .withIcon(msg::Exclamation);
        messages.expect(QStringLiteral("Senha Inválida..."))
            .exactly()
            .withTitle(QStringLiteral("Controlo de Acesso"))
            .withIcon(msg::Exclamation);
        window.NomeUser->setText(QStringLiteral("Ninguém"));
        window.bEntrar->click();
        // After an unknown name the focus returns to the name; after a wrong password it returns
        // to the password, which keeps its text.
        EXPECT_EQ(window.focusWidget(), window.NomeUser);
        window.NomeUser->setText(QStringLiteral("Administrador"));
        window.Senha->setText(QStringLiteral("errada"));
        window.bEntrar->click();
        EXPECT_EQ(window.focusWidget(), window.Senha);
    }
    EXPECT_TRUE(passou.isEmpty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Senha->text(), QStringLiteral("errada"));
    EXPECT_EQ(Arranque::NomeUtilizador, QStringLiteral("Anterior"));
}

TEST_F(FEntradaTest, EscapeRaisesCancelouAndLeavesTheWindowToItsCaller)
{
    window.show();
    // Escape and the Cancelar button each raise Cancelou once. The window stays visible, because
    // hiding it is left to whoever receives the signal.
    pressKey(&window, Qt::Key_Escape);
    EXPECT_EQ(cancelou, 1);
    EXPECT_TRUE(window.isVisible());
    window.bCancelar->click();
    EXPECT_EQ(cancelou, 2);
}

TEST_F(FEntradaTest, UsersFileThatCannotBeOpenedIsTold)
{
    // Without the slash, and with a subfolder that holds no users file, opening fails. The message
    // is matched only on "ao tentar abrir:" and its title, and the window stays open.
    window.tmpDrive = drive() + QStringLiteral("/outra");
    window.show();
    ScriptedMessages messages;
    messages.expect(QStringLiteral("ao tentar abrir:")).withTitle(QStringLiteral("Controlo de Acesso"));
    window.bEntrar->click();
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
