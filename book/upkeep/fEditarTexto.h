#pragma once
// "Edição de Texto": one free text edited in a small modal dialog. The
// caller sets the text and its maximum length, connects Confirmado and
// shows the dialog with exec(); the text comes back only through
// Confirmado, raised when the user confirms (also when the text is empty or
// unchanged), before exec() returns. Cancelling, Esc and the close box send
// nothing.
//
//   fEditarTexto dialogo(this);
//   connect(&dialogo, &fEditarTexto::Confirmado, this, [&](const QString& s) { motivo = s; });
//   dialogo.Texto->setPlainText(motivo);
//   dialogo.Texto->setMaxLength(255);
//   dialogo.exec();

#include <QDialog>

class CaixaTextoLimitada;
class QPushButton;

class fEditarTexto : public QDialog {
    Q_OBJECT

public:
    explicit fEditarTexto(QWidget* parent = nullptr);

    CaixaTextoLimitada* Texto;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

    void done(int resultado) override;

signals:
    void Confirmado(const QString& sTexto);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Confirmar();
    void dispor();
};
