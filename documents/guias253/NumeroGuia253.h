#pragma once
// The Mod.253 guide number: a letter of the set, either case, and a whole
// number from 1 to 9999999, kept as the upper-case letter followed by the
// number with six digits below 1000000 and seven from there on.

#include <QString>

#include <optional>

namespace NumeroGuia253 {

// "A000000": the text a new guide starts with, itself not a valid number.
QString Inicial();

// The stored form of a typed number (a1234 -> A001234, b1234567 ->
// B1234567); nothing for a text that is not one. The letter is the first
// character as typed; the rest is read as the number it begins with,
// rounded, halves to the even neighbour.
std::optional<QString> Normalizar(const QString& texto);

}  // namespace NumeroGuia253
