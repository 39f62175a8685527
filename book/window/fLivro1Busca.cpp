/*
 * Builds the fixed-size find dialog and runs one search for each "Procurar Próximo". The caller's
 * grid, column number and start row are read at every click, and the column name is read at the
 * first showing. Because LinhaStart moves past each match, repeated clicks walk down the column.
 * done drops the grid pointer, so a later click without a new cGrelha does nothing.
 */
#include "book/window/fLivro1Busca.h"

#include "book/window/GrelhaBusca.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ui::placed;

fLivro1Busca::fLivro1Busca(QWidget* parent) : QDialog(parent)
{
    setObjectName("fLivro1Busca");
    setWindowTitle(QStringLiteral("Busca de Valor"));
    // Fixed size, with only a title and a close button: no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Twips::px(4140), Twips::px(2160));
    (new QLabel(QStringLiteral("Coluna:"), this))->move(Twips::px(240), Twips::px(180));
    lColuna = placed<QLabel>(this, "lColuna", Twips::rect(870, 180, 3030, 240));
    lColuna->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    auto* rotulo = new QLabel(QStringLiteral("Valor:"), this);
    rotulo->move(Twips::px(375), Twips::px(495));
    Valor = placed<QLineEdit>(this, "Valor", Twips::rect(870, 450, 3030, 285));
    cExacto = placed<QCheckBox>(this, "cExacto", Twips::rect(870, 855, 2805, 240), QStringLiteral("Busca valor exacto"));
    // Exact matching is the default; case is ignored unless asked.
    cExacto->setChecked(true);
    cCase = placed<QCheckBox>(this, "cCase", Twips::rect(870, 1125, 2850, 240),
                              QStringLiteral("Respeitar Maiúsculas/minúsculas"));
    auto* bevel = placed<QFrame>(this, "Bevel1", Twips::rect(240, 1485, 3660, 105));
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bProcurar = placed<QPushButton>(this, "bProcurar", Twips::rect(855, 1620, 1725, 330), QStringLiteral("Procurar Próximo"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(2670, 1620, 1230, 330), QStringLiteral("Cancelar"));
    for (QPushButton* b : {bProcurar, bCancelar})
        b->setAutoDefault(false);
    // Tab runs from the value box through both options to the buttons.
    setTabOrder(Valor, cExacto);
    setTabOrder(cExacto, cCase);
    setTabOrder(cCase, bProcurar);
    setTabOrder(bProcurar, bCancelar);
    connect(bProcurar, &QPushButton::clicked, this, &fLivro1Busca::Procurar);
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    LugarJanela::Restaurar(this);
}

void fLivro1Busca::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Label and focus are set only once; a later show keeps the typed value.
    if (!primeiraVez_)
        return;
    primeiraVez_ = false;
    lColuna->setText(sColuna);
    Valor->setFocus();
}

void fLivro1Busca::Procurar()
{
    // Returns quietly when no grid was set or done already cleared it.
    if (!cGrelha)
        return;
    // The typed value is trimmed. ProcurarLinha gives the matching row from LinhaStart downward,
    // or a negative number when there is none.
    const int r = ProcurarLinha(*cGrelha, Valor->text().trimmed(), LinhaStart, nColuna, cCase->isChecked(),
                                cExacto->isChecked());
    if (r >= 0) {
        cGrelha->TornarActual(r, nColuna);
        // The next search starts one row below this match: a match in row 7 makes the next click
        // search from row 8.
        LinhaStart = r + 1;
        return;
    }
    // With one fixed row, a start of 1 gives "Não foram encontrados valores...", while a start of
    // 8 after a match in row 7 gives "...mais valores...". LinhaStart is not reset, so another
    // click shows the same message.
    msg::MsgBox(LinhaStart > cGrelha->LinhasFixas() ? QStringLiteral("Não foram encontrados mais valores...")
                                                     : QStringLiteral("Não foram encontrados valores..."),
                msg::OKOnly | msg::Information, QStringLiteral("Valor Não Encontrado"));
}

void fLivro1Busca::done(int resultado)
{
    LugarJanela::Gravar(this);
    cGrelha = nullptr;
    QDialog::done(resultado);
}
