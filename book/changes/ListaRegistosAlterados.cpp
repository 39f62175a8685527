// The altered cells of a book: line, column as logged, moment, old and new
// values, user; on request each row's observation boxed under it.
#include "book/changes/ListagensAlteracoes.h"

#include "book/changes/MolduraAlteracoes.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

namespace ListagensAlteracoes {

namespace {

// Under the row from boundary 2 to 6, every wrapped line from boundary
// 2 + 1 mm; an empty observation keeps one empty line.
void caixaObservacoes(MolduraAlteracoes& m, const QString& obs)
{
    prn::Printer& p = m.impressora();
    const double topo = p.CurrentY();
    p.Line(m.X(2), topo, m.X(6), topo);
    p.setCurrentY(topo + 0.1);
    p.setFontItalic(true);
    const QString rotulo = QStringLiteral("Observações:");
    Celula(m, rotulo, Mod_Geral::PosicaoDireitaX(rotulo, m.X(2) - 1, p));
    p.setFontItalic(false);
    const QString texto = Mod_Geral::QuebrarTexto(obs, m.X(6) - m.X(2), std::nullopt, p);
    p.setOriginX(m.X(2) + 1);
    p.setCurrentX(0);
    p.Print(texto);
    p.setOriginX(0);
    const double fundo = p.CurrentY();
    p.Line(m.X(2), topo, m.X(2), fundo);
    p.Line(m.X(6), topo, m.X(6), fundo);
    p.Line(m.X(2), fundo, m.X(6), fundo);
}

}  // namespace

std::vector<double> LimitesAlterados(double esquerda, double largura)
{
    std::vector<double> x(7);
    x[0] = esquerda;
    x[1] = x[0] + 12;
    x[2] = x[1] + 40;
    x[3] = x[2] + 35;
    x[6] = largura - 1;
    x[5] = x[6] - 25;
    x[4] = x[3] + (x[5] - x[3]) / 2;
    return x;
}

void ImprimirAlterados(MolduraAlteracoes& m, const std::vector<RegistoAlterado>& linhas, bool observacoes)
{
    prn::Printer& p = m.impressora();
    const auto celulas = [&](std::size_t i) {
        const RegistoAlterado& r = linhas[i];
        const QString numero = QString::number(r.linha);
        Celula(m, numero, Mod_Geral::PosicaoDireitaX(numero, m.X(1) - 1, p));
        Celula(m, r.campo, m.X(1) + 1);
        const QString momento = DataHora(r.momento);
        Celula(m, momento, Mod_Geral::PosicaoCentradaX(momento, m.X(2), m.X(3), p));
        Celula(m, r.anterior, m.X(3) + 1);
        Celula(m, r.posterior, m.X(4) + 1);
        Celula(m, Encurtado(m, r.utilizador, m.X(6) - m.X(5) - 2), m.X(5) + 1, true);
    };
    if (observacoes)
        m.Imprimir(LimitesAlterados, linhas.size(), celulas,
                   [&](std::size_t i) { caixaObservacoes(m, linhas[i].observacoes); });
    else
        m.Imprimir(LimitesAlterados, linhas.size(), celulas);
}

}  // namespace ListagensAlteracoes
