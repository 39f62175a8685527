/*
 * Puts the given tag into the listing's tag box and runs it modally until it closes.
 */
#include "listings/offspring/clsDescendencia.h"

#include "listings/offspring/fListaFilhos.h"

#include <QLineEdit>

void clsDescendencia::Listar(const QString& auricular, QWidget* dono)
{
    fListaFilhos janela(dono);
    janela.Auricular->setText(auricular);
    janela.exec();
}
