#include "masters/partners/JanelasPorLigar.h"

#include "app/common/ui/FuncaoIndisponivel.h"

namespace JanelasPorLigar {

void AbrirMovimentos(const QString&, const QString& legenda, const QVariant&)
{
    ui::FuncaoIndisponivel(legenda);
}

void AbrirAnimaisDoParque(qint32, const QString&, qint32)
{
    ui::FuncaoIndisponivel(QStringLiteral("Animais"));
}

QStringList AbrirSelAnimais(qint32, const QString&, qint32, qint32)
{
    ui::FuncaoIndisponivel(QStringLiteral("Sel. Animal"));
    return {};
}

}  // namespace JanelasPorLigar
