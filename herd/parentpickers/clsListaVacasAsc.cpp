/*
 * Runs the shared parent picker for ancestor females, passing no holding.
 */
#include "herd/parentpickers/clsListaVacasAsc.h"

#include "herd/parentpickers/fListaProgenitores.h"

QString clsListaVacasAsc::Executar(QWidget* dono) const
{
    return fListaProgenitores::Executar(fListaProgenitores::VacasAsc(), 0, QString(), dono);
}
