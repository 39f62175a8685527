#pragma once
// A table model, and the view that shows it, read as a printable grid: row
// 0 is the heading row, rows 1 on the model's rows; hidden rows and
// columns, widths and the delegate's displayed text come from the view. A
// column's key is its heading's Qt::UserRole datum (the heading text when
// it has none); its alignment and data type are those of its first row. A
// lazily loaded model is read to its end when the grid is made.

#include "controls/grid/PrintableGrid.h"

#include <QVariant>

class QAbstractItemModel;
class QTableView;

namespace printouts {

// A Qt::TextAlignmentRole datum as an alignment code: centred 4, right 7,
// none 9 (general), any other left 1.
int CodigoAlinhamento(const QVariant& alinhamento);

class GrelhaTabela : public grid::PrintableGrid {
public:
    explicit GrelhaTabela(QTableView& vista);
    // Without a view nothing is hidden and every column is one inch wide.
    explicit GrelhaTabela(QAbstractItemModel& modelo);

    int rows() const override;
    int fixedRows() const override { return 1; }
    int columns() const override;
    bool columnHidden(int column) const override;
    int columnWidthTwips(int column) const override;
    int columnAlignment(int column) const override;
    int columnDataType(int column) const override;
    QString columnKey(int column) const override;
    int columnIndex(const QString& key) const override;
    bool rowHidden(int row) const override;
    bool rowIsSubtotal(int) const override { return false; }
    int rowOutlineLevel(int) const override { return 0; }
    QString text(int row, int column) const override;

private:
    QVariant primeiraLinha(int column, int role) const;

    QTableView* vista_ = nullptr;
    QAbstractItemModel& modelo_;
};

}  // namespace printouts
