#pragma once
// The commands of the main window: one table from each command name (the
// name of its menu item) to the handler that runs it. The handlers live in
// one file per menu.

#include "ui/CursorOcupado.h"

#include <QApplication>
#include <QHash>
#include <QString>

#include <memory>

class Principal;

namespace Comandos {

struct Pedido {
    Principal& janela;
    QString comando;
    QString legenda;  // the caption of its menu item
};

using Accao = void (*)(const Pedido& pedido);

// Every command of the menu bar, each with its handler.
const QHash<QString, Accao>& tabela();

// The command of a toolbar key, compared without regard to case; empty for
// a key that names no button.
QString ComandoDaChave(const QString& chave);

// No action (the help items).
void SemAccao(const Pedido& pedido);

// Loads the window (with the busy pointer when asked), shows it modally
// over the main window and releases it when it closes.
template <typename Janela>
void AbrirJanela(QWidget* dono, bool ocupado)
{
    std::unique_ptr<Janela> janela;
    {
        CursorOcupado cursor(ocupado);
        janela = std::make_unique<Janela>(dono);
    }
    janela->exec();
}

}  // namespace Comandos
