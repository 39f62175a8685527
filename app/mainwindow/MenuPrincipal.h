#pragma once
// The main window's menu bar and toolbar as data: every entry with its name
// (the command name that profile rights and levels use), its caption and
// its depth; every toolbar button with its key and its command.

#include <QList>
#include <QString>

namespace MenuPrincipal {

struct Entrada {
    enum Tipo { Item, Separador, Oculto, Marca };
    QString nome;  // empty for a separator
    QString legenda;
    int profundidade = 1;  // 1 a title of the menu bar, 2 its items, 3 a sub-menu's
    Tipo tipo = Item;
};

// The menu bar in order, depth first.
const QList<Entrada>& entradas();

struct Botao {
    QString legenda;  // empty for a separator
    QString chave;
    QString dica;
    QString imagem;
    QString comando;
};

// The toolbar in order, separators included.
const QList<Botao>& botoes();

}  // namespace MenuPrincipal
