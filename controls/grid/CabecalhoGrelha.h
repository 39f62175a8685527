#pragma once
// The heading of the program's grid: one row per fixed row of the model
// (its captions read through grid::PapelCabecalhos, else the plain
// caption), equal neighbouring captions merged across and, in a column,
// down. The sort mark shows in the bottom row. Rows are one line high
// unless the model gives their heights (grid::PapelAlturasCabecalhos).

#include <QHeaderView>
#include <QRect>
#include <QStringList>

#include <vector>

class CabecalhoGrelha : public QHeaderView {
    Q_OBJECT

public:
    // One merged caption: columns [primeira, ultima] (logical, the
    // hidden ones included) of rows [linha, linha + linhas).
    struct Bloco {
        int primeira;
        int ultima;
        int linha;
        int linhas;
        QString texto;
        bool operator==(const Bloco&) const = default;
    };

    explicit CabecalhoGrelha(QWidget* parent);

    // The merged blocks of a heading given column by column: a caption
    // merges with its right neighbour when both are equal and not empty and
    // so are the captions above them (never in the rows semUniao names),
    // and with the one below when equal.
    static std::vector<Bloco> Blocos(const std::vector<QStringList>& colunas, const std::vector<int>& semUniao = {});

    int linhasFixas() const;
    QStringList legendas(int coluna) const;
    // The top of each heading row and, last, the heading's height.
    std::vector<int> topos() const;

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void desenhar(QPainter* painter, const QRect& rect, const QString& legenda, int coluna, int linha,
                  bool ultimaLinha) const;
};
