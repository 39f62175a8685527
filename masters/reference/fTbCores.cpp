/*
 * The coats table's list window over TbCores, with code, designation and observation columns,
 * opening an fTbCores1 for each record added or changed.
 */
#include "masters/reference/fTbCores.h"

#include "masters/reference/fTbCores1.h"

fTbCores::fTbCores(QWidget* parent)
    : fTbLista({"fTbCores",
                "Tabela de Cores/Pelagens",
                "TbCores",
                "Geral_Cores",
                {{"Código", "Codigo"}, {"Designação", "Designacao"}, {"Observações", "Obs"}}},
               parent)
{
}

std::unique_ptr<fTbDialogoBase> fTbCores::NovoDialogo()
{
    return std::make_unique<fTbCores1>(this);
}
