// The changes to a book's parameters: moment, user and field cut to their
// columns, old and new values whole.
#include "book/changes/ListagensAlteracoes.h"

#include "book/changes/MolduraAlteracoes.h"
#include "controls/printouts/TextoListagem.h"
#include "core/DateText.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

namespace ListagensAlteracoes {

// Two fixed 25 mm columns from the left, two 30 mm value columns back from the right edge, and the
// field column takes what is left; with esquerda 15 and largura 190 the boundaries are 15, 40, 65,
// 129, 159, 189.
std::vector<double> LimitesParametros(double esquerda, double largura)
{
    std::vector<double> x(6);
    x[0] = esquerda;
    x[1] = x[0] + 25;
    x[2] = x[1] + 25;
    x[5] = largura - 1;
    x[4] = x[5] - 30;
    x[3] = x[4] - 30;
    return x;
}

QString DataHora(const QDateTime& momento)
{
    if (!momento.isValid())
        return QString();
    return DateText::shortDate(momento.date()) + u' ' + DateText::longTime(momento.time());
}

void Celula(MolduraAlteracoes& m, const QString& texto, double x, bool fim)
{
    // The row stays on one printed line until a cell passes fim as true.
    m.impressora().setCurrentX(x);
    m.impressora().Print(texto, fim);
}

QString Encurtado(MolduraAlteracoes& m, const QString& texto, double largura)
{
    return printouts::Encurtar(texto, largura, m.impressora(), printouts::Paragem::QuandoVazio);
}

void ImprimirParametros(MolduraAlteracoes& m, const std::vector<AlteracaoParametro>& linhas)
{
    m.Imprimir(LimitesParametros, linhas.size(), [&](std::size_t i) {
        const AlteracaoParametro& a = linhas[i];
        const QString momento = DataHora(a.momento);
        Celula(m, momento, Mod_Geral::PosicaoCentradaX(momento, m.X(0), m.X(1), m.impressora()));
        // Each cut width leaves 1 mm on either side of text that starts at the boundary plus 1;
        // the old and new values are printed whole, without cutting.
        Celula(m, Encurtado(m, a.utilizador, m.X(2) - m.X(1) - 2), m.X(1) + 1);
        Celula(m, Encurtado(m, a.campo, m.X(3) - m.X(2) - 2), m.X(2) + 1);
        Celula(m, a.anterior, m.X(3) + 1);
        Celula(m, a.posterior, m.X(4) + 1, true);
    });
}

}  // namespace ListagensAlteracoes
