/*
 * Reads the three levels of the territorial tree from TbTerritorio through one helper, ler. The
 * helper groups by code and name and orders by code, so each level returns its places once.
 */
#include "masters/reference/Territorio.h"

#include "platform/db/Statement.h"

namespace Territorio {

namespace {

// One node per code and name, in code order.
QList<Lugar> ler(const db::Database& DBase, const QString& codigo, const QString& nome, const QString& onde,
                 const QVariantList& valores)
{
    // Grouping by both columns collapses the repeated rows of a level; a code stored with two
    // different names would give two nodes.
    db::Statement s(DBase.connection(), QString("SELECT %1, %2 FROM %3 %4 GROUP BY %1, %2 ORDER BY %1")
                                            .arg(codigo, nome, DBase.qualify("TbTerritorio"), onde));
    // The values fill the ? placeholders of the WHERE text in order; Distritos passes none.
    s.bindAll(valores);
    QList<Lugar> lugares;
    while (s.step())
        lugares.append({s.value(0).toInt(), s.value(1).toString()});
    return lugares;
}

}  // namespace

QList<Lugar> Distritos(const db::Database& DBase)
{
    return ler(DBase, "Distrito", "DesDist", QString(), {});
}

QList<Lugar> Concelhos(const db::Database& DBase, int distrito)
{
    return ler(DBase, "Concelho", "DesConc", "WHERE Distrito = ?", {distrito});
}

QList<Lugar> Freguesias(const db::Database& DBase, int distrito, int concelho)
{
    return ler(DBase, "Freguesia", "DesFreg", "WHERE Distrito = ? AND Concelho = ?", {distrito, concelho});
}

bool Insular(int distrito)
{
    // District 20 lies between the two ranges; the islands take it.
    return distrito >= 20;
}

}  // namespace Territorio
