#pragma once
// The frame of the two renumbering windows: the new number, checked and
// normalised when the user leaves its box (except towards "Cancelar") and
// again on confirmation; a committed renumbering raises Alterou and closes
// the window, a failed one beeps and keeps it open.

#include "documents/correccoes/JanelaCorreccao.h"
#include "platform/msg/MsgBox.h"

#include <optional>

class JanelaCorrigirNumGuia : public JanelaCorreccao {
    Q_OBJECT

public:
    QLineEdit* txtNumGuia;

    // The leave check of the new number: an empty box passes; a valid
    // number is normalised in the box; anything else is refused with its
    // message (a beep when that text was refused already) and the focus
    // goes back to the box. False when refused.
    bool ValidarCaixaNumero();

signals:
    // After a committed renumbering: the number as shown, the new one.
    void Alterou(const QString& sGuia, const QString& sNovoNumero);

protected:
    JanelaCorrigirNumGuia(QWidget* parent, const Desenho& desenho);

    // The renumbering transaction of the window's kind of document.
    virtual bool AlterarNumeroGuia(const QString& actual, const QString& novo, bool registo) = 0;
    // The document as found, its number ready to be typed over.
    void mostrarDocumento(const QString& numero, const QString& data);
    // No document: the boxes emptied, the message, only "Cancelar" left.
    void semDocumento(const msg::Message& aviso);

    void bConfirmar_Click() override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void recusar();

    std::optional<QString> recusado_;
};
