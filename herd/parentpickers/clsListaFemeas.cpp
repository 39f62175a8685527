/*
 * Runs the shared parent picker with the dams' description and this object's holding.
 */
#include "herd/parentpickers/clsListaFemeas.h"

#include "herd/parentpickers/fListaProgenitores.h"

QString clsListaFemeas::Executar(QWidget* dono) const
{
    return fListaProgenitores::Executar(fListaProgenitores::Femeas(), Proprietario, Exploracao, dono);
}
