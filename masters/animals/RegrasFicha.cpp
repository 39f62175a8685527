/*
 * Holds the animal card's rules on plain values. The number functions read a shown or C-locale
 * number, then write it back for editing or with fixed decimals, without thousands separators. The
 * parent-name functions check the animal register and the ascendants table for the right sex.
 * CamposBusca lists the fields the filter builder offers, with code lists read from the lookup
 * tables.
 */
#include "masters/animals/RegrasFicha.h"

#include "core/FormatoNumero.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "platform/db/Recordset.h"

#include <QLocale>

#include <cmath>

namespace RegrasFicha {

namespace {

QLocale semGrupos()
{
    QLocale local;
    // Without group separators, an edited "1234.5" reads back through LerNumero as one number.
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local;
}

// "Codigo|Designacao" per row, in the query's order.
QStringList lista(const db::Database& DBase, const QString& sql)
{
    QStringList itens;
    db::Recordset rs = db::Recordset::openSnapshot(DBase, sql);
    for (; !rs.eof(); rs.moveNext())
        itens << rs.value("Codigo").toString() + '|' + rs.value("Designacao").toString();
    return itens;
}

}  // namespace

std::optional<double> LerNumero(const QString& texto)
{
    // The program's shown format is tried first, then a plain C-locale number such as "1234.5".
    if (const auto valor = FormatoNumero::LerMostrado(texto))
        return valor;
    bool ok = false;
    const double valor = QLocale::c().toDouble(texto.trimmed(), &ok);
    // A text that reads as infinite or not-a-number counts as unreadable.
    if (!ok || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

Modelo ModeloGuia(qint32 tipo)
{
    // Only these three types have a model. For example, 255 gives {"255/DGV", "255"}, and any
    // other type gives an empty Modelo.
    if (tipo == 253 || tipo == 255 || tipo == 376)
        return {QString::number(tipo) + "/DGV", QString::number(tipo)};
    return {};
}

std::optional<QString> TextoParaEditar(const QString& texto)
{
    const std::optional<double> valor = LerNumero(texto);
    if (!valor)
        return std::nullopt;
    // Uses 15 significant digits, so 0.1 edits as "0.1" without trailing noise.
    return semGrupos().toString(*valor, 'g', 15);
}

std::optional<QString> TextoFormatado(const QString& texto, int decimais)
{
    const std::optional<double> valor = LerNumero(texto);
    if (!valor)
        return std::nullopt;
    // Rounds to the given decimals: with 2, the value 3.456 gives 3.46.
    return semGrupos().toString(*valor, 'f', decimais);
}

std::optional<QString> NomeDaMae(const QString& auricular)
{
    // An animal in the register is the mother only when its sex is exactly "F". Only when it is
    // not registered does the ascendants table decide, and that check ignores case.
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
    // With insemination, the sire is looked for only in the ascendants table, not in the register.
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
    // Gives an empty result when the donor is unknown or a name is already typed, so a typed name
    // is never replaced.
    if (!ascendente.Encontrado || !nomeActual.trimmed().isEmpty())
        return {};
    // A donor that is found but not female gives no name and the flag set.
    if (ascendente.Sexo.toUpper() != QLatin1String("F"))
        return {std::nullopt, true};
    return {ascendente.Nome, false};
}

Crivex1::FilterFields CamposBusca(const db::Database& DBase)
{
    // Coded fields carry "Codigo|Designacao" lists from their tables. Breeds and situations are
    // listed by name, and aptitudes by code.
    return {
        {"Auricular", "Auricular", "S", {}},
        {"Numero de Casa", "NumCasa", "S", {}},
        {"Data de Nascimento", "DtNascimento", "D", {}},
        {"Sexo", "Sexo", "S", {}},
        {"Raça", "Raca", "N", lista(DBase, "SELECT Codigo, Designacao FROM TbRacas ORDER BY Designacao COLLATE PT")},
        {"Aptidão do Animal", "Aptidao", "N", lista(DBase, "SELECT Codigo, Designacao FROM TbAptidao ORDER BY Codigo")},
        {"Passaporte", "Passaporte", "S", {}},
        {"Auricular da Mãe", "AuricularMae", "S", {}},
        {"Auricular do Pai", "AuricularPai", "S", {}},
        {"Situação", "Situacao", "N",
         lista(DBase, "SELECT Codigo, Designacao FROM TbSituacoes ORDER BY Designacao COLLATE PT")},
        {"Sigla/Tatuagem", "Sigla", "S", {}},
        {"Id.Electrónica (Chip)", "Chip", "S", {}},
    };
}

}  // namespace RegrasFicha
