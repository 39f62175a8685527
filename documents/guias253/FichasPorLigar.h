#pragma once
// The owner and holding cards that the guide windows open from their card
// buttons: one opener each, telling the user the function is not available
// until those cards exist.

#include <QString>

namespace FichasPorLigar {

void AbrirProprietarios(qint32 buscaProprietario);
void AbrirExploracoes(qint32 proprietario, const QString& buscaExploracao);

}  // namespace FichasPorLigar
