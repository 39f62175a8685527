/*
 * Builds one query over the birth declarations and their lines, and turns each row it returns into
 * a LinhaParto. The joins, the filters and the sort order are added to the query step by step
 * before it is opened.
 */
#include "listings/births/DadosPartos.h"

#include "controls/listings/ColunasListagem.h"
#include "controls/listings/ConsultaListagem.h"
#include "platform/db/Recordset.h"

namespace DadosPartos {

QList<LinhaParto> LerPartos(const db::Database& DBase, const SeleccaoPartos& s)
{
    // The two LEFT JOINs on Animais keep births whose dam or calf has no animal record; for those
    // births the joined fields come back without a value.
    listagens::ConsultaListagem c(QStringLiteral(
        "Guias255 AS G INNER JOIN Guias255L AS L ON G.Numero = L.Numero "
        "INNER JOIN Exploracoes AS E ON G.Proprietario = E.Proprietario AND G.Exploracao = E.Exploracao "
        "INNER JOIN Proprietarios AS P ON E.Proprietario = P.Numero "
        "LEFT JOIN Animais AS M ON M.Auricular = L.AuricularMae LEFT JOIN Animais AS V ON V.Auricular = L.Auricular"));
    c.Campos(QStringLiteral(
        "DISTINCT L.AuricularMae, L.DtNascimento, L.Auricular, G.Numero AS Guia, G.Proprietario, G.Exploracao, "
        "P.Nome AS Proprietario1, L.AuricularPai, M.NumCasa AS NumCasaMae, M.Sigla AS SiglaMae, "
        "V.NumCasa AS NumCasaVitelo, V.Sexo AS SexoVitelo"));
    c.Onde(QStringLiteral("L.TipoMovimento = 0"));
    c.Entre(QStringLiteral("L.DtNascimento"), listagens::IntervaloDias(s.DtNascInf, s.DtNascSup));
    // The owner and holding parameters are bound only when the restriction is ticked.
    if (s.cProp)
        c.Onde(QStringLiteral("G.Proprietario = ? AND G.Exploracao = ?"), {s.Proprietario, s.Exploracao});
    c.Ordem(QStringLiteral("L.AuricularMae, L.DtNascimento"));

    QList<LinhaParto> partos;
    db::Recordset r = c.Abrir(DBase);
    for (; !r.eof(); r.moveNext()) {
        using listagens::Texto;
        // The values are listed in LinhaParto's member order, so any change to the struct must
        // change this list in step.
        partos.append({Texto(r, "AuricularMae"), Texto(r, "NumCasaMae"), Texto(r, "SiglaMae"),
                       listagens::Data(r, "DtNascimento").toDate(), Texto(r, "Auricular"), Texto(r, "NumCasaVitelo"),
                       Texto(r, "SexoVitelo"), Texto(r, "Guia"), listagens::Numero(r, "Proprietario"),
                       Texto(r, "Exploracao"), Texto(r, "Proprietario1"), Texto(r, "AuricularPai")});
    }
    return partos;
}

}  // namespace DadosPartos
