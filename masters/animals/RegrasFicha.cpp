#include "masters/animals/RegrasFicha.h"

#include "data/lookups/Mod_Data_Animais.h"
#include "data/posting/Mod_Data_Auxiliares.h"

#include <QLocale>

#include <cmath>

namespace RegrasFicha {

namespace {

std::optional<double> lerNumero(const QString& texto)
{
    bool ok = false;
    double valor = QLocale().toDouble(texto.trimmed(), &ok);
    if (!ok)
        valor = QLocale::c().toDouble(texto.trimmed(), &ok);
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

QLocale semGrupos()
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local;
}

}  // namespace

Modelo ModeloGuia(qint32 tipo)
{
    if (tipo == 253 || tipo == 255 || tipo == 376)
        return {QString::number(tipo) + "/DGV", QString::number(tipo)};
    return {};
}

std::optional<QString> TextoParaEditar(const QString& texto)
{
    const std::optional<double> valor = lerNumero(texto);
    if (!valor)
        return std::nullopt;
    return semGrupos().toString(*valor, 'g', 15);
}

std::optional<QString> TextoFormatado(const QString& texto, int decimais)
{
    const std::optional<double> valor = lerNumero(texto);
    if (!valor)
        return std::nullopt;
    return semGrupos().toString(*valor, 'f', decimais);
}

std::optional<QString> NomeDaMae(const QString& auricular)
{
    if (Mod_Data::ExisteAnimal(auricular, false)) {
        if (Mod_Data::SexoDoAnimal(auricular) == QLatin1String("F"))
            return Mod_Data::NomeDoAnimal(auricular);
        return std::nullopt;
    }
    const Mod_Data::DadosAscendente ascendente = Mod_Data::LerAscendente(auricular);
    if (ascendente.Encontrado && ascendente.Sexo.toUpper() == QLatin1String("F"))
        return ascendente.Nome;
    return std::nullopt;
}

std::optional<QString> NomeDoPai(const QString& auricular, bool inseminacao)
{
    if (inseminacao) {
        const Mod_Data::DadosAscendente ascendente = Mod_Data::LerAscendente(auricular);
        if (ascendente.Encontrado && ascendente.Sexo.toUpper() == QLatin1String("M"))
            return ascendente.Nome;
        return std::nullopt;
    }
    if (Mod_Data::ExisteAnimal(auricular, false) && Mod_Data::SexoDoAnimal(auricular) == QLatin1String("M"))
        return Mod_Data::NomeDoAnimal(auricular);
    return std::nullopt;
}

Dadora NomeDaDadora(const QString& sia, const QString& nomeActual)
{
    const Mod_Data::DadosAscendente ascendente = Mod_Data::LerAscendente(sia);
    if (!ascendente.Encontrado || !nomeActual.trimmed().isEmpty())
        return {};
    if (ascendente.Sexo.toUpper() != QLatin1String("F"))
        return {std::nullopt, true};
    return {ascendente.Nome, false};
}

}  // namespace RegrasFicha
