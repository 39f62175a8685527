#pragma once
// The number of a declaration or record typed into a document window: any
// non-digit prefix followed by a whole number from 1 to 9999999, kept as the
// prefix in upper case and the number with six digits below 1000000 and
// seven from there on. The number box is tested when it is left, against
// the table of its own model.

#include <QString>

#include <functional>

class QLineEdit;

namespace NumeroGuia {

// Whether a saved document of the window's model has that number.
using ExisteGuia = std::function<bool(const QString& numero)>;

// The stored form of a typed text, untrimmed, or "" when it is none: the
// first character must not be a digit; the rest must read as a number;
// only its first seven characters are taken, rounded to a whole number.
QString NormalizarNumeroGuia(const QString& texto);

// Leaving the number box: a blank box is left alone; a valid number that
// no saved document has is shown normalised; otherwise a beep, the message
// ("Guia Inválida" or "Guia Já Existe", naming modelo, e.g. "Mod.255") and
// the focus back to the box with its text as typed. True when the box may
// be left.
bool VerificarNumeroGuia(QLineEdit* guia, const ExisteGuia& existe, const QString& modelo);

}  // namespace NumeroGuia
