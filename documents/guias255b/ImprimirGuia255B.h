#pragma once
// The print of a saved Mod.255-B declaration on its official form with the
// set-up stored for this workstation (PrnGuias255b): one page per copy,
// the lines read again for each, the agent block when asked. It shows
// nothing, so a save may run it under its write lock; what went wrong
// comes back in the result.

#include "documents/guideprint/TrabalhoFormulario.h"

#include <QString>

inline const QString SeccaoGuias255b = QStringLiteral("PrnGuias255b");

// pdf: the file when the set-up names the PDF file (asked beforehand).
TrabalhoFormulario::Resultado ImprimirGuia255B(const QString& numero, bool bAgente, const QString& pdf = QString(),
                                               prn::Printer& impressora = prn::currentPrinter());
// The same form drawn and kept, for TrabalhoFormulario::Entregar once the
// save that drew it has committed.
TrabalhoFormulario::Resultado DesenharGuia255B(const QString& numero, bool bAgente,
                                               prn::Printer& impressora = prn::currentPrinter());
