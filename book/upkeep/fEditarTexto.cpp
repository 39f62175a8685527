#include "book/upkeep/fEditarTexto.h"

#include "platform/db/Error.h"
#include "ui/CaixaTextoLimitada.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QPushButton>

#include <algorithm>

using ui::placed;

fEditarTexto::fEditarTexto(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fEditarTexto"));
    setWindowTitle(QStringLiteral("Edição de Texto"));
    resize(Twips::px(5340), Twips::px(1440));
    Texto = placed<CaixaTextoLimitada>(this, "Texto", Twips::rect(0, 0, 5325, 915));
    Texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bConfirmar = placed<QPushButton>(this, "bConfirmar", Twips::rect(3195, 1080, 1005, 285),
                                     QStringLiteral("&Confirmar"));
    bCancelar = placed<QPushButton>(this, "bCancelar", Twips::rect(4230, 1080, 1005, 285), QStringLiteral("Cancelar"));
    for (QPushButton* b : {bConfirmar, bCancelar}) {
        Mod_Geral::FormatarBotaoPlano(b);
        b->setAutoDefault(false);  // Enter makes a new line in the text
    }
    connect(bConfirmar, &QPushButton::clicked, this, &fEditarTexto::Confirmar);
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);  // so does Esc
    LugarJanela::Restaurar(this);
    dispor();
}

void fEditarTexto::Confirmar()
{
    emit Confirmado(Texto->toPlainText());
    accept();
}

// A window made too small leaves the text at no size rather than less.
void fEditarTexto::dispor()
{
    const int w = width();
    const int h = height();
    const QSize botao = bCancelar->size();
    Texto->setGeometry(0, 0, w, std::max(0, h - botao.height()));
    bCancelar->move(w - botao.width(), h - botao.height());
    bConfirmar->move(bCancelar->x() - Twips::px(10) - bConfirmar->width(), bCancelar->y());
}

void fEditarTexto::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    dispor();
}

void fEditarTexto::done(int resultado)
{
    // The place is a convenience: a busy users file must not hold up the text.
    try {
        LugarJanela::Gravar(this);
    } catch (const db::Error&) {
    }
    QDialog::done(resultado);
}
