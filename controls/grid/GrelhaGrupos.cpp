/*
 * Lets the user group a FlexGrid's rows by dragging column headings into a bar above the grid,
 * where each grouped column becomes a button on a staircase of levels. Redesenhar rebuilds
 * everything from niveis_ in order: it regroups the FlexGrid, recreates the level buttons, places
 * the grid below the bar and lays out the toolbar buttons. A drag starts at a heading press
 * (iniciarArrastoCabecalho) or a level button press (premirBotao). It follows the mouse in
 * moverBotao. On release, largarBotao hands the buttons' places to grelha::Largar, which decides
 * the column move and the new level count. Sizes are kept in twips and converted with Twips::px;
 * porPixel converts back.
 */
#include "controls/grid/GrelhaGrupos.h"

#include "ui/Twips.h"
#include "controls/EventosRato.h"
#include "controls/grid/BotaoGrupo.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/Largada.h"
#include "controls/grid/ModeloVisivel.h"
#include "controls/grid/VistaGrelha.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

namespace {

using Twips::porPixel;

// Builds one toolbar button of 960 by 270 twips; NoFocus keeps keyboard focus in the grid when it
// is clicked.
QToolButton* botaoBarra(QWidget* pai, const char* nome, const QString& dica, QStyle::StandardPixmap icone)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setIcon(pai->style()->standardIcon(icone));
    b->resize(Twips::px(960), Twips::px(270));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A 5 by 5 pixel black triangle pointing right, used as the marker beside a dragged button.
QPixmap desenharSeta()
{
    QPixmap p(5, 5);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setBrush(Qt::black);
    pintor.setPen(Qt::NoPen);
    const QPoint pontos[] = {{0, 0}, {4, 2}, {0, 4}};
    pintor.drawPolygon(pontos, 3);
    return p;
}

}  // namespace

// The one-argument form builds the summing grid (contagem false).
GrelhaGrupos::GrelhaGrupos(QWidget* parent) : GrelhaGrupos(false, parent) {}

GrelhaGrupos::GrelhaGrupos(bool contagem, QWidget* parent)
    : QWidget(parent),
      contagem_(contagem),
      grelha_(new ::FlexGrid(this)),
      visiveis_(new ModeloVisivel(grelha_, this)),
      vista_(new VistaGrelha(grelha_, visiveis_, this))
{
    resize(Twips::px(5370), Twips::px(3765));
    vista_->setObjectName(QStringLiteral("Grelha"));
    vista_->verticalHeader()->hide();
    // Row height follows the font, plus 4 pixels of room.
    vista_->verticalHeader()->setDefaultSectionSize(vista_->fontMetrics().height() + 4);
    vista_->setSelectionMode(QAbstractItemView::SingleSelection);
    vista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista_->setWordWrap(false);
    vista_->horizontalHeader()->setSectionsClickable(false);
    // Both the heading and the body viewports are filtered here, so eventFilter handles their
    // mouse events first.
    vista_->horizontalHeader()->viewport()->installEventFilter(this);
    vista_->viewport()->installEventFilter(this);
    // Each model reset copies column widths and visibility back from the FlexGrid and restores the
    // current row.
    connect(visiveis_, &QAbstractItemModel::modelReset, this, &GrelhaGrupos::sincronizarColunas);
    // A width the user drags is written back to the FlexGrid in twips, so the next reset keeps it.
    connect(vista_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int coluna, int, int largura) { grelha_->setColWidth(coluna, largura * porPixel); });
    connect(vista_->selectionModel(), &QItemSelectionModel::currentChanged, this, &GrelhaGrupos::linhaActualMudou);
    criarBotoes();
    seta_ = new QLabel(this);
    seta_->setObjectName(QStringLiteral("Seta1"));
    seta_->setPixmap(desenharSeta());
    seta_->resize(5, 5);
    seta_->hide();
    // Builds the bar, regroups and lays out once, so the widget is complete before it is first
    // shown.
    Redesenhar();
}

GrelhaGrupos::~GrelhaGrupos() = default;

QTableView* GrelhaGrupos::Grelha() const
{
    return vista_;
}

void GrelhaGrupos::criarBotoes()
{
    bAlarga_ = botaoBarra(this, "bAlarga", QStringLiteral("Ajusta automaticamente todas as colunas"),
                          QStyle::SP_ToolBarHorizontalExtensionButton);
    bRecolherTodos_ = botaoBarra(this, "bRecolherTodos", QStringLiteral("Recolhe Todos os Níveis"),
                                 QStyle::SP_TitleBarShadeButton);
    bExpandirTodos_ = botaoBarra(this, "bExpandirTodos", QStringLiteral("Expande Todos os Níveis"),
                                 QStyle::SP_TitleBarUnshadeButton);
    bRecolher_ = botaoBarra(this, "bRecolher", QStringLiteral("Recolhe pelo Nível seleccionado"), QStyle::SP_ArrowUp);
    bExpandir_ = botaoBarra(this, "bExpandir", QStringLiteral("Expande pelo Nível seleccionado"), QStyle::SP_ArrowDown);
    connect(bAlarga_, &QToolButton::clicked, this, &GrelhaGrupos::alargar);
    connect(bRecolherTodos_, &QToolButton::clicked, this, &GrelhaGrupos::recolherTodos);
    connect(bExpandirTodos_, &QToolButton::clicked, this, &GrelhaGrupos::expandirTodos);
    connect(bRecolher_, &QToolButton::clicked, this, &GrelhaGrupos::recolher);
    connect(bExpandir_, &QToolButton::clicked, this, &GrelhaGrupos::expandir);
}

// --- properties and layout --------------------------------------------------

void GrelhaGrupos::setGrupos(int grupos)
{
    niveis_ = grupos;
    Redesenhar();
}

// Header height in twips, the unit used for the staircase and the bar.
int GrelhaGrupos::alturaCabecalho() const
{
    return vista_->horizontalHeader()->sizeHint().height() * porPixel;
}

// Room for one heading row per level plus one spare, with 100 twips of margin and at least 500
// twips; e.g. 2 levels with a 300-twip heading give 3*300+100 = 1000.
int GrelhaGrupos::alturaBarra() const
{
    return std::max((niveis_ + 1) * alturaCabecalho() + 100, 500);
}

// Buttons are numbered from 1, as their level; any other index gives null.
BotaoGrupo* GrelhaGrupos::botao(int indice) const
{
    return indice >= 1 && indice <= static_cast<int>(botoes_.size()) ? botoes_[indice - 1] : nullptr;
}

// Order matters: construirBarra regroups and can change niveis_, which alturaBarra and
// arrumarBotoes then read.
void GrelhaGrupos::Redesenhar()
{
    construirBarra();
    ajustarGrelha();
    arrumarBotoes();
    update();
}

// The FlexGrid may settle on a different level count than asked, so niveis_ is read back from it.
void GrelhaGrupos::reagrupar()
{
    grelha_->Reagrupar(niveis_, colunasTotais_, contagem_ ? ::FlexGrid::Contagem : ::FlexGrid::Soma);
    niveis_ = grelha_->Niveis();
    // The summing grid lets any text run on once it has sums to show.
    const bool espalhar = !contagem_ && !colunasTotais_.isEmpty();
    grelha_->setMergeCells(espalhar ? ::FlexGrid::MergeSpill : ::FlexGrid::MergeOutline);
    // With levels, the first column after the grouped ones is fitted to its contents again.
    if (niveis_ > 0)
        vista_->resizeColumnToContents(niveis_);
}

void GrelhaGrupos::construirBarra()
{
    // deleteLater rather than delete, because this runs from largarBotao while a button's own
    // signal is still being delivered.
    for (BotaoGrupo* b : botoes_) {
        b->hide();
        b->deleteLater();
    }
    botoes_.clear();
    // Regroup first so the loop below uses the level count the grid accepted.
    reagrupar();
    const int h = alturaCabecalho();
    for (int i = 1; i <= niveis_; ++i) {
        // Button i stands for column i-1: the grouped columns are the leading ones, and each
        // button is labelled with its heading text.
        auto* b = new BotaoGrupo(i, grelha_->TextMatrix(0, i - 1), this);
        b->resize(Twips::px(1455), Twips::px(h));
        b->ajustar(Twips::px(h));
        // The staircase: each level sits 300 twips further right and one heading lower, both
        // offset by 50 twips.
        b->move(Twips::px((i - 1) * 300 + 50), Twips::px((i - 1) * h + 50));
        connect(b, &BotaoGrupo::Premido, this, &GrelhaGrupos::premirBotao);
        connect(b, &BotaoGrupo::Movido, this, &GrelhaGrupos::moverBotao);
        connect(b, &BotaoGrupo::Largado, this, &GrelhaGrupos::largarBotao);
        b->show();
        botoes_.push_back(b);
    }
}

// A control too small for the bar leaves the grid at 0 height.
void GrelhaGrupos::ajustarGrelha()
{
    // The grid starts where the bar ends and takes the rest of the height.
    const int barra = Twips::px(alturaBarra());
    vista_->setGeometry(0, barra, width(), std::max(0, height() - barra));
}

// With levels, the fold buttons sit in a 2 by 2 block at the top right and the fit button sits
// left of them. Without levels only the fit button shows, at the top right.
void GrelhaGrupos::arrumarBotoes()
{
    const int w = width();
    const bool niveis = niveis_ > 0;
    for (QToolButton* b : {bRecolher_, bExpandir_, bRecolherTodos_, bExpandirTodos_})
        b->setVisible(niveis);
    if (!niveis) {
        bAlarga_->move(w - bAlarga_->width(), 0);
        return;
    }
    bRecolher_->move(w - bRecolher_->width(), 0);
    bExpandir_->setGeometry(bRecolher_->x() - bExpandir_->width(), 0, bExpandir_->width(), bRecolher_->height());
    bRecolherTodos_->move(w - bRecolherTodos_->width(), bRecolher_->geometry().bottom() + 1);
    bExpandirTodos_->setGeometry(bExpandir_->x(), bExpandir_->geometry().bottom() + 1, bExpandirTodos_->width(),
                                 bRecolherTodos_->height());
    // A 25-twip gap separates the fit button from the fold block.
    bAlarga_->move(bExpandir_->x() - bAlarga_->width() - Twips::px(25), 0);
}

void GrelhaGrupos::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ajustarGrelha();
    arrumarBotoes();
}

// The bar: the hint when there are no levels; else the staircase's elbow
// connectors and the outline of each button's place.
void GrelhaGrupos::paintEvent(QPaintEvent*)
{
    // The background is filled first, so the hint or the staircase lines are drawn over a dark
    // bar.
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().color(QPalette::Dark));
    if (niveis_ == 0) {
        pintor.setPen(Qt::white);
        // Centres the hint text vertically in the bar, whose height is the grid's top.
        const int topo = vista_->y() / 2 - fontMetrics().height() / 2;
        pintor.drawText(QRect(0, topo, width(), fontMetrics().height()), Qt::AlignLeft | Qt::AlignVCenter, aviso());
        return;
    }
    pintor.setPen(Qt::black);
    const int h = Twips::px(alturaCabecalho());
    for (int i = 1; i <= niveis_; ++i) {
        // Repeats construirBarra's staircase formula, so the outline lands exactly where button i
        // was placed.
        const QRect lugar(Twips::px((i - 1) * 300 + 50), Twips::px((i - 1) * alturaCabecalho() + 50),
                          botoes_[i - 1]->width(), h);
        pintor.drawRect(lugar.adjusted(0, 0, -1, -1));
        if (i >= 2) {
            const QRect anterior(Twips::px((i - 2) * 300 + 50), Twips::px((i - 2) * alturaCabecalho() + 50), 0, h);
            // The connector drops from 150 twips into the button above, down to the middle of this
            // one, then runs right to its left edge.
            const int x = anterior.x() + Twips::px(150);
            const int meio = lugar.y() + h / 2;
            pintor.drawLine(x, anterior.y() + h, x, meio);
            pintor.drawLine(x, meio, lugar.x(), meio);
        }
    }
}

// Copies each column's hidden state and width from the FlexGrid into the view, converting twips to
// pixels.
void GrelhaGrupos::sincronizarColunas()
{
    for (int c = 0; c < grelha_->Cols(); ++c) {
        vista_->setColumnHidden(c, grelha_->ColHidden(c));
        // With the heading blocked, setting a width does not fire sectionResized, which would
        // write the pixel-rounded width back to the FlexGrid.
        const QSignalBlocker bloqueio(vista_->horizontalHeader());
        vista_->setColumnWidth(c, Twips::px(grelha_->ColWidth(c)));
    }
    const int v = visiveis_->linhaDaVista(grelha_->Row());
    if (v >= 0) {
        // Restores the selection to the FlexGrid's current row without firing linhaActualMudou,
        // since that row is already the FlexGrid's. The column chosen is the first one after the
        // grouped columns.
        const QSignalBlocker bloqueio(vista_->selectionModel());
        vista_->setCurrentIndex(visiveis_->index(v, std::max(0, niveis_)));
    }
}

// Keeps the FlexGrid's Row in step with the view; with no current index it falls back to row 0,
// the heading row.
void GrelhaGrupos::linhaActualMudou()
{
    const QModelIndex actual = vista_->currentIndex();
    grelha_->setRow(actual.isValid() ? visiveis_->linhaDaGrelha(actual.row()) : 0);
}

// Maps the view row under the point back to the FlexGrid's row, skipping folded-away rows; -1 when
// the point is below the last row.
int GrelhaGrupos::MouseRow(const QPoint& ponto) const
{
    const int v = vista_->rowAt(ponto.y());
    return v < 0 ? -1 : visiveis_->linhaDaGrelha(v);
}

// The view shows every FlexGrid column, so the view column is returned as is.
int GrelhaGrupos::MouseCol(const QPoint& ponto) const
{
    return vista_->columnAt(ponto.x());
}

// The level of the node a row belongs to: its own for a node row, its
// parent's for a data row; -1 for none.
int GrelhaGrupos::nivelDoNo(int row) const
{
    // Walks up to the nearest sum row, stopping before row 0, the heading row.
    for (int r = row; r >= 1; --r) {
        if (grelha_->IsSubtotal(r))
            return grelha_->RowOutlineLevel(r);
    }
    return -1;
}

// --- mouse on the grid ------------------------------------------------------

bool GrelhaGrupos::eventFilter(QObject* objecto, QEvent* event)
{
    // Only the two viewports installed in the constructor are handled; anything else goes to the
    // base filter.
    const bool cabecalho = objecto == vista_->horizontalHeader()->viewport();
    const bool corpo = objecto == vista_->viewport();
    if (!cabecalho && !corpo)
        return QWidget::eventFilter(objecto, event);
    // The cast is only used in the mouse cases below.
    auto* rato = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A left press or double click on a heading never reaches the heading itself. A press
        // starts a drag into the bar.
        if (cabecalho && rato->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonPress)
                iniciarArrastoCabecalho(rato);
            return true;
        }
        // A click on a node's mark opens or closes it, as a double click does.
        if (corpo && rato->button() == Qt::LeftButton && vista_->naMarca(rato->position().toPoint())) {
            vista_->setCurrentIndex(vista_->indexAt(rato->position().toPoint()));
            alternarNo(grelha_->Row());
            return true;
        }
        if (corpo && event->type() == QEvent::MouseButtonDblClick) {
            QWidget::eventFilter(objecto, event);
            duploClique(rato->position().toPoint());
            return true;
        }
        break;
    // Every release reports the button, the FlexGrid's current row and column, and the cell under
    // the mouse. A heading release reports row 0 and the heading's column.
    case QEvent::MouseButtonRelease: {
        const QPoint p = rato->position().toPoint();
        const QModelIndex actual = vista_->currentIndex();
        emit MouseClick(EventosRato::botao(rato->button()), grelha_->Row(), actual.isValid() ? actual.column() : 0,
                        cabecalho ? 0 : MouseRow(p), cabecalho ? vista_->horizontalHeader()->logicalIndexAt(p.x())
                                                                : MouseCol(p));
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(objecto, event);
}

void GrelhaGrupos::duploClique(const QPoint& ponto)
{
    // Moving the current index updates the FlexGrid's Row through linhaActualMudou, so the row
    // read next is the clicked one.
    const QModelIndex sob = vista_->indexAt(ponto);
    if (sob.isValid())
        vista_->setCurrentIndex(sob);
    const int row = grelha_->Row();
    if (grelha_->IsSubtotal(row)) {
        alternarNo(row);
        return;
    }
    // A data row is chosen only when the double click hit a row (not empty space below the rows),
    // and it is sent with its RowData.
    if (MouseRow(ponto) > 0)
        emit Escolheu(row, grelha_->RowData(row));
}

// An open node closes with the nodes inside it, a closed one opens; one
// showing totals only stays.
void GrelhaGrupos::alternarNo(int row)
{
    // Any state other than open or closed is left as it is.
    const int estado = grelha_->IsCollapsed(row);
    if (estado == ::FlexGrid::Expandido)
        grelha_->RecolherNo(row);
    else if (estado == ::FlexGrid::Recolhido)
        grelha_->setIsCollapsed(row, ::FlexGrid::Expandido);
}

// --- dragging ---------------------------------------------------------------

void GrelhaGrupos::iniciarArrastoCabecalho(QMouseEvent* event)
{
    QHeaderView* cabecalho = vista_->horizontalHeader();
    const int coluna = cabecalho->logicalIndexAt(event->position().toPoint());
    if (coluna < 0)
        return;
    // Left edge of the heading in this widget's coordinates: the view's x, plus the section's
    // place in the viewport, plus the view frame.
    const int esquerda = vista_->x() + cabecalho->sectionViewportPosition(coluna) + vista_->frameWidth();
    // The new button takes the next level number and the heading's text and size, so it starts out
    // covering the heading.
    auto* b = new BotaoGrupo(niveis_ + 1, grelha_->TextMatrix(0, coluna), this);
    b->resize(cabecalho->sectionSize(coluna), Twips::px(alturaCabecalho()));
    b->ajustar(Twips::px(alturaCabecalho()));
    b->move(esquerda, vista_->y());
    connect(b, &BotaoGrupo::Movido, this, &GrelhaGrupos::moverBotao);
    connect(b, &BotaoGrupo::Largado, this, &GrelhaGrupos::largarBotao);
    botoes_.push_back(b);
    arrasto_ = {};
    arrasto_.arrastando = true;
    arrasto_.daGrelha = true;
    arrasto_.coluna = coluna;
    // The grab offset is relative to the section's left edge, so the button keeps the same point
    // under the mouse as it moves.
    arrasto_.pega = QPoint(event->position().toPoint().x() - cabecalho->sectionViewportPosition(coluna),
                           event->position().toPoint().y());
    // The button's place before the drag, which Largar is given in place of its dragged position.
    arrasto_.topoAntes = b->y();
    arrasto_.fundoAntes = b->y() + b->height();
    b->show();
    b->raise();
    b->setFocus();
    // The press happened on the heading, so the button grabs the mouse to receive the rest of the
    // drag as Movido and Largado. Premido is not connected for this reason.
    b->grabMouse();
}

// Starts a drag of an existing level button; arrastando stays false until the mouse moves, so a
// click without motion moves nothing.
void GrelhaGrupos::premirBotao(BotaoGrupo* botao, QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    arrasto_.daGrelha = false;
    arrasto_.pega = event->position().toPoint();
    arrasto_.topoAntes = botao->y();
    arrasto_.fundoAntes = botao->y() + botao->height();
}

void GrelhaGrupos::moverBotao(BotaoGrupo* botao, QMouseEvent* event)
{
    // Only a drag with the left button alone moves the button.
    if (event->buttons() != Qt::LeftButton)
        return;
    arrasto_.arrastando = true;
    botao->raise();
    const QPoint p = event->position().toPoint();
    const int esquerda = std::max(0, p.x() - arrasto_.pega.x() + botao->x());
    // The button is kept inside the bar: no higher than the top and no lower than the grid's top
    // edge.
    const int topo = std::clamp(p.y() - arrasto_.pega.y() + botao->y(), 0, vista_->y());
    botao->move(esquerda, topo);
    // The marker sits at the left edge, level with the middle of the dragged button.
    seta_->move(0, botao->y() + botao->height() / 2 - seta_->height() / 2);
    seta_->show();
    seta_->raise();
}

void GrelhaGrupos::largarBotao(BotaoGrupo* botao, QMouseEvent* event)
{
    // Releases the grab taken by iniciarArrastoCabecalho.
    botao->releaseMouse();
    if (arrasto_.arrastando) {
        grelha::Largada l;
        l.daGrelha = arrasto_.daGrelha;
        l.botao = botao->indice();
        l.colunaArrastada = arrasto_.coluna;
        l.niveis = niveis_;
        l.colunas = grelha_->Cols();
        l.meio = botao->y() + botao->height() / 2;
        l.topoGrelha = vista_->y();
        // The release point is mapped from the button into the grid's viewport to find the column
        // under the mouse.
        const QPoint naVista = vista_->viewport()->mapFromGlobal(botao->mapToGlobal(event->position().toPoint()));
        l.colunaSobRato = vista_->columnAt(naVista.x());
        // Every button is passed with its old top and bottom and its current top; the dragged one
        // reports where it stood before the drag.
        for (BotaoGrupo* b : botoes_) {
            const bool proprio = b == botao;
            l.botoes.push_back({proprio ? arrasto_.topoAntes : b->y(),
                                proprio ? arrasto_.fundoAntes : b->y() + b->height(), b->y()});
        }
        const grelha::Movimento m = grelha::Largar(l);
        // Redraw is off while the column moves, so the grid repaints once.
        grelha_->setRedraw(false);
        grelha_->setColPosition(m.de, m.para);
        grelha_->setRedraw(true);
        // Largar's level count replaces niveis_; Redesenhar then regroups with it and rebuilds the
        // buttons, the dragged one included.
        niveis_ = m.niveis;
    }
    arrasto_ = {};
    seta_->hide();
    Redesenhar();
}

// --- the buttons ------------------------------------------------------------

void GrelhaGrupos::alargar()
{
    // Fits every column of the view to its contents.
    vista_->resizeColumnsToContents();
}

void GrelhaGrupos::expandirTodos()
{
    // Outline(-1) is passed for expand-all; a specific level is passed by the per-level buttons
    // below.
    grelha_->Outline(-1);
}

void GrelhaGrupos::recolherTodos()
{
    // Redraw is off while each level-0 node is closed, so the grid repaints once at the end.
    grelha_->setRedraw(false);
    grelha_->Outline(0);
    for (int r = 1; r < grelha_->Rows(); ++r) {
        if (grelha_->IsSubtotal(r) && grelha_->RowOutlineLevel(r) == 0)
            grelha_->RecolherNo(r);
    }
    grelha_->setRedraw(true);
}

void GrelhaGrupos::expandir()
{
    // Shows the level below the current row's node; row 0, the heading, is ignored.
    if (grelha_->Row() > 0)
        grelha_->Outline(nivelDoNo(grelha_->Row()) + 1);
}

void GrelhaGrupos::recolher()
{
    if (grelha_->Row() <= 0)
        return;
    // The level of the node holding the current row; all nodes at that level are then closed with
    // the nodes inside them.
    const int nivel = nivelDoNo(grelha_->Row());
    grelha_->setRedraw(false);
    grelha_->Outline(nivel);
    for (int r = 1; r < grelha_->Rows(); ++r) {
        if (grelha_->IsSubtotal(r) && grelha_->RowOutlineLevel(r) == nivel)
            grelha_->RecolherNo(r);
    }
    grelha_->setRedraw(true);
}
