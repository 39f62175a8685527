#pragma once
// Posting of Mod.253 guides: the guide and its lines, the animals' records
// and the register books of the holdings they leave and enter. Each
// procedure runs inside the caller's write transaction and answers true; a
// failure throws posting::Falha, which the caller shows once it has rolled
// back. See
// GravarDocumento.h for the calling order of a save.

#include "data/posting/DadosGuias.h"

namespace Mod_Data {

// The header (when comCabecalho; its old lines go) and every line with an
// ear tag, appended.
bool CriarGuia253(const DadosGuia253& dados, bool comCabecalho);
bool ExisteGuia253(const QString& numero);
void MarcarImpressa253(const QString& numero);
// The exit-guide document printed for the guide; today when data is not a
// date.
void GravarNumeroGuiaSaida(const QString& numero, qint32 guiaSaida, const QDate& data);

// The record of every animal at the receiving holding, situation 1.
bool CriarFichasAnimais253(const DadosGuia253& dados);
// Exits to slaughter and to a client: situation, date and exit data of
// the animals that exist; others are passed over.
bool GravarAbatidos253(const DadosGuia253& dados);
bool GravarVendidos253(const DadosGuia253& dados);

// A new line per animal in the receiving holding's book.
bool AbrirEntradaLivro253(const DadosGuia253& dados);
// Closes each animal's open line in the origin holding's book.
bool GravarSaidaLivro253(const DadosGuia253& dados);

}  // namespace Mod_Data
