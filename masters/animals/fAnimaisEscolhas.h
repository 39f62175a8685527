#pragma once
// The owner, holding and pen choosers that the animal windows fill alike:
// owners and names in the Portuguese order.

#include <QString>

class ComboNum;
class ComboText;

namespace EscolhasAnimais {

// db::Error passes.
void PreencherProprietarios(ComboNum& proprietario);
// These tell a database error themselves.
void PreencherExploracoes(ComboText& exploracao, qint32 nProprietario);
void PreencherParques(ComboNum& parque, qint32 nProprietario, const QString& sExploracao);

}  // namespace EscolhasAnimais
