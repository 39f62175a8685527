/*
 * Holds the holding card's logic without widgets. It parses and formats the cost and area boxes,
 * checks the required fields, and builds the field list a save writes. The save passes the first
 * two fields as the key to GravacaoFicha::Gravar, along with a callback that logs the
 * register-book changes. It also says what blocks a delete, opens an owner's holdings, and builds
 * the search fields with code lists from the production-type and territory tables.
 */
#include "masters/owners/Exploracoes.h"

#include "core/FormatoNumero.h"
#include "data/posting/Mod_Data_Auxiliares.h"
#include "filter/CondicaoFiltro.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QLocale>

namespace Exploracoes {

namespace {

QLocale localSemGrupos()
{
    // The default QLocale follows the user's locale. Without group separators, a number such as
    // 1234.5 with two decimals shows as 1234, the decimal mark and 50, with no thousands mark.
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    return local;
}

std::optional<double> numeroLocal(const QString& texto)
{
    return FormatoNumero::LerMostrado(texto);
}

// "code|label" for each row of a two-column query.
QStringList listaValores(const db::Database& DBase, const QString& sql)
{
    QStringList lista;
    db::Statement consulta(DBase.connection(), sql);
    while (consulta.step())
        lista << consulta.value(0).toString() + '|' + consulta.value(1).toString();
    return lista;
}

}  // namespace

QString MarcaAGravar(const QString& marca)
{
    // The trimmed, upper-case mark is both stored and compared, so " ab1 " and "AB1" name the same
    // holding.
    return GravacaoFicha::Aparar(marca).toUpper();
}

Falta CampoEmFalta(const Ficha& f)
{
    // An owner code of 0 or below means no owner is chosen. The owner is checked before the mark,
    // so only the first missing field is reported.
    if (f.proprietario <= 0)
        return Falta::Proprietario;
    if (MarcaAGravar(f.marca).isEmpty())
        return Falta::Marca;
    return Falta::Nada;
}

double LerCusto(const QString& texto)
{
    return numeroLocal(texto).value_or(0);
}

double LerArea(const QString& texto)
{
    return TabelaCodigos::LerDecimal(texto);
}

QString FormatarCusto(double custo)
{
    return localSemGrupos().toString(custo, 'f', 2);
}

QString FormatarArea(double area)
{
    return localSemGrupos().toString(area, 'f', 3);
}

QString MostrarCusto(const QString& texto)
{
    return FormatarCusto(TabelaCodigos::LerDecimal(texto));
}

QString MostrarArea(const QString& texto)
{
    return FormatarArea(LerArea(texto));
}

QString CustoParaEditar(const QString& texto)
{
    // The 'g' format with 15 significant digits drops trailing zeros, so a cost of 12.5 shown with
    // two decimals edits as 12, the decimal mark and 5.
    return localSemGrupos().toString(LerCusto(texto), 'g', 15);
}

QString AreaParaEditar(const QString& texto)
{
    return localSemGrupos().toString(LerArea(texto), 'g', 15);
}

GravacaoFicha::Campos CamposAGravar(const Ficha& f)
{
    using GravacaoFicha::Aparar;
    // Owner and mark must stay the first two entries, because GravarRegisto passes campos.mid(0,
    // 2) as the key fields.
    return {{"Proprietario", f.proprietario},
            {"Exploracao", MarcaAGravar(f.marca)},
            {"TipoProducao", f.tipoProducao},
            {"CustoDiario", LerCusto(f.custo)},
            {"Designacao", Aparar(f.designacao)},
            {"Morada", Aparar(f.morada)},
            {"Localidade", Aparar(f.localidade)},
            {"CodPostal", f.codPostal},
            {"Distrito", f.distrito},
            {"Concelho", f.concelho},
            {"Freguesia", f.freguesia},
            {"LocProducao", Aparar(f.locProducao)},
            {"Inicio", f.inicio},
            {"Mod256", Aparar(f.mod256)},
            {"LivroNumero", Aparar(f.livroNumero)},
            {"LivroAnexo", Aparar(f.livroAnexo)},
            {"LivroDtAbertura", f.livroDtAbertura},
            {"LivroAutorizacao", Aparar(f.livroAutorizacao)},
            {"LivroDRA", f.livroDRA},
            {"LivroEmissor", Aparar(f.livroEmissor)},
            {"LivroObs", Aparar(f.livroObs)},
            {"Obs", Aparar(f.obs)},
            {"Area", LerArea(f.area)}};
}

AlteracoesLivro::Novos ParametrosLivro(const Ficha& f)
{
    using GravacaoFicha::Aparar;
    // The book parameters are trimmed exactly as CamposAGravar writes them, so the log compares
    // the stored values against what is actually saved.
    return {Aparar(f.livroNumero),      Aparar(f.livroAnexo), f.livroDtAbertura,    Aparar(f.livroAutorizacao),
            f.livroDRA,                 Aparar(f.livroEmissor), Aparar(f.livroObs)};
}

bool ExploracaoExiste(const db::Database& DBase, qint32 proprietario, const QString& exploracao)
{
    return GravacaoFicha::ExisteRegisto(DBase, "Exploracoes",
                                        {{"Proprietario", proprietario}, {"Exploracao", exploracao}});
}

GravacaoFicha::Resultado GravarRegisto(db::Recordset& DN, const db::Database& DBase, const Ficha& f,
                                       const GravacaoFicha::Modo& modo, const QString& utilizador,
                                       const QDateTime& momento)
{
    const GravacaoFicha::Campos campos = CamposAGravar(f);
    const QString marca = MarcaAGravar(f.marca);
    // The callback receives the stored fields the save is about to overwrite and runs inside
    // Gravar. It logs under the normalised mark, so the log rows carry the holding's stored key.
    return GravacaoFicha::Gravar(DN, DBase, "Exploracoes", campos.mid(0, 2), campos, modo,
                                 [&](const GravacaoFicha::Campos& guardados) {
                                     AlteracoesLivro::RegistarAlteracoesLivro(
                                         DBase, f.proprietario, marca, AlteracoesLivro::LerGuardados(guardados),
                                         ParametrosLivro(f), utilizador, momento);
                                 });
}

std::optional<GravacaoFicha::Aviso> ImpedimentoEliminar(qint32 proprietario, const QString& exploracao)
{
    const QString titulo = QStringLiteral("Eliminar Exploração");
    // Animals are checked before pens, so a holding with both reports only its animals.
    if (Mod_Data::ExploracaoTemAnimais(proprietario, exploracao))
        return GravacaoFicha::Aviso{"Não pode eliminar esta Exploração porque tem Animais agregados...", titulo};
    if (Mod_Data::ExploracaoTemParques(proprietario, exploracao))
        return GravacaoFicha::Aviso{"Não pode eliminar esta Exploração porque tem Parques agregados...", titulo};
    return std::nullopt;
}

db::Recordset AbrirExploracoes(const db::Database& DBase, qint32 proprietario)
{
    // The owner code is bound as a parameter, and the rows are sorted by mark.
    return db::Recordset::openDynaset(
        DBase, "SELECT * FROM " + DBase.qualify("Exploracoes") + " WHERE Proprietario = ? ORDER BY Exploracao",
        {proprietario});
}

QList<Crivex1::FilterField> CamposBusca(const db::Database& DBase)
{
    const QString territorio = DBase.qualify("TbTerritorio");
    // Text fields search as "S", coded fields as "N" with their value lists, and the start date as
    // "D". Each territory list is grouped so that each code and name pair appears once, sorted
    // with the PT collation.
    return {
        {"Marca de Exploração", "Exploracao", "S", {}},
        {"Designação", "Designacao", "S", {}},
        {"Local de Produção", "LocProducao", "S", {}},
        {"Modelo 256/DGV", "Mod256", "S", {}},
        {"Tipo de Produção", "TipoProducao", "N",
         listaValores(DBase, "SELECT Codigo, Designacao FROM " + DBase.qualify("TbTiposProducao")
                                 + " ORDER BY Designacao COLLATE PT")},
        {"Distrito da Exploração", "Distrito", "N",
         listaValores(DBase, "SELECT Distrito, DesDist FROM " + territorio + " GROUP BY Distrito, DesDist ORDER BY DesDist COLLATE PT")},
        {"Concelho da Exploração", "Concelho", "N",
         listaValores(DBase, "SELECT Concelho, DesConc FROM " + territorio + " GROUP BY Concelho, DesConc ORDER BY DesConc COLLATE PT")},
        {"Freguesia da Exploração", "Freguesia", "N",
         listaValores(DBase, "SELECT Freguesia, DesFreg FROM " + territorio + " GROUP BY Freguesia, DesFreg ORDER BY DesFreg COLLATE PT")},
        {"Início de Actividade", "Inicio", "D", {}},
        {"Livro de Existências", "LivroNumero", "S", {}},
        {"Livro Anexo", "LivroAnexo", "S", {}},
        {"Autorização p/ Informatização", "LivroAutorizacao", "S", {}},
    };
}

}  // namespace Exploracoes
