/*
 * Binds the shared list window to TbPaises, with code, designation and observations columns under
 * the rights of Geral_TbPaises. Edits open fTbPaises1, and only deletion has a rule of its own.
 */
#include "masters/reference/fTbPaises.h"

#include "masters/reference/fTbPaises1.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

fTbPaises::fTbPaises(QWidget* parent)
    : fTbLista({"fTbPaises",
                "Tabela de Países",
                "TbPaises",
                "Geral_TbPaises",
                {{"Código", "Codigo"}, {"Designação", "Designacao"}, {"Observações", "Obs"}}},
               parent)
{
}

std::unique_ptr<fTbDialogoBase> fTbPaises::NovoDialogo()
{
    return std::make_unique<fTbPaises1>(this);
}

bool fTbPaises::PodeEliminar(const db::Recordset& rs)
{
    // Any code other than 1 passes at once; for code 1 the user is told why, and the deletion is
    // refused.
    if (rs.value("Codigo").toInt() != 1)
        return true;
    msg::MsgBox("Não pode ser eliminado o País 1 que deverá ser Portugal!...", msg::Information, "Eliminar País");
    return false;
}
