#pragma once
// The shell of the correction windows of a saved document: the number and
// model boxes, the current date, the new value (the window's own), "Gerar
// Registo de Alterações", the etched rule and "&Confirmar"/"Cancelar". The
// opener sets sGuia before showing it; the document is read at the first
// activation, once. The place is kept per user.

#include <QDialog>
#include <QRect>
#include <QString>

class Bevel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class JanelaCorreccao : public QDialog {
    Q_OBJECT

public:
    // Where each window of the family differs.
    struct Desenho {
        const char* nome;
        QString modelo;
        QRect lugarModelo;
        QString rotulos[3];
        QRect lugarRotulos[3];
        const char* nomeData;  // the box of the current date
        QRect lugarData;
        QRect lugarNovo;  // the new value's control
        QRect lugarAlteracoes;
    };

    ~JanelaCorreccao() override;

    QString sGuia;

    QLabel* Label1[3];
    QLineEdit* Guia;
    QLineEdit* Modelo;
    QCheckBox* cAlteracoes;
    Bevel* Bevel2;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

public slots:
    void done(int resultado) override;

protected:
    JanelaCorreccao(QWidget* parent, const Desenho& desenho);

    // The box that shows the document's current date.
    QLineEdit* caixaData() const { return data_; }
    // The new value's control goes first in the tab order.
    void colocarNovoValor(QWidget* controlo);

    virtual void CarregarGuia(const QString& numero) = 0;
    virtual void bConfirmar_Click() = 0;

    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* caixaBloqueada(const char* nome, const QRect& lugar, bool negrito);

    QLineEdit* data_;
    bool bPrimeiraVez = true;
};
