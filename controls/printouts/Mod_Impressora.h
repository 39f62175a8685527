#pragma once
// Free procedures around the program's one printer: the print margins, the
// set-up dialog, a one-line description for labels and status panels, and
// the check every printout makes before it prints. The printer is the
// program's own unless a caller passes another (tests do).

#include "platform/print/Printer.h"

#include <QString>

class QWidget;

namespace Mod_Impressora {

// The flag the windows pass: the print set-up dialog.
inline constexpr int PD_PRINTSETUP = 64;

// [Configuracao] MargemEsq and MargemTop, read as leading numbers (0 when
// missing or not a number).
void LerMargensImpressao(double& dEsquerda, double& dTopo);

// The set-up dialog owned by frm; true when the user confirmed and the
// choice was applied, false (printer untouched) when cancelled.
bool ConfigurarImpressora(QWidget* frm, int nFlags = PD_PRINTSETUP,
                          prn::Printer& impressora = prn::currentPrinter());

// "Impressora: " (prefix), the name, " em " and the port (when asked and
// not empty), a space and "(Vertical)" / "(Horizontal)" (when asked);
// "<não instalada>" in place of the name when there is no printer. Never
// fails.
QString DescricaoImpressora(bool bPrefixo, bool bPorta, bool bOrientacao, bool bPreDefinida,
                            prn::Printer& impressora = prn::currentPrinter());

// True when there is a current printer; otherwise a beep, the warning
// "Não existe impressora Pré-Definida para ..." and false.
bool ExisteImpressora(bool bPreDefinida = false, prn::Printer& impressora = prn::currentPrinter());

}  // namespace Mod_Impressora
