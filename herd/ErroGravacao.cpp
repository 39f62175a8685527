/*
 * Builds the failed-save message from a database error's number and description, and shows it in a
 * warning box under the shared title.
 */
#include "herd/ErroGravacao.h"

#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

namespace ErroGravacao {

QString Texto(const db::Error& erro)
{
    return QStringLiteral("Ocorreu o Erro: ") + QString::number(erro.number()) + "\r\n" + erro.description() +
           "\r\n\r\nGravação cancelada...";
}

void Mostrar(const db::Error& erro)
{
    msg::MsgBox(Texto(erro), msg::Exclamation | msg::OKOnly, titulo);
}

}  // namespace ErroGravacao
