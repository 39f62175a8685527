#pragma once
// A right-aligned box for a number of 0 or more. Without the focus it shows
// the value with a format picture (Mascara) and a trailing text (Radical),
// or nothing for 0 when MostraZero is off; with the focus, the plain number
// with "." as the decimal point. It takes digits, "." and Backspace, raises
// ValorAlterado whenever the text stands for another number than the value,
// and takes the typed number as the value when the focus leaves.

#include "controls/ControloComEventos.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLineEdit;

class RightBox : public ControloComEventos {
    Q_OBJECT

public:
    explicit RightBox(QWidget* parent = nullptr);

    QColor ForeColor() const;
    void setForeColor(const QColor& cor);
    QColor BackColor() const;
    void setBackColor(const QColor& cor);
    bool Enabled() const;
    void setEnabled(bool enabled);
    QFont Font() const;
    void setFont(const QFont& fonte);
    bool Locked() const;
    void setLocked(bool locked);
    void Refresh() {}

    QString Mascara() const { return mascara_; }
    void setMascara(const QString& mascara);
    QString Radical() const { return radical_; }
    void setRadical(const QString& radical);
    bool MostraZero() const { return mostraZero_; }
    void setMostraZero(bool mostra);
    bool Seleccionar() const { return seleccionar_; }
    void setSeleccionar(bool seleccionar) { seleccionar_ = seleccionar; }
    double Valor() const { return valor_; }
    void setValor(double valor);

    // The number the shown text stands for, the trailing text left out.
    double ValorMascara() const;
    QString Texto() const;

    QLineEdit* Caixa() const { return caixa_; }

signals:
    void ValorAlterado(double& NewValue, double& OldValue);
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void MostrarValor();
    void textoMudou();
    bool filtrarTecla(QKeyEvent* event);
    void comecarEdicao();
    void acabarEdicao();

    QLineEdit* caixa_;
    double valor_ = 0;
    QString mascara_;
    QString radical_;
    bool mostraZero_ = true;
    bool seleccionar_ = true;
    // The box shows the plain number for editing (it has had the focus since
    // that began), and whether the user has typed since.
    bool editando_ = false;
    bool digitado_ = false;
};
