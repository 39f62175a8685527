/*
 * Builds the "Emissão de Livros" dialog at fixed twip places, widens it to fit its texts, restores
 * its stored place and shows the current printer in its status bar. The user's choice leaves only
 * through the Terminou signal: "&Emitir" sends the eight check states with Cancelado false, while
 * "&Cancelar" and Esc send Cancelado true with everything else false. The dialog never closes on
 * those signals; whoever handles Terminou prints and then calls Fechar, which stores the place
 * before closing. The two change sub-options follow "Incluir Registos de Alterações".
 */
#include "book/printing/fEmiteLivros.h"

#include "controls/printouts/Mod_Impressora.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include <algorithm>

using ui::placed;

fEmiteLivros::fEmiteLivros(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fEmiteLivros"));
    setWindowTitle(QStringLiteral("Emissão de Livros"));
    setFixedSize(Twips::px(4965), Twips::px(3615));
    Moldura = placed<QGroupBox>(this, "Moldura", Twips::rect(337, 270, 4290, 1050), QStringLiteral("Livros a Emitir:"));
    Livro[0] = placed<QCheckBox>(Moldura, "Livro0", Twips::rect(315, 315, 3795, 285),
                                 QStringLiteral("Registo de Existências e Deslocações"));
    Livro[1] = placed<QCheckBox>(Moldura, "Livro1", Twips::rect(315, 630, 3795, 285),
                                 QStringLiteral("Anexo ao Registo de Existências e Deslocações"));
    Rosto = placed<QCheckBox>(this, "Rosto", Twips::rect(337, 1395, 3795, 240),
                              QStringLiteral("Imprimir Rosto dos Livros"));
    cHistorico = placed<QCheckBox>(this, "cHistorico", Twips::rect(337, 1665, 3795, 240),
                                   QStringLiteral("Incluir Registos em Histórico"));
    cAlteracoes = placed<QCheckBox>(this, "cAlteracoes", Twips::rect(337, 1935, 3795, 240),
                                    QStringLiteral("Incluir Registos de Alterações"));
    cAlteracoesPar = placed<QCheckBox>(this, "cAlteracoesPar", Twips::rect(900, 2205, 3570, 240),
                                       QStringLiteral("Incluir Alterações aos Parâmetros do Livro"));
    cObs = placed<QCheckBox>(this, "cObs", Twips::rect(900, 2475, 3120, 240),
                             QStringLiteral("Incluir Observações das Alterações"));
    bConfPRN = placed<QPushButton>(this, "bConfPRN", Twips::rect(337, 2835, 1365, 330),
                                   QStringLiteral("Conf.Impressora"));
    bEmitir = placed<QPushButton>(this, "bEmitir", Twips::rect(1807, 2835, 1365, 330), QStringLiteral("&Emitir"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(3262, 2835, 1365, 330),
                                    QStringLiteral("&Cancelar"));
    // With auto-default off, a focused button does not become the default, so Enter does not press
    // it.
    for (QPushButton* b : {bConfPRN, bEmitir, bCancelar})
        b->setAutoDefault(false);
    Estado = placed<QStatusBar>(this, "Estado", Twips::rect(0, 3375, 4965, 240));
    Estado->setSizeGripEnabled(false);
    impressora = new QLabel(Estado);
    impressora->setObjectName(QStringLiteral("impressora"));
    Estado->addWidget(impressora, 1);
    // Opens with the book and its cover ticked; the sub-options start disabled because "Incluir
    // Registos de Alterações" starts unticked.
    Livro[0]->setChecked(true);
    Rosto->setChecked(true);
    cAlteracoesPar->setEnabled(false);
    cObs->setEnabled(false);
    // clicked fires on the user's click, not on setChecked, so only the user's toggling drives the
    // sub-options.
    connect(cAlteracoes, &QCheckBox::clicked, this, &fEmiteLivros::alteracoesMudou);
    // After the printer setup, the status bar shows the printer as it now stands.
    connect(bConfPRN, &QPushButton::clicked, this, [this] {
        Mod_Impressora::ConfigurarImpressora(this);
        mostrarImpressora();
    });
    connect(bEmitir, &QPushButton::clicked, this, &fEmiteLivros::emitir);
    connect(bCancelar, &QPushButton::clicked, this,
            [this] { emit Terminou(true, false, false, false, false, false, false, false); });
    alargarAosTextos();
    LugarJanela::Restaurar(this);
    mostrarImpressora();
}

// The places are for the narrower fonts of the system they were drawn on:
// the dialog widens by what its longest box text lacks, so no text is cut.
void fEmiteLivros::alargarAosTextos()
{
    int falta = 0;
    // falta is the largest shortfall of any box's preferred width over its placed width: a box
    // placed 250 px wide whose text wants 280 px gives 30.
    for (QCheckBox* c : {Livro[0], Livro[1], Rosto, cHistorico, cAlteracoes, cAlteracoesPar, cObs})
        falta = std::max(falta, c->sizeHint().width() - c->width());
    if (falta <= 0)
        return;
    // The frame, every box and the status bar grow by the same amount, so the two book boxes still
    // fit inside Moldura.
    for (QWidget* w : std::initializer_list<QWidget*>{Moldura, Livro[0], Livro[1], Rosto, cHistorico, cAlteracoes,
                                                      cAlteracoesPar, cObs, Estado})
        w->resize(w->width() + falta, w->height());
    int i = 0;
    for (QPushButton* b : {bConfPRN, bEmitir, bCancelar}) {
        // The buttons share the extra width. With falta 31, each grows by 10 and they shift by 0,
        // 10 and 20, so their gaps stay; the remainder is left at the right.
        b->setGeometry(b->x() + falta * i / 3, b->y(), b->width() + falta / 3, b->height());
        ++i;
    }
    // The size is fixed again, because the earlier fixed size would keep the dialog from growing.
    setFixedSize(width() + falta, height());
}

void fEmiteLivros::mostrarImpressora()
{
    impressora->setText(Mod_Impressora::DescricaoImpressora(true, true, false, false));
    // processEvents lets the new printer text paint at once.
    QCoreApplication::processEvents();
}

void fEmiteLivros::alteracoesMudou()
{
    // Unticking clears both sub-options as well as disabling them, so a disabled sub-option is not
    // sent ticked.
    const bool ligado = cAlteracoes->isChecked();
    for (QCheckBox* c : {cAlteracoesPar, cObs}) {
        if (!ligado)
            c->setChecked(false);
        c->setEnabled(ligado);
    }
}

void fEmiteLivros::emitir()
{
    // If neither book nor the changes is ticked there is nothing to print: the dialog beeps and
    // stays as it is. Rostos or Historico alone do not count.
    if (!Livro[0]->isChecked() && !Livro[1]->isChecked() && !cAlteracoes->isChecked()) {
        msg::Beep();
        return;
    }
    emit Terminou(false, Livro[0]->isChecked(), Livro[1]->isChecked(), Rosto->isChecked(), cHistorico->isChecked(),
                  cAlteracoes->isChecked(), cAlteracoesPar->isChecked(), cObs->isChecked());
}

// Esc goes the cancel button's way, so it emits Terminou instead of closing the dialog.
void fEmiteLivros::reject()
{
    bCancelar->click();
}

void fEmiteLivros::Fechar()
{
    // The place is stored while the dialog still has its geometry; done with Accepted then ends
    // the exec loop.
    LugarJanela::Gravar(this);
    QDialog::done(QDialog::Accepted);
}
