/*
 * Plain functions over the Proprietarios table, built on GravacaoFicha. The card fills a Ficha,
 * and CaixaEmFalta names the first box that blocks a save. CamposAGravar turns the Ficha into
 * ordered fields, and GravarRegisto writes them keyed on the number.
 */
#include "masters/owners/Proprietarios.h"

#include "filter/CondicaoFiltro.h"
#include "platform/db/Recordset.h"

namespace Proprietarios {

// The checks run in a fixed order and only the first failure is named, so a bad number hides a
// blank name.
QString CaixaEmFalta(const Ficha& f)
{
    if (GravacaoFicha::NumeroInicial(f.numero) <= 0)
        return QStringLiteral("Numero");
    if (GravacaoFicha::Aparar(f.contribuinte).isEmpty())
        return QStringLiteral("Contribuinte");
    if (GravacaoFicha::Aparar(f.nome).isEmpty())
        return QStringLiteral("Nome");
    return QString();
}

qint32 ProximoNumero(const db::Database& DBase)
{
    return GravacaoFicha::ProximoNumero(DBase, "Proprietarios");
}

bool ProprietarioExiste(const db::Database& DBase, qint32 numero)
{
    return GravacaoFicha::ExisteRegisto(DBase, "Proprietarios", {{"Numero", numero}});
}

GravacaoFicha::Campos CamposAGravar(const Ficha& f)
{
    using GravacaoFicha::Aparar;
    // Numero must stay first: GravarRegisto takes the first field as the record's key.
    return {{"Numero", GravacaoFicha::NumeroInicial(f.numero)},
            {"Contribuinte", Aparar(f.contribuinte)},
            {"Nome", Aparar(f.nome)},
            {"Morada", Aparar(f.morada)},
            {"Localidade", Aparar(f.localidade)},
            {"CPO", f.cpo},
            {"Telefone1", Aparar(f.telefone1)},
            {"Telefone2", Aparar(f.telefone2)},
            {"Telefone3", Aparar(f.telefone3)},
            {"Fax", Aparar(f.fax)},
            {"Movel", Aparar(f.movel)},
            {"BI", Aparar(f.bi)},
            {"Obs", Aparar(f.obs)}};
}

GravacaoFicha::Resultado GravarRegisto(db::Recordset& DN, const db::Database& DBase, const Ficha& f,
                                       const GravacaoFicha::Modo& modo)
{
    const GravacaoFicha::Campos campos = CamposAGravar(f);
    // campos.mid(0, 1) keeps just the Numero pair as the key, while the full list is what gets
    // written.
    return GravacaoFicha::Gravar(DN, DBase, "Proprietarios", campos.mid(0, 1), campos, modo);
}

db::Recordset AbrirProprietarios(const db::Database& DBase)
{
    // Sorting by number makes the card's record navigation follow owner numbers.
    return db::Recordset::openDynaset(DBase, "SELECT * FROM " + DBase.qualify("Proprietarios") + " ORDER BY Numero");
}

QList<Crivex1::FilterField> CamposBusca()
{
    // Each entry gives the caption shown, the column searched and a type letter: "N" for the
    // numeric column, "S" for the text columns.
    return {{"Número", "Numero", "N", {}},
            {"Contribuinte", "Contribuinte", "S", {}},
            {"Nome do Proprietário", "Nome", "S", {}},
            {"Bilhete de Identidade", "BI", "S", {}}};
}

}  // namespace Proprietarios
