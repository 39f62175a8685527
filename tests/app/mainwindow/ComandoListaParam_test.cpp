/*
 * Checks that the Animais_ListaParam command opens fListaConstAni modally, with no override cursor
 * active while it shows, and that it does so again on a second run.
 */
#include "app/mainwindow/Comandos.h"
#include "app/mainwindow/Principal.h"
#include "core/ProgramState.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ComandoListaParam, OpensANewDefinitionModallyWithoutTheBusyPointer)
{
    PastaDadosTeste pasta{PastaDadosTeste::Todos, TestDataFolder::Opened};
    ScriptedMessages mensagens;  // no message
    QPointer<Principal> janela = new Principal;
    // A second run catches a cursor or dialog state left over from the first.
    for (int vez = 0; vez < 2; ++vez) {
        QString vista;
        // The zero-delay timer runs inside the dialog's modal loop. If no modal window is open,
        // vista stays empty and the check after the call fails.
        QTimer::singleShot(0, [&vista] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            vista = modal->objectName() + ' ' + modal->windowTitle();
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            static_cast<QDialog*>(modal)->reject();
        });
        // The command is called straight from the table, with the main window as its context and
        // an empty argument.
        Comandos::tabela().value("Animais_ListaParam")({*janela, "Animais_ListaParam", QString()});
        EXPECT_EQ(vista, "fListaConstAni Listagem Parametrizada de Animais");
    }
    delete janela;
}

}  // namespace
