#include "masters/partners/JanelasPorLigar.h"

#include "platform/msg/MsgBox.h"

namespace JanelasPorLigar {

namespace {

void indisponivel(const QString& legenda)
{
    msg::MsgBox(QStringLiteral("Esta função ainda não está disponível."), msg::Information, legenda);
}

}  // namespace

void AbrirMovimentos(const QString&, const QString& legenda, const QVariant&)
{
    indisponivel(legenda);
}

void AbrirAnimaisDoParque(qint32, const QString&, qint32)
{
    indisponivel(QStringLiteral("Animais"));
}

}  // namespace JanelasPorLigar
