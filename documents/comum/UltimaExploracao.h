#pragma once
// The owner and holding a document window saved last, kept for the user in
// the shared settings file (the section named after the user), under the
// window's own keys: <janela>_Proprietario (the owner number as decimal
// text) and <janela>_Exploracao (the holding mark), e.g. "Guia255B".

#include <QString>

class ComboNum;
class ComboText;

namespace UltimaExploracao {

// A write that fails is reported by the settings layer and stops nothing.
void GravarProprietarioExploracao(const QString& janela, const ComboNum* proprietario, const ComboText* exploracao);

// Sets the owner (default 0), which lists its holdings, then the holding
// (default empty), each through its change handlers.
void LerProprietarioExploracao(const QString& janela, ComboNum* proprietario, ComboText* exploracao);

}  // namespace UltimaExploracao
