/*
 * A table view over a FlexGrid model, or any other model, with a second table view laid over its
 * left edge to show the frozen columns. The two views share the model, the selection model, the
 * delegate and the vertical scroll position. The frozen view also copies the main view's column
 * widths, hidden columns and hidden rows. Rows are reported and taken as grid rows: a model row
 * plus the fixed rows, which the heading draws. Edits reach the cells only through Validar, and
 * mouse, key, scroll, column-move and fold actions are reported as signals, several of which the
 * window can cancel through a bool.
 */
#include "controls/grid/GrelhaFlex.h"

#include "controls/grid/CabecalhoGrelha.h"
#include "controls/grid/DelegadoGrelha.h"
#include "controls/grid/FlexGrid.h"
#include "ui/Twips.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// The width of the fold button at the left of an outline cell.
constexpr int larguraBotaoNo = 16;

}  // namespace

GrelhaFlex::GrelhaFlex(QWidget* parent) : QTableView(parent)
{
    setHorizontalHeader(new CabecalhoGrelha(this));
    horizontalHeader()->setSectionsClickable(false);
    setItemDelegate(new DelegadoGrelha(this));
    verticalHeader()->hide();
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Tracking lets mouseMoveEvent keep mouseRow_ and mouseCol_ current with no button held.
    viewport()->setMouseTracking(true);
    setEditavel(false);

    // The frozen view is a child drawn over the main view's left columns; colocarFixa sizes it and
    // places it.
    fixa_ = new QTableView(this);
    fixa_->setObjectName("vistaFixa");
    fixa_->setHorizontalHeader(new CabecalhoGrelha(fixa_));
    fixa_->horizontalHeader()->setSectionsClickable(false);
    fixa_->setItemDelegate(itemDelegate());
    fixa_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixa_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // It takes no focus and no edits and has no scroll bars, so keys and editing stay with the
    // main view, which also drives its scrolling.
    fixa_->setFocusPolicy(Qt::NoFocus);
    fixa_->verticalHeader()->hide();
    fixa_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixa_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixa_->setVerticalScrollMode(verticalScrollMode());
    fixa_->setFrameStyle(QFrame::NoFrame);
    QPalette p = fixa_->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    fixa_->setPalette(p);
    fixa_->viewport()->setMouseTracking(true);
    fixa_->viewport()->installEventFilter(this);
    fixa_->hide();

    // The two vertical bars follow each other. setValue with an unchanged value emits nothing, so
    // the link does not loop.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixa_->verticalScrollBar(), &QScrollBar::setValue);
    connect(fixa_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    // Shown late, the frozen view takes up the main view's place.
    connect(fixa_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { fixa_->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
    // A frozen column resized in the main header is resized in the frozen view, which is then
    // re-placed at its new width.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int coluna, int, int largura) {
        if (coluna < congeladas_) {
            fixa_->setColumnWidth(coluna, largura);
            colocarFixa();
        }
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GrelhaFlex::ordenar);
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &GrelhaFlex::colunaMovida);
    // actionTriggered comes before the bar moves, which lets antesDeRolar offer BeforeScroll a
    // chance to hold it.
    for (QScrollBar* barra : {verticalScrollBar(), horizontalScrollBar()})
        connect(barra, &QAbstractSlider::actionTriggered, this, &GrelhaFlex::antesDeRolar);
    // Mouse moves over the heading are tracked in eventFilter to give fixed-row positions.
    horizontalHeader()->viewport()->installEventFilter(this);
}

void GrelhaFlex::setModel(QAbstractItemModel* modelo)
{
    QTableView::setModel(modelo);
    fixa_->setModel(modelo);
    fixa_->setSelectionModel(selectionModel());
    // grelha_ is null for any other model. The view still shows that model, assuming one fixed
    // row, and skips the grid-only steps.
    grelha_ = qobject_cast<FlexGrid*>(modelo);
    if (!modelo)
        return;
    connect(modelo, &QAbstractItemModel::modelReset, this, &GrelhaFlex::sincronizarColunas);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, &GrelhaFlex::actualizarFixa);
    connect(modelo, &QAbstractItemModel::columnsInserted, this, &GrelhaFlex::actualizarFixa);
    connect(modelo, &QAbstractItemModel::headerDataChanged, this, &GrelhaFlex::sincronizarColunas);
    if (grelha_) {
        connect(grelha_, &FlexGrid::VisiveisMudaram, this, &GrelhaFlex::sincronizarLinhas);
        connect(grelha_, &FlexGrid::CoresCabecalhoMudaram, this, [this] {
            horizontalHeader()->viewport()->update();
            fixa_->horizontalHeader()->viewport()->update();
        });
    }
    sincronizarColunas();
}

// A FlexGrid's own widths (twips), hidden columns and open rows.
void GrelhaFlex::sincronizarColunas()
{
    if (grelha_) {
        for (int c = 0; c < grelha_->Cols(); ++c) {
            setColumnHidden(c, grelha_->ColHidden(c));
            // The grid keeps widths in twips, and the view gets them in pixels.
            setColumnWidth(c, Twips::px(grelha_->ColWidth(c)));
        }
        sincronizarLinhas();
    }
    horizontalHeader()->updateGeometry();
    actualizarFixa();
}

void GrelhaFlex::sincronizarLinhas()
{
    if (!grelha_)
        return;
    for (int r = 0; r < grelha_->rowCount(); ++r) {
        // Each row is checked through linhaGrelha and RowHidden. Only rows whose state differs are
        // touched, in both views at once so that their rows stay aligned.
        const bool oculta = grelha_->RowHidden(grelha_->linhaGrelha(r));
        if (isRowHidden(r) != oculta) {
            setRowHidden(r, oculta);
            fixa_->setRowHidden(r, oculta);
        }
    }
}

int GrelhaFlex::linhaFixas() const
{
    return grelha_ ? grelha_->FixedRows() : 1;
}

int GrelhaFlex::Row() const
{
    // Example: with 2 fixed rows, model row 0 is row 2; with no current cell the result is -1.
    return currentIndex().isValid() ? currentIndex().row() + linhaFixas() : -1;
}

int GrelhaFlex::Col() const
{
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void GrelhaFlex::setCurrentCell(int row, int col)
{
    if (!model())
        return;
    // row is a grid row, so the fixed rows are taken off to get the model row.
    const QModelIndex i = model()->index(row - linhaFixas(), col);
    setCurrentIndex(i);
    scrollTo(i);
}

void GrelhaFlex::setEditavel(bool editavel)
{
    editavel_ = editavel;
    if (grelha_)
        grelha_->setEditable(editavel);
    // An editable grid selects single cells and opens an editor on a double click, an edit key,
    // any key, or a click on the selected cell. A read-only grid selects whole rows.
    setEditTriggers(editavel ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                   | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                             : QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(editavel ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void GrelhaFlex::setOrdenarPeloCabecalho(bool ordenar)
{
    horizontalHeader()->setSectionsClickable(ordenar);
    horizontalHeader()->setSortIndicatorShown(ordenar);
}

void GrelhaFlex::setColunasMoveis(bool moveis)
{
    horizontalHeader()->setSectionsMovable(moveis);
}

void GrelhaFlex::ordenar(int coluna)
{
    if (!grelha_ || !horizontalHeader()->sectionsClickable())
        return;
    // A second click on the column sorted ascending turns it descending, and any other click sorts
    // ascending. Clicking column 2 three times gives ascending, descending, ascending.
    ordem_ = coluna == colunaOrdem_ && ordem_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    colunaOrdem_ = coluna;
    grelha_->Sort(coluna, ordem_ == Qt::AscendingOrder);
    horizontalHeader()->setSortIndicator(coluna, ordem_);
}

// Qt moves the section first: it is put back, and the grid's column moves
// only when the window lets it, so that keys, printing and the view agree.
void GrelhaFlex::colunaMovida(int logica, int deVisual, int paraVisual)
{
    QHeaderView* cabecalho = horizontalHeader();
    {
        // Blocked so that moving the section back does not call colunaMovida again.
        const QSignalBlocker bloqueio(cabecalho);
        cabecalho->moveSection(paraVisual, deVisual);
    }
    bool cancelar = false;
    emit BeforeMoveColumn(logica, paraVisual, cancelar);
    if (cancelar || !grelha_)
        return;
    // With no FlexGrid, the section stays where it was.
    grelha_->setColPosition(logica, paraVisual);
    emit AfterMoveColumn(logica, paraVisual);
}

void GrelhaFlex::antesDeRolar(int accao)
{
    if (accao == QAbstractSlider::SliderNoAction)
        return;
    auto* barra = qobject_cast<QScrollBar*>(sender());
    bool cancelar = false;
    emit BeforeScroll(cancelar);
    // Setting the pending slider position back to the current value makes the triggered action
    // move nothing.
    if (cancelar && barra)
        barra->setSliderPosition(barra->value());
}

// --- frozen columns --------------------------------------------------------------

void GrelhaFlex::setFrozenCols(int colunas)
{
    congeladas_ = std::max(0, colunas);
    actualizarFixa();
}

void GrelhaFlex::actualizarFixa()
{
    if (!model())
        return;
    const int colunas = model()->columnCount();
    for (int c = 0; c < colunas; ++c) {
        // The frozen view shows only the columns before congeladas_ that the main view shows, at
        // the main view's widths, and hides the same rows as the main view.
        fixa_->setColumnHidden(c, c >= congeladas_ || isColumnHidden(c));
        fixa_->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < model()->rowCount(); ++r) {
        if (fixa_->isRowHidden(r) != isRowHidden(r))
            fixa_->setRowHidden(r, isRowHidden(r));
    }
    fixa_->setVisible(colunas > 0 && congeladas_ > 0);
    colocarFixa();
}

void GrelhaFlex::colocarFixa()
{
    int largura = 0;
    // The width is the sum of the visible frozen columns, so a hidden column takes no room.
    for (int c = 0; model() && c < congeladas_ && c < model()->columnCount(); ++c) {
        if (!isColumnHidden(c))
            largura += columnWidth(c);
    }
    const int esquerda = frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
    fixa_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // Placed inside the frame, right of any vertical header, and as tall as the heading plus the
    // viewport, so that its rows line up with the main view's.
    fixa_->setGeometry(esquerda, frameWidth(), largura, viewport()->height() + horizontalHeader()->height());
}

void GrelhaFlex::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    colocarFixa();
}

// --- the current cell's frame (drawn by the delegate) ------------------------------

void GrelhaFlex::setFocusRect(EstiloFoco estilo)
{
    if (estilo == foco_)
        return;
    foco_ = estilo;
    // The delegate draws the frame in both views, so both views repaint.
    viewport()->update();
    fixa_->viewport()->update();
}

// --- editing -------------------------------------------------------------------

QWidget* GrelhaFlex::criarEditor(QWidget* pai, const QModelIndex&)
{
    auto* caixa = new QLineEdit(pai);
    caixa->setFrame(false);
    return caixa;
}

// The editor starts from the shown text, not the stored value.
void GrelhaFlex::prepararEditor(QWidget* editor, const QModelIndex& index) const
{
    if (auto* caixa = qobject_cast<QLineEdit*>(editor))
        caixa->setText(index.data(Qt::DisplayRole).toString());
}

QString GrelhaFlex::textoDoEditor(QWidget* editor) const
{
    auto* caixa = qobject_cast<QLineEdit*>(editor);
    return caixa ? caixa->text() : QString();
}

GrelhaFlex::Validacao GrelhaFlex::verificar(int row, int col, QString& texto)
{
    bool cancelar = false;
    emit ValidateEdit(row, col, texto, cancelar);
    // ValidateEdit may rewrite texto, and setting cancelar refuses it.
    return cancelar ? Validacao::Recusada : Validacao::Aceite;
}

void GrelhaFlex::guardar(int row, int col, const QString& texto)
{
    if (grelha_)
        grelha_->setTextMatrix(row, col, texto);
    else if (model())
        model()->setData(model()->index(row - linhaFixas(), col), texto);
}

GrelhaFlex::Validacao GrelhaFlex::Validar(int row, int col, QString& texto)
{
    // The text is checked, then stored, then AfterEdit is sent. A refused text is neither stored
    // nor reported.
    const Validacao v = verificar(row, col, texto);
    if (v != Validacao::Aceite)
        return v;
    guardar(row, col, texto);
    emit AfterEdit(row, col);
    return Validacao::Aceite;
}

void GrelhaFlex::confirmarEditor(QWidget* editor, bool seguinte)
{
    const QModelIndex i = currentIndex();
    // Only the editor this view opened, and only on a current cell, is confirmed.
    if (editor != editor_ || !i.isValid())
        return;
    QString texto = textoDoEditor(editor);
    const Validacao v = Validar(i.row() + linhaFixas(), i.column(), texto);
    if (v == Validacao::Aceite) {
        closeEditor(editor, seguinte ? QAbstractItemDelegate::EditNextItem : QAbstractItemDelegate::NoHint);
        return;
    }
    // Refused: the editor stays, with the text as the check left it.
    if (auto* caixa = qobject_cast<QLineEdit*>(editor))
        caixa->setText(v == Validacao::RecusadaVazia ? QString() : texto);
    editor->setFocus();
}

void GrelhaFlex::editorFechado(QWidget* editor)
{
    if (editor == editor_)
        editor_ = nullptr;
}

bool GrelhaFlex::editar(int row, int col)
{
    if (!model())
        return false;
    const QModelIndex i = model()->index(row - linhaFixas(), col);
    setCurrentIndex(i);
    // AllEditTriggers passes any trigger mask, though BeforeEdit still gets its say.
    return edit(i, QAbstractItemView::AllEditTriggers, nullptr);
}

bool GrelhaFlex::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // One editor at a time: while editor_ is set, every edit is refused until editorFechado clears
    // it.
    if (!index.isValid() || editor_)
        return false;
    // Qt offers an edit on every change of the current cell, whatever the
    // triggers: only one the grid takes is the window's to refuse.
    if (trigger != QAbstractItemView::AllEditTriggers && !(editTriggers() & trigger))
        return QTableView::edit(index, trigger, event);
    if (trigger != QAbstractItemView::NoEditTriggers) {
        bool cancelar = false;
        emit BeforeEdit(index.row() + linhaFixas(), index.column(), cancelar);
        if (cancelar)
            return false;
    }
    const bool aberto = QTableView::edit(index, trigger, event);
    // A check box ticked by the delegate opens no editor.
    if (aberto && state() == QAbstractItemView::EditingState)
        editor_ = indexWidget(index) ? indexWidget(index) : focusWidget();
    return aberto;
}

void GrelhaFlex::commitData(QWidget*)
{
    // Values reach the cells only through Validar.
}

void GrelhaFlex::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // Sent after Qt has moved the current cell, so Row and Col already give the new one.
    emit RowColChange();
}

// --- the mouse and the keyboard --------------------------------------------------

void GrelhaFlex::keyPressEvent(QKeyEvent* event)
{
    // KeyPress is sent before Qt handles the key, and it cannot stop the key.
    emit KeyPress(event->key());
    QTableView::keyPressEvent(event);
}

void GrelhaFlex::posicaoDoRato(const QTableView* vista, const QPoint& ponto)
{
    const QModelIndex i = vista->indexAt(ponto);
    mouseRow_ = i.isValid() ? i.row() + linhaFixas() : -1;
    // Off any cell, the row is -1 but the column still follows x.
    mouseCol_ = i.isValid() ? i.column() : vista->columnAt(ponto.x());
}

bool GrelhaFlex::cliqueNoNo(const QTableView* vista, const QPoint& ponto)
{
    const QModelIndex i = vista->indexAt(ponto);
    if (!grelha_ || !i.isValid() || i.column() != grelha_->OutlineCol())
        return false;
    const int row = i.row() + linhaFixas();
    // Only a foldable node's fold button counts: the first larguraBotaoNo pixels of the outline
    // column's cell.
    if (!grelha_->PodeRecolher(row) || ponto.x() - vista->visualRect(i).left() > larguraBotaoNo)
        return false;
    alternarNo(row);
    return true;
}

bool GrelhaFlex::alternarNo(int row)
{
    if (!grelha_ || !grelha_->PodeRecolher(row))
        return false;
    // An open node closes, and a closed or totals-only node opens. setIsCollapsed changes only
    // this node, so the nodes inside it keep their states.
    const int estado = grelha_->IsCollapsed(row) == FlexGrid::Expandido ? FlexGrid::Recolhido : FlexGrid::Expandido;
    bool cancelar = false;
    emit BeforeCollapse(row, estado, cancelar);
    if (cancelar)
        return false;
    grelha_->setIsCollapsed(row, estado);
    return true;
}

void GrelhaFlex::mousePressEvent(QMouseEvent* event)
{
    posicaoDoRato(this, event->position().toPoint());
    emit MouseDown(event->button(), event->position().toPoint());
    // MouseDown is sent even for a fold click. Qt never sees that click, so the selection does not
    // move.
    if (event->button() == Qt::LeftButton && cliqueNoNo(this, event->position().toPoint()))
        return;
    QTableView::mousePressEvent(event);
}

void GrelhaFlex::mouseMoveEvent(QMouseEvent* event)
{
    posicaoDoRato(this, event->position().toPoint());
    QTableView::mouseMoveEvent(event);
}

void GrelhaFlex::mouseReleaseEvent(QMouseEvent* event)
{
    posicaoDoRato(this, event->position().toPoint());
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit Click(mouseRow_, mouseCol_);
}

void GrelhaFlex::mouseDoubleClickEvent(QMouseEvent* event)
{
    posicaoDoRato(this, event->position().toPoint());
    QTableView::mouseDoubleClickEvent(event);
    emit DblClick(mouseRow_, mouseCol_);
}

// The frozen columns' clicks count as the grid's; over the heading the
// mouse is on a fixed row.
bool GrelhaFlex::eventFilter(QObject* objecto, QEvent* event)
{
    const bool rato = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove
                      || event->type() == QEvent::MouseButtonDblClick;
    if (rato && objecto == horizontalHeader()->viewport()) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        const int linhas = std::max(1, linhaFixas());
        // The heading is split evenly among the fixed rows. Example: 60 pixels over 3 rows gives
        // 20 each, so y = 45 is row 2, and the row is capped at the last fixed one.
        const int altura = std::max(1, horizontalHeader()->height() / linhas);
        mouseRow_ = std::min(p.y() / altura, linhas - 1);
        mouseCol_ = horizontalHeader()->logicalIndexAt(p);
    } else if (rato && objecto == fixa_->viewport()) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        posicaoDoRato(fixa_, p);
        // A fold click in the frozen view is consumed there, as in mousePressEvent, but MouseDown
        // is not sent for it.
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && cliqueNoNo(fixa_, p))
            return true;
    }
    return QTableView::eventFilter(objecto, event);
}
