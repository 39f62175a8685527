/*
 * A grid whose "Parque" column is edited through a combo box built from parques_, while other
 * columns fall back to GrelhaFlex. The combo's item data holds the pen number. textoDoEditor hands
 * that number on as text, and guardar turns it back into a cell through setParque, which shows the
 * pen's name and keeps the number in CellData.
 */
#include "herd/parks/GrelhaParques.h"

#include "controls/grid/FlexGrid.h"

#include <QComboBox>

GrelhaParques::GrelhaParques(QWidget* parent) : GrelhaFlex(parent) {}

int GrelhaParques::colunaParque() const
{
    return flexGrid() ? flexGrid()->ColIndex("Parque") : -1;
}

void GrelhaParques::setParque(int row, qint32 numero)
{
    FlexGrid* g = flexGrid();
    const int col = colunaParque();
    for (const auto& [n, designacao] : parques_) {
        // A number of 0 or below, or one missing from parques_, clears the cell; with duplicate
        // numbers the first listed wins.
        if (n == numero && numero > 0) {
            g->setTextMatrix(row, col, designacao);
            g->setCellData(row, col, n);
            return;
        }
    }
    g->setTextMatrix(row, col, QString());
    g->setCellData(row, col, QVariant());
}

qint32 GrelhaParques::Parque(int row) const
{
    return flexGrid()->CellData(row, colunaParque()).toInt();
}

QWidget* GrelhaParques::criarEditor(QWidget* pai, const QModelIndex& index)
{
    if (index.column() != colunaParque())
        return GrelhaFlex::criarEditor(pai, index);
    auto* lista = new QComboBox(pai);
    lista->setObjectName("listaParques");
    // A blank first entry with value 0 lets the user choose no pen.
    lista->addItem(QString(), 0);
    for (const auto& [n, designacao] : parques_)
        lista->addItem(designacao, n);
    return lista;
}

void GrelhaParques::prepararEditor(QWidget* editor, const QModelIndex& index) const
{
    auto* lista = qobject_cast<QComboBox*>(editor);
    if (!lista) {
        GrelhaFlex::prepararEditor(editor, index);
        return;
    }
    // The index row counts data rows only, so the fixed rows are added to reach the grid row. A
    // number not found selects the blank entry.
    const int i = lista->findData(Parque(index.row() + linhaFixas()));
    lista->setCurrentIndex(std::max(0, i));
}

QString GrelhaParques::textoDoEditor(QWidget* editor) const
{
    // The blank entry gives "0", which setParque turns into an empty cell.
    if (auto* lista = qobject_cast<QComboBox*>(editor))
        return QString::number(lista->currentData().toInt());
    return GrelhaFlex::textoDoEditor(editor);
}

void GrelhaParques::guardar(int row, int col, const QString& texto)
{
    if (col == colunaParque())
        setParque(row, texto.toInt());
    else
        GrelhaFlex::guardar(row, col, texto);
}
