/*
 * Keeps the movements grid's marker column and the columns up to the freeze line in place, and
 * lets the user move that line. Presses on the cells or headings of either view pass through
 * arrastarLinha first; a press near the line starts a drag, and the release picks a column with
 * colunasAte and applies it through FixarColunas. The heading's menu reaches FixarColunas too, and
 * FixarColunas emits ColunasFixasAlteradas. Tooltip events from either view go to mostrarDica,
 * which uses DicaCelula.
 */
#include "masters/animals/GrelhaCongelada.h"

#include "ui/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>

#include <cstdlib>

GrelhaCongelada::GrelhaCongelada(QWidget* parent) : GrelhaFlex(parent)
{
    // Only the marker column is frozen at first, matching fixas_ starting at 0.
    setFrozenCols(1);
    // The frozen view's heading opens the same menu as the main one.
    for (QHeaderView* cabecalho : {horizontalHeader(), vistaFixa()->horizontalHeader()}) {
        cabecalho->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(cabecalho, &QHeaderView::customContextMenuRequested, this,
                [this, cabecalho](const QPoint& pos) { menuCabecalho(cabecalho->mapTo(horizontalHeader(), pos)); });
    }
    // The filter goes on both views' cells and headings, so the freeze line can be dragged
    // wherever the press lands.
    for (QWidget* w : {viewport(), vistaFixa()->viewport(), horizontalHeader()->viewport(),
                       vistaFixa()->horizontalHeader()->viewport()})
        w->installEventFilter(this);
}

int GrelhaCongelada::xLinhaFixa() const
{
    // -1 while the frozen view is hidden, so no press can start a drag.
    return vistaFixa()->isVisible() ? vistaFixa()->geometry().right() + 1 : -1;
}

// The data columns whose middle lies left of x, counted in their order on
// screen: the frozen ones where they stand, the others as scrolled.
int GrelhaCongelada::colunasAte(int x) const
{
    const int esquerda = vistaFixa()->geometry().left();
    int fixas = 0;
    int posicaoFixa = esquerda;
    for (int c = 0; model() && c < model()->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        // Frozen columns are placed by adding up their widths from the frozen view's left edge;
        // the others use their scrolled position.
        const int inicio = c < FrozenCols() ? posicaoFixa : esquerda + columnViewportPosition(c);
        if (c < FrozenCols())
            posicaoFixa += columnWidth(c);
        // Keeps the index of the last column whose middle is left of x. With the marker at 0 to
        // 20, column 1 at 20 to 120 (middle 70) and column 2 at 120 to 220 (middle 170), a drop at
        // x=150 returns 1. Column 0 is never counted.
        if (c > 0 && inicio + columnWidth(c) / 2 < x)
            fixas = c;
    }
    return fixas;
}

// A press within three pixels of the freeze line takes it; the release
// freezes the columns left of where it is dropped.
bool GrelhaCongelada::arrastarLinha(QObject* objecto, QEvent* event)
{
    const auto tipo = event->type();
    if (tipo != QEvent::MouseButtonPress && tipo != QEvent::MouseMove && tipo != QEvent::MouseButtonRelease)
        return false;
    const auto* rato = static_cast<QMouseEvent*>(event);
    const int x = static_cast<QWidget*>(objecto)->mapTo(this, rato->position().toPoint()).x();
    if (tipo == QEvent::MouseButtonPress) {
        // Only a left press within 3 pixels of the line starts a drag; any other press goes on to
        // the grid.
        if (rato->button() != Qt::LeftButton || xLinhaFixa() < 0 || std::abs(x - xLinhaFixa()) > 3)
            return false;
        arrastando_ = true;
        setCursor(Qt::SplitHCursor);
        return true;
    }
    if (!arrastando_)
        return false;
    if (tipo == QEvent::MouseButtonRelease) {
        arrastando_ = false;
        unsetCursor();
        FixarColunas(colunasAte(x));
    }
    // Moves are consumed while dragging, so the grid does not select cells under the cursor.
    return true;
}

void GrelhaCongelada::setColunasFixas(int colunas)
{
    fixas_ = std::max(0, colunas);
    // Adds one for the marker column. A negative count becomes 0, so only the marker stays frozen.
    setFrozenCols(fixas_ + 1);
}

void GrelhaCongelada::menuCabecalho(const QPoint& pos)
{
    const int coluna = horizontalHeader()->logicalIndexAt(pos);
    QMenu menu(this);
    QAction* fixar = menu.addAction(QStringLiteral("Fixar as colunas até esta"));
    // logicalIndexAt gives -1 past the last column and 0 on the marker, so freezing is offered
    // only on a data column.
    fixar->setEnabled(coluna > 0);
    QAction* soltar = menu.addAction(QStringLiteral("Soltar as colunas fixas"));
    soltar->setEnabled(fixas_ > 0);
    QAction* escolha = menu.exec(horizontalHeader()->mapToGlobal(pos));
    if (!escolha)
        return;
    // "Soltar" passes 0, which leaves only the marker frozen.
    FixarColunas(escolha == fixar ? coluna : 0);
}

void GrelhaCongelada::FixarColunas(int colunas)
{
    setColunasFixas(colunas);
    emit ColunasFixasAlteradas(fixas_);
}

QString GrelhaCongelada::DicaCelula(const QString& texto, int larguraTexto, int larguraColuna)
{
    // For example, a 95-pixel text in a 100-pixel column gets the tooltip whenever the margin in
    // pixels is more than 5.
    return larguraTexto + Twips::px(100) > larguraColuna ? texto : QString();
}

bool GrelhaCongelada::mostrarDica(QTableView* vista, QEvent* event)
{
    auto* ajuda = static_cast<QHelpEvent*>(event);
    const QModelIndex celula = vista->indexAt(ajuda->pos());
    const QString texto = celula.isValid() ? celula.data().toString() : QString();
    const QString dica = celula.isValid() ? DicaCelula(texto, fontMetrics().horizontalAdvance(texto),
                                                       vista->columnWidth(celula.column()))
                                          : QString();
    // The tooltip is hidden when there is none, so one from another cell does not stay on screen.
    if (dica.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(ajuda->globalPos(), dica, vista->viewport());
    // Returns true either way, so the view shows no tooltip of its own.
    return true;
}

bool GrelhaCongelada::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return mostrarDica(this, event);
    return GrelhaFlex::viewportEvent(event);
}

bool GrelhaCongelada::eventFilter(QObject* objecto, QEvent* event)
{
    if (arrastarLinha(objecto, event))
        return true;
    // The frozen view's tooltips reach its own viewport, not this grid's viewportEvent, so they
    // are caught here.
    if (objecto == vistaFixa()->viewport() && event->type() == QEvent::ToolTip)
        return mostrarDica(vistaFixa(), event);
    return GrelhaFlex::eventFilter(objecto, event);
}
