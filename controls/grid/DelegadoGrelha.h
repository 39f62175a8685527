#pragma once
// The cells of GrelhaFlex: the editor its grid makes, ended only by Enter,
// Tab (both through the grid's check) or Esc; no value written by the
// delegate itself; a cell's picture placed as the cell asks; the grid's
// own frame round the current cell.

#include <QStyledItemDelegate>

class GrelhaFlex;

class DelegadoGrelha : public QStyledItemDelegate {
public:
    explicit DelegadoGrelha(GrelhaFlex* grelha);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    // The cell's look, its picture placed.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    // The cell, and round the current one the grid's own frame when it has one.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    GrelhaFlex* grelha_;
};
