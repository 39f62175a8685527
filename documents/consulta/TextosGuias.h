#pragma once
// The cell rules the guide browsers' columns share: a field as stored, a
// date, a code as one of three words, and the certificate with its date.

#include <QString>
#include <QVariant>

#include <array>

namespace TextosGuias {

QString guardado(const QVariant& v);
// The short date; empty for an empty field.
QString data(const QVariant& v);
// 0, 1 and 2 (an empty field counting as 0) as the three words; any other
// number empty.
QString codigo(const QVariant& v, const std::array<const char*, 3>& palavras);
// The certificate, a blank, its date; an empty part gives nothing.
QString certificado(const QVariant& numero, const QVariant& dt);

}  // namespace TextosGuias
