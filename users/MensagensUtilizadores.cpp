/*
 * Shows the warnings the users windows share, in an OK-only exclamation box under the caller's
 * title.
 */
#include "users/MensagensUtilizadores.h"

#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

namespace MensagensUtilizadores {

void Erro(const std::exception& erro, const QString& titulo)
{
    // A database error gives its own number and description; any other exception gives 0 and its
    // what() text, read as local 8-bit.
    const auto* dbErro = dynamic_cast<const db::Error*>(&erro);
    const int numero = dbErro ? dbErro->number() : 0;
    const QString descricao = dbErro ? dbErro->description() : QString::fromLocal8Bit(erro.what());
    msg::MsgBox(QStringLiteral("Ocorreu o Erro: %1\r\n%2\r\n\r\nOperação cancelada!...").arg(numero).arg(descricao),
                msg::OKOnly | msg::Exclamation, titulo);
}

void SemGestor(const QString& titulo)
{
    msg::MsgBox(QStringLiteral("Tem de existir pelo menos um utilizador com acesso à Gestão de Utilizadores e aos "
                               "Perfis de Utilização..."),
                msg::OKOnly | msg::Exclamation, titulo);
}

}  // namespace MensagensUtilizadores
