/*
 * Shows the pen list modally for the set owner, holding and pen to seek, and returns once it
 * closes.
 */
#include "masters/pens/clsFicParques.h"

#include "masters/pens/fParques.h"

void clsFicParques::Executar(QWidget* dono)
{
    fParques janela(dono);
    janela.nProprietario = Proprietario;
    janela.sExploracao = Exploracao;
    janela.BuscaParque = BuscaParque;
    janela.exec();
}
