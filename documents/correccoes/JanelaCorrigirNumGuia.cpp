/*
 * Adds a seven-character box for the new guide number to the correction shell, checked by
 * Correccoes::ValidarNumeroGuia when the user leaves it and again on confirmation. Subclasses load
 * the document and report it through mostrarDocumento or semDocumento, and they supply
 * AlterarNumeroGuia for their kind of document. On confirmation a valid, different number is
 * written. A commit emits Alterou with the shown and new numbers and then accepts. recusado_ holds
 * the last refused text, so the same text gives its message once and only beeps after that. Any
 * user edit forgets it.
 */
#include "documents/correccoes/JanelaCorrigirNumGuia.h"

#include "documents/correccoes/RenumeracaoGuias.h"
#include "platform/msg/MsgBox.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

JanelaCorrigirNumGuia::JanelaCorrigirNumGuia(QWidget* parent, const Desenho& desenho) : JanelaCorreccao(parent, desenho)
{
    setWindowTitle(QStringLiteral("Corrigir Número da Guia"));
    txtNumGuia = ui::placed<QLineEdit>(this, "txtNumGuia", desenho.lugarNovo);
    // Seven characters: one letter and six digits.
    txtNumGuia->setMaxLength(7);
    QFont negrito = txtNumGuia->font();
    negrito.setBold(true);
    txtNumGuia->setFont(negrito);
    txtNumGuia->setText(QStringLiteral("A000000"));
    txtNumGuia->installEventFilter(this);
    // textEdited fires only on user typing, not on setText, so normalising the text in code keeps
    // the refusal memory.
    connect(txtNumGuia, &QLineEdit::textEdited, this, [this] { recusado_.reset(); });
    colocarNovoValor(txtNumGuia);
}

void JanelaCorrigirNumGuia::mostrarDocumento(const QString& numero, const QString& data)
{
    Guia->setText(numero);
    caixaData()->setText(data);
    txtNumGuia->setText(numero);
    bConfirmar->setEnabled(true);
    txtNumGuia->setFocus();
    // The whole number is selected, so typing replaces it.
    Mod_Geral::SeleccionarTexto(txtNumGuia);
}

void JanelaCorrigirNumGuia::semDocumento(const msg::Message& aviso)
{
    Guia->clear();
    caixaData()->clear();
    txtNumGuia->clear();
    bConfirmar->setEnabled(false);
    msg::MsgBox(aviso.text, aviso.style, aviso.title);
}

void JanelaCorrigirNumGuia::recusar()
{
    // One gesture (a click on "&Confirmar", its shortcut) may leave the box
    // and confirm: a refused text is told once, then beeps.
    if (recusado_ == txtNumGuia->text()) {
        msg::Beep();
        return;
    }
    recusado_ = txtNumGuia->text();
    msg::MsgBox(QStringLiteral("O número de guia inserido não tem um formato válido!..."),
                msg::OKOnly | msg::Information, QStringLiteral("Alterar Num.Guia"));
}

bool JanelaCorrigirNumGuia::ValidarCaixaNumero()
{
    const QString texto = txtNumGuia->text().trimmed();
    // An empty box may be left freely. Confirmation still refuses it, because ValidarNumeroGuia
    // rejects empty text.
    if (texto.isEmpty())
        return true;
    if (const auto numero = Correccoes::ValidarNumeroGuia(texto)) {
        txtNumGuia->setText(*numero);
        recusado_.reset();
        return true;
    }
    recusar();
    // The deferred setFocus runs after the focus change already under way has finished, which
    // could otherwise carry the focus away again.
    QTimer::singleShot(0, txtNumGuia, [this] { txtNumGuia->setFocus(); });
    txtNumGuia->setFocus();
    return false;
}

void JanelaCorrigirNumGuia::bConfirmar_Click()
{
    const QString texto = txtNumGuia->text().trimmed();
    const auto numero = Correccoes::ValidarNumeroGuia(texto);
    if (!numero) {
        recusar();
        return;
    }
    txtNumGuia->setText(*numero);
    // Compared without case. For example, a window showing a000012 with A12 typed normalises to
    // A000012; the two are equal, so nothing is written and the window stays open.
    if (numero->toUpper() == Guia->text().toUpper())
        return;
    if (!AlterarNumeroGuia(Guia->text(), *numero, cAlteracoes->isChecked())) {
        msg::Beep();
        return;
    }
    emit Alterou(Guia->text(), *numero);
    accept();
}

bool JanelaCorrigirNumGuia::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == txtNumGuia && evento->type() == QEvent::FocusIn) {
        // The selection is deferred so that a mouse click which gave the focus does not then
        // collapse it to a cursor.
        QTimer::singleShot(0, txtNumGuia, [this] { Mod_Geral::SeleccionarTexto(txtNumGuia); });
    } else if (objecto == txtNumGuia && evento->type() == QEvent::FocusOut && isVisible()) {
        // Only when the user moves on inside the window, never towards
        // "Cancelar" nor when a message or another window takes the focus.
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        const bool dentro = razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason ||
                            razao == Qt::MouseFocusReason || razao == Qt::ShortcutFocusReason ||
                            razao == Qt::OtherFocusReason;
        if (dentro && QApplication::focusWidget() != bCancelar)
            ValidarCaixaNumero();
    }
    return JanelaCorreccao::eventFilter(objecto, evento);
}
