// The end of a row: the death column, the altered or deleted line's mark,
// and the row's ruling.
#include "book/printing/CorpoLivro.h"

#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

namespace CorpoLivro {

namespace {

// The grey strike bar is 2 × 0.2 = 0.4 tall and centred on the row's middle.
constexpr double MeiaBarra = 0.2;
const QColor CinzentoBarra(192, 192, 192);

void morte(Estado& e, const Linha& l)
{
    prn::Printer& p = e.p;
    const QString data = l.morteData;
    // When saiDocumentoTipo is not 255, the death date goes on the row's text line like the other
    // cells. When it is 255 and the animal was not marked as dying on the holding, nothing is
    // printed, though column 14 can still get its change mark.
    if (l.saiDocumentoTipo != 255) {
        Texto(p, data, Mod_Geral::PosicaoCentradaX(data, X[13], X[14], p), e.linhaTexto);
    } else if (l.mortoExploracao) {
        // The font size is saved here and restored at the end of the branch, so later columns keep
        // their size.
        const double tamanho = p.FontSize();
        p.setFontSize(7.5);
        Texto(p, data, Mod_Geral::PosicaoCentradaX(data, X[13], X[14], p), e.topoLinha + 0.5);
        p.setFontSize(6);
        const QString rotulo = QStringLiteral("Na Exploração");
        Texto(p, rotulo, Mod_Geral::PosicaoCentradaX(rotulo, X[13], X[14], p),
              e.fundoLinha - p.TextHeight(QStringLiteral("A")) - 0.5);
        // The print position is left at the row's vertical centre for a capital letter.
        p.setCurrentY(Mod_Geral::PosicaoCentradaY(QStringLiteral("A"), e.topoLinha, e.fundoLinha, p));
        p.setFontSize(tamanho);
    }
    MarcarSeAlterado(e, l, 14, {"DataMorte"});
}

void marca(Estado& e, const QImage& imagem)
{
    const double meio = e.topoLinha + (e.fundoLinha - e.topoLinha) / 2;
    e.p.PaintPicture(imagem, X[0] + 1, meio - prn::Printer::PictureSize(imagem).height() / 2);
}

void marcas(Estado& e, const Linha& l)
{
    // The print position is saved and put back afterwards, so drawing the marks does not move
    // where the row's text continues.
    const double x = e.p.CurrentX();
    const double y = e.p.CurrentY();
    // A deleted line gets the strike bar and the deleted image, and never also the altered image.
    if (l.eliminada) {
        const double meio = e.topoLinha + (e.fundoLinha - e.topoLinha) / 2;
        e.p.Box(X[1], meio - MeiaBarra, X[14], meio + MeiaBarra, CinzentoBarra, true);
        marca(e, e.eliminado);
    } else if (e.linhaAlterada) {
        marca(e, e.alterado);
    }
    e.p.setCurrentX(x);
    e.p.setCurrentY(y);
}

}  // namespace

void MarcasERegras(Estado& e, const Linha& l)
{
    morte(e, l);
    marcas(e, l);
    // This draws 16 vertical rules, X[0] through X[15]. The bottom rule below stops at X[14].
    for (int k = 0; k <= 15; ++k)
        e.p.Line(X[k], e.topoLinha, X[k], e.fundoLinha);
    // Column 15 runs down the page without row rules.
    e.p.Line(X[0], e.fundoLinha, X[14], e.fundoLinha);
}

}  // namespace CorpoLivro
