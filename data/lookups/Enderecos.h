#pragma once
// The pieces of the one-line addresses of holdings and partners: street,
// place and postal part joined by " - ". The separator after the street
// depends on the street alone, the one after the place on the place alone.

#include <QString>
#include <QVariant>

namespace Enderecos {

// The street, " - " when it is not empty, and the place (each formatted,
// Null as empty).
QString ruaELocalidade(const QVariant& morada, const QVariant& localidade);

// " - " when the place is not empty, then the postal part.
QString comParte(const QString& inicio, const QVariant& localidade, const QString& partePostal);

// A domestic postal part: the code written "####-###", one blank and the
// code's postal locality (empty when the postal-code table lacks it).
QString parteNacional(const QVariant& codigo);

}  // namespace Enderecos
