#pragma once
// A button of the grouping grid's bar: a raised face with a column's
// heading. Its mouse goes to the grid, which moves and drops it.

#include <QWidget>

class BotaoGrupo : public QWidget {
    Q_OBJECT

public:
    BotaoGrupo(int indice, const QString& texto, QWidget* parent);

    int indice() const { return indice_; }
    QString texto() const { return texto_; }

    // Fits the width to the text (never narrower) for a given height.
    void ajustar(int altura);

signals:
    void Premido(BotaoGrupo* botao, QMouseEvent* event);
    void Movido(BotaoGrupo* botao, QMouseEvent* event);
    void Largado(BotaoGrupo* botao, QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int indice_;
    QString texto_;
};
