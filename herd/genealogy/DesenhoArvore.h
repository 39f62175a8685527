#pragma once
// Where the genealogy tree puts its panels, lines and legend on a surface
// of a given size, in twips, without widgets: the centre in the middle,
// the dam's side on the left and the sire's on the right at every level,
// and the offspring in one row under the centre, centred whatever its
// width.

#include "herd/genealogy/FamiliaArvore.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

#include <array>

namespace DesenhoArvore {

// The designed panel sizes.
inline constexpr double LarguraPainel = 1590, AlturaPainel = 1050;
inline constexpr double LarguraEstreito = 690, AlturaEstreito = 1500;

enum class Cor { Ascendencia, Descendencia };

struct Linha {
    QLineF linha;
    Cor cor;
};

struct Texto {
    QPointF cantoSuperiorEsquerdo;
    QString texto;
};

struct Desenho {
    std::array<QRectF, FamiliaArvore::NumLugares> ascendencia;
    QList<QRectF> filhos;
    bool filhosVerticais = false;
    // The seventeen ascendancy lines, then the offspring lines, in drawing
    // order; the legend's two sample lines and labels apart.
    QList<Linha> linhas;
    QList<Linha> amostras;
    QList<Texto> legenda;
};

// sw, sh: the surface's inner size; alturaLetra: the height of the text
// "A" in the surface's font; all in twips.
Desenho Calcular(double sw, double sh, int numFilhos, double alturaLetra);

}  // namespace DesenhoArvore
