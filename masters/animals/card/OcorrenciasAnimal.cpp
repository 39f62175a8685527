/*
 * Shows the occurrences recorded for one ear tag in a grid and deletes the one the user picks.
 * CarregarOcorrencias formats the grid, then reads AnimaisOcorrencias joined to the occurrence
 * type table and to owners. It keeps the numeric type code in a hidden column beside its
 * designation. OcorrenciaSeleccionada reads the current row's date and that hidden code back as a
 * key. EliminarOcorrencia asks for confirmation, deletes by tag, day and code, and reloads the
 * grid from the table.
 */
#include "masters/animals/card/OcorrenciasAnimal.h"

#include "masters/animals/card/GrelhaFicha.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"

namespace FichaAnimal {

void FormatarGrelhaOcorrencias(GrelhaFicha& gOcorrencias)
{
    gOcorrencias.setRedraw(false);
    // nOcorrencia is hidden below, yet it holds the type code that OcorrenciaSeleccionada reads
    // back for the delete.
    gOcorrencias.Preparar({{"DtOcorrência", "DtOcorrencia"},
                           {"Ocorrência", "Ocorrencia"},
                           {"Guia", "NumGuia"},
                           {"Dt.Emissão", "DtEmissao"},
                           {"Proprietário", "Proprietario"},
                           {"Exploração", "Exploracao"},
                           {"Observações", "Obs"},
                           {"nOcorrencia", "nOcorrencia"}});
    for (const char* chave : {"DtOcorrencia", "DtEmissao"}) {
        gOcorrencias.setColDataType(gOcorrencias.ColIndex(chave), grid::TipoData);
        gOcorrencias.setColAlignment(gOcorrencias.ColIndex(chave), grid::AlinhaCentro);
    }
    gOcorrencias.setColHidden(gOcorrencias.ColIndex("nOcorrencia"), true);
    gOcorrencias.setRedraw(true);
}

void CarregarOcorrencias(GrelhaFicha& gOcorrencias, const db::Database& DBase, const QString& sAuricular)
{
    FormatarGrelhaOcorrencias(gOcorrencias);
    gOcorrencias.setRedraw(false);
    // An occurrence of a type that has no record comes first on its date.
    db::Statement ocorrencias(
        DBase.connection(),
        "SELECT o.DtOcorrencia, o.Ocorrencia, t.Designacao, o.NumGuia, p.Nome, o.Exploracao, o.Obs, o.DtGuia FROM "
            + DBase.qualify("AnimaisOcorrencias") + " o LEFT JOIN " + DBase.qualify("TbOcorrencias")
            + " t ON o.Ocorrencia = t.Codigo LEFT JOIN " + DBase.qualify("Proprietarios")
            + " p ON o.Proprietario = p.Numero WHERE o.Auricular = ? ORDER BY o.DtOcorrencia, t.Designacao COLLATE PT");
    // A single parameter: the card's tag.
    ocorrencias.bind(1, sAuricular);
    const auto coluna = [&gOcorrencias](const char* chave) { return gOcorrencias.ColIndex(chave); };
    while (ocorrencias.step()) {
        const int r = gOcorrencias.NovaLinha();
        // Values are read by their position in the select: 0 date, 1 code, 2 designation, 3 guide,
        // 4 owner name, 5 holding, 6 notes, 7 guide date.
        gOcorrencias.setTextMatrix(r, coluna("DtOcorrencia"), GrelhaFicha::DataGuardada(ocorrencias.value(0)));
        gOcorrencias.setTextMatrix(r, coluna("Ocorrencia"), ocorrencias.value(2).toString());
        gOcorrencias.setTextMatrix(r, coluna("nOcorrencia"), ocorrencias.value(1).toLongLong());
        gOcorrencias.setTextMatrix(r, coluna("NumGuia"), ocorrencias.value(3).toString());
        gOcorrencias.setTextMatrix(r, coluna("DtEmissao"), GrelhaFicha::DataGuardada(ocorrencias.value(7)));
        gOcorrencias.setTextMatrix(r, coluna("Proprietario"), ocorrencias.value(4).toString());
        gOcorrencias.setTextMatrix(r, coluna("Exploracao"), ocorrencias.value(5).toString());
        gOcorrencias.setTextMatrix(r, coluna("Obs"), ocorrencias.value(6).toString());
    }
    // All columns are sized to their contents once the rows are in.
    gOcorrencias.AutoSize(0, gOcorrencias.Cols() - 1);
    gOcorrencias.setRedraw(true);
}

std::optional<ChaveOcorrencia> OcorrenciaSeleccionada(const GrelhaFicha& gOcorrencias)
{
    // Row 0 is the header; any row outside 1..Rows()-1, such as a negative current row, yields no
    // key.
    const int r = gOcorrencias.Row();
    if (r < 1 || r >= gOcorrencias.Rows())
        return std::nullopt;
    const QVariant dia = gOcorrencias.Valor(r, gOcorrencias.ColIndex("DtOcorrencia"));
    // Only a cell holding a valid QDate is accepted; an empty or text cell gives none, and the
    // caller beeps.
    if (dia.metaType().id() != QMetaType::QDate || !dia.toDate().isValid())
        return std::nullopt;
    return ChaveOcorrencia{dia.toDate(), gOcorrencias.Valor(r, gOcorrencias.ColIndex("nOcorrencia")).toInt()};
}

bool EliminarOcorrencia(GrelhaFicha& gOcorrencias, const db::Database& DBase, const QString& sAuricular)
{
    const auto chave = OcorrenciaSeleccionada(gOcorrencias);
    if (!chave) {
        msg::Beep();
        return false;
    }
    if (msg::MsgBox("Confirma a eliminação da ocorrência seleccionada?",
                    msg::YesNo | msg::Question | msg::DefaultButton2, "Eliminar Ocorrência")
        != msg::Answer::Yes)
        return false;
    try {
        db::Transaction transaccao(DBase.connection());
        // Only the first 10 characters of the stored date are compared, so a stored time part does
        // not block the match. Every row sharing the tag, day and code is deleted, not just the
        // one shown.
        DBase.connection().execute("DELETE FROM " + DBase.qualify("AnimaisOcorrencias")
                                       + " WHERE Auricular = ? AND substr(DtOcorrencia, 1, 10) = ? AND Ocorrencia = ?",
                                   {sAuricular, chave->DtOcorrencia, chave->Ocorrencia});
        transaccao.commit();
    } catch (const db::Error& erro) {
        // On a database error the message shows and the grid is left as it was, without reloading.
        TabelaCodigos::MostrarErro(erro);
        return false;
    }
    // The reload rebuilds the grid from the table, so it no longer has the deleted row.
    CarregarOcorrencias(gOcorrencias, DBase, sAuricular);
    return true;
}

}  // namespace FichaAnimal
