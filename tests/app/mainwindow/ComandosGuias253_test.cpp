#include "app/mainwindow/ComandosGuias253.h"

#include "app/mainwindow/Principal.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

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
        QString vista;
        bool ocupado = true;
        QTimer vigia;
        QObject::connect(&vigia, &QTimer::timeout, [&, nome = nome] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != nome || !w->isVisible())
                return;
            vista = w->objectName();
            ocupado = QApplication::overrideCursor() != nullptr;
            w->close();
        });
        vigia.start(10);
        principal->Executar(comando);
        EXPECT_EQ(vista, nome) << comando.toStdString();
        EXPECT_FALSE(ocupado);
    }
    delete principal;
}

}  // namespace
