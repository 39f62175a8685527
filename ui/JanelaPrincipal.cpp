/*
 * Keeps the registered main window behind a QPointer, so it reads as null once destroyed. A
 * command's right is decided by a depth-first walk of that window's menu bar to the command's
 * entry, requiring the entry and every menu above it to be enabled; with no window, the user's
 * profile decides.
 */
#include "ui/JanelaPrincipal.h"

#include "core/ProgramState.h"
#include "data/lookups/CommandLevels.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>

namespace JanelaPrincipal {

namespace {

QPointer<QMainWindow>& registada()
{
    static QPointer<QMainWindow> janela;
    return janela;
}

// The entries from the menu bar down to the command's, or empty.
bool caminho(const QList<QAction*>& entradas, const QString& comando, QList<const QAction*>& acima)
{
    for (const QAction* entrada : entradas) {
        if (entrada->isSeparator())
            continue;
        // The entry is pushed before its submenu is searched and popped when neither holds the
        // command, so on success acima holds exactly the path from the bar down.
        acima.append(entrada);
        if (NomeEntrada(entrada) == comando)
            return true;
        if (entrada->menu() && caminho(entrada->menu()->actions(), comando, acima))
            return true;
        acima.removeLast();
    }
    return false;
}

}  // namespace

void Registar(QMainWindow* janela)
{
    registada() = janela;
}

void Retirar(const QMainWindow* janela)
{
    // Only the window that is registered clears the registration, so a closing window cannot
    // unregister a newer one.
    if (registada() == janela)
        registada() = nullptr;
}

QMainWindow* Janela()
{
    return registada();
}

QString NomeEntrada(const QAction* entrada)
{
    return entrada->menu() ? entrada->menu()->objectName() : entrada->objectName();
}

bool ComandoPermitido(const QMainWindow& janela, const QString& comando)
{
    QList<const QAction*> acima;
    if (comando.isEmpty() || !caminho(janela.menuBar()->actions(), comando, acima))
        return false;
    return std::all_of(acima.begin(), acima.end(), [](const QAction* a) { return a->isEnabled(); });
}

bool ComandoPermitido(const QString& comando)
{
    if (const QMainWindow* janela = Janela())
        return ComandoPermitido(*janela, comando);
    return CommandLevels::AcessoComando(comando, Arranque::NomeUtilizador);
}

}  // namespace JanelaPrincipal
