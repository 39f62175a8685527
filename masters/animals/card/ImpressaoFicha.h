#pragma once
// The animal card's printout: a picture of the card on one page and, when
// asked, the animal's tree of three ancestor generations in fifteen boxes.

#include "platform/print/Printer.h"

#include <QString>

class QWidget;

namespace FichaAnimal {

// One box of the tree.
struct DadosAscendente {
    QString Auricular;
    QString DtNascimento;  // short date; empty when there is none
    QString Sexo;
    QString Nome;
    QString NumCasa;
    QString Exploracao;
    bool Inseminacao = false;
    QString AuricularPai;
    QString AuricularMae;
    float X = 0;
    float YMeio = 0;
    float Y = 0;
};

// From the animal register; empty fields for an unknown or empty tag.
DadosAscendente LerAscendenteAnimal(const QString& auricular);
// From the genealogical ancestors (an insemination bull): no parents.
DadosAscendente LerAscendenteReprodutor(const QString& auricular);

// Reads the fifteen boxes, then draws them with their joining lines on the
// current page, the top row at topo (mm). Errors pass to the caller.
void ImprimirArvoreAnimal(prn::Printer& impressora, float topo, const QString& auricular);

// The print button: asks whether to add the tree, captures the card and
// prints one page. An error stops the printout with its message and
// abandons the document.
void ImprimirFicha(QWidget* janela, const QString& auricular, prn::Printer& impressora = prn::currentPrinter());

}  // namespace FichaAnimal
