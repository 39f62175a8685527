/*
 * Computes the genealogy tree's geometry in four passes, all writing into one Desenho: the
 * ancestor panels, the lines joining them, the offspring row with its lines, then the legend.
 * Later passes read rectangles that earlier ones placed, so the order in Calcular is required.
 */
#include "herd/genealogy/DesenhoArvore.h"

namespace DesenhoArvore {

namespace {

using namespace FamiliaArvore;

QPointF centro(const QRectF& r)
{
    return r.center();
}

// Narrow panels (690 x 1500) serve the great-grandparents and crowded offspring rows; every other
// panel is 1590 x 1050.
QRectF painel(double left, double top, bool estreito)
{
    return estreito ? QRectF(left, top, LarguraEstreito, AlturaEstreito)
                    : QRectF(left, top, LarguraPainel, AlturaPainel);
}

// A dam slot is told by its control name starting with "Mae": "MaeAFM" is one, "PaiAFM" is not.
bool ehMae(int lugar)
{
    return QString(Nome(Lugar(lugar))).startsWith(QLatin1String("Mae"));
}

void colocarAscendencia(Desenho& d, double sw, double sh)
{
    auto& a = d.ascendencia;
    // The centre is centred horizontally, its top 200 plus half a panel below the surface's
    // middle; each level above rises by its panel height plus 200, or plus 100 for the narrow
    // level.
    a[Animal] = painel(sw / 2 - LarguraPainel / 2, sh / 2 + AlturaPainel / 2 + 200, false);
    const QRectF& c = a[Animal];
    a[Mae] = painel(c.left() - LarguraPainel - 500, c.top() - 200 - AlturaPainel, false);
    a[Pai] = painel(c.left() + c.width() + 500, c.top() - 200 - AlturaPainel, false);
    for (Lugar avo : {MaeAvoF, MaeAvoM, PaiAvoF, PaiAvoM}) {
        const QRectF& filho = a[Filho(avo)];
        // Example: the dam's dam is placed 795 + 250 = 1045 twips left of the dam's left edge, and
        // the dam's sire the same distance to the right.
        const double lado = (avo == MaeAvoF || avo == PaiAvoF) ? -1 : 1;
        a[avo] = painel(filho.left() + lado * (LarguraPainel / 2 + 250), filho.top() - 200 - AlturaPainel, false);
    }
    for (int i = MaeAFM; i < NumLugares; ++i) {
        const QRectF& avo = a[Filho(Lugar(i))];
        // A dam lines up with its grandparent's left edge and a sire with its right edge, so each
        // pair sits over the two ends of one grandparent.
        const double left = ehMae(i) ? avo.left() : avo.left() + avo.width() - LarguraEstreito;
        a[i] = painel(left, avo.top() - AlturaEstreito - 100, true);
    }
}

void linhasAscendencia(Desenho& d)
{
    const auto& a = d.ascendencia;
    auto linha = [&d](QPointF de, QPointF para) { d.linhas.append({QLineF(de, para), Cor::Ascendencia}); };
    // The parents' bar runs at the centre's mid-height, and a line rises from each end of it to
    // that parent's centre.
    const double cyAnimal = centro(a[Animal]).y();
    linha({centro(a[Mae]).x(), cyAnimal}, {centro(a[Pai]).x(), cyAnimal});
    linha({centro(a[Mae]).x(), cyAnimal}, centro(a[Mae]));
    linha({centro(a[Pai]).x(), cyAnimal}, centro(a[Pai]));
    // A grandparent's centre line is its left plus half the centre's width.
    auto cx = [&a](Lugar avo) { return a[avo].left() + a[Animal].width() / 2; };
    linha({cx(MaeAvoF), centro(a[Mae]).y()}, {cx(MaeAvoM), centro(a[Mae]).y()});
    linha({cx(PaiAvoF), centro(a[Pai]).y()}, {cx(PaiAvoM), centro(a[Pai]).y()});
    for (Lugar avo : {MaeAvoF, MaeAvoM, PaiAvoF, PaiAvoM})
        linha({cx(avo), centro(a[Filho(avo)]).y()}, {cx(avo), centro(a[avo]).y()});
    // Each great-grandparent gets one vertical line from its own centre down to the height of its
    // grandparent's centre.
    for (int i = MaeAFM; i < NumLugares; ++i) {
        const QPointF e = centro(a[i]);
        linha(e, {e.x(), centro(a[Filho(Lugar(i))]).y()});
    }
}

void filhos(Desenho& d, double sw, int n)
{
    // With no offspring no offspring lines are added and filhosVerticais stays false.
    if (n < 1)
        return;
    // Example: 3 wide panels make a row of 3 x 1590 + 2 x 500 = 5770 twips starting at sw/2 -
    // 2885; from 6 offspring on the row uses narrow panels with 100 gaps.
    d.filhosVerticais = n >= FilhosEstreitos;
    const double w = d.filhosVerticais ? LarguraEstreito : LarguraPainel;
    const double g = d.filhosVerticais ? 100 : 500;
    const double total = n * w + (n - 1) * g;
    const double x0 = sw / 2 - total / 2;
    const QRectF& c = d.ascendencia[Animal];
    // The bar runs 200 below the centre, from the first panel's middle to the last's, and the
    // panels start 300 below the centre.
    const double yD = c.bottom() + 200;
    auto linha = [&d](QPointF de, QPointF para) { d.linhas.append({QLineF(de, para), Cor::Descendencia}); };
    linha({x0 + w / 2, yD}, {x0 + total - w / 2, yD});
    linha({c.center().x(), c.bottom()}, {c.center().x(), yD});
    for (int i = 0; i < n; ++i) {
        const QRectF f = painel(x0 + i * (w + g), c.bottom() + 300, d.filhosVerticais);
        d.filhos.append(f);
        linha({f.center().x(), yD}, {f.center().x(), f.top()});
    }
}

void legenda(Desenho& d, double th)
{
    const double cy = d.ascendencia[Animal].center().y();
    // The sample lines run from x 60 to 400, half a letter above and below the centre's
    // mid-height; each label's top sits half a letter above its sample, so the text is centred on
    // the line.
    d.amostras.append({QLineF(60, cy - th / 2, 400, cy - th / 2), Cor::Ascendencia});
    d.legenda.append({QPointF(500, cy - th), QStringLiteral("Ascendência")});
    d.amostras.append({QLineF(60, cy + th / 2, 400, cy + th / 2), Cor::Descendencia});
    d.legenda.append({QPointF(500, cy), QStringLiteral("Descendência")});
}

}  // namespace

Desenho Calcular(double sw, double sh, int numFilhos, double alturaLetra)
{
    Desenho d;
    colocarAscendencia(d, sw, sh);
    linhasAscendencia(d);
    filhos(d, sw, numFilhos);
    legenda(d, alturaLetra);
    return d;
}

}  // namespace DesenhoArvore
