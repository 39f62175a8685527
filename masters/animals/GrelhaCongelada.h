#pragma once
// The card's movements grid: the program's grid, read-only, its heading in
// two rows (the model's group captions over the columns' own, equal
// neighbours merged), the marker column 0 and the columns after it up to
// the freeze line staying in place when it scrolls sideways. The user
// moves the freeze line by dragging it, or from the heading's menu.
// A cell whose text is wider than its column shows it as the tooltip.

#include "controls/grid/GrelhaFlex.h"

#include <QString>

class GrelhaCongelada : public GrelhaFlex {
    Q_OBJECT

public:
    explicit GrelhaCongelada(QWidget* parent = nullptr);

    // Columns frozen after the marker column 0.
    int ColunasFixas() const { return fixas_; }
    void setColunasFixas(int colunas);
    // The user's move of the freeze line: sets it and tells the host.
    void FixarColunas(int colunas);

    // The tooltip a cell gets: its whole text when the text, plus a margin
    // of 100 twips, is wider than the column; else none.
    static QString DicaCelula(const QString& texto, int larguraTexto, int larguraColuna);

signals:
    // The user moved the freeze line.
    void ColunasFixasAlteradas(int colunas);

protected:
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void menuCabecalho(const QPoint& pos);
    // The freeze line's place and the columns a line dropped at x freezes,
    // in the grid's own coordinates.
    int xLinhaFixa() const;
    int colunasAte(int x) const;
    bool arrastarLinha(QObject* objecto, QEvent* event);
    bool mostrarDica(QTableView* vista, QEvent* event);

    int fixas_ = 0;
    bool arrastando_ = false;
};
