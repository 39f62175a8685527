#include "masters/animals/GrelhaCongelada.h"

#include "ui/Twips.h"
#include "masters/animals/card/GrelhaFicha.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace {

// A heading of two rows: the group captions above, spanning their columns,
// the columns' own captions below.
class CabecalhoDuplo : public QHeaderView {
public:
    explicit CabecalhoDuplo(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setSectionsClickable(false);
        setDefaultAlignment(Qt::AlignCenter);
    }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        s.setHeight(s.height() * 2);
        return s;
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        const int metade = rect.height() / 2;
        QHeaderView::paintSection(painter, QRect(rect.left(), rect.top() + metade, rect.width(), rect.height() - metade),
                                  logicalIndex);
        desenhar(painter, QRect(rect.left(), rect.top(), rect.width(), metade), grupo(logicalIndex));
    }

    void paintEvent(QPaintEvent* event) override
    {
        QHeaderView::paintEvent(event);
        // The group captions over the whole run of their columns.
        QPainter painter(viewport());
        const int metade = viewport()->height() / 2;
        for (int c = 0; model() && c < count();) {
            const QString legenda = grupo(c);
            int fim = c + 1;
            while (fim < count() && grupo(fim) == legenda)
                ++fim;
            if (!legenda.isEmpty()) {
                int esquerda = -1;
                int direita = -1;
                for (int k = c; k < fim; ++k) {
                    if (isSectionHidden(k))
                        continue;
                    const int x = sectionViewportPosition(k);
                    esquerda = esquerda < 0 ? x : std::min(esquerda, x);
                    direita = std::max(direita, x + sectionSize(k));
                }
                if (esquerda >= 0)
                    desenhar(&painter, QRect(esquerda, 0, direita - esquerda, metade), legenda);
            }
            c = fim;
        }
    }

private:
    QString grupo(int coluna) const
    {
        return model() ? model()->headerData(coluna, Qt::Horizontal, GrelhaFicha::PapelGrupo).toString()
                       : QString();
    }

    void desenhar(QPainter* painter, const QRect& rect, const QString& legenda) const
    {
        QStyleOptionHeader opcao;
        initStyleOption(&opcao);
        opcao.rect = rect;
        opcao.text = legenda;
        opcao.textAlignment = Qt::AlignCenter;
        painter->save();
        painter->setClipRect(rect);
        style()->drawControl(QStyle::CE_Header, &opcao, painter, this);
        painter->restore();
    }
};

}  // namespace

GrelhaCongelada::GrelhaCongelada(QWidget* parent) : QTableView(parent)
{
    setHorizontalHeader(new CabecalhoDuplo(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    viewport()->setMouseTracking(true);

    fixa_ = new QTableView(this);
    fixa_->setObjectName("vistaFixa");
    fixa_->setHorizontalHeader(new CabecalhoDuplo(fixa_));
    fixa_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fixa_->setSelectionBehavior(QAbstractItemView::SelectRows);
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

    connect(verticalScrollBar(), &QScrollBar::valueChanged, fixa_->verticalScrollBar(), &QScrollBar::setValue);
    connect(fixa_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int coluna, int, int largura) {
        if (coluna <= fixas_) {
            fixa_->setColumnWidth(coluna, largura);
            colocarFixa();
        }
    });
    for (QHeaderView* cabecalho : {horizontalHeader(), fixa_->horizontalHeader()}) {
        cabecalho->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(cabecalho, &QHeaderView::customContextMenuRequested, this,
                [this, cabecalho](const QPoint& pos) { menuCabecalho(cabecalho->mapTo(horizontalHeader(), pos)); });
    }
    fixa_->hide();
}

void GrelhaCongelada::setModel(QAbstractItemModel* modelo)
{
    QTableView::setModel(modelo);
    fixa_->setModel(modelo);
    fixa_->setSelectionModel(selectionModel());
    connect(modelo, &QAbstractItemModel::modelReset, this, &GrelhaCongelada::actualizarFixa);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, &GrelhaCongelada::actualizarFixa);
    connect(modelo, &QAbstractItemModel::columnsInserted, this, &GrelhaCongelada::actualizarFixa);
    actualizarFixa();
}

void GrelhaCongelada::setColunasFixas(int colunas)
{
    fixas_ = std::max(0, colunas);
    actualizarFixa();
}

void GrelhaCongelada::actualizarFixa()
{
    if (!model())
        return;
    const int colunas = model()->columnCount();
    for (int c = 0; c < colunas; ++c) {
        fixa_->setColumnHidden(c, c > fixas_ || isColumnHidden(c));
        fixa_->setColumnWidth(c, columnWidth(c));
    }
    fixa_->setVisible(colunas > 0);
    colocarFixa();
}

void GrelhaCongelada::colocarFixa()
{
    int largura = 0;
    for (int c = 0; model() && c <= fixas_ && c < model()->columnCount(); ++c) {
        if (!isColumnHidden(c))
            largura += columnWidth(c);
    }
    fixa_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    fixa_->setGeometry(frameWidth(), frameWidth(), largura,
                       viewport()->height() + horizontalHeader()->height());
}

void GrelhaCongelada::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    colocarFixa();
}

void GrelhaCongelada::menuCabecalho(const QPoint& pos)
{
    const int coluna = horizontalHeader()->logicalIndexAt(pos);
    QMenu menu(this);
    QAction* fixar = menu.addAction(QStringLiteral("Fixar as colunas até esta"));
    fixar->setEnabled(coluna > 0);
    QAction* soltar = menu.addAction(QStringLiteral("Soltar as colunas fixas"));
    soltar->setEnabled(fixas_ > 0);
    QAction* escolha = menu.exec(horizontalHeader()->mapToGlobal(pos));
    if (!escolha)
        return;
    FixarColunas(escolha == fixar ? coluna : 0);
}

void GrelhaCongelada::FixarColunas(int colunas)
{
    setColunasFixas(colunas);
    emit ColunasFixasAlteradas(fixas_);
}

QString GrelhaCongelada::DicaCelula(const QString& texto, int larguraTexto, int larguraColuna)
{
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
    if (dica.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(ajuda->globalPos(), dica, vista->viewport());
    return true;
}

bool GrelhaCongelada::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return mostrarDica(this, event);
    return QTableView::viewportEvent(event);
}

bool GrelhaCongelada::eventFilter(QObject* objecto, QEvent* event)
{
    if (objecto == fixa_->viewport() && event->type() == QEvent::ToolTip)
        return mostrarDica(fixa_, event);
    return QTableView::eventFilter(objecto, event);
}
