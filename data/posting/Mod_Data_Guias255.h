#pragma once
// Posting of Mod.255 and Mod.255-B declarations: the declaration and its
// lines with the occurrences they record, the calves' records and book
// lines, and the dead and missing animals' records and book lines. Each
// procedure runs inside the caller's write transaction and answers true;
// a failure throws posting::Falha, which the caller shows once it has
// rolled back.

#include "data/posting/DadosGuias.h"

namespace Mod_Data {

// The header (when comCabecalho; its old lines go) and every line with an
// ear tag; each exit line records its occurrence first, and an occurrence
// that could not be recorded fails the declaration with its own message.
bool CriarGuia255(const DadosGuia255& dados, bool comCabecalho);

// Adds or replaces the animal's occurrence of that code on that date
// (today when dtOcorrencia is not a date). DtGuia is Null without a guide
// number, else dtGuia or the occurrence date. A failure throws
// posting::Falha ("Gravar Ocorrência").
bool GravarOcorrencia(const QString& auricular, const QDate& dtOcorrencia, qint32 ocorrencia, const QString& numGuia,
                      const QDate& dtGuia, qint32 proprietario, const QString& exploracao, const QString& obs);

bool ExisteGuia255(const QString& numero);
void MarcarImpressa255(const QString& numero);

bool CriarFichasAnimais255(const DadosGuia255& dados);
bool GravarMortosDesaparecidos255(const DadosGuia255& dados);
bool AbrirEntradaLivro255(const DadosGuia255& dados);
bool GravarSaidaLivro255(const DadosGuia255& dados);

}  // namespace Mod_Data
