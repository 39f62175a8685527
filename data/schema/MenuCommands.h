#pragma once
// The names of the main window's menu entries, which are the command names
// that profile rights (`Perfis1.Comando`) and command levels
// (`Manutencoes.Comando`) refer to: every entry but the separators, depth
// first, in the order the menu bar declares them.

#include <QList>
#include <QString>
#include <QStringList>

namespace schema {

struct MenuCommand {
    QString name;
    int depth;  // 1 for a title of the menu bar, 2 for its items, and so on
};

const QList<MenuCommand>& menuCommands();

// The commands whose windows apply access levels (0 consult, 1 add and
// change, 2 everything): the rows of `Manutencoes` with `Manutencao` 1.
const QStringList& levelledCommands();

}  // namespace schema
