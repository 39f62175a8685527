/*
 * Asks for the start and end of a retention period. Confirmar checks that the start does not fall
 * after the end, sends both dates as short-date text through Confirmou and closes with accept,
 * while Cancelar rejects. Whichever way the dialog ends, done stores its placement.
 */
#include "herd/retention/fRetencao1.h"

#include "controls/Bevel.h"
#include "core/DateText.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using ui::named;

fRetencao1::fRetencao1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fRetencao1"));
    setWindowTitle(QStringLiteral("Data de Retenção"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    DtInicio = ui::SeletorData(this, "DtInicio");
    DtRetencao = ui::SeletorData(this, "DtRetencao");
    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("Confirmar"));
    bCancelar = named<QPushButton>(this, "bCancelar", QStringLiteral("Cancelar"));
    bConfirmar->setAutoDefault(false);

    auto* datas = new QGridLayout;
    datas->addWidget(new QLabel(QStringLiteral("Perído de Retenção para os Animais Seleccionados:"), this), 0, 0, 1, 4);
    datas->addWidget(new QLabel(QStringLiteral("Início em"), this), 1, 0);
    datas->addWidget(DtInicio, 1, 1);
    datas->addWidget(new QLabel(QStringLiteral("final em"), this), 1, 2);
    datas->addWidget(DtRetencao, 1, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bConfirmar);
    botoes->addWidget(bCancelar);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(datas);
    raiz->addWidget(named<Bevel>(this, "Bevel1"));
    raiz->addLayout(botoes);
    // Fixed to the size the finished layout asks for, so the labels and both date pickers fit.
    setFixedSize(sizeHint());
    LugarJanela::Restaurar(this);

    connect(bConfirmar, &QPushButton::clicked, this, &fRetencao1::confirmar);
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void fRetencao1::confirmar()
{
    // Only a start after the end is refused; equal dates pass.
    if (DtInicio->date() > DtRetencao->date()) {
        msg::MsgBox(QStringLiteral("A data de Final de Período tem que ser\r\nsuperior à data de Início do Período!..."),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Período de Retenção"));
        return;
    }
    // Emitted before accept, so the receiver gets the dates while the dialog is still open; a
    // refused pair emits nothing.
    emit Confirmou(DateText::shortDate(DtInicio->date()), DateText::shortDate(DtRetencao->date()));
    accept();
}

void fRetencao1::done(int resultado)
{
    // Reached by accept, reject and closing the window alike, so the placement is saved on each
    // way out.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
