/*
 * Measures each caption control against the room its style or frame leaves and grows any that fall
 * short. FaltaParaTexto picks a measuring helper by widget class, and each helper returns the
 * shortfall in pixels. AlargarParaTextos walks the window's own controls and passes each shortfall
 * to alargar. alargar either raises a layout minimum or moves the control's edges according to its
 * alignment. After that, pending layout requests are flushed once.
 */
#include "ui/TextosCabem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <climits>

namespace ui {

namespace {

// Takes the widest of the text's lines, measured with mnemonics shown so that an ampersand marker
// adds no width; lines of 80 and 120 pixels give 120.
int larguraDoTexto(const QWidget* controlo, const QString& texto)
{
    int largura = 0;
    for (const QString& linha : texto.split(u'\n'))
        largura = qMax(largura, controlo->fontMetrics().size(Qt::TextShowMnemonic, linha).width());
    return largura;
}

Falta faltaDoRotulo(const QLabel* rotulo)
{
    const QString texto = rotulo->text();
    if (texto.isEmpty() || rotulo->textFormat() == Qt::RichText
        || (rotulo->textFormat() == Qt::AutoText && Qt::mightBeRichText(texto)))
        return {};
    // The room for the text is the contents rectangle less the label's own margin on all four
    // sides.
    const QRect area = rotulo->contentsRect().marginsRemoved(QMargins(rotulo->margin(), rotulo->margin(),
                                                                      rotulo->margin(), rotulo->margin()));
    if (rotulo->wordWrap()) {
        // A wrapping label keeps its width and can only lack height: the text is laid out in that
        // width with unbounded height, so 60 pixels needed in a 40-pixel area gives {0, 20}.
        const QRect precisa = rotulo->fontMetrics().boundingRect(
            QRect(0, 0, area.width(), INT_MAX), Qt::TextWordWrap | Qt::TextShowMnemonic, texto);
        return {0, qMax(0, precisa.height() - area.height())};
    }
    // Otherwise the widest line is set against the area: 120 needed in 100 gives {20, 0}.
    return {qMax(0, larguraDoTexto(rotulo, texto) - area.width()), 0};
}

// The room the style leaves for the caption of a check box, option button
// or button.
Falta faltaDoBotao(const QAbstractButton* botao, QStyle::SubElement conteudo)
{
    if (botao->text().isEmpty())
        return {};
    QStyleOptionButton opcao;
    opcao.initFrom(botao);
    opcao.text = botao->text();
    opcao.icon = botao->icon();
    opcao.iconSize = botao->iconSize();
    // The style's content rectangle for this kind of button, given the caption and icon.
    const QRect area = botao->style()->subElementRect(conteudo, &opcao, botao);
    int precisa = larguraDoTexto(botao, botao->text());
    // An icon is drawn beside the text, so its width plus a 4-pixel gap counts as needed too.
    if (!botao->icon().isNull())
        precisa += botao->iconSize().width() + 4;
    return {qMax(0, precisa - area.width()), 0};
}

// The title measured as if aligned left: it begins after the style's
// margin and needs as much again at its end.
Falta faltaDaMoldura(const QGroupBox* moldura)
{
    if (moldura->title().isEmpty())
        return {};
    QStyleOptionGroupBox opcao;
    opcao.initFrom(moldura);
    opcao.text = moldura->title();
    opcao.textAlignment = Qt::AlignLeft;
    opcao.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // This is where the style puts a left-aligned title; a checkable frame's check box is joined
    // into the same rectangle.
    QRect titulo = moldura->style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, moldura);
    if (moldura->isCheckable()) {
        opcao.subControls |= QStyle::SC_GroupBoxCheckBox;
        titulo |= moldura->style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxCheckBox, moldura);
    }
    // A title starting at 8 and ending at 107 needs 108 + 8 = 116 pixels, so a 100-pixel frame
    // lacks 16.
    return {qMax(0, titulo.right() + 1 + qMax(0, titulo.left()) - moldura->width()), 0};
}

// Only a label has an alignment to keep; every other control grows to the right.
Qt::Alignment alinhamento(const QWidget* controlo)
{
    if (const auto* rotulo = qobject_cast<const QLabel*>(controlo))
        return rotulo->alignment();
    return Qt::AlignLeft;
}

// Searches nested layouts as well as the layout's own items.
bool contem(QLayout* layout, const QWidget* controlo)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == controlo || (item->layout() && contem(item->layout(), controlo)))
            return true;
    }
    return false;
}

// A status bar, say, keeps its panels in a layout within its layout.
bool numaDisposicao(const QWidget* controlo)
{
    const QWidget* pai = controlo->parentWidget();
    return pai && pai->layout() && contem(pai->layout(), controlo);
}

void alargar(QWidget* controlo, const Falta& falta)
{
    // A layout would undo a new geometry, so the grown size becomes the control's minimum instead,
    // and a larger minimum already set is never lowered.
    if (numaDisposicao(controlo)) {
        if (falta.largura > 0)
            controlo->setMinimumWidth(qMax(controlo->minimumWidth(), controlo->width() + falta.largura));
        if (falta.altura > 0)
            controlo->setMinimumHeight(qMax(controlo->minimumHeight(), controlo->height() + falta.altura));
        return;
    }
    QRect lugar = controlo->geometry();
    const Qt::Alignment a = alinhamento(controlo) & Qt::AlignHorizontal_Mask;
    // Right-aligned text stays put when the whole shortfall goes to the left; centred text stays
    // put when the shortfall is split. A shortfall of 10 moves each edge out by 5.
    const int esquerda = a & Qt::AlignRight ? falta.largura : a & Qt::AlignHCenter ? falta.largura / 2 : 0;
    lugar.adjust(-esquerda, 0, falta.largura - esquerda, falta.altura);
    controlo->setGeometry(lugar);
}

}  // namespace

Falta FaltaParaTexto(const QWidget* controlo)
{
    if (const auto* rotulo = qobject_cast<const QLabel*>(controlo))
        return faltaDoRotulo(rotulo);
    if (const auto* caixa = qobject_cast<const QCheckBox*>(controlo))
        return faltaDoBotao(caixa, QStyle::SE_CheckBoxContents);
    if (const auto* opcao = qobject_cast<const QRadioButton*>(controlo))
        return faltaDoBotao(opcao, QStyle::SE_RadioButtonContents);
    if (const auto* botao = qobject_cast<const QPushButton*>(controlo))
        return faltaDoBotao(botao, QStyle::SE_PushButtonContents);
    if (const auto* moldura = qobject_cast<const QGroupBox*>(controlo))
        return faltaDaMoldura(moldura);
    return {};
}

void AlargarParaTextos(QWidget* janela)
{
    bool alargou = false;
    for (QWidget* controlo : janela->findChildren<QWidget*>()) {
        // Controls of another top-level window parented under this one are left to that window.
        if (controlo->window() != janela)
            continue;
        const Falta falta = FaltaParaTexto(controlo);
        if (falta.largura > 0 || falta.altura > 0) {
            alargar(controlo, falta);
            alargou = true;
        }
    }
    // The layouts between (a page of a tab strip, a status bar) pass the
    // new minimums up only when their requests are handled: now, so that
    // the window is sized and placed with them and does not grow at its show.
    if (alargou)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace ui
