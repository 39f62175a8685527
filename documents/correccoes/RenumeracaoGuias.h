#pragma once
// A saved Mod.253 guide or Mod.255/255-B declaration given another number:
// its header, its lines and the book lines that carry it as document, with
// a change-log row per book line when asked, in one write transaction taken
// first; a refusal or a failure is shown once it has rolled back.
//
// The animals' last guide (and a declaration's occurrences) follow the new
// number at once: left on the old one, they would point at a number that a
// later document may take.

#include <QString>

#include <optional>

namespace Correccoes {

// A letter (any case) and a whole number from 1 to 999999 after it,
// rounded, halves to the even neighbour: the upper-case letter and six
// digits (b12 -> B000012); nothing for anything else.
std::optional<QString> ValidarNumeroGuia(const QString& texto);

// actual is the number as the window shows it, novo the normalised one.
// True when committed.
bool AlterarNumeroGuia253(const QString& actual, const QString& novo, bool registo);
bool AlterarNumeroGuia255(const QString& actual, const QString& novo, bool registo);

}  // namespace Correccoes
