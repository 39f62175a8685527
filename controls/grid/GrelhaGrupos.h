#pragma once
// A grid under a group bar. The host fills the grid through FlexGrid; the
// user drags headings onto the bar, and the columns on the bar become outline
// levels in the bar's order: the rows are sorted and a node row heads every
// run of equal values, with the sums (ColSoma) of the columns the host names.
// Nodes open and close by double click and by four buttons; a fifth fits the
// columns. GrelhaGruposCount counts rows instead of summing.

#include <QPoint>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <vector>

class BotaoGrupo;
class FlexGrid;
class ModeloVisivel;
class QLabel;
class QMouseEvent;
class QTableView;
class VistaGrelha;
class QToolButton;

class GrelhaGrupos : public QWidget {
    Q_OBJECT

public:
    explicit GrelhaGrupos(QWidget* parent = nullptr);
    ~GrelhaGrupos() override;

    ::FlexGrid* FlexGrid() const { return grelha_; }

    // Setting regroups and lays the control out again; values outside
    // 0 .. columns - 1 are clamped.
    int Grupos() const { return niveis_; }
    void setGrupos(int grupos);

    // "#Key|format#Key2|format2": the columns aggregated in the node rows,
    // taking effect at the next regroup.
    QString ColSoma() const { return colunasTotais_; }
    void setColSoma(const QString& colunas) { colunasTotais_ = colunas; }

    QTableView* Grelha() const;
    ModeloVisivel* visiveis() const { return visiveis_; }
    // The bar's height in twips: max((n + 1) x heading height + 100, 500).
    int alturaBarra() const;
    int alturaCabecalho() const;  // twips
    static QString aviso() { return QStringLiteral(" Deslocar uma coluna para aqui para agrupar. "); }
    bool mostraAviso() const { return niveis_ == 0; }
    // The loaded bar buttons, 1 to n (n + 1 during a drag from the grid).
    BotaoGrupo* botao(int indice) const;

    // The grid's row and column under a point of the view's viewport: the
    // heading row is 0, -1 where there is none.
    int MouseRow(const QPoint& ponto) const;
    int MouseCol(const QPoint& ponto) const;

    // The whole layout: regroup, rebuild the bar, size the grid, arrange.
    void Redesenhar();

signals:
    void MouseClick(int Button, int nRow, int nCol, int nMouseRow, int nMouseCol);
    void Escolheu(int nRow, const QVariant& sData);

protected:
    GrelhaGrupos(bool contagem, QWidget* parent);

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void criarBotoes();
    void reagrupar();
    void construirBarra();
    void ajustarGrelha();
    void arrumarBotoes();
    void sincronizarColunas();
    void linhaActualMudou();
    int nivelDoNo(int row) const;

    void iniciarArrastoCabecalho(QMouseEvent* event);
    void premirBotao(BotaoGrupo* botao, QMouseEvent* event);
    void moverBotao(BotaoGrupo* botao, QMouseEvent* event);
    void largarBotao(BotaoGrupo* botao, QMouseEvent* event);

    void alargar();
    void expandirTodos();
    void recolherTodos();
    void expandir();
    void recolher();
    void duploClique(const QPoint& ponto);
    void alternarNo(int row);

    bool contagem_;
    ::FlexGrid* grelha_;
    ModeloVisivel* visiveis_;
    VistaGrelha* vista_;
    QToolButton* bAlarga_;
    QToolButton* bRecolherTodos_;
    QToolButton* bExpandirTodos_;
    QToolButton* bRecolher_;
    QToolButton* bExpandir_;
    QLabel* seta_;
    std::vector<BotaoGrupo*> botoes_;  // index i - 1 holds button i
    int niveis_ = 0;
    QString colunasTotais_;

    struct Arrasto {
        bool arrastando = false;
        bool daGrelha = false;
        int coluna = 0;
        QPoint pega;
        int topoAntes = 0;
        int fundoAntes = 0;
    } arrasto_;
};
