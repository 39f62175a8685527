/*
 * Both openers ignore their arguments and only show the "function unavailable" notice with the
 * card's name.
 */
#include "documents/guias253/FichasPorLigar.h"

#include "app/common/ui/FuncaoIndisponivel.h"

namespace FichasPorLigar {

void AbrirProprietarios(qint32)
{
    ui::FuncaoIndisponivel(QStringLiteral("Ficheiro de Proprietários"));
}

void AbrirExploracoes(qint32, const QString&)
{
    ui::FuncaoIndisponivel(QStringLiteral("Ficheiro de Explorações"));
}

}  // namespace FichasPorLigar
