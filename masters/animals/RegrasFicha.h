#pragma once
// The animal card's small rules on plain values: the model box of the last
// guide, the number boxes' texts on entering and leaving them, and the
// names filled in when the user leaves the dam's, the sire's or the donor's
// tag; the search's fields.

#include "filter/CondicaoFiltro.h"

#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace RegrasFicha {

// The last guide's model: "253/DGV" with the tag "253" (also 255 and 376);
// any other type gives both empty.
struct Modelo {
    QString texto;
    QString tag;
};
Modelo ModeloGuia(qint32 tipo);

// A number box's text read as the locale shows it (grouped or not) or with
// a full stop; nothing when it is not a finite number.
std::optional<double> LerNumero(const QString& texto);
// Entering a number box: the plain number in the locale ("12,5" for
// "12,500"); nothing when the text is no number (it stays as typed).
std::optional<QString> TextoParaEditar(const QString& texto);
// Leaving it: the number with that many decimals in the locale; nothing
// when the text is no number.
std::optional<QString> TextoFormatado(const QString& texto, int decimais);

// The dam's name for a tag left with the name box empty: a female animal's
// name, else a female ascendant's; nothing otherwise.
std::optional<QString> NomeDaMae(const QString& auricular);
// The sire's: with insemination only a male ascendant's, else a male
// animal's; nothing otherwise.
std::optional<QString> NomeDoPai(const QString& auricular, bool inseminacao);

// Leaving the donor's tag: nothing to do, the name to fill in, or the
// warning that the ascendant is a male.
struct Dadora {
    std::optional<QString> nome;
    bool macho = false;
};
Dadora NomeDaDadora(const QString& sia, const QString& nomeActual);

// The fields the search offers, breeds, aptitudes and situations with their
// code lists read afresh ("code|designation").
Crivex1::FilterFields CamposBusca(const db::Database& DBase);

}  // namespace RegrasFicha
