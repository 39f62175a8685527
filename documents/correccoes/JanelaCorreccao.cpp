/*
 * Builds the shared shell of a correction dialog from a Desenho: three captions, grey read-only
 * boxes for the number, the model and the current date, the change-log check, an etched rule and
 * the two buttons. A subclass creates its own new-value control and hands it to colocarNovoValor
 * so that it leads the tab order. The first showEvent queues CarregarGuia(sGuia), so sGuia must be
 * set before the window is shown. "&Confirmar" goes to the subclass's bConfirmar_Click and
 * "Cancelar" rejects. The place is restored at construction and saved in done, whatever the
 * result.
 */
#include "documents/correccoes/JanelaCorreccao.h"

#include "controls/Bevel.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui::placed;

// The flags give a tool window with only a title and a close box, and a fixed-size hint on
// Windows.
JanelaCorreccao::JanelaCorreccao(QWidget* parent, const Desenho& desenho)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QString::fromLatin1(desenho.nome));
    setFixedSize(Twips::px(3945), Twips::px(2535));
    // The places were drawn for this small font.
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    for (int i = 0; i < 3; ++i) {
        // Each caption gets its own object name (Label1_0 to Label1_2); adjustSize then lets its
        // width follow its text rather than the drawn rectangle.
        Label1[i] = placed<QLabel>(this, qPrintable(QStringLiteral("Label1_%1").arg(i)), desenho.lugarRotulos[i],
                                   desenho.rotulos[i]);
        Label1[i]->adjustSize();
    }
    // Only the number box has the same place in every window of the family. The placeholder texts
    // remain until CarregarGuia fills or clears the boxes.
    Guia = caixaBloqueada("Guia", Twips::rect(1031, 225, 1005, 195), true);
    Guia->setText(QStringLiteral("A000000"));
    Modelo = caixaBloqueada("Modelo", desenho.lugarModelo, false);
    Modelo->setText(desenho.modelo);
    data_ = caixaBloqueada(desenho.nomeData, desenho.lugarData, true);
    data_->setText(QStringLiteral("00-00-0000"));
    cAlteracoes = placed<QCheckBox>(this, "cAlteracoes", desenho.lugarAlteracoes,
                                    QStringLiteral("Gerar Registo de Alterações"));
    // Ticked by default, so change-log rows are written unless the user clears the box.
    cAlteracoes->setChecked(true);
    Bevel2 = placed<Bevel>(this, "Bevel2", Twips::rect(120, 1755, 3705, 60));
    Bevel2->setTipo(Bevel::Linha);
    bConfirmar = placed<QPushButton>(this, "bConfirmar", Twips::rect(581, 1980, 1320, 330),
                                     QStringLiteral("&Confirmar"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(2036, 1980, 1320, 330), QStringLiteral("Cancelar"));
    // Enter confirms; Esc, the close box and "Cancelar" close without it.
    bConfirmar->setDefault(true);
    // Without auto-default, Enter still goes to "&Confirmar" even while "Cancelar" has the focus.
    bCancelar->setAutoDefault(false);
    // The lambda calls the pure virtual at click time, so the derived class's override is the one
    // that runs.
    connect(bConfirmar, &QPushButton::clicked, this, [this] { bConfirmar_Click(); });
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // This runs after every child is placed, so the restored geometry applies to the finished
    // window.
    LugarJanela::Restaurar(this);
}

JanelaCorreccao::~JanelaCorreccao() = default;

// Locked boxes cannot be edited and take no focus, so Tab skips them. The number and date boxes
// are bold and the model box is not.
QLineEdit* JanelaCorreccao::caixaBloqueada(const char* nome, const QRect& lugar, bool negrito)
{
    auto* caixa = placed<QLineEdit>(this, nome, lugar);
    caixa->setReadOnly(true);
    caixa->setFrame(false);
    caixa->setFocusPolicy(Qt::NoFocus);
    caixa->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224); color: rgb(0, 0, 128);"));
    QFont f = caixa->font();
    f.setBold(negrito);
    caixa->setFont(f);
    return caixa;
}

// Chains the tab order new value → check → Confirmar → Cancelar. The subclass constructor must
// call it once its control exists.
void JanelaCorreccao::colocarNovoValor(QWidget* controlo)
{
    setTabOrder(controlo, cAlteracoes);
    setTabOrder(cAlteracoes, bConfirmar);
    setTabOrder(bConfirmar, bCancelar);
}

void JanelaCorreccao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // showEvent also fires each time the window is shown again; the flag keeps the document from
    // being read more than once.
    if (!bPrimeiraVez)
        return;
    bPrimeiraVez = false;
    // Once shown, so that a message of the load stands over the window.
    QMetaObject::invokeMethod(this, [this] { CarregarGuia(sGuia); }, Qt::QueuedConnection);
}

// accept, reject, Esc and the close box all pass through done, so the place is saved on every way
// out.
void JanelaCorreccao::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
