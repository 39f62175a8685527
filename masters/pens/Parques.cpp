/*
 * Helpers for the pen card and list that work on typed texts and the Parques table without
 * widgets: a check of the required boxes, conversions of the feed price between typed and shown
 * text, the field list for saving, the next free number, the delete check and the query for a
 * holding's pens. GravarRegisto and ProximoNumero hand the table work to GravacaoFicha, with
 * owner, holding and number as the key.
 */
#include "masters/pens/Parques.h"

#include "core/FormatoNumero.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "platform/db/Recordset.h"

#include <QLocale>

namespace Parques {

QString CaixaEmFalta(const Ficha& f)
{
    // The number is tested first, so when both checks fail the caller is pointed to the number
    // box.
    if (GravacaoFicha::NumeroInicial(f.numero) <= 0)
        return QStringLiteral("Numero");
    if (GravacaoFicha::Aparar(f.designacao).isEmpty())
        return QStringLiteral("Designacao");
    return QString();
}

double LerPreco(const QString& texto)
{
    // Text that does not read as a number gives 0, so "abc" saves as a price of 0.
    return FormatoNumero::LerMostrado(texto).value_or(0);
}

QString MostrarPreco(double preco)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // Two decimals and no thousands separator: 1234.5 shows as "1234.50" in a point-decimal locale
    // and "1234,50" in a comma-decimal one.
    return local.toString(preco, 'f', 2);
}

QString PrecoParaEditar(const QString& texto)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // 'g' with 15 significant digits drops trailing zeros, so a shown "2.50" becomes "2.5" for
    // editing in a point-decimal locale.
    return local.toString(LerPreco(texto), 'g', 15);
}

GravacaoFicha::Campos CamposAGravar(const Ficha& f)
{
    return {{"Proprietario", f.proprietario},
            {"Exploracao", GravacaoFicha::Aparar(f.exploracao)},
            {"Numero", GravacaoFicha::NumeroInicial(f.numero)},
            {"Telefone", GravacaoFicha::Aparar(f.telefone)},
            {"Designacao", GravacaoFicha::Aparar(f.designacao)},
            {"Localizacao", GravacaoFicha::Aparar(f.localizacao)},
            {"Responsavel", GravacaoFicha::Aparar(f.responsavel)},
            {"Obs", GravacaoFicha::Aparar(f.obs)},
            {"PrecoRacao", LerPreco(f.precoRacao)}};
}

qint32 ProximoNumero(const db::Database& DBase, qint32 proprietario, const QString& exploracao)
{
    return GravacaoFicha::ProximoNumero(DBase, "Parques", {{"Proprietario", proprietario}, {"Exploracao", exploracao}});
}

GravacaoFicha::Resultado GravarRegisto(db::Recordset& DN, const db::Database& DBase, const Ficha& f,
                                       const GravacaoFicha::Modo& modo)
{
    const GravacaoFicha::Campos campos = CamposAGravar(f);
    // The first three fields (owner, holding, number) are passed apart as the key, so their order
    // in CamposAGravar must stay.
    return GravacaoFicha::Gravar(DN, DBase, "Parques", campos.mid(0, 3), campos, modo);
}

std::optional<GravacaoFicha::Aviso> ImpedimentoEliminar(qint32 proprietario, const QString& exploracao,
                                                        qint32 numero)
{
    // With no animal naming the pen there is nothing in the way.
    if (!Mod_Data::ParqueTemAnimais(proprietario, exploracao, numero))
        return std::nullopt;
    return GravacaoFicha::Aviso{"Não pode eliminar este Parque porque tem Animais agregados...", "Eliminar Parque"};
}

db::Recordset AbrirParques(const db::Database& DBase, qint32 proprietario, const QString& exploracao)
{
    // Owner and holding are bound as parameters; rows come ordered by number, which is the order
    // the grid shows.
    return db::Recordset::openDynaset(DBase,
                                      "SELECT * FROM " + DBase.qualify("Parques")
                                          + " WHERE Proprietario = ? AND Exploracao = ? ORDER BY Numero",
                                      {proprietario, exploracao});
}

}  // namespace Parques
