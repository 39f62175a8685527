#pragma once
// A main-window command run until the modal window it opens shows: the
// window's name and whether the busy pointer was still on then; the window
// is closed at once. Windows of other names are left to the caller.

#include "app/mainwindow/Principal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

struct JanelaDoComando {
    QString vista;
    bool ocupado = true;
};

inline JanelaDoComando ExecutarComando(Principal& principal, const QString& comando, const QString& nome)
{
    JanelaDoComando janela;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&janela, &nome] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->objectName() != nome || !w->isVisible())
            return;
        janela.vista = w->objectName();
        janela.ocupado = QApplication::overrideCursor() != nullptr;
        w->close();
    });
    vigia.start(10);
    principal.Executar(comando);
    return janela;
}
