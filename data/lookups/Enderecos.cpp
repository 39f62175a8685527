/*
 * Joins address pieces with " - ", each separator depending only on the piece before it. Domestic
 * postal codes are written with a fixed mask and followed by their locality.
 */
#include "data/lookups/Enderecos.h"

#include "core/FormatoNumero.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Territorio.h"

#include <QLocale>

namespace Enderecos {

namespace {
const QString kSeparador = QStringLiteral(" - ");
}

QString ruaELocalidade(const QVariant& morada, const QVariant& localidade)
{
    const QString rua = Leitura::textoFormatado(morada);
    // An empty street gives just the place; a street with no place gives "street - ", because the
    // separator tests the street alone.
    return rua + (rua.isEmpty() ? QString() : kSeparador) + Leitura::textoFormatado(localidade);
}

QString comParte(const QString& inicio, const QVariant& localidade, const QString& partePostal)
{
    // With an empty place, partePostal is appended straight after inicio, with no separator.
    return inicio + (Leitura::textoFormatado(localidade).isEmpty() ? QString() : kSeparador) + partePostal;
}

QString parteNacional(const QVariant& codigo)
{
    // The same code is read as a 32-bit number for the locality lookup.
    return FormatoNumero::Formatar(codigo, QStringLiteral("####-###"), QLocale::c()) + u' ' +
           Mod_Data::DesignacaoCodPostal(Leitura::longPorTexto(codigo));
}

}  // namespace Enderecos
