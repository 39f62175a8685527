#pragma once
// One printed column of the grouped-grid printout: its heading, its edges
// on the page (mm) and the key by which its cells are found in the grid.

#include <QString>

struct clsColunasGrelhaGrupos {
    QString Titulo;
    float Direita = 0;
    float Esquerda = 0;
    QString ChaveColuna;
};
