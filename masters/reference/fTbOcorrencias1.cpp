/*
 * The occurrence edit dialog is the shared code, designation and observations form over
 * TbOcorrencias; the base also receives limiteReservado + 1, that is 100.
 */
#include "masters/reference/fTbOcorrencias1.h"

#include "masters/reference/CodigosReservados.h"

fTbOcorrencias1::fTbOcorrencias1(QWidget* parent)
    : fTbDialogoObs({"fTbOcorrencias1", "Ocorrência", "Ocorrência [NOVA]", "TbOcorrencias",
                     "Já existe uma Ocorrência com este Código..."},
                    parent, limiteReservado + 1)
{
    ConcluirComObs();
}

bool fTbOcorrencias1::VerificarMembro(const QVariant& chave)
{
    // A key is accepted only if CodigosReservados allows adding it under the same limit of 99.
    return CodigosReservados(limiteReservado).PodeAdicionar(chave.toInt());
}
