/*
 * Runs the shared parent picker for the holding's males and returns the chosen ear tag.
 */
#include "herd/parentpickers/clsListaMachos.h"

#include "herd/parentpickers/fListaProgenitores.h"

QString clsListaMachos::Executar(QWidget* dono) const
{
    return fListaProgenitores::Executar(fListaProgenitores::Machos(), Proprietario, Exploracao, dono);
}
