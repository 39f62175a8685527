#include "controls/listings/ColunasListagem.h"

#include "controls/grid/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

#include <cmath>

namespace listagens {

namespace {

// Room beside a caption, in twips.
constexpr int folgaLegenda = 100;

}  // namespace

void PrepararColunas(FlexGrid& grelha, const QList<Coluna>& colunas, Larguras larguras, bool centrarLegendas)
{
    const bool desenho = grelha.Redraw();
    grelha.setRedraw(false);
    grelha.LimparSubtotais();
    grelha.setRows(1);
    grelha.setFixedRows(1);
    grelha.setCols(0);
    grelha.setCols(int(colunas.size()));
    for (int c = 0; c < colunas.size(); ++c) {
        const Coluna& coluna = colunas[c];
        grelha.setTextMatrix(0, c, coluna.legenda);
        grelha.setColKey(c, coluna.chave);
        if (coluna.data)
            grelha.setColDataType(c, grid::TipoData);
        grelha.setColAlignment(c, coluna.alinhamento);
        grelha.setColHidden(c, coluna.oculta);
    }
    if (centrarLegendas)
        grelha.setFixedAlignment(grid::AlinhaCentro);
    if (larguras == Larguras::Conteudo) {
        grelha.AutoSize(0, int(colunas.size()) - 1);
    } else {
        for (int c = 0; c < colunas.size(); ++c) {
            const int largura = int(std::lround(grelha.LarguraTexto(colunas[c].legenda) + folgaLegenda));
            if (largura > grelha.ColWidth(c))
                grelha.setColWidth(c, largura);
        }
    }
    grelha.setRedraw(desenho);
}

// Appended, not resized to: a resize touches every row.
// Widths set while the drawing is off reach the views when it resumes.
void AjustarAoConteudo(FlexGrid& grelha)
{
    const bool desenho = grelha.Redraw();
    grelha.setRedraw(false);
    if (grelha.Cols() > 0)
        grelha.AutoSize(0, grelha.Cols() - 1);
    grelha.setRedraw(desenho);
}

LinhaNova::LinhaNova(FlexGrid& grelha) : grelha_(grelha), row_(grelha.Rows())
{
    grelha_.AddItem({});
}

LinhaNova& LinhaNova::operator()(const QString& chave, const QVariant& valor)
{
    grelha_.setTextMatrix(row_, grelha_.ColIndex(chave), valor);
    return *this;
}

LinhaNova& LinhaNova::operator()(const QString& chave, const QVariant& valor, const QVariant& dado)
{
    const int c = grelha_.ColIndex(chave);
    grelha_.setTextMatrix(row_, c, valor);
    grelha_.setCellData(row_, c, dado);
    return *this;
}

QVariant Data(const db::Recordset& r, const QString& campo)
{
    // Stored text read as a date alone: a date and time would pay for the
    // time zone on every row of a long listing.
    const QVariant v = r.value(campo);
    const QDate d = v.typeId() == QMetaType::QString ? db::textToDate(v.toString()) : r.dateValue(campo).date();
    return d.isValid() ? QVariant(d) : QVariant();
}

QString Texto(const db::Recordset& r, const QString& campo)
{
    const QVariant v = r.value(campo);
    return v.isNull() ? QString() : v.toString();
}

qint32 Numero(const db::Recordset& r, const QString& campo)
{
    return Texto(r, campo).trimmed().toInt();
}

QString Celula(const FlexGrid& grelha, int row, const QString& chave)
{
    return grelha.TextMatrix(row, grelha.ColIndex(chave));
}

QVariant DadoCelula(const FlexGrid& grelha, int row, const QString& chave)
{
    return grelha.CellData(row, grelha.ColIndex(chave));
}

}  // namespace listagens
