#pragma once
// Helpers of the printouts: the print margins of the listings, texts placed
// centred or right-aligned, transparent text, rotated text, a box fitted to
// a picture and text wrapped to a column. Positions and widths are in the
// printer's millimetres; the printer is the program's one printer unless a
// caller passes another (tests do).

#include <QRectF>
#include <QString>

#include <optional>

#include "platform/print/Printer.h"

class QImage;

namespace Mod_Geral {

// [Configuracao] MargemTop and MargemEsq of the shared settings file, read
// as numbers (0 when missing or unreadable: the printout's own margins).
void LerMargens(double& topo, double& esquerda);

// X at which the text, in the printer's current font, stands centred
// between the two; a right of 0 means the printable width.
double PosicaoCentradaX(const QString& texto, double esquerda, double direita = 0,
                        const prn::Printer& superficie = prn::currentPrinter());
// Y at which the text stands centred between top and bottom.
double PosicaoCentradaY(const QString& texto, double topo, double fundo,
                        const prn::Printer& superficie = prn::currentPrinter());
// X at which the text ends at right (0: the printable width).
double PosicaoDireitaX(const QString& texto, double direita = 0,
                       const prn::Printer& superficie = prn::currentPrinter());

// Transparent text, or text on a white background.
void DefinirModoFundo(prn::Printer& superficie, bool transparente);

// One line at the current position, turned by the angle (degrees, counter-
// clockwise, in tenths) about its top-left corner, in a font of its own
// whose size is a whole number of printer dots; the position stays.
void ImprimirTextoRodado(const QString& texto, double angulo, const QString& fonte, double tamanho,
                         bool italico, bool negrito, bool sublinhado,
                         prn::Printer& impressora = prn::currentPrinter());

// Shrinks or enlarges the box (left, top, width, height) to the picture's
// proportions within it, centred in it when asked. A null picture leaves
// the box as it is.
void AjustarImagem(const QImage& imagem, QRectF& caixa, bool centrar);

// The words of the text with CR LF where the next word would make the line
// wider than its width less 5 mm (the first line's width, then the
// following lines' width). A word too wide for a line of its own stands
// alone on a following line. Every line but the last loses its trailing blanks; the last ends
// in one blank. A blank text gives an empty result.
QString QuebrarTexto(const QString& texto, double largura, std::optional<double> larguraSeguinte = std::nullopt,
                     const prn::Printer& impressora = prn::currentPrinter());

}  // namespace Mod_Geral
