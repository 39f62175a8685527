#include "masters/partners/Parceiros.h"

#include "platform/db/Recordset.h"

namespace Parceiros {

namespace {

const QList<Caixa> telefones = {{"Telefone1", "Telefones:", 15}, {"Telefone2", "", 15}, {"Telefone3", "", 15}};
const QList<Caixa> faxEMail = {{"Fax", "Fax:", 15}, {"EMail", "EMail:", 15}};
const QStringList contactos = {"Telefone1", "Telefone2", "Telefone3", "Fax", "EMail", "Responsavel"};

// The client and supplier cards are one card over two tables.
Descricao clienteOuFornecedor(Tipo tipo)
{
    const bool cliente = tipo == Tipo::Cliente;
    Descricao d;
    d.tipo = tipo;
    d.tabela = cliente ? "Clientes" : "Fornecedores";
    d.chave = "Numero";
    d.temPais = true;
    d.comando = cliente ? "Clientes" : "Exploracoes_Fornece";
    d.legenda = cliente ? "Ficha de Cliente" : "Ficha de Fornecedor";
    d.jaExiste = cliente ? "Já existe um Cliente com este Número..." : "Já existe um Fornecedor com este Número...";
    d.botaoMovimentos = "bMovimentos";
    d.legendaMovimentos = "Movimentos";
    d.janelaMovimentos = cliente ? "fClienteMovimento" : "fForneceMovimento";
    d.linhas = {{{"Numero", "Número:", 9, true, true}, {"Contribuinte", "Contribuinte:", 10}, {"Marca", "Marca:", 20, true}},
                {{"cbbPais", "País:"}},
                {{"Nome", "Nome:", 50}},
                {{"Morada", "Morada:", 50}},
                {{"Localidade", "Localidade:", 50}},
                {{"Cpo", "Cod.Postal:"}},
                telefones,
                faxEMail,
                {{"Responsavel", "Responsável:", 50}},
                {{"Obs", "Observações:", 255}}};
    d.obrigatorios = {"Contribuinte", "Marca", "Nome"};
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
    Descricao d;
    d.tipo = Tipo::Transportador;
    d.tabela = "Transportadores";
    d.chave = "Numero";
    d.comando = "Transportadores";
    d.legenda = "Ficha de Transportador";
    d.jaExiste = "Já existe um Transportador com este Número...";
    d.botaoMovimentos = "bHistorico";
    d.legendaMovimentos = "Histórico";
    d.janelaMovimentos = "fTranspMovimento";
    d.linhas = {{{"Numero", "Número:", 9, true, true}, {"Contribuinte", "Contribuinte:", 10}},
                {{"Nome", "Nome:", 50}},
                {{"Morada", "Morada:", 50}},
                {{"Localidade", "Localidade:", 50}},
                {{"Cpo", "Cod.Postal:"}},
                telefones,
                faxEMail,
                {{"Responsavel", "Responsável:", 50}},
                {{"Matricula", "Matrícula:", 15}, {"Aprovacao", "Aprovação:", 20}},
                {{"Obs", "Observações:", 255}}};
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
    Descricao d;
    d.tipo = Tipo::Matadouro;
    d.tabela = "Matadouros";
    d.chave = "Codigo";
    d.chaveTexto = true;
    d.temPais = true;
    d.comando = "Matadouros";
    d.legenda = "Ficha de Matadouro";
    d.jaExiste = "Já existe um Matadouro com este Código...";
    d.botaoMovimentos = "bMovimentos";
    d.legendaMovimentos = "Movimentos";
    d.janelaMovimentos = "fMatadouroMovimento";
    d.linhas = {{{"Codigo", "Código:", 20, true}, {"Contribuinte", "Contribuinte:", 10}},
                {{"cbbPais", "País:"}},
                {{"Nome", "Designação:", 50}},
                {{"Morada", "Morada:", 50}},
                {{"Localidade", "Localidade:", 50}},
                {{"Cpo", "Cod.Postal:"}},
                telefones,
                faxEMail,
                {{"Responsavel", "Responsável:", 50}},
                {{"Obs", "Observações:", 255}}};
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
    case Tipo::Matadouro:
        break;
    }
    return mat;
}

QString CaixaEmFalta(const Descricao& d, const Ficha& f)
{
    if (d.chaveTexto ? GravacaoFicha::Aparar(f.chave).isEmpty() : GravacaoFicha::NumeroInicial(f.chave) <= 0)
        return d.chave;
    for (const QString& campo : d.obrigatorios) {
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
    const QString digitos = QString::number(cpo).rightJustified(7, u'0');
    return digitos.left(4) + u'-' + digitos.mid(4);
}

QString CpoIntAoMudar(qint32 cpo, const QString& designacao)
{
    return CodigoPostal(cpo) + "  " + designacao;
}

GravacaoFicha::Campos CamposAGravar(const Descricao& d, const Ficha& f)
{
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
                                       const Ficha& f, bool novo)
{
    return GravacaoFicha::Gravar(DN, DBase, d.tabela, {{d.chave, Chave(d, f)}}, CamposAGravar(d, f), novo);
}

db::Recordset AbrirTabela(const db::Database& DBase, const Descricao& d)
{
    return db::Recordset::openDynaset(DBase, "SELECT * FROM " + DBase.qualify(d.tabela) + " ORDER BY "
                                                 + db::Database::quote(d.chave));
}

}  // namespace Parceiros
