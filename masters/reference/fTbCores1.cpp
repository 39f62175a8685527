/*
 * The coat dialog on TbCores: the shared code box, the designation and the observations row.
 */
#include "masters/reference/fTbCores1.h"

fTbCores1::fTbCores1(QWidget* parent)
    : fTbDialogoObs({"fTbCores1", "Cor/Pelagem", "Cor/Pelagem [NOVA]", "TbCores",
                     "Já existe uma Cor/Pelagem com este Código..."},
                    parent)
{
    ConcluirComObs();
}
