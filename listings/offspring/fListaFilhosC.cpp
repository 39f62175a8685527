/*
 * Tool dialog that lists the listing grid's columns as checkable items; changing a tick hides or
 * shows that column in Grelha immediately. The list fills on the first show because Grelha is
 * assigned after construction. The window position is restored when the dialog is built and saved
 * in done.
 */
#include "listings/offspring/fListaFilhosC.h"

#include "controls/grid/FlexGrid.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

fListaFilhosC::fListaFilhosC(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fListaFilhosC"));
    setWindowTitle(QStringLiteral("Colunas Visíveis"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::px(5805), Twips::px(2880));
    Lista = ui::named<QListWidget>(this, "Lista");
    bSair = ui::named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    bSair->setAutoDefault(false);
    Mod_Geral::FormatarBotaoPlano(bSair);
    bSair->setCursor(Qt::PointingHandCursor);
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(Lista, 1);
    auto* lado = new QVBoxLayout;
    lado->addStretch();
    lado->addWidget(bSair);
    raiz->addLayout(lado);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(Lista, &QListWidget::itemChanged, this, &fListaFilhosC::Marcou);
    LugarJanela::Restaurar(this);
}

void fListaFilhosC::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fills once, and only if Grelha was set before showing. Without Grelha the list stays empty.
    if (!preenchida_ && Grelha) {
        preenchida_ = true;
        PreencherLista();
    }
}

void fListaFilhosC::PreencherLista()
{
    // Signals are blocked so that setting the initial check states does not reach Marcou and
    // rewrite the grid.
    const QSignalBlocker bloqueio(Lista);
    Lista->clear();
    for (int c = 0; c < Grelha->Cols(); ++c) {
        // The caption comes from the grid's row 0. The column key is stored in UserRole so Marcou
        // finds the column by key rather than by position.
        auto* item = new QListWidgetItem(Grelha->TextMatrix(0, c), Lista);
        item->setData(Qt::UserRole, Grelha->ColKey(c));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Grelha->ColHidden(c) ? Qt::Unchecked : Qt::Checked);
    }
    if (Lista->count() > 0)
        Lista->setCurrentRow(0);
}

void fListaFilhosC::Marcou(QListWidgetItem* item)
{
    // Without a grid, or when ColIndex gives a negative index for the key, nothing changes.
    const int c = Grelha ? Grelha->ColIndex(item->data(Qt::UserRole).toString()) : -1;
    if (c >= 0)
        Grelha->setColHidden(c, item->checkState() != Qt::Checked);
}

void fListaFilhosC::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
