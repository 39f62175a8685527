#pragma once
// The record cards' navigator: six picture buttons ask for the first, the
// previous, the next and the last record and for a jump of n records back
// or forward (Deslocou); the host moves its records. A right press on an
// n-button offers "Configurar", where the user types n.

#include <QRect>
#include <QWidget>

#include <array>

class QMenu;
class QToolButton;

class VolanteV3 : public QWidget {
    Q_OBJECT

public:
    explicit VolanteV3(QWidget* parent = nullptr);

    bool Enabled() const { return isEnabled(); }
    void setEnabled(bool enabled);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int estilo);
    float TamanhoTeclas() const { return tamanhoTeclas_; }
    void setTamanhoTeclas(float twips);
    bool Teclas10() const { return teclas10_; }
    void setTeclas10(bool teclas10);
    qint16 RegistosPassa() const { return registosPassa_; }
    void setRegistosPassa(qint16 registos);  // unchecked
    qint32 TipoTeclas() const { return tipoTeclas_; }
    void setTipoTeclas(qint32 tipo);
    void Refresh() {}

    // Places and sizes, in twips, of bPrimeiro, bAnterior, bSeguinte,
    // bUltimo, bAnt10 and bSeg10 (in that order) for a control W x H; an
    // absent n-button gets an empty rectangle. Widths too small for the
    // fixed buttons are clamped at 0.
    enum Botao { Primeiro, Anterior, Seguinte, Ultimo, Ant10, Seg10 };
    static std::array<QRect, 6> DisporTeclas(qint32 tipo, bool teclas10, float tamanho, int largura, int altura);

    QToolButton* botao(Botao b) const { return botoes_[b]; }
    QMenu* menu() const { return mnu_; }

    // Opens the dialog for n and keeps a confirmed count.
    void Configurar();

signals:
    void Deslocou(qint16& nSentido, qint16& nReg);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void dispor();
    void realcar(bool realce);
    void actualizarDicas();

    std::array<QToolButton*, 6> botoes_;
    QMenu* mnu_;
    int borderStyle_ = 0;
    float tamanhoTeclas_ = 0;
    bool teclas10_ = false;
    qint16 registosPassa_ = 10;
    qint32 tipoTeclas_ = 0;
};
