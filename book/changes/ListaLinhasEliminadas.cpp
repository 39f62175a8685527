// The annulled lines of a book: line, moment of the annulment (or the day
// of its last change), user and reason cut to one line.
#include "book/changes/ListagensAlteracoes.h"

#include "book/changes/MolduraAlteracoes.h"
#include "core/DateText.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

namespace ListagensAlteracoes {

namespace {

QString momentoAnulacao(const LinhaEliminada& l)
{
    // A line annulled without a kept moment shows only the short date of its last change.
    if (l.momento.isValid())
        return DataHora(l.momento);
    return DateText::shortDate(l.controlo);
}

}  // namespace

std::vector<double> LimitesEliminadas(double esquerda, double largura)
{
    std::vector<double> x(5);
    x[0] = esquerda;
    x[1] = x[0] + 12;
    x[2] = x[1] + 35;
    x[3] = x[2] + 30;
    x[4] = largura - 1;
    return x;
}

void ImprimirEliminadas(MolduraAlteracoes& m, const std::vector<LinhaEliminada>& linhas)
{
    prn::Printer& p = m.impressora();
    m.Imprimir(LimitesEliminadas, linhas.size(), [&](std::size_t i) {
        const LinhaEliminada& l = linhas[i];
        const QString numero = QString::number(l.linha);
        // The line number ends 1 mm left of boundary 1.
        Celula(m, numero, Mod_Geral::PosicaoDireitaX(numero, m.X(1) - 1, p));
        const QString momento = momentoAnulacao(l);
        Celula(m, momento, Mod_Geral::PosicaoCentradaX(momento, m.X(1), m.X(2), p));
        // An empty user prints as question marks rather than as a blank cell.
        const QString utilizador = l.utilizador.isEmpty() ? QStringLiteral("????") : l.utilizador;
        Celula(m, Encurtado(m, utilizador, m.X(3) - m.X(2) - 2), m.X(2) + 1);
        // Only the reason ends the printed line.
        Celula(m, Encurtado(m, l.motivo, m.X(4) - m.X(3) - 2), m.X(3) + 1, true);
    });
}

}  // namespace ListagensAlteracoes
