#include "masters/animals/GrelhaCongelada.h"

#include "ui/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>

GrelhaCongelada::GrelhaCongelada(QWidget* parent) : GrelhaFlex(parent)
{
    setFrozenCols(1);
    for (QHeaderView* cabecalho : {horizontalHeader(), vistaFixa()->horizontalHeader()}) {
        cabecalho->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(cabecalho, &QHeaderView::customContextMenuRequested, this,
                [this, cabecalho](const QPoint& pos) { menuCabecalho(cabecalho->mapTo(horizontalHeader(), pos)); });
    }
}

void GrelhaCongelada::setColunasFixas(int colunas)
{
    fixas_ = std::max(0, colunas);
    setFrozenCols(fixas_ + 1);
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
    return GrelhaFlex::viewportEvent(event);
}

bool GrelhaCongelada::eventFilter(QObject* objecto, QEvent* event)
{
    if (objecto == vistaFixa()->viewport() && event->type() == QEvent::ToolTip)
        return mostrarDica(vistaFixa(), event);
    return GrelhaFlex::eventFilter(objecto, event);
}
