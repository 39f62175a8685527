#pragma once
// The checks of a calf's row of a Mod.255 declaration as it is typed: the
// calf's tag (check digit, repetition, an animal already registered; all
// three run, one refusal is enough) and its dam (registered, female, in the
// holding on the birth date with a sound calving, or taken on the user's
// word as the setting PartosInvalidos allows).

#include <QDate>
#include <QString>
#include <QStringList>

namespace LinhasNascimento255 {

// Trimmed, first two characters upper-cased.
QString NormalizarAuricular(const QString& texto);

// Some animal has the tag; with bMensagem it is told ("Animal Existe").
bool VerificarAnimalExistente(const QString& auricular, bool bMensagem);

// The calf's tag, normalised in place, against the other rows' tags.
bool ValidarAuricular(QString& auricular, const QStringList& outras);

// The dam's tag, its first two characters upper-cased in place; a blank
// one passes.
bool ValidarMae(QString& mae, qint32 proprietario, const QString& exploracao, const QDate& nascimento);

// "N Mod.T" of a later document's "N|T"; a text without "|" as it is.
QString TextoGuiaPosterior(const QString& dado);

}  // namespace LinhasNascimento255
