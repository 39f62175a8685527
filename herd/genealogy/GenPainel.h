#pragma once
// One animal of the genealogy tree: a panel with a two-pixel raised or
// sunken border, five lines of text (relation, ear tag in bold, three free
// lines) across it or turned by 90 degrees, and a red ball in its top right
// corner marking the selected animal. It knows nothing of animals: it draws
// what its host sets and passes its mouse and key events on.

#include "controls/ControloComEventos.h"
#include "ui/CorGuardada.h"

#include <QString>

class QLabel;
class QPainter;

class GenPainel : public ControloComEventos {
    Q_OBJECT

public:
    explicit GenPainel(QWidget* parent = nullptr);

    const QString& Parentesco() const { return parentesco_; }
    void setParentesco(const QString& texto);
    const QString& Auricular() const { return auricular_; }
    void setAuricular(const QString& texto);
    const QString& Parametro1() const { return parametro1_; }
    void setParametro1(const QString& texto);
    const QString& Parametro2() const { return parametro2_; }
    void setParametro2(const QString& texto);
    const QString& Parametro3() const { return parametro3_; }
    void setParametro3(const QString& texto);
    // Kept for the host, never drawn.
    const QString& Sexo() const { return sexo_; }
    void setSexo(const QString& texto);
    int TipoAscendente() const { return tipoAscendente_; }
    void setTipoAscendente(int tipo) { tipoAscendente_ = tipo; }

    // 0 raised, any other value sunken.
    int Bevel() const { return bevel_; }
    void setBevel(int bevel);
    bool Vertical() const { return vertical_; }
    void setVertical(bool vertical);
    CorGuardada BackColor() const { return backColor_; }
    void setBackColor(CorGuardada cor);
    CorGuardada ForeColor() const { return foreColor_; }
    void setForeColor(CorGuardada cor);
    // The left button sinks the panel while pressed.
    bool MostraClick() const { return mostraClick_; }
    void setMostraClick(bool mostra) { mostraClick_ = mostra; }
    bool MostradaBola() const { return mostradaBola_; }
    void setMostradaBola(bool mostrada);

    // The panel is always up to date.
    void Refresh() {}
    void MostrarBola();

    // The whole panel drawn on a painter of its size.
    void DesenharPainel(QPainter& p) const;
    // A text turned by the angle (degrees, counter-clockwise), its top left
    // corner at the point before the turn, in that font.
    static void EscreverTextoRodado(QPainter& p, const QPointF& ponto, const QString& texto, double angulo,
                                    const QString& fonte, int tamanho, bool italico, bool negrito,
                                    bool sublinhado);

    QLabel* imgBola = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void mudar(QString& campo, const QString& texto);
    void afundar(const QMouseEvent* event);
    void colocarBola();

    QString parentesco_;
    QString auricular_;
    QString parametro1_;
    QString parametro2_;
    QString parametro3_;
    QString sexo_;
    int tipoAscendente_ = 0;
    int bevel_ = 0;
    bool vertical_ = false;
    CorGuardada backColor_ = CorGuardada::DoSistema(0x0F);
    CorGuardada foreColor_ = CorGuardada::DoSistema(0x12);
    bool mostraClick_ = true;
    bool mostradaBola_ = false;
};
