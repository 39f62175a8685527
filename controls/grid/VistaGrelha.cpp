/*
 * A QTableView over ModeloVisivel that, after its normal paint, draws texts too wide for their
 * cells again across the empty visible cells to their right. MergeSpill spills every row,
 * MergeOutline only node rows, and MergeNone none. naMarca builds the cell's style option so the
 * style itself says where the mark sits.
 */
#include "controls/grid/VistaGrelha.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/ModeloVisivel.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionViewItem>

VistaGrelha::VistaGrelha(FlexGrid* grelha, ModeloVisivel* visiveis, QWidget* parent)
    : QTableView(parent), grelha_(grelha), visiveis_(visiveis)
{
    setModel(visiveis_);
    // Texts are clipped at the cell edge instead of being shortened with an ellipsis.
    setTextElideMode(Qt::ElideNone);
}

bool VistaGrelha::espalha(int linhaGrelha) const
{
    const int modo = grelha_->MergeCells();
    return modo == FlexGrid::MergeSpill || (modo == FlexGrid::MergeOutline && grelha_->IsSubtotal(linhaGrelha));
}

int VistaGrelha::colunasDoTexto(int linhaVista, int coluna) const
{
    // The text matrix is read by grid row, so the view row is mapped first.
    const int row = visiveis_->linhaDaGrelha(linhaVista);
    int n = 1;
    // Hidden columns are passed without counting, and the first visible non-empty cell ends the
    // run. "Total", "", hidden, "", "5" gives 3.
    for (int c = coluna + 1; c < grelha_->Cols(); ++c) {
        if (isColumnHidden(c))
            continue;
        if (!grelha_->TextMatrix(row, c).isEmpty())
            break;
        ++n;
    }
    return n;
}

// Over what the table drew: each text wider than its cell again, across the
// empty cells after it.
void VistaGrelha::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (grelha_->MergeCells() == FlexGrid::MergeNone)
        return;
    QPainter pintor(viewport());
    // rowAt gives -1 past the rows: at the top that means no rows, at the bottom that the last row
    // ends above the viewport's foot.
    const int primeira = std::max(0, rowAt(0));
    const int ultima = rowAt(viewport()->height()) < 0 ? visiveis_->rowCount() - 1 : rowAt(viewport()->height());
    for (int v = primeira; v <= ultima; ++v) {
        const int row = visiveis_->linhaDaGrelha(v);
        if (!espalha(row))
            continue;
        for (int c = 0; c < grelha_->Cols(); ++c) {
            if (isColumnHidden(c))
                continue;
            const QModelIndex indice = visiveis_->index(v, c);
            const QString texto = indice.data().toString();
            QRect celula = visualRect(indice);
            // The 6 pixels are the 3-pixel margin on each side that drawText uses below; texts
            // that fit are left as the table drew them.
            if (texto.isEmpty() || fontMetrics().horizontalAdvance(texto) + 6 <= celula.width())
                continue;
            int ultimaColuna = c;
            for (int k = 1, n = colunasDoTexto(v, c); k < n; ++k) {
                // The do-while steps over hidden columns, so ultimaColuna lands on the k-th
                // visible column after c, as colunasDoTexto counted them.
                do
                    ++ultimaColuna;
                while (isColumnHidden(ultimaColuna));
                celula = celula.united(visualRect(visiveis_->index(v, ultimaColuna)));
            }
            // With no empty cell to the right, there is nothing to widen.
            if (ultimaColuna == c)
                continue;
            const QVariant fundo = indice.data(Qt::BackgroundRole);
            // The fill covers the clipped text the table drew, in the cell's own background or the
            // base brush; the last pixel column and row are left unpainted.
            pintor.fillRect(celula.adjusted(0, 0, -1, -1),
                            fundo.isValid() ? fundo.value<QBrush>() : palette().brush(QPalette::Base));
            pintor.setPen(palette().color(QPalette::Text));
            pintor.drawText(celula.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, texto);
        }
    }
}

bool VistaGrelha::naMarca(const QPoint& ponto) const
{
    const QModelIndex indice = indexAt(ponto);
    // Only cells with a decoration, the node rows' outline column, can hold a mark.
    if (!indice.isValid() || indice.data(Qt::DecorationRole).isNull())
        return false;
    QStyleOptionViewItem opcao;
    initViewItemOption(&opcao);
    opcao.rect = visualRect(indice);
    opcao.index = indice;
    opcao.features |= QStyleOptionViewItem::HasDecoration;
    // The pixmap's size and the cell's text are set so that the style lays the decoration out as
    // it does when painting.
    opcao.decorationSize = indice.data(Qt::DecorationRole).value<QPixmap>().size();
    opcao.text = indice.data(Qt::DisplayRole).toString();
    opcao.features |= QStyleOptionViewItem::HasDisplay;
    return style()->subElementRect(QStyle::SE_ItemViewItemDecoration, &opcao, this).contains(ponto);
}
