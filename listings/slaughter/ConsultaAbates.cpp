/*
 * Builds the query for the slaughter listing over the Livros table and adds the slaughterhouse
 * name through the Matadouro master lookup. Owner and holding are bound as parameters. The exit
 * date must fall within IntervaloDias(de, ate) and the exit-document type must be 253. Lines
 * flagged deleted are dropped, with a null flag counting as 0, and the slaughterhouse code must be
 * non-empty. Rows are ordered by line.
 */
#include "listings/slaughter/ConsultaAbates.h"

namespace ConsultaAbates {

listagens::ConsultaListagem Consulta(qint32 proprietario, const QString& exploracao, const QDate& de,
                                     const QDate& ate)
{
    listagens::ConsultaListagem c(QStringLiteral("Livros AS L"));
    c.Campos(QStringLiteral("L.Proprietario, L.Exploracao, L.Linha, L.Auricular, L.DtNascimento, L.Sexo, "
                            "L.EntDataEntrada, L.EntDocumento, L.SaiDataSaida, L.SaiDocumento, L.SaiMatadouro, "
                            "L.SaiDocumentoTipo, L.EntDocumentoTipo"));
    c.Nome(listagens::Mestre::Matadouro, QStringLiteral("NomeMatadouro"), {QStringLiteral("L.SaiMatadouro")});
    c.Onde(QStringLiteral("L.Proprietario = ? AND L.Exploracao = ?"), {proprietario, exploracao});
    c.Entre(QStringLiteral("L.SaiDataSaida"), listagens::IntervaloDias(de, ate));
    c.Onde(QStringLiteral("L.SaiDocumentoTipo = 253 AND coalesce(L.LinhaEliminada, 0) <> 1 "
                          "AND L.SaiMatadouro IS NOT NULL AND L.SaiMatadouro <> ''"));
    c.Ordem(QStringLiteral("L.Linha"));
    return c;
}

}  // namespace ConsultaAbates
