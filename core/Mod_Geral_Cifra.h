#pragma once
// The scramble of the fields of the company-details file. Its output is the
// file's format: two upper-case hexadecimal digits per character, each the
// character's Windows-1252 code combined by exclusive or with the code of
// the next digit of the key's digit string (the decimal codes of the key's
// characters, joined).

#include <QString>

namespace Mod_Geral {

// The key of the scramble, the common password of the data files: a
// per-workstation setting ([Seguranca] ChaveComum) with its built-in default.
QString SenhaBaseDados();

// A non-empty text needs a non-empty key (std::invalid_argument). A
// character outside Windows-1252 is scrambled as "?".
QString CifrarTexto(const QString& texto, const QString& chave);
// A pair that does not begin with a hexadecimal digit reads as 0; a last
// single digit is read alone.
QString DecifrarTexto(const QString& cifrado, const QString& chave);

}  // namespace Mod_Geral
