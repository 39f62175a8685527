/*
 * Converts sender lines and copy counts between the text kept in settings and the values the
 * window uses. A number is read first in the workstation's display format through
 * FormatoNumero::LerMostrado; only when that fails does Leitura::numeroPorTexto give the leading
 * number. Sizes are written back with the current QLocale.
 */
#include "documents/senderdata/DadosRemessa.h"

#include "core/FormatoNumero.h"
#include "data/lookups/LeituraCampos.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace DadosRemessa {

namespace {

std::optional<double> numeroLocal(const QString& texto)
{
    return FormatoNumero::LerMostrado(texto);
}

// The workstation's number, else the leading number with the point.
double tamanho(const QString& campo)
{
    return numeroLocal(campo).value_or(Leitura::numeroPorTexto(campo));
}

bool booleano(const QString& campo)
{
    // "True" in any case and with blanks around it is true; otherwise only a readable nonzero
    // number is, so "False" or other text is false.
    if (campo.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    const auto numero = numeroLocal(campo);
    return numero && *numero != 0;
}

QString inteiro(double valor)
{
    // The qint64 cast truncates toward zero: 3.9 gives "3", -2.7 gives "-2".
    return QString::number(qint64(valor));
}

}  // namespace

std::optional<Linha> LerLinha(const QString& valor)
{
    if (valor.isEmpty())
        return std::nullopt;
    // Missing fields come back empty from value(), so "Empresa" alone gives size 10, an empty font
    // name, and neither bold nor italic.
    const QStringList campos = valor.split(QLatin1Char('|'));
    Linha linha;
    linha.texto = campos.value(0);
    linha.tamanho = tamanho(campos.value(1));
    if (linha.tamanho == 0)
        linha.tamanho = 10;
    linha.nome = campos.value(2);
    linha.negrito = booleano(campos.value(3));
    linha.italico = booleano(campos.value(4));
    return linha;
}

QString EscreverLinha(const Linha& linha)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // Four decimals, then trailing zeros and a bare separator are stripped: 9.75 gives "9,7500"
    // then "9,75" in a comma locale, and 10 gives "10". The contains test keeps the zeros of text
    // without a separator, where "10" would lose its "0".
    QString tamanhoTexto = local.toString(linha.tamanho, 'f', 4);
    if (tamanhoTexto.contains(local.decimalPoint())) {
        while (tamanhoTexto.endsWith(QLatin1Char('0')))
            tamanhoTexto.chop(1);
        if (tamanhoTexto.endsWith(local.decimalPoint()))
            tamanhoTexto.chop(local.decimalPoint().size());
    }
    const auto verdade = [](bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); };
    return QStringList{linha.texto, tamanhoTexto, linha.nome, verdade(linha.negrito), verdade(linha.italico)}.join(
        QLatin1Char('|'));
}

QString CopiasAoAbrir(const QString& guardado)
{
    // A value the display format cannot read opens as "2"; otherwise its leading number is
    // truncated to an integer.
    if (!numeroLocal(guardado))
        return QStringLiteral("2");
    return inteiro(Leitura::numeroPorTexto(guardado));
}

QString NormalizarCopias(const QString& texto)
{
    const auto numero = numeroLocal(texto);
    // nearbyint follows the default rounding mode, half to even: 2.5 gives 2, 3.5 gives 4. Text
    // the display format rejects is truncated instead, and a result of 0 becomes "2".
    const double valor = numero ? std::nearbyint(*numero) : std::trunc(Leitura::numeroPorTexto(texto));
    return valor == 0 ? QStringLiteral("2") : inteiro(valor);
}

}  // namespace DadosRemessa
