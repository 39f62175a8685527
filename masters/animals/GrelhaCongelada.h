#pragma once
// A table whose first columns stay in place when it scrolls sideways: a
// second view over the same rows and selection lies on top of the first
// columns, in the button-face colour, and scrolls up and down with it. The
// heading has two rows: the model's group captions (equal neighbours
// merge) above the columns' own. The user moves the freeze line from the
// heading's menu.
// A cell whose text is wider than its column shows it as the tooltip.

#include <QString>
#include <QTableView>

class QHeaderView;

class GrelhaCongelada : public QTableView {
    Q_OBJECT

public:
    explicit GrelhaCongelada(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // Columns frozen after the marker column 0.
    int ColunasFixas() const { return fixas_; }
    void setColunasFixas(int colunas);
    // The user's move of the freeze line: sets it and tells the host.
    void FixarColunas(int colunas);

    QTableView* vistaFixa() const { return fixa_; }

    // The tooltip a cell gets: its whole text when the text, plus a margin
    // of 100 twips, is wider than the column; else none.
    static QString DicaCelula(const QString& texto, int larguraTexto, int larguraColuna);

signals:
    // The user moved the freeze line.
    void ColunasFixasAlteradas(int colunas);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void actualizarFixa();
    void colocarFixa();
    void menuCabecalho(const QPoint& pos);
    bool mostrarDica(QTableView* vista, QEvent* event);

    QTableView* fixa_;
    int fixas_ = 0;
};
