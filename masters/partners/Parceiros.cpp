/*
 * Builds each partner kind's card description once, from shared helpers for the key box, the
 * address and contact rows and the notes, and applies a description to a Ficha. CaixaEmFalta
 * checks the Ficha, while Chave and CamposAGravar turn it into the key and the fields to write.
 * GravarRegisto, ExisteRegisto, ProximoNumero and AbrirTabela pass the description's table and key
 * on to GravacaoFicha or to the recordset.
 */
#include "masters/partners/Parceiros.h"

#include "platform/db/Recordset.h"

namespace Parceiros {

namespace {

// What most cards share: a number key and the "Movimentos" button.
Descricao comum(Tipo tipo, const QString& janela, const QString& tabela, const QString& comando,
                const QString& legenda, const QString& jaExiste, const QString& janelaMovimentos)
{
    Descricao d;
    d.janela = janela;
    d.tipo = tipo;
    d.tabela = tabela;
    // Every kind starts with the number key; matadouro replaces it with the text key Codigo.
    d.chave = "Numero";
    d.comando = comando;
    d.legenda = legenda;
    d.jaExiste = jaExiste;
    d.botaoMovimentos = "bMovimentos";
    d.legendaMovimentos = "Movimentos";
    d.janelaMovimentos = janelaMovimentos;
    return d;
}

// The rows of a card: its first row, the country, the name and address, the
// contacts, the card's own rows, the notes.
QList<QList<Caixa>> linhas(const QList<Caixa>& primeira, bool comPais, const QString& rotuloNome,
                           const QList<QList<Caixa>>& proprias = {})
{
    QList<QList<Caixa>> l = {primeira};
    // Only kinds with a country get the country row, right after the first row.
    if (comPais)
        l.append(QList<Caixa>{{"cbbPais", "País:"}});
    l += QList<QList<Caixa>>{{{"Nome", rotuloNome, 50}},
                             {{"Morada", "Morada:", 50}},
                             {{"Localidade", "Localidade:", 50}},
                             {{"Cpo", "Cod.Postal:"}},
                             {{"Telefone1", "Telefones:", 15}, {"Telefone2", "", 15}, {"Telefone3", "", 15}},
                             {{"Fax", "Fax:", 15}, {"EMail", "EMail:", 15}},
                             {{"Responsavel", "Responsável:", 50}}};
    l += proprias;
    l.append(QList<Caixa>{{"Obs", "Observações:", 255}});
    return l;
}

const QStringList contactos = {"Telefone1", "Telefone2", "Telefone3", "Fax", "EMail", "Responsavel"};
// Limit 9, bold and right-aligned; shared by the client, supplier and transporter cards.
const Caixa numero = {"Numero", "Número:", 9, true, true};
const Caixa contribuinte = {"Contribuinte", "Contribuinte:", 10};

// The client and supplier cards are one card over two tables.
Descricao clienteOuFornecedor(Tipo tipo)
{
    const bool cliente = tipo == Tipo::Cliente;
    // Both kinds share boxes, checks and search fields; only the table, command, window names,
    // captions and the name search caption differ.
    Descricao d = cliente ? comum(tipo, "fCliente", "Clientes", "Clientes", "Ficha de Cliente",
                                  "Já existe um Cliente com este Número...", "fClienteMovimento")
                          : comum(tipo, "fFornece", "Fornecedores", "Exploracoes_Fornece", "Ficha de Fornecedor",
                                  "Já existe um Fornecedor com este Número...", "fForneceMovimento");
    d.temPais = true;
    d.linhas = linhas({numero, contribuinte, {"Marca", "Marca:", 20, true}}, true, "Nome:");
    d.obrigatorios = {"Contribuinte", "Marca", "Nome"};
    // Lists both CPO and CPOInt; CamposAGravar fills them from the Ficha's postal fields, not from
    // its texts.
    d.campos = QStringList{"Contribuinte", "Pais", "Marca", "Nome", "Morada", "Localidade", "CPO", "CPOInt"}
               + contactos + QStringList{"Obs"};
    d.busca = {{"Número", "Numero", "N"},
               {"Contribuinte", "Contribuinte", "S"},
               {cliente ? "Nome do Cliente" : "Nome do Fornecedor", "Nome", "S"},
               {"Marca de Exploração", "Marca", "S"},
               {"Nome do Responsável", "Responsavel", "S"}};
    return d;
}

Descricao transportador()
{
    Descricao d = comum(Tipo::Transportador, "fTransportador", "Transportadores", "Transportadores", "Ficha de Transportador",
                        "Já existe um Transportador com este Número...", "fTranspMovimento");
    // The transporter card's movements button is named bHistorico and captioned Histórico.
    d.botaoMovimentos = "bHistorico";
    d.legendaMovimentos = "Histórico";
    d.linhas = linhas({numero, contribuinte}, false, "Nome:",
                      {{{"Matricula", "Matrícula:", 15}, {"Aprovacao", "Aprovação:", 20}}});
    d.obrigatorios = {"Contribuinte", "Nome"};
    d.campos = QStringList{"Contribuinte", "Nome", "Morada", "Localidade", "CPO"} + contactos
               + QStringList{"Matricula", "Aprovacao", "Obs"};
    d.busca = {{"Número", "Numero", "N"},
               {"Contribuinte", "Contribuinte", "S"},
               {"Nome do Transportador", "Nome", "S"},
               {"Nome do Responsável", "Responsavel", "S"},
               {"Matrícula", "Matricula", "S"},
               {"Número de Aprovação", "Aprovacao", "S"}};
    return d;
}

Descricao matadouro()
{
    Descricao d = comum(Tipo::Matadouro, "fMatadouro", "Matadouros", "Matadouros", "Ficha de Matadouro",
                        "Já existe um Matadouro com este Código...", "fMatadouroMovimento");
    d.chave = "Codigo";
    // With a text key, CaixaEmFalta checks for blankness and Chave stores the trimmed text instead
    // of a number.
    d.chaveTexto = true;
    d.temPais = true;
    d.linhas = linhas({{"Codigo", "Código:", 20, true}, contribuinte}, true, "Designação:");
    d.obrigatorios = {"Contribuinte", "Nome"};
    d.campos = QStringList{"Contribuinte", "Pais", "Nome", "Morada", "Localidade", "CPO", "CPOInt"} + contactos
               + QStringList{"Obs"};
    d.busca = {{"Código de Matadouro", "Codigo", "S"},
               {"Contribuinte", "Contribuinte", "S"},
               {"Designação do Matadouro", "Nome", "S"},
               {"Nome do Responsável", "Responsavel", "S"}};
    return d;
}

}  // namespace

const Descricao& descricao(Tipo tipo)
{
    // Function-local statics: each description is built once on the first call, and the returned
    // references stay valid for the rest of the program.
    static const Descricao cliente = clienteOuFornecedor(Tipo::Cliente);
    static const Descricao fornecedor = clienteOuFornecedor(Tipo::Fornecedor);
    static const Descricao transp = transportador();
    static const Descricao mat = matadouro();
    switch (tipo) {
    case Tipo::Cliente:
        return cliente;
    case Tipo::Fornecedor:
        return fornecedor;
    case Tipo::Transportador:
        return transp;
    // Matadouro breaks to the final return, so a value outside the enum also gets the matadouro
    // description.
    case Tipo::Matadouro:
        break;
    }
    return mat;
}

QString CaixaEmFalta(const Descricao& d, const Ficha& f)
{
    // The key is checked before any required box, so a card missing both reports the key.
    if (d.chaveTexto ? GravacaoFicha::Aparar(f.chave).isEmpty() : GravacaoFicha::NumeroInicial(f.chave) <= 0)
        return d.chave;
    for (const QString& campo : d.obrigatorios) {
        // A field absent from textos reads as an empty string, so it counts as blank.
        if (GravacaoFicha::Aparar(f.textos.value(campo)).isEmpty())
            return campo;
    }
    return QString();
}

QVariant Chave(const Descricao& d, const Ficha& f)
{
    if (d.chaveTexto)
        return GravacaoFicha::Aparar(f.chave);
    return GravacaoFicha::NumeroInicial(f.chave);
}

QString CodigoPostal(qint32 cpo)
{
    // Left-pads to seven digits: 4700123 gives "4700-123" and 123 gives "0000-123"; longer numbers
    // are not cut, so 12345678 gives "1234-5678".
    const QString digitos = QString::number(cpo).rightJustified(7, u'0');
    return digitos.left(4) + u'-' + digitos.mid(4);
}

QString CpoIntAoMudar(qint32 cpo, const QString& designacao)
{
    // Two blanks here, whereas CamposAGravar joins the code and the place with one.
    return CodigoPostal(cpo) + "  " + designacao;
}

GravacaoFicha::Campos CamposAGravar(const Descricao& d, const Ficha& f)
{
    // The key goes first, in the form Chave gives, ahead of d.campos in their order.
    GravacaoFicha::Campos campos = {{d.chave, Chave(d, f)}};
    for (const QString& campo : d.campos) {
        if (campo == "Pais")
            campos.append({campo, f.pais});
        else if (campo == "CPO")
            campos.append({campo, f.cpo});
        else if (campo == "CPOInt")
            campos.append({campo, f.pais == 1 ? CodigoPostal(f.cpo) + u' ' + f.cpoDesignacao : f.cpoInt});
        else
            campos.append({campo, GravacaoFicha::Aparar(f.textos.value(campo))});
    }
    return campos;
}

qint32 ProximoNumero(const db::Database& DBase, const Descricao& d)
{
    return GravacaoFicha::ProximoNumero(DBase, d.tabela);
}

bool ExisteRegisto(const db::Database& DBase, const Descricao& d, const QVariant& chave)
{
    return GravacaoFicha::ExisteRegisto(DBase, d.tabela, {{d.chave, chave}});
}

GravacaoFicha::Resultado GravarRegisto(db::Recordset& DN, const db::Database& DBase, const Descricao& d,
                                       const Ficha& f, const GravacaoFicha::Modo& modo)
{
    // The key serves both as the record's locating pair and, through CamposAGravar, as the first
    // written field.
    return GravacaoFicha::Gravar(DN, DBase, d.tabela, {{d.chave, Chave(d, f)}}, CamposAGravar(d, f), modo);
}

db::Recordset AbrirTabela(const db::Database& DBase, const Descricao& d)
{
    // The table name is qualified and the key column quoted by the database before they enter the
    // SQL.
    return db::Recordset::openDynaset(DBase, "SELECT * FROM " + DBase.qualify(d.tabela) + " ORDER BY "
                                                 + db::Database::quote(d.chave));
}

}  // namespace Parceiros
