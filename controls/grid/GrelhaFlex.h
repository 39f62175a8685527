#pragma once
// The program's grid on screen: a table over a FlexGrid (or, for a grid
// with a model of its own, any table model) with a heading of one or more
// merged rows, frozen leading columns, hidden columns and widths taken
// from the FlexGrid, header-click sorting, columns the user drags to
// another place after the window allows it, fold buttons in the outline
// column, and either read-only whole-row selection or editing.
// Editing: an editor opens only when BeforeEdit leaves it; Enter or Tab
// runs one explicit step (Validar) that checks the text (ValidateEdit, or a
// subclass's own check), and only when it passes stores the value and
// sends AfterEdit; a refusal keeps the editor open with its text. Esc
// drops the edit; so does leaving the editor any other way, without a
// word: a focus change never commits a value.
// Rows and columns in the signals are the grid's: fixed rows first.

#include <QPoint>
#include <QTableView>

class FlexGrid;
class CabecalhoGrelha;

class GrelhaFlex : public QTableView {
    Q_OBJECT

public:
    enum class Validacao { Aceite, Recusada, RecusadaVazia };

    explicit GrelhaFlex(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The model when it is a FlexGrid, else null.
    FlexGrid* flexGrid() const { return grelha_; }

    // The grid's row of a model row and back (a model row counts no fixed rows).
    int linhaFixas() const;
    int Row() const;
    int Col() const;
    void setCurrentCell(int row, int col);

    // The row and column under the mouse at its last move or press (a
    // fixed row over the heading; -1 where there is none).
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // Read-only whole-row selection (false) or cell editing (true).
    bool Editavel() const { return editavel_; }
    void setEditavel(bool editavel);
    // A click on a column's heading sorts by it, again the other way.
    void setOrdenarPeloCabecalho(bool ordenar);
    // The user may drag a heading to move its column.
    void setColunasMoveis(bool moveis);

    // The frame of the current cell: the style's own, or a light or heavy
    // line of the grid's own drawn round the cell.
    enum class EstiloFoco { Estilo, Leve, Pesado };
    EstiloFoco FocusRect() const { return foco_; }
    void setFocusRect(EstiloFoco estilo);

    int FrozenCols() const { return congeladas_; }
    void setFrozenCols(int colunas);
    QTableView* vistaFixa() const { return fixa_; }

    // The explicit check of an edit, which code may also run: the text is
    // checked (and may be rewritten) and, when accepted, stored and
    // followed by AfterEdit.
    Validacao Validar(int row, int col, QString& texto);
    // Opens the editor on a cell when BeforeEdit allows it.
    bool editar(int row, int col);
    QWidget* editorAberto() const { return editor_; }

    // A user's fold or unfold of a sum row, BeforeCollapse asked first.
    bool alternarNo(int row);

    // --- what a subclass adapts to its own cells
    virtual QWidget* criarEditor(QWidget* pai, const QModelIndex& index);
    virtual void prepararEditor(QWidget* editor, const QModelIndex& index) const;
    virtual QString textoDoEditor(QWidget* editor) const;

    // Called by the editors (internal).
    void confirmarEditor(QWidget* editor, bool seguinte);
    void editorFechado(QWidget* editor);

signals:
    void BeforeEdit(int Row, int Col, bool& Cancel);
    void ValidateEdit(int Row, int Col, QString& Texto, bool& Cancel);
    void AfterEdit(int Row, int Col);
    void RowColChange();
    void KeyPress(int Tecla);
    void MouseDown(int Botao, const QPoint& Posicao);
    void Click(int Row, int Col);
    void DblClick(int Row, int Col);
    void BeforeScroll(bool& Cancel);
    void BeforeCollapse(int Row, int Estado, bool& Cancel);
    void BeforeMoveColumn(int Col, int Posicao, bool& Cancel);
    void AfterMoveColumn(int Col, int Posicao);

protected:
    // The check of a typed text before it is stored; by default the
    // window's (ValidateEdit).
    virtual Validacao verificar(int row, int col, QString& texto);
    // Stores an accepted text; by default as the cell's value.
    virtual void guardar(int row, int col, const QString& texto);

    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void commitData(QWidget* editor) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void sincronizarColunas();
    void sincronizarLinhas();
    void actualizarFixa();
    void colocarFixa();
    void posicaoDoRato(const QTableView* vista, const QPoint& pontoViewport);
    bool cliqueNoNo(const QTableView* vista, const QPoint& pontoViewport);
    void ordenar(int coluna);
    void colunaMovida(int logica, int deVisual, int paraVisual);
    void antesDeRolar(int accao);

    FlexGrid* grelha_ = nullptr;
    QTableView* fixa_;
    QWidget* editor_ = nullptr;
    int congeladas_ = 0;
    bool editavel_ = false;
    EstiloFoco foco_ = EstiloFoco::Estilo;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    int colunaOrdem_ = -1;
    Qt::SortOrder ordem_ = Qt::AscendingOrder;
};
