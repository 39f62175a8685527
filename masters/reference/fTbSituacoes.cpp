/*
 * Binds the list window to TbSituacoes with code, designation and a Válido column under the rights
 * of Geral_Situacoes. Edits open fTbSituacoes1. Changes and deletions are checked by
 * CodigosReservados against that dialog's limit of 10.
 */
#include "masters/reference/fTbSituacoes.h"

#include "masters/reference/CodigosReservados.h"
#include "masters/reference/fTbSituacoes1.h"

fTbSituacoes::fTbSituacoes(QWidget* parent)
    : fTbLista({"fTbSituacoes",
                "Tabela de Situações de Animais",
                "TbSituacoes",
                "Geral_Situacoes",
                {{"Código", "Codigo"},
                 {"Designação", "Designacao"},
                 {"Válido", "Valido1", "Valido",
                  [](const QVariant& v) { return v.toInt() == 1 ? QString("Sim") : QString(); }}}},
               parent)
{
}

std::unique_ptr<fTbDialogoBase> fTbSituacoes::NovoDialogo()
{
    return std::make_unique<fTbSituacoes1>(this);
}

bool fTbSituacoes::PodeAlterar(const db::Recordset& rs)
{
    // Both checks use the dialog's constant, so the list and the dialog reserve the same codes.
    return CodigosReservados(fTbSituacoes1::limiteReservado).PodeAlterar(rs);
}

bool fTbSituacoes::PodeEliminar(const db::Recordset& rs)
{
    return CodigosReservados(fTbSituacoes1::limiteReservado).PodeEliminar(rs);
}
