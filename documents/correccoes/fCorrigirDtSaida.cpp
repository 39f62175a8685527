/*
 * Shows a Mod.253 guide's exit date and writes a new one. CarregarGuia reads DtSaida after the
 * window is shown, keeps it in anterior_, and disables "&Confirmar" when the guide cannot be read.
 * Confirming an unchanged date closes without writing. Otherwise Correccoes::AlterarDataSaida
 * runs, and a commit emits Alterou with the number and the new date text before accepting; a
 * failure beeps and keeps the window open.
 */
#include "documents/correccoes/fCorrigirDtSaida.h"

#include "core/DateText.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Relogio.h"
#include "documents/correccoes/CorreccaoDataSaida.h"
#include "documents/correccoes/TransaccaoCorreccao.h"
#include "platform/msg/MsgBox.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

JanelaCorreccao::Desenho desenhoDtSaida()
{
    return {"fCorrigirDtSaida",
            QStringLiteral("Mod.253/GDV"),
            Twips::rect(2081, 225, 1275, 195),
            {QStringLiteral("Guia:"), QStringLiteral("Dt.Saída Anterior:"), QStringLiteral("Nova Dt.Saída:")},
            {Twips::rect(581, 225, 375, 195), Twips::rect(581, 630, 1275, 195), Twips::rect(581, 1005, 1125, 195)},
            "DtSaidaAnt",
            Twips::rect(1946, 630, 1410, 195),
            Twips::rect(1946, 945, 1410, 315),
            Twips::rect(581, 1395, 2760, 195)};
}

}  // namespace

fCorrigirDtSaida::fCorrigirDtSaida(QWidget* parent) : JanelaCorreccao(parent, desenhoDtSaida())
{
    setWindowTitle(QStringLiteral("Corrigir Data de Saída/Entrada da Guia"));
    DtSaidaAnt = caixaData();
    DtSaidaAnt->setAlignment(Qt::AlignCenter);
    // The base class keeps no copy of its Desenho, so the new-value place is taken from a freshly
    // built one.
    DtSaidaPos = ui::placed<QDateEdit>(this, "DtSaidaPos", desenhoDtSaida().lugarNovo);
    DtSaidaPos->setCalendarPopup(true);
    DtSaidaPos->setDisplayFormat(DateText::format());
    DtSaidaPos->setDate(Relogio::Hoje());
    colocarNovoValor(DtSaidaPos);
}

void fCorrigirDtSaida::CarregarGuia(const QString& numero)
{
    const auto lido = Correccoes::LerDocumento(QStringLiteral("Guias253"), numero, {QStringLiteral("DtSaida")},
                                               QStringLiteral("Alterar Data de Saída"));
    const auto* campos = std::get_if<QVariantList>(&lido);
    // When the guide could not be read, anterior_ is an invalid date.
    anterior_ = campos ? Leitura::data(campos->at(0)) : QDate();
    Guia->setText(campos ? numero : QString());
    DtSaidaAnt->setText(DateText::shortDate(anterior_));
    // A guide without a date: the picker offers today.
    DtSaidaPos->setDate(anterior_.isValid() ? anterior_ : Relogio::Hoje());
    // With no document, only "Cancelar" is left.
    bConfirmar->setEnabled(campos != nullptr);
    DtSaidaPos->setFocus();
    if (const auto* aviso = std::get_if<msg::Message>(&lido))
        msg::MsgBox(aviso->text, aviso->style, aviso->title);
}

bool fCorrigirDtSaida::AlterarDataSaida(const QString& numero, const QDate& novaData, bool registo)
{
    return Correccoes::AlterarDataSaida(numero, novaData, registo);
}

void fCorrigirDtSaida::bConfirmar_Click()
{
    const QDate nova = DtSaidaPos->date();
    // An equal date closes the window as a cancellation, and nothing is written.
    if (nova == anterior_) {
        reject();
        return;
    }
    // The number is passed exactly as the window shows it.
    if (!AlterarDataSaida(Guia->text(), nova, cAlteracoes->isChecked())) {
        msg::Beep();
        return;
    }
    emit Alterou(Guia->text(), DateText::shortDate(nova));
    accept();
}
