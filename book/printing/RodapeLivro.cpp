// The foot of every page: the processing line up the left margin, the
// holder's signature line, the page number out of the book's pages, and the
// model text.
#include "book/printing/CorpoLivro.h"

#include "core/Numeros.h"
#include "core/Settings.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

namespace CorpoLivro {

namespace {

QString textoModelo()
{
    const QString modelo = LerIni(QStringLiteral("Configuracao"), QStringLiteral("Modelo"), QStringLiteral("0"));
    const double n = Numeros::LerNumero(modelo);
    if (n == 0)
        return QString();
    if (n == 1)
        return QStringLiteral("MOD. 160/DGV");
    return modelo;
}

}  // namespace

void Rodape(Estado& e)
{
    prn::Printer& p = e.p;
    p.setCurrentX(X[0] - 2.5);
    p.setCurrentY(e.fundoGrelha);
    Mod_Geral::ImprimirTextoRodado(e.processado, 90, p.FontName(), 6, true, false, false, p);
    p.setCurrentY(p.ScaleHeight() - 19);
    p.setFontSize(8);
    p.setCurrentX(X[0]);
    p.Print(QStringLiteral("Assinatura do Detentor: ") + QString(71, u'_'), false);
    const int n = e.numeroPagina != 0 ? e.numeroPagina : p.Page();
    const QString pagina = QStringLiteral("Página: %1 de %2").arg(n).arg(e.totalPaginas);
    p.setCurrentX(Mod_Geral::PosicaoDireitaX(pagina, X[15], p));
    p.Print(pagina);
    const QString modelo = textoModelo();
    if (modelo.isEmpty())
        return;
    p.setCurrentX(Mod_Geral::PosicaoDireitaX(modelo, X[15], p));
    p.setCurrentY(p.ScaleHeight() - p.TextHeight(modelo) - 4);
    p.Print(modelo);
}

}  // namespace CorpoLivro
