/*
 * Tests the fPerfil1 rights editor. Its tree, Grelha, gets one row per visible entry of the live
 * Principal menu, with hidden Comando and Acede columns holding the entry name and the right.
 * Tests toggle rows by sending Space to a chosen cell and save with GravarDireitos for the number
 * typed in Numero. principal is a QPointer, so TearDown deletes nothing if the window is already
 * gone.
 */
#include "users/profiles/fPerfil1.h"

#include "app/mainwindow/Principal.h"
#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class Perfil1Test : public ::testing::Test {
protected:
    PastaDadosTeste pasta;
    // The editor builds its rows from this window's menu, so the window must exist before any
    // fPerfil1 is opened.
    QPointer<Principal> principal = new Principal;

    void SetUp() override
    {
        // Every test starts with profile 5 and no stored rights for it.
        pasta.perfil(5, "Consulta", 0);
    }
    void TearDown() override { delete principal; }

    std::unique_ptr<fPerfil1> abrir(const QString& numero)
    {
        auto w = std::make_unique<fPerfil1>();
        w->Numero->setText(numero);
        w->show();
        // Events posted while showing are handled before the window is handed to the test.
        QApplication::processEvents();
        return w;
    }
    // Finds a row by its hidden Comando text, or returns nullptr when no row has it.
    static QTreeWidgetItem* linha(const fPerfil1& w, const QString& comando)
    {
        for (QTreeWidgetItem* l : w.Linhas()) {
            if (l->text(fPerfil1::Comando) == comando)
                return l;
        }
        return nullptr;
    }
    // Space toggles a right only in the Menu column, the default here; TogglesAndLevels passes
    // Nivel to show that other columns do nothing.
    void alternar(fPerfil1& w, const QString& comando, int coluna = fPerfil1::Menu)
    {
        w.Grelha->setCurrentItem(linha(w, comando), coluna);
        QKeyEvent espaco(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
        QApplication::sendEvent(w.Grelha, &espaco);
    }
    int contar(const QString& sql) { return pasta.valor(sql).toInt(); }
};

// Rows are the visible entries of the live menu, each named after its own
// entry: a renamed or reordered item keeps its right.
TEST_F(Perfil1Test, RowsComeFromTheLiveMenu)
{
    // The text is renamed before opening, to show that rows are named by objectName and keep it
    // while the text shows the new name.
    principal->Item("Clientes")->setText("Clientes Renomeados");
    auto w = abrir("5");
    QStringList esperados;
    // Walks the menu depth first, skipping separators and hidden actions. A submenu counts under
    // its menu's objectName, and its own actions follow it.
    std::function<void(const QList<QAction*>&)> percorrer = [&](const QList<QAction*>& accoes) {
        for (QAction* a : accoes) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            esperados << (a->menu() ? a->menu()->objectName() : a->objectName());
            if (a->menu())
                percorrer(a->menu()->actions());
        }
    };
    percorrer(principal->menuBar()->actions());
    QStringList linhas;
    for (QTreeWidgetItem* l : w->Linhas())
        linhas << l->text(fPerfil1::Comando);
    EXPECT_EQ(linhas, esperados);
    EXPECT_EQ(linhas.size(), 72);
    EXPECT_EQ(linha(*w, "Clientes")->text(fPerfil1::Menu), "Clientes Renomeados");
    EXPECT_EQ(linha(*w, "Geral")->text(fPerfil1::Acede), "2");
    // Nesting follows the menu: Geral_Users sits under Geral_Configura1.
    EXPECT_EQ(linha(*w, "Geral_Users")->parent()->text(fPerfil1::Comando), "Geral_Configura1");
    EXPECT_TRUE(w->Grelha->isColumnHidden(fPerfil1::Comando));
    EXPECT_TRUE(w->Grelha->isColumnHidden(fPerfil1::Acede));
}

TEST_F(Perfil1Test, TogglesAndLevels)
{
    // The right is stored in capitals with level 1 and still matches Clientes; Geral is stored
    // with 0 and still shows 2.
    pasta.direito(5, "CLIENTES", 1, 1);
    pasta.direito(5, "Geral", 0);
    auto w = abrir("5");
    QTreeWidgetItem* clientes = linha(*w, "Clientes");
    EXPECT_EQ(clientes->text(fPerfil1::Acede), "1") << "stored names match ignoring case";
    EXPECT_EQ(clientes->text(fPerfil1::Nivel), "Adição/Rectificação");
    EXPECT_TRUE(clientes->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(linha(*w, "Geral")->text(fPerfil1::Acede), "2") << "titles stay granted";

    alternar(*w, "Clientes", fPerfil1::Nivel);
    EXPECT_EQ(clientes->text(fPerfil1::Acede), "1") << "only the Menu column toggles";
    // Turning a right off clears Acede and Nivel and makes the row uneditable; turning it back on
    // starts at Consulta.
    alternar(*w, "Clientes");
    EXPECT_EQ(clientes->text(fPerfil1::Acede), "");
    EXPECT_EQ(clientes->text(fPerfil1::Nivel), "");
    EXPECT_FALSE(clientes->flags() & Qt::ItemIsEditable);
    alternar(*w, "Clientes");
    EXPECT_EQ(clientes->text(fPerfil1::Nivel), "Consulta");
    alternar(*w, "Geral");
    EXPECT_EQ(linha(*w, "Geral")->text(fPerfil1::Acede), "2");

    // Geral_DCF has no levels, so when turned on it gets 1 but no Nivel text and stays uneditable.
    alternar(*w, "Geral_DCF");
    QTreeWidgetItem* proprietarios = linha(*w, "Geral_DCF");
    EXPECT_EQ(proprietarios->text(fPerfil1::Acede), "1");
    EXPECT_EQ(proprietarios->text(fPerfil1::Nivel), "") << "no levels";
    EXPECT_FALSE(proprietarios->flags() & Qt::ItemIsEditable);

    // A level set in the data role is reset to Consulta by bMarcar. Titles keep 2 through both
    // buttons.
    clientes->setData(fPerfil1::Nivel, Qt::UserRole, 2);
    w->bDesmarcar_Click();
    EXPECT_EQ(proprietarios->text(fPerfil1::Acede), "");
    w->bMarcar_Click();
    EXPECT_EQ(clientes->text(fPerfil1::Nivel), "Consulta");
    EXPECT_EQ(linha(*w, "Geral")->text(fPerfil1::Acede), "2");
}

TEST_F(Perfil1Test, SavedAsOneRowPerEntry)
{
    auto w = abrir("5");
    alternar(*w, "Clientes");
    alternar(*w, "Geral_DCF");
    ASSERT_TRUE(w->GravarDireitos());
    // Every entry is written, touched or not: two rows get Acede 1, Clientes gets level 0,
    // Geral_CPO level 2, and Movim Acede 2.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 5"), 72);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM users.Perfis1 WHERE Perfil = 5 AND Acede = 1"), 2);
    EXPECT_EQ(contar("SELECT Nivel FROM users.Perfis1 WHERE Perfil = 5 AND Comando = 'Clientes'"), 0);
    EXPECT_EQ(contar("SELECT Nivel FROM users.Perfis1 WHERE Perfil = 5 AND Comando = 'Matadouros'"), 0);
    EXPECT_EQ(contar("SELECT Nivel FROM users.Perfis1 WHERE Perfil = 5 AND Comando = 'Geral_CPO'"), 2);
    EXPECT_EQ(contar("SELECT Acede FROM users.Perfis1 WHERE Perfil = 5 AND Comando = 'Movim'"), 2);

    // 0 is not a valid profile number, so nothing is saved.
    auto zero = abrir("0");
    EXPECT_FALSE(zero->GravarDireitos());
}

TEST_F(Perfil1Test, TheManagersKeepTheirRights)
{
    auto w = abrir("1");
    ScriptedMessages mensagens;
    mensagens.expect("Tem de existir pelo menos um utilizador").withTitle("Gravação de Perfil");
    // Removing Geral_Users from profile 1 is refused with the "Gravação de Perfil" message, and
    // the stored right stays 1.
    alternar(*w, "Geral_Users");
    EXPECT_FALSE(w->GravarDireitos());
    EXPECT_EQ(contar("SELECT Acede FROM users.Perfis1 WHERE Perfil = 1 AND Comando = 'Geral_Users'"), 1);
}

}  // namespace
