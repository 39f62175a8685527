#include "app/mainwindow/ComandosGuias253.h"

#include "tests/app/mainwindow/JanelaDoComando.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace {

// The menu's two guide commands open their windows modally, the busy
// pointer gone by the time they show.
TEST(ComandosGuias253, TheGuideCommandsOpenTheirWindows)
{
    PastaDadosTeste pasta;
    ScriptedMessages mensagens;
    QPointer<Principal> principal = new Principal;
    const QList<QPair<QString, QString>> casos = {{"Animais_Saidas253", "fSaida253"},
                                                  {"Animais_Entradas253", "fEntrada253"}};
    for (const auto& [comando, nome] : casos) {
        const JanelaDoComando janela = ExecutarComando(*principal, comando, nome);
        EXPECT_EQ(janela.vista, nome) << comando.toStdString();
        EXPECT_FALSE(janela.ocupado);
    }
    delete principal;
}

}  // namespace
