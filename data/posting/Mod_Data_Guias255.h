#pragma once
// Posting of Mod.255 and Mod.255-B declarations: the declaration and its
// lines with the occurrences they record, the calves' records and book
// lines, and the dead and missing animals' records and book lines. Each
// procedure runs inside the caller's write transaction, reports its own
// failure and returns false; the caller then rolls back.

#include "data/posting/DadosGuias.h"

namespace Mod_Data {

// The header (when comCabecalho; its old lines go) and every line with an
// ear tag; each exit line records its occurrence first. False also when an
// occurrence could not be recorded (its own message was shown).
bool CriarGuia255(const DadosGuia255& dados, bool comCabecalho);

// Adds or replaces the animal's occurrence of that code on that date
// (today when dtOcorrencia is not a date). DtGuia is Null without a guide
// number, else dtGuia or the occurrence date.
bool GravarOcorrencia(const QString& auricular, const QDate& dtOcorrencia, qint32 ocorrencia, const QString& numGuia,
                      const QDate& dtGuia, qint32 proprietario, const QString& exploracao, const QString& obs);

bool ExisteGuia255(const QString& numero);
void MarcarImpressa255(const QString& numero);

bool CriarFichasAnimais255(const DadosGuia255& dados);
bool GravarMortosDesaparecidos255(const DadosGuia255& dados);
bool AbrirEntradaLivro255(const DadosGuia255& dados);
bool GravarSaidaLivro255(const DadosGuia255& dados);

}  // namespace Mod_Data
