/*
 * Reads single fields of one holding row, found by owner number and mark, and of one pen row,
 * found by those and the pen number. Three private helpers wrap the Consulta lookups, so each
 * getter only names its column and picks a reader from Leitura. Getters that combine columns fetch
 * them all in one lookup and merge them: municipality, locality of production, production type and
 * address. No state is kept between calls, and each call runs its own query. The two existence
 * checks use SELECT 1 … LIMIT 1, so they stop at the first matching row.
 */
#include "data/lookups/Mod_Data_Exploracoes.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/Enderecos.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Territorio.h"

#include <optional>

namespace Mod_Data {

namespace {

// The Exploracoes row whose Proprietario and Exploracao match, with the columns in the order
// requested; callers index at(0), at(1) by that order. An empty optional means no such holding.
std::optional<QVariantList> exploracao(qint32 proprietario, const QString& marca, const QStringList& campos)
{
    return Consulta::procurar(QStringLiteral("Exploracoes"), {QStringLiteral("Proprietario"), QStringLiteral("Exploracao")},
                              {proprietario, marca}, campos);
}

// One text column read with textoTestado; empty text when the holding is missing.
QString texto(qint32 proprietario, const QString& marca, const QString& campo)
{
    const auto linha = exploracao(proprietario, marca, {campo});
    return linha ? Leitura::textoTestado(linha->at(0)) : QString();
}

// The date counterpart of texto: a missing holding gives an invalid QDate.
QDate data(qint32 proprietario, const QString& marca, const QString& campo)
{
    const auto linha = exploracao(proprietario, marca, {campo});
    return linha ? Leitura::data(linha->at(0)) : QDate();
}

// Pens are keyed by owner, mark and Numero. The value is read with textoFormatado, not
// textoTestado as for holdings, and is empty when procurarCampo finds nothing.
QString textoDoParque(qint32 proprietario, const QString& marca, qint32 parque, const QString& campo)
{
    const auto valor = Consulta::procurarCampo(
        QStringLiteral("Parques"), {QStringLiteral("Proprietario"), QStringLiteral("Exploracao"), QStringLiteral("Numero")},
        {proprietario, marca, parque}, campo);
    return valor ? Leitura::textoFormatado(*valor) : QString();
}

}  // namespace

double AreaDaExploracao(qint32 proprietario, const QString& marca)
{
    const auto linha = exploracao(proprietario, marca, {QStringLiteral("Area")});
    return linha ? Leitura::medida(linha->at(0)) : 0;
}

QString CodPostalDaExploracao(qint32 proprietario, const QString& marca)
{
    const auto linha = exploracao(proprietario, marca, {QStringLiteral("CodPostal")});
    // The stored code is read as a number and printed in decimal, so a missing holding prints the
    // fallback 0 as "0" rather than returning empty text.
    return QString::number(linha ? Leitura::longPorTexto(linha->at(0)) : 0);
}

QString ConcelhoDaExploracao(qint32 proprietario, const QString& marca)
{
    // Distrito is requested first and Concelho second because DescricaoConcelho takes them in that
    // order.
    const auto linha = exploracao(proprietario, marca, {QStringLiteral("Distrito"), QStringLiteral("Concelho")});
    if (!linha)
        return QString();
    return DescricaoConcelho(Leitura::integerPorTexto(linha->at(0)), Leitura::integerPorTexto(linha->at(1)));
}

QString LocalidadeDaExploracao(qint32 proprietario, const QString& marca)
{
    return texto(proprietario, marca, QStringLiteral("Localidade"));
}

QString Mod256DaExploracao(qint32 proprietario, const QString& marca)
{
    return texto(proprietario, marca, QStringLiteral("Mod256"));
}

QString MoradaDaExploracao(qint32 proprietario, const QString& marca)
{
    return texto(proprietario, marca, QStringLiteral("Morada"));
}

QDate DtAberturaLivro(qint32 proprietario, const QString& marca)
{
    return data(proprietario, marca, QStringLiteral("LivroDtAbertura"));
}

QDate LivroDtAberturaDaExploracao(qint32 proprietario, const QString& marca)
{
    // The same value as DtAberturaLivro; both names read LivroDtAbertura.
    return DtAberturaLivro(proprietario, marca);
}

QString DesignacaoDaExploracao(qint32 proprietario, const QString& marca)
{
    return texto(proprietario, marca, QStringLiteral("Designacao"));
}

QString LivroNumeroDaExploracao(qint32 proprietario, const QString& marca)
{
    return texto(proprietario, marca, QStringLiteral("LivroNumero"));
}

QString NumeroLivro(qint32 proprietario, const QString& marca)
{
    // The same value as LivroNumeroDaExploracao.
    return LivroNumeroDaExploracao(proprietario, marca);
}

QString LivroAnexoDaExploracao(qint32 proprietario, const QString& marca)
{
    return texto(proprietario, marca, QStringLiteral("LivroAnexo"));
}

QString LocProducaoDaExploracao(qint32 proprietario, const QString& marca)
{
    const auto linha = exploracao(proprietario, marca, {QStringLiteral("LocProducao"), QStringLiteral("Localidade")});
    if (!linha)
        return QString();
    const QString local = Leitura::textoTestado(linha->at(0));
    // Localidade is used only when the production locality reads as empty; both come from the same
    // row.
    return local.isEmpty() ? Leitura::textoTestado(linha->at(1)) : local;
}

QDate InicioDaExploracao(qint32 proprietario, const QString& marca)
{
    return data(proprietario, marca, QStringLiteral("Inicio"));
}

QString TipoProducaoDaExploracao(qint32 proprietario, const QString& marca)
{
    const auto linha = exploracao(proprietario, marca, {QStringLiteral("TipoProducao")});
    // A null TipoProducao gives empty text instead of being converted and looked up as a
    // designation.
    if (!linha || linha->at(0).isNull())
        return QString();
    return DesignacaoTipoProducao(Leitura::integerPorTexto(linha->at(0)));
}

QString EnderecoDaExploracao(qint32 proprietario, const QString& marca)
{
    const auto linha = exploracao(proprietario, marca,
                                  {QStringLiteral("Morada"), QStringLiteral("Localidade"), QStringLiteral("CodPostal")});
    if (!linha)
        return QString();
    // Localidade (at(1)) is used twice: once joined to the street, and again as the postal
    // locality that comParte places beside the national postal part built from CodPostal.
    return Enderecos::comParte(Enderecos::ruaELocalidade(linha->at(0), linha->at(1)), linha->at(1),
                               Enderecos::parteNacional(linha->at(2)));
}

bool ProprietarioTemExploracoes(qint32 proprietario)
{
    // Only existence matters; LIMIT 1 ends the scan at the owner's first holding.
    return Consulta::temLinhas(QStringLiteral("SELECT 1 FROM Exploracoes WHERE Proprietario = ? LIMIT 1"),
                               {proprietario});
}

QString LocalizacaoDoParque(qint32 proprietario, const QString& marca, qint32 parque)
{
    return textoDoParque(proprietario, marca, parque, QStringLiteral("Localizacao"));
}

QString ResponsavelDoParque(qint32 proprietario, const QString& marca, qint32 parque)
{
    return textoDoParque(proprietario, marca, parque, QStringLiteral("Responsavel"));
}

QString TelefoneDoParque(qint32 proprietario, const QString& marca, qint32 parque)
{
    return textoDoParque(proprietario, marca, parque, QStringLiteral("Telefone"));
}

QString DesignacaoDoParque(qint32 proprietario, const QString& marca, qint32 parque)
{
    return textoDoParque(proprietario, marca, parque, QStringLiteral("Designacao"));
}

bool ParqueTemAnimais(qint32 proprietario, const QString& marca, qint32 parque)
{
    // Any Animais row with those three keys counts, with no filter on situation.
    return Consulta::temLinhas(
        QStringLiteral("SELECT 1 FROM Animais WHERE Proprietario = ? AND Exploracao = ? AND Parque = ? LIMIT 1"),
        {proprietario, marca, parque});
}

}  // namespace Mod_Data
