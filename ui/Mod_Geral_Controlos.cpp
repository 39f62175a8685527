/*
 * Combo boxes and list widgets share one search path. itemsOf wraps either in an Items view of
 * count, text and data, with a null box seen as empty, and findData, findText and dataAt work only
 * on that view. The remaining functions set up controls directly: etched rules made of two frames,
 * flat buttons, tab pages, status-bar panels and a control laid over one, text selection, the
 * clipboard and the record grid.
 */
#include "ui/Mod_Geral_Controlos.h"

#include "ui/NamedControl.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace Mod_Geral {

namespace {

// The items of a list box or a combo box, as the searches see them.
struct Items {
    int count;
    // The lambdas capture the box pointer, so a view is only usable while its box lives.
    std::function<QString(int)> text;
    std::function<QVariant(int)> data;
};

Items itemsOf(const QComboBox* lista)
{
    if (!lista)
        return {0, {}, {}};
    return {lista->count(), [lista](int i) { return lista->itemText(i); },
            [lista](int i) { return lista->itemData(i); }};
}

Items itemsOf(const QListWidget* lista)
{
    if (!lista)
        return {0, {}, {}};
    return {lista->count(), [lista](int i) { return lista->item(i)->text(); },
            [lista](int i) { return lista->item(i)->data(Qt::UserRole); }};
}

int findData(const Items& items, qint32 valor)
{
    for (int i = 0; i < items.count; ++i) {
        // Data is compared as a 64-bit number, and empty or non-numeric data converts to 0, so a
        // value of 0 matches such an item.
        if (items.data(i).toLongLong() == valor)
            return i;
    }
    return -1;
}

int findText(const Items& items, const QString& texto, int n)
{
    // With n > 0 both sides are cut to n characters: with n = 3, the text "Lisboa" matches an item
    // "Lisbon"; the comparison is case-sensitive.
    const QString wanted = n > 0 ? texto.left(n) : texto;
    for (int i = 0; i < items.count; ++i) {
        const QString text = items.text(i);
        if ((n > 0 ? text.left(n) : text) == wanted)
            return i;
    }
    return -1;
}

qint32 dataAt(const Items& items, int selected)
{
    if (selected < 0 || selected >= items.count)
        return 0;
    bool ok = false;
    // Data that does not convert to int gives 0.
    const qint32 value = items.data(selected).toInt(&ok);
    return ok ? value : 0;
}

void paintLine(QFrame* linha, QPalette::ColorRole role)
{
    QPalette palette = linha->palette();
    // A frame line is drawn in WindowText, so that role takes the colour of the chosen role; the
    // Plain shadow draws the line in that one colour.
    palette.setColor(QPalette::WindowText, linha->palette().color(role));
    linha->setPalette(palette);
    linha->setFrameShadow(QFrame::Plain);
}

}  // namespace

int IndiceItemData(const QComboBox* lista, qint32 valor)
{
    return findData(itemsOf(lista), valor);
}

int IndiceItemData(const QListWidget* lista, qint32 valor)
{
    return findData(itemsOf(lista), valor);
}

int IndiceTexto(const QComboBox* lista, const QString& texto, int n)
{
    return findText(itemsOf(lista), texto, n);
}

int IndiceTexto(const QListWidget* lista, const QString& texto, int n)
{
    return findText(itemsOf(lista), texto, n);
}

qint32 ItemDataSeleccionado(const QComboBox* lista)
{
    return lista ? dataAt(itemsOf(lista), lista->currentIndex()) : 0;
}

qint32 ItemDataSeleccionado(const QListWidget* lista)
{
    return lista ? dataAt(itemsOf(lista), lista->currentRow()) : 0;
}

int OpcaoSeleccionada(const QList<QAbstractButton*>& opcoes)
{
    for (int i = 0; i < opcoes.size(); ++i) {
        if (opcoes[i] && opcoes[i]->isChecked())
            return i;
    }
    return -1;
}

void FormatarLinhas3D(QFrame* linha1, QFrame* linha2, bool vertical, bool elevada, int pixels)
{
    if (!linha1 || !linha2)
        return;
    const int offset = pixels == 0 ? 1 : pixels;
    paintLine(linha1, elevada ? QPalette::Base : QPalette::Dark);
    paintLine(linha2, elevada ? QPalette::Dark : QPalette::Base);
    // The second line copies the first's shape and geometry, moved by offset: for example, a
    // horizontal rule at y = 40 with offset 1 gets its partner at y = 41.
    linha2->setFrameShape(linha1->frameShape());
    linha2->setGeometry(linha1->geometry().translated(vertical ? offset : 0, vertical ? 0 : offset));
}

void FormatarBotaoPlano(QPushButton* botao)
{
    if (!botao || botao->isFlat())
        return;
    botao->setFlat(true);
    botao->update();
}

void MostrarSeparador(const QList<QWidget*>& paginas, int indice)
{
    for (int i = 0; i < paginas.size(); ++i) {
        if (!paginas[i])
            continue;
        // Every page other than indice is hidden and disabled, so an out-of-range indice hides
        // them all; null entries are skipped.
        paginas[i]->setVisible(i == indice);
        paginas[i]->setEnabled(i == indice);
    }
    if (indice >= 0 && indice < paginas.size() && paginas[indice])
        paginas[indice]->raise();
}

QLabel* PainelEstado(QWidget* barra, const char* nome, const QString& texto)
{
    auto* painel = ui::named<QLabel>(barra, nome, texto);
    painel->setFrameShape(QFrame::Panel);
    painel->setFrameShadow(QFrame::Sunken);
    return painel;
}

void ColocarNoPainel(QWidget* controlo, QWidget* barra, QFrame* painel, QFrame::Shadow bevel, bool mostrar)
{
    if (!controlo || !barra || !painel)
        return;
    const QWidget* container = controlo->parentWidget();
    // Positions are mapped through global coordinates into the control's parent, because the
    // panel, the bar and the control may have different parents.
    const auto place = [container](const QWidget* w) {
        const QPoint global = w->mapToGlobal(QPoint(0, 0));
        return container ? container->mapFromGlobal(global) : global;
    };
    if (auto* frame = qobject_cast<QFrame*>(controlo))
        frame->setFrameShape(QFrame::NoFrame);
    const QPoint panelAt = place(painel);
    const QPoint barAt = place(barra);
    // For example, a panel at x = 100 with width 80 on a bar at y = 500 with height 20 gives the
    // control x 102, y 503, size 77 × 16.
    controlo->setGeometry(panelAt.x() + 2, barAt.y() + 3, painel->width() - 3, barra->height() - 4);
    if (mostrar) {
        controlo->show();
        controlo->raise();
        controlo->setFocus();
    } else {
        controlo->hide();
        painel->setFrameShadow(bevel);
    }
    barra->update();
}

void SeleccionarTexto(QLineEdit* caixa)
{
    if (caixa)
        caixa->setSelection(0, static_cast<int>(caixa->text().size()));
}

void CopiarParaClipboard(const QString& texto)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(texto);
}

QTableView* GrelhaDeRegistos(QWidget* pGrelha)
{
    auto* grelha = ui::named<QTableView>(pGrelha, "Grelha");
    // A margin-free layout on the panel stretches the grid over it and keeps it sized with the
    // panel.
    auto* dentro = new QVBoxLayout(pGrelha);
    dentro->setContentsMargins(0, 0, 0, 0);
    dentro->addWidget(grelha);
    grelha->setFrameShape(QFrame::NoFrame);
    grelha->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
    grelha->setSelectionMode(QAbstractItemView::SingleSelection);
    grelha->verticalHeader()->setDefaultSectionSize(20);
    return grelha;
}

}  // namespace Mod_Geral
