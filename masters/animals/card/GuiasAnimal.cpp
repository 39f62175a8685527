/*
 * Fills the card's documents grid for one ear tag. FormatarGrelhaGuias lays out nine columns.
 * CarregarGuias runs one UNION query over the three document models, writes one row per result and
 * keeps the model number as cell data in the Modelo column. GuiaDaLinha reads that number and the
 * document number back from the current row. The origin and destination columns are coloured only
 * after every row has been loaded.
 */
#include "masters/animals/card/GuiasAnimal.h"

#include "masters/animals/card/CoresFicha.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace FichaAnimal {

namespace {

// One row per document and direction that names the tag. Each part reads
// its lines through the tag's index; the numbers order as text.
QString consulta(const db::Database& DBase)
{
    // Each table name goes through DBase's qualify.
    const auto t = [&DBase](const char* tabela) { return DBase.qualify(tabela); };
    // Each branch ends with its model as a literal, TipoGuia, read back as value(8). The single ?1
    // binding serves all three branches. Direction comes from the header's Sentido for 253 and
    // from the line's TipoMovimento for 255, and is always 'Saída' for 376. The ORDER BY uses the
    // first branch's names for the whole union.
    return "SELECT DISTINCT l.Numero AS Numero, CASE WHEN h.Sentido = 0 THEN 'Entrada' ELSE 'Saída' END,"
           " h.DtSaida AS DtEmissao, h.OrigemProp, h.OrigemExp, h.DestinoProp, h.DestinoExp,"
           " h.DestinoMatadouro, 253 AS TipoGuia"
           " FROM " + t("Guias253L") + " l LEFT JOIN " + t("Guias253") + " h ON l.Numero = h.Numero"
           " WHERE l.Auricular = ?1"
           " UNION ALL "
           "SELECT DISTINCT l.Numero, CASE WHEN l.TipoMovimento = 0 THEN 'Entrada' ELSE 'Saída' END,"
           " h.DtEmissao, h.Proprietario, h.Exploracao, NULL, NULL, NULL, 255"
           " FROM " + t("Guias255L") + " l LEFT JOIN " + t("Guias255") + " h ON l.Numero = h.Numero"
           " WHERE l.Auricular = ?1"
           " UNION ALL "
           "SELECT DISTINCT Numero, 'Saída', DtMorte, Proprietario, Exploracao, NULL, NULL, NULL, 376"
           " FROM " + t("Guias376") + " WHERE Auricular = ?1"
           " ORDER BY DtEmissao, Numero, TipoGuia";
}

// Owner numbers show nothing for 0 or none.
QVariant numeroProprietario(const QVariant& valor)
{
    // Example: 0 or null gives an empty cell; 1234 gives the number 1234.
    return valor.isNull() || valor.toLongLong() == 0 ? QVariant() : QVariant(valor.toLongLong());
}

}  // namespace

void FormatarGrelhaGuias(GrelhaFicha& gGuias)
{
    // Redraw stays off while the layout is rebuilt.
    gGuias.setRedraw(false);
    gGuias.Preparar({{"Modelo", "Modelo"},
                     {"Número", "Numero"},
                     {"Sentido", "Sentido"},
                     {"Dt.Emissão", "DtEmissao"},
                     {"Prop.Origem", "PropOrigem"},
                     {"Exp.Origem", "ExpOrigem"},
                     {"Prop.Destino", "PropDestino"},
                     {"Exp.Destino", "ExpDestino"},
                     {"Matadouro", "Matadouro"}});
    const int data = gGuias.ColIndex("DtEmissao");
    gGuias.setColDataType(data, grid::TipoData);
    gGuias.setColAlignment(data, grid::AlinhaCentro);
    gGuias.setRedraw(true);
}

void CarregarGuias(GrelhaFicha& gGuias, const db::Database& DBase, const QString& sAuricular)
{
    // Laying out again leaves only the heading row, so an earlier tag's rows are gone before
    // loading starts.
    FormatarGrelhaGuias(gGuias);
    gGuias.setRedraw(false);
    db::Statement guias(DBase.connection(), consulta(DBase));
    guias.bind(1, sAuricular);
    const int cModelo = gGuias.ColIndex("Modelo");
    while (guias.step()) {
        const int r = gGuias.NovaLinha();
        const int modelo = guias.value(8).toInt();
        // The visible text is "Mod.253" and the like, while the cell data keeps the bare number
        // for GuiaDaLinha.
        gGuias.setTextMatrix(r, cModelo, "Mod." + QString::number(modelo));
        gGuias.setCellData(r, cModelo, modelo);
        gGuias.setTextMatrix(r, gGuias.ColIndex("Numero"), guias.value(0).toString());
        gGuias.setTextMatrix(r, gGuias.ColIndex("Sentido"), guias.value(1).toString());
        gGuias.setTextMatrix(r, gGuias.ColIndex("DtEmissao"), GrelhaFicha::DataGuardada(guias.value(2)));
        gGuias.setTextMatrix(r, gGuias.ColIndex("PropOrigem"), numeroProprietario(guias.value(3)));
        gGuias.setTextMatrix(r, gGuias.ColIndex("ExpOrigem"), guias.value(4).toString());
        gGuias.setTextMatrix(r, gGuias.ColIndex("PropDestino"), numeroProprietario(guias.value(5)));
        gGuias.setTextMatrix(r, gGuias.ColIndex("ExpDestino"), guias.value(6).toString());
        gGuias.setTextMatrix(r, gGuias.ColIndex("Matadouro"), guias.value(7).toString());
    }
    gGuias.AutoSize(0, gGuias.Cols() - 1);
    // Painting needs data rows, which run from 1 to the last row. The two ranges depend on the
    // column order set in FormatarGrelhaGuias: origin owner and holding, then destination owner
    // through slaughterhouse.
    if (gGuias.Rows() > 1) {
        const int ultima = gGuias.Rows() - 1;
        gGuias.PintarFundo(1, gGuias.ColIndex("PropOrigem"), ultima, gGuias.ColIndex("ExpOrigem"), corOrigem());
        gGuias.PintarFundo(1, gGuias.ColIndex("PropDestino"), ultima, gGuias.ColIndex("Matadouro"), corDestino());
    }
    gGuias.setRedraw(true);
}

GuiaSeleccionada GuiaDaLinha(const GrelhaFicha& gGuias)
{
    const int r = gGuias.Row();
    // Row 0 is the heading; it and any row outside the grid give model 0 and an empty number.
    if (r < 1 || r >= gGuias.Rows())
        return {};
    const int cModelo = gGuias.ColIndex("Modelo");
    return {gGuias.CellData(r, cModelo).toInt(), gGuias.TextMatrix(r, gGuias.ColIndex("Numero"))};
}

}  // namespace FichaAnimal
