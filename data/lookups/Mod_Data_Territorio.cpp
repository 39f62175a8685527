/*
 * Turns territorial, postal and production-type codes into their names. Each name comes from a
 * one-field query through Consulta, and a code with no matching row gives empty text.
 */
#include "data/lookups/Mod_Data_Territorio.h"

#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"

namespace Mod_Data {

namespace {

// Shared by the four SQL lookups; the value is returned as formatted text.
QString nome(const QString& sql, const QVariantList& valores)
{
    const auto valor = Consulta::primeiroCampo(sql, valores);
    return valor ? Leitura::textoFormatado(*valor) : QString();
}

}  // namespace

// A district's or municipality's name stands in each of its parishes' rows:
// grouping gives it once (the first of them, should the rows disagree).
QString DescricaoDistrito(qint16 distrito)
{
    return nome(QStringLiteral("SELECT DesDist FROM TbTerritorio WHERE Distrito = ? GROUP BY Distrito, DesDist"),
                {distrito});
}

QString DescricaoConcelho(qint16 distrito, qint16 concelho)
{
    // Grouping by DesConc alone gives one row per distinct name, and the first of them is taken.
    return nome(QStringLiteral("SELECT DesConc FROM TbTerritorio WHERE Distrito = ? AND Concelho = ? GROUP BY DesConc"),
                {distrito, concelho});
}

QString DescricaoFreguesia(qint16 distrito, qint16 concelho, qint16 freguesia)
{
    // Likewise one row per distinct parish name, and the first is taken.
    return nome(QStringLiteral("SELECT DesFreg FROM TbTerritorio WHERE Distrito = ? AND Concelho = ? "
                               "AND Freguesia = ? GROUP BY DesFreg"),
                {distrito, concelho, freguesia});
}

QString DesignacaoCodPostal(qint32 codigo)
{
    // No grouping here: the first row with that code is taken.
    return nome(QStringLiteral("SELECT Designacao FROM TbCPO WHERE Codigo = ?"), {codigo});
}

QString DesignacaoTipoProducao(qint16 tipo)
{
    // Looked up by Codigo through a table search rather than free SQL.
    const auto valor = Consulta::procurarCampo(QStringLiteral("TbTiposProducao"), {QStringLiteral("Codigo")}, {tipo},
                                               QStringLiteral("Designacao"));
    return valor ? Leitura::textoFormatado(*valor) : QString();
}

}  // namespace Mod_Data
