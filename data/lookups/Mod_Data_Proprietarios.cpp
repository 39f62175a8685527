/*
 * Reads owner fields by owner number through one Consulta lookup on Proprietarios. Text fields
 * share a helper. The postal code is rounded to a whole number, the three phones are joined into
 * one text, and the area is summed over the owner's holdings.
 */
#include "data/lookups/Mod_Data_Proprietarios.h"

#include "core/Numeros.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"

#include <optional>

namespace Mod_Data {

namespace {

std::optional<QVariantList> proprietario(qint32 numero, const QStringList& campos)
{
    // Only the requested columns come back, in the order given.
    return Consulta::procurar(QStringLiteral("Proprietarios"), {QStringLiteral("Numero")}, {numero}, campos);
}

QString texto(qint32 numero, const QString& campo)
{
    const auto linha = proprietario(numero, {campo});
    return linha ? Leitura::textoTestado(linha->at(0)) : QString();
}

}  // namespace

QString BIDoProprietario(qint32 numero)
{
    return texto(numero, QStringLiteral("BI"));
}

QString ContribuinteDoProprietario(qint32 numero)
{
    return texto(numero, QStringLiteral("Contribuinte"));
}

qint32 CPODoProprietario(qint32 numero)
{
    const auto linha = proprietario(numero, {QStringLiteral("CPO")});
    // The stored code is read as a measure and then rounded; a rounding that yields no value gives
    // 0.
    return linha ? Numeros::ArredondarLong(Leitura::medida(linha->at(0))).value_or(0) : 0;
}

QString FaxDoProprietario(qint32 numero)
{
    return texto(numero, QStringLiteral("Fax"));
}

QString LocalidadeDoProprietario(qint32 numero)
{
    return texto(numero, QStringLiteral("Localidade"));
}

QString MoradaDoProprietario(qint32 numero)
{
    return texto(numero, QStringLiteral("Morada"));
}

QString MovelDoProprietario(qint32 numero)
{
    return texto(numero, QStringLiteral("Movel"));
}

QString NomeDoProprietario(qint32 numero)
{
    return texto(numero, QStringLiteral("Nome"));
}

QString TelefonesDoProprietario(qint32 numero)
{
    const auto linha = proprietario(numero, {QStringLiteral("Telefone1"), QStringLiteral("Telefone2"),
                                             QStringLiteral("Telefone3")});
    if (!linha)
        return QString();
    // The first phone is taken without a Null test; only the second and third are skipped when
    // Null.
    QString telefones = Leitura::textoTestado(linha->at(0));
    for (int i = 1; i < 3; ++i) {
        if (linha->at(i).isNull())
            continue;
        // The separator goes in only when text is already there, so "111", Null, "333" gives "111
        // / 333", and Null, "222", Null gives "222".
        if (!telefones.isEmpty())
            telefones += QStringLiteral(" / ");
        telefones += Leitura::textoTestado(linha->at(i));
    }
    return telefones;
}

double AreaDoProprietario(qint32 numero)
{
    // Sums Area over every holding of the owner; a missing result gives 0.
    const auto area = Consulta::primeiroCampo(QStringLiteral("SELECT Sum(Area) FROM Exploracoes WHERE Proprietario = ?"),
                                              {numero});
    return area ? Leitura::medida(*area) : 0;
}

}  // namespace Mod_Data
