/*
 * Finds the main window's timer by its object name, and lets callers pause it for a scope or
 * change its period; without a main window every call does nothing.
 */
#include "ui/TimerGeral.h"

#include "ui/JanelaPrincipal.h"

#include <QMainWindow>
#include <QTimer>

namespace TimerGeral {

QTimer* Timer()
{
    QMainWindow* principal = JanelaPrincipal::Janela();
    return principal ? principal->findChild<QTimer*>(QStringLiteral("TimerGeral"), Qt::FindDirectChildrenOnly)
                     : nullptr;
}

Desligado::Desligado()
{
    if (QTimer* t = Timer())
        t->stop();
}

Desligado::~Desligado()
{
    // With a zero interval no period was set, so the timer stays stopped.
    if (QTimer* t = Timer(); t && t->interval() > 0)
        t->start();
}

void DefinirIntervalo(int segundos)
{
    // Seconds become milliseconds: 60 gives 60000.
    if (QTimer* t = Timer())
        t->setInterval(segundos * 1000);
}

}  // namespace TimerGeral
