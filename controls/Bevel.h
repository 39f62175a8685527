#pragma once
// An etched rule or box: a dark line beside a light one gives a sunken or a
// raised edge. It may hold other controls; the host only places, sizes,
// shows and focuses it.

#include <QLineF>
#include <QPalette>
#include <QWidget>

#include <array>

class Bevel : public QWidget {
    Q_OBJECT

public:
    enum TipoBevel { Linha = 0, Caixa = 1 };
    enum EstiloBevel { Afundado = 0, Elevado = 1 };

    explicit Bevel(QWidget* parent = nullptr);

    int Tipo() const { return tipo_; }
    void setTipo(int tipo);
    int Estilo() const { return estilo_; }
    void setEstilo(int estilo);
    QColor BackColor() const;
    void setBackColor(const QColor& cor);

    // One of the four edge lines: from, to, the palette role of its colour
    // (Dark for the button shadow, Base for the window background) and
    // whether it shows.
    struct Traco {
        QLineF linha;
        QPalette::ColorRole cor = QPalette::Dark;
        bool visivel = true;
    };
    // The top edge, the line under it (rule) or bottom edge (box), the left
    // and the right edge, for a control of that size; px and py are the
    // size of one screen pixel in the same units.
    static std::array<Traco, 4> DesenharLinhas(int tipo, int estilo, double largura, double altura, double px,
                                               double py);

signals:
    void Click();
    void DblClick();
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int tipo_ = Caixa;
    int estilo_ = Afundado;
};
