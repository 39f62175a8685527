#pragma once
// One field of a client, supplier, slaughterhouse or transporter by its
// number (a slaughterhouse by its text code), and the one-line addresses.
// Empty text or 0 when the partner or the field is missing.

#include <QString>

namespace Mod_Data {

QString NomeDoCliente(qint32 cliente);
QString ContribuinteDoCliente(qint32 cliente);
QString MarcaDoCliente(qint32 cliente);
QString MoradaDoCliente(qint32 cliente);
QString LocalidadeDoCliente(qint32 cliente);
qint32 CPODoCliente(qint32 cliente);
// Street - place - postal part: at home (country 0 or 1) the code
// "####-###" and its locality, abroad the stored postal line.
QString EnderecoDoCliente(qint32 cliente);

QString NomeDoFornecedor(qint32 fornecedor);
QString ContribuinteDoFornecedor(qint32 fornecedor);
QString MarcaDoFornecedor(qint32 fornecedor);
// Street - place, and " - " with the stored postal line when it has any
// text; no country test.
QString EnderecoDoFornecedor(qint32 fornecedor);

QString NomeDoMatadouro(const QString& matadouro);
QString ContribuinteDoMatadouro(const QString& matadouro);
QString MoradaDoMatadouro(const QString& matadouro);
QString LocalidadeDoMatadouro(const QString& matadouro);
qint32 CPODoMatadouro(const QString& matadouro);
// As the client's address.
QString EnderecoDoMatadouro(const QString& matadouro);

QString NomeDoTransportador(qint32 transportador);
QString ContribuinteDoTransportador(qint32 transportador);
QString MatriculaDoTransportador(qint32 transportador);
QString AprovacaoDoTransportador(qint32 transportador);

}  // namespace Mod_Data
