/*
 * Binds the shared list window to TbOcorrencias, with code, designation and observations columns
 * under the rights of Geral_Ocorrencias. Edits open fTbOcorrencias1. Before a row is changed or
 * deleted, CodigosReservados checks it against the same limit that dialog uses.
 */
#include "masters/reference/fTbOcorrencias.h"

#include "masters/reference/CodigosReservados.h"
#include "masters/reference/fTbOcorrencias1.h"

fTbOcorrencias::fTbOcorrencias(QWidget* parent)
    : fTbLista({"fTbOcorrencias",
                "Tabela de Ocorrências",
                "TbOcorrencias",
                "Geral_Ocorrencias",
                {{"Código", "Codigo"}, {"Designação", "Designacao"}, {"Observações", "Obs"}}},
               parent)
{
}

std::unique_ptr<fTbDialogoBase> fTbOcorrencias::NovoDialogo()
{
    return std::make_unique<fTbOcorrencias1>(this);
}

bool fTbOcorrencias::PodeAlterar(const db::Recordset& rs)
{
    // The limit is taken from the dialog's constant, so the list and the dialog always agree on
    // which codes are reserved.
    return CodigosReservados(fTbOcorrencias1::limiteReservado).PodeAlterar(rs);
}

bool fTbOcorrencias::PodeEliminar(const db::Recordset& rs)
{
    return CodigosReservados(fTbOcorrencias1::limiteReservado).PodeEliminar(rs);
}
