/*
 * Reads fields of four partner tables (clients, suppliers, slaughterhouses, transporters) by key,
 * and formats one-line addresses. Every getter goes through parceiro, which picks the key column
 * from the table name: slaughterhouses match Codigo with a text key, the others Numero. Text goes
 * through textoGuardado and postal codes through numeroGuardado. A missing row gives empty text or
 * 0. Clients and slaughterhouses share enderecoComPais, while suppliers build their own simpler
 * line.
 */
#include "data/lookups/Mod_Data_Parceiros.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/Enderecos.h"
#include "data/lookups/LeituraCampos.h"

#include <optional>

namespace Mod_Data {

namespace {

// chaveDe compares table names by value, so the key column is chosen correctly only when one of
// these constants is passed.
const QString kClientes = QStringLiteral("Clientes");
const QString kFornecedores = QStringLiteral("Fornecedores");
const QString kMatadouros = QStringLiteral("Matadouros");
const QString kTransportadores = QStringLiteral("Transportadores");

QString chaveDe(const QString& tabela)
{
    // Matadouros is the only table keyed by Codigo; every other name falls back to Numero.
    return tabela == kMatadouros ? QStringLiteral("Codigo") : QStringLiteral("Numero");
}

std::optional<QVariantList> parceiro(const QString& tabela, const QVariant& chave, const QStringList& campos)
{
    return Consulta::procurar(tabela, {chaveDe(tabela)}, {chave}, campos);
}

QString texto(const QString& tabela, const QVariant& chave, const QString& campo)
{
    const auto linha = parceiro(tabela, chave, {campo});
    // Every single-field text getter below ends here; empty text when no row matches the key.
    return linha ? Leitura::textoGuardado(linha->at(0)) : QString();
}

qint32 codigoPostal(const QString& tabela, const QVariant& chave)
{
    const auto linha = parceiro(tabela, chave, {QStringLiteral("CPO")});
    // CPO is read as a number; 0 when the partner is missing.
    return linha ? Leitura::numeroGuardado(linha->at(0)) : 0;
}

// The client's and the slaughterhouse's address.
QString enderecoComPais(const QString& tabela, const QVariant& chave)
{
    const auto linha = parceiro(tabela, chave,
                                {QStringLiteral("Morada"), QStringLiteral("Localidade"), QStringLiteral("Pais"),
                                 QStringLiteral("CPO"), QStringLiteral("CPOInt")});
    if (!linha)
        return QString();
    const QVariant& localidade = linha->at(1);
    const qint32 pais = Leitura::longPorTexto(linha->at(2));
    // Country 0 or 1 takes the national form built from the numeric CPO. Any other country uses
    // the stored CPOInt text as it stands.
    const QString partePostal = (pais == 0 || pais == 1) ? Enderecos::parteNacional(linha->at(3))
                                                         : Leitura::textoFormatado(linha->at(4));
    // The locality serves both as the place after the street and as the postal locality passed to
    // comParte.
    return Enderecos::comParte(Enderecos::ruaELocalidade(linha->at(0), localidade), localidade, partePostal);
}

}  // namespace

QString NomeDoCliente(qint32 cliente)
{
    return texto(kClientes, cliente, QStringLiteral("Nome"));
}

QString ContribuinteDoCliente(qint32 cliente)
{
    return texto(kClientes, cliente, QStringLiteral("Contribuinte"));
}

QString MarcaDoCliente(qint32 cliente)
{
    return texto(kClientes, cliente, QStringLiteral("Marca"));
}

QString MoradaDoCliente(qint32 cliente)
{
    return texto(kClientes, cliente, QStringLiteral("Morada"));
}

QString LocalidadeDoCliente(qint32 cliente)
{
    return texto(kClientes, cliente, QStringLiteral("Localidade"));
}

qint32 CPODoCliente(qint32 cliente)
{
    return codigoPostal(kClientes, cliente);
}

QString EnderecoDoCliente(qint32 cliente)
{
    return enderecoComPais(kClientes, cliente);
}

QString NomeDoFornecedor(qint32 fornecedor)
{
    return texto(kFornecedores, fornecedor, QStringLiteral("Nome"));
}

QString ContribuinteDoFornecedor(qint32 fornecedor)
{
    return texto(kFornecedores, fornecedor, QStringLiteral("Contribuinte"));
}

QString MarcaDoFornecedor(qint32 fornecedor)
{
    return texto(kFornecedores, fornecedor, QStringLiteral("Marca"));
}

QString EnderecoDoFornecedor(qint32 fornecedor)
{
    const auto linha = parceiro(kFornecedores, fornecedor,
                                {QStringLiteral("Morada"), QStringLiteral("Localidade"), QStringLiteral("CPOInt")});
    if (!linha)
        return QString();
    // Street and place are always joined with " - ", even when one of them is empty. The postal
    // line is added only when it has non-blank text: "Rua A" and "Vila" with "1000-001 Cidade"
    // give "Rua A - Vila - 1000-001 Cidade".
    QString endereco = Leitura::textoFormatado(linha->at(0)) + QStringLiteral(" - ") +
                       Leitura::textoFormatado(linha->at(1));
    const QString postal = Leitura::textoFormatado(linha->at(2));
    if (!postal.trimmed().isEmpty())
        endereco += QStringLiteral(" - ") + postal;
    return endereco;
}

QString NomeDoMatadouro(const QString& matadouro)
{
    return texto(kMatadouros, matadouro, QStringLiteral("Nome"));
}

QString ContribuinteDoMatadouro(const QString& matadouro)
{
    return texto(kMatadouros, matadouro, QStringLiteral("Contribuinte"));
}

QString MoradaDoMatadouro(const QString& matadouro)
{
    return texto(kMatadouros, matadouro, QStringLiteral("Morada"));
}

QString LocalidadeDoMatadouro(const QString& matadouro)
{
    return texto(kMatadouros, matadouro, QStringLiteral("Localidade"));
}

qint32 CPODoMatadouro(const QString& matadouro)
{
    return codigoPostal(kMatadouros, matadouro);
}

QString EnderecoDoMatadouro(const QString& matadouro)
{
    return enderecoComPais(kMatadouros, matadouro);
}

QString NomeDoTransportador(qint32 transportador)
{
    return texto(kTransportadores, transportador, QStringLiteral("Nome"));
}

QString ContribuinteDoTransportador(qint32 transportador)
{
    return texto(kTransportadores, transportador, QStringLiteral("Contribuinte"));
}

// Transporters are keyed by Numero like clients and suppliers.
QString MatriculaDoTransportador(qint32 transportador)
{
    return texto(kTransportadores, transportador, QStringLiteral("Matricula"));
}

QString AprovacaoDoTransportador(qint32 transportador)
{
    return texto(kTransportadores, transportador, QStringLiteral("Aprovacao"));
}

}  // namespace Mod_Data
