#pragma once
// "RELATÓRIO DE EFECTIVOS": one portrait page about one node of the owners
// and holdings browser (the whole file, an owner, a holding or a pen): the
// company header, the owner's, holding's and pen's data, the valid animals
// by sex and aptitude, value and area as the browser's panel shows them,
// and a footer. It goes straight to the printer; the printer's orientation
// is put back afterwards, also when the page fails half-way (the page is
// then discarded and the error shown).

#include "platform/print/Printer.h"
#include "data/lookups/Relogio.h"

#include <QDate>
#include <QString>

namespace RelatorioEfectivos {

// The panel's texts, printed as they stand.
struct TextosPainel {
    QString TotMachosL, TotMachosC, TotMachosM, TotMachos;
    QString TotFemeasL, TotFemeasC, TotFemeasM, TotFemeas;
    QString TotAnimaisL, TotAnimaisC, TotAnimaisM, TotAnimais;
    QString TotValor;
    QString AreaTotal;
};

// "(d)District", then " / (c)Municipality" when c > 0 and then
// " / (p)Parish" when p > 0; empty when the holding is not there.
QString DescricaoTerritorio(qint32 nProprietario, const QString& sExploracao);

// Nothing (after the printer's own warning) when there is no printer.
// True when the page was sent.
bool ImprimirRelatorioEfectivos(qint32 nProprietario, const QString& sExploracao, qint32 nParque,
                                const TextosPainel& painel, prn::Printer& impressora = prn::currentPrinter(),
                                const QDate& hoje = Relogio::Hoje());

}  // namespace RelatorioEfectivos
