/*
 * Runs the shared parent picker for ancestor bulls, passing no holding.
 */
#include "herd/parentpickers/clsListaTouros.h"

#include "herd/parentpickers/fListaProgenitores.h"

QString clsListaTouros::Executar(QWidget* dono) const
{
    return fListaProgenitores::Executar(fListaProgenitores::Touros(), 0, QString(), dono);
}
