/*
 * Builds a fixed-size about dialog from twip rectangles: two title pictures, two rules and a
 * version label, with the flat Ok button as the only way to accept it. Each time the dialog
 * becomes active, the label is refilled with the current program version and resized to fit. The
 * label is then shifted left by its new width, so its right edge stays under the end of the rules.
 */
#include "app/mainwindow/fAcerca.h"

#include "core/ProgramState.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/TitlePicture.h"
#include "ui/Twips.h"
#include "controls/Bevel.h"
#include "users/login/fEntrada.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

using ui::placed;

namespace {

// The version label keeps its right edge under the end of the rules.
constexpr int kFimDasLinhas = 3150 + 3435;

}  // namespace

// The flags give a title bar but no close button, so bOk is the dialog's only way out.
fAcerca::fAcerca(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("fAcerca"));
    setWindowTitle(Arranque::TituloPrograma());
    setFixedSize(Twips::rect(0, 0, 6600, 2535).size());
    // The controls must exist before the connect and the formatting below, which use bOk.
    criarControlos();
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    LugarJanela::Restaurar(this);
    Mod_Geral::FormatarBotaoPlano(bOk);
    bOk->setCursor(Qt::PointingHandCursor);
}

QString fAcerca::TextoVersao(const schema::Version& versao)
{
    // Adds a trailing space to fEntrada's text.
    return fEntrada::TextoVersao(versao.major, versao.minor, versao.revision) + u' ';
}

void fAcerca::criarControlos()
{
    Image2 = placed<QLabel>(this, "Image2", Twips::rect(315, 180, 2175, 2190));
    Image2->setPixmap(ui::titlePicture(Image2->size(), 22, true));
    Image1 = placed<QLabel>(this, "Image1", Twips::rect(3060, 135, 2505, 780));
    Image1->setPixmap(ui::titlePicture(Image1->size(), 26, false));
    Bevel1 = placed<Bevel>(this, "Bevel1", Twips::rect(3150, 1035, 3435, 60));
    Bevel1->setTipo(Bevel::Linha);
    // The left edge plus the width, 5670 + 915, gives 6585, the same right edge as kFimDasLinhas.
    lVersao = placed<QLabel>(this, "lVersao", Twips::rect(5670, 1125, 915, 240));
    lVersao->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lVersao->setAttribute(Qt::WA_TranslucentBackground);
    QFont letra = lVersao->font();
    letra.setPointSizeF(8.25);
    letra.setBold(true);
    lVersao->setFont(letra);
    lVersao->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    // This text is replaced by Activar when the dialog first becomes active.
    lVersao->setText(QStringLiteral("Versão 1.0"));
    Bevel2 = placed<Bevel>(this, "Bevel2", Twips::rect(3150, 1395, 3435, 60));
    Bevel2->setTipo(Bevel::Linha);
    bOk = placed<QPushButton>(this, "bOk", Twips::rect(6030, 0, 555, 285));
    bOk->setText(QStringLiteral("Ok"));
}

void fAcerca::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Runs on every activation, not only the first, so the label always shows the current version.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activar();
}

// Sized to its text, the right edge kept in place.
void fAcerca::Activar()
{
    lVersao->setText(TextoVersao(schema::programVersion));
    lVersao->adjustSize();
    // The x position is the end of the rules minus the label's new width. If the text grows wider,
    // the label moves left by the same amount and its right edge stays put.
    lVersao->move(Twips::px(kFimDasLinhas) - lVersao->width(), lVersao->y());
}
