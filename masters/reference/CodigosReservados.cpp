/*
 * Keeps the code-table windows from touching reserved codes. Each public check takes a code,
 * either the recordset's Codigo field or the typed value, and asks Recusar. Recusar warns and
 * refuses any code at or below the limit.
 */
#include "masters/reference/CodigosReservados.h"

#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"

bool CodigosReservados::Recusar(int codigo, const QString& accao, const QString& titulo) const
{
    // The limit itself is reserved: with a limit of 10, code 10 is refused and 11 passes.
    if (codigo > limite_)
        return false;
    msg::MsgBox(QString("Não é possível %1 registos com códigos\r\ninferiores ou iguais a %2...").arg(accao).arg(limite_),
                msg::Exclamation, titulo);
    return true;
}

bool CodigosReservados::PodeAlterar(const db::Recordset& rs) const
{
    return !Recusar(rs.value("Codigo").toInt(), "alterar", "Alterar Registo");
}

bool CodigosReservados::PodeEliminar(const db::Recordset& rs) const
{
    return !Recusar(rs.value("Codigo").toInt(), "eliminar", "Eliminar Registo");
}

bool CodigosReservados::PodeAdicionar(int codigo) const
{
    return !Recusar(codigo, "adicionar", "Adicionar Registo");
}
