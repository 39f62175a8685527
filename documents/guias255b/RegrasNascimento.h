#pragma once
// The rules of the birth panel of a Mod.255-B declaration, on plain values:
// the calf's tag, the dam, the numbers typed in the weight and value boxes
// and the house number proposed for a new calf. Messages go through the
// message layer.

#include <QDate>
#include <QString>

#include <optional>

namespace RegrasNascimento {

// The first two characters (the country letters) in upper case.
QString PaisMaiusculo(const QString& texto);

// A tag whose check digit is right, not tested, or taken on the user's word.
bool CheckDigitAssumido(const QString& auricular);

// Some animal has the tag already; with bMensagem, "Animal Existe" says
// where it is.
bool VerificarAnimalExistente(const QString& auricular, bool bMensagem);

enum class Mae {
    Aceite,
    Recusada,          // the field and the name emptied
    RecusadaSoCampo,   // the field emptied, the name left as it was
};
// The dam on the birth date in the declaring holding: a registered female
// present then whose calving is valid, or one taken on the user's word
// as the setting PartosInvalidos allows.
Mae VerificarMae(const QString& mae, qint32 proprietario, const QString& exploracao, const QDate& nascimento);

// A number box's text as one whole number in the user's form (see
// FormatoNumero::LerEscrito); nothing after a message when it is no number
// or too large for the box's decimals. "1.234,5" under a decimal comma is
// refused, never read as 1.234.
std::optional<double> LerValor(const QString& texto, int casas);
// A box's text as it was accepted; 0 when empty, and for a text the box
// refuses (never a value too large).
double ValorAceite(const QString& texto, int casas);
// The value plain, as the box shows it while it has the focus.
QString ValorSimples(double valor);
// "0.000" or "0.00" in the user's locale.
QString ValorFormatado(double valor, int casas);

// The holding's current book's last line plus one, as plain digits.
QString NumCasaProposta(qint32 proprietario, const QString& exploracao);

}  // namespace RegrasNascimento
