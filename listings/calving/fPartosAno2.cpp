/*
 * Lists the map's choosable columns with a tick for each one shown, and on confirmation shows or
 * hides them. The grid is set after construction, so the list is filled on the first show, in the
 * grid's present column order. Each item holds its column key, and Confirmar finds each column
 * again by that key. The dialog's place is restored when it is built and saved whenever it closes.
 */
#include "listings/calving/fPartosAno2.h"

#include "controls/grid/FlexGrid.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using ui::named;

namespace {

// The ear tag and the years are always shown.
bool escolhivel(const QString& chave)
{
    // Case-insensitive, so "ANO_" matches the map's "Ano_2019".
    return chave.compare(QStringLiteral("Auricular"), Qt::CaseInsensitive) != 0
           && !chave.startsWith(QStringLiteral("ANO_"), Qt::CaseInsensitive);
}

}  // namespace

fPartosAno2::fPartosAno2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fPartosAno2"));
    setWindowTitle(QStringLiteral("Colunas Visíveis"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::px(3405), Twips::px(3465));

    Lista = named<QListWidget>(this, "Lista");
    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("&Confirmar"));
    bCancelar = named<QPushButton>(this, "bCancelar", QStringLiteral("Cancelar"));
    for (QPushButton* b : {bConfirmar, bCancelar}) {
        b->setAutoDefault(false);
        Mod_Geral::FormatarBotaoPlano(b);
        b->setCursor(Qt::PointingHandCursor);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bConfirmar);
    botoes->addSpacing(Twips::px(10));
    botoes->addWidget(bCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 4, 4);
    raiz->addWidget(Lista, 1);
    raiz->addLayout(botoes);

    connect(bConfirmar, &QPushButton::clicked, this, &fPartosAno2::Confirmar);
    // Esc presses "Cancelar": the dialog's own reject.
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    LugarJanela::Restaurar(this);
}

void fPartosAno2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Filled once only, so showing the dialog again keeps the ticks the user has changed.
    if (!preenchida_ && Grelha) {
        preenchida_ = true;
        PreencherLista();
    }
}

// The grid's columns in their present order.
void fPartosAno2::PreencherLista()
{
    Lista->clear();
    for (int c = 0; c < Grelha->Cols(); ++c) {
        const QString chave = Grelha->ColKey(c);
        if (!escolhivel(chave))
            continue;
        // Caption from the last fixed row, which is row 1 on the map, not the band.
        auto* item = new QListWidgetItem(Grelha->TextMatrix(Grelha->FixedRows() - 1, c), Lista);
        item->setData(Qt::UserRole, chave);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Grelha->ColHidden(c) ? Qt::Unchecked : Qt::Checked);
    }
}

void fPartosAno2::Confirmar()
{
    if (Grelha) {
        for (int i = 0; i < Lista->count(); ++i) {
            const QListWidgetItem* item = Lista->item(i);
            const int c = Grelha->ColIndex(item->data(Qt::UserRole).toString());
            // A key no longer in the grid gives -1 and is skipped.
            if (c >= 0)
                Grelha->setColHidden(c, item->checkState() != Qt::Checked);
        }
    }
    // Accepted even without a grid, which changes nothing.
    accept();
}

void fPartosAno2::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
