/*
 * A navigation bar of six tool buttons, each emitting Deslocou with its fixed signed step from
 * definicoes. The two ten-step buttons also carry registosPassa_, and the rest carry 0. A right
 * press on those two is caught by an event filter, which highlights them and opens a menu whose
 * "Configurar" item changes that count. Button rectangles are computed in twips by DisporTeclas
 * from the layout type, whether the ten-step buttons show, and the key size. dispor converts them
 * to pixels and applies them after every property change and resize.
 */
#include "controls/navigator/VolanteV3.h"

#include "ui/Twips.h"
#include "controls/navigator/fctlVolanteConfigura.h"
#include "core/Numeros.h"

#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// One button's object name, tooltip, standard icon, and the step value it emits.
struct Definicao {
    const char* nome;
    const char* dica;
    QStyle::StandardPixmap icone;
    qint16 sentido;
};

// In the order of VolanteV3::Botao.
constexpr Definicao definicoes[] = {
    {"bPrimeiro", "Primeiro", QStyle::SP_MediaSkipBackward, -3},
    {"bAnterior", "Anterior", QStyle::SP_MediaSeekBackward, -1},
    {"bSeguinte", "Seguinte", QStyle::SP_MediaSeekForward, 1},
    {"bUltimo", "Último", QStyle::SP_MediaSkipForward, 3},
    {"bAnt10", "Retroceder 10", QStyle::SP_ArrowLeft, -2},
    {"bSeg10", "Avançar 10", QStyle::SP_ArrowRight, 2},
};

// Converts a rectangle given in twips into pixels through Twips::rect.
QRect px(const QRect& twips)
{
    return Twips::rect(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

// Each lambda captures its index by value, so a click emits that button's own step. Only Ant10 and
// Seg10 send registosPassa_, read at click time so a reconfigured count applies at once.
VolanteV3::VolanteV3(QWidget* parent) : QWidget(parent)
{
    for (int i = 0; i < 6; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(definicoes[i].nome));
        b->setToolTip(QString::fromUtf8(definicoes[i].dica));
        b->setIcon(style()->standardIcon(definicoes[i].icone));
        b->setAutoFillBackground(true);
        connect(b, &QToolButton::clicked, this, [this, i] {
            qint16 sentido = definicoes[i].sentido;
            qint16 registos = (i == Ant10 || i == Seg10) ? registosPassa_ : 0;
            emit Deslocou(sentido, registos);
        });
        botoes_[i] = b;
    }
    for (Botao b : {Ant10, Seg10})
        botoes_[b]->installEventFilter(this);
    mnu_ = new QMenu(this);
    mnu_->setObjectName(QStringLiteral("mnu"));
    QAction* configura = mnu_->addAction(QStringLiteral("Configurar"));
    configura->setObjectName(QStringLiteral("mnu_Configura"));
    connect(configura, &QAction::triggered, this, &VolanteV3::Configurar);
    // Whichever way the menu closes, the highlight on the two ten-step buttons is removed.
    connect(mnu_, &QMenu::aboutToHide, this, [this] { realcar(false); });
    actualizarDicas();
    dispor();
}

// Buttons and menu actions are set explicitly, alongside QWidget's propagation to children.
void VolanteV3::setEnabled(bool enabled)
{
    QWidget::setEnabled(enabled);
    for (QToolButton* b : botoes_)
        b->setEnabled(enabled);
    mnu_->setEnabled(enabled);
    for (QAction* a : mnu_->actions())
        a->setEnabled(enabled);
}

// Style 1 draws a one-pixel border, and any other value clears the stylesheet.
void VolanteV3::setBorderStyle(int estilo)
{
    borderStyle_ = estilo;
    setStyleSheet(estilo == 1 ? QStringLiteral("VolanteV3 { border: 1px solid palette(shadow); }") : QString());
}

void VolanteV3::setTamanhoTeclas(float twips)
{
    tamanhoTeclas_ = twips;
    dispor();
}

void VolanteV3::setTeclas10(bool teclas10)
{
    teclas10_ = teclas10;
    dispor();
}

void VolanteV3::setRegistosPassa(qint16 registos)
{
    registosPassa_ = registos;
    actualizarDicas();
}

void VolanteV3::setTipoTeclas(qint32 tipo)
{
    tipoTeclas_ = tipo;
    dispor();
}

// A size of 0 or less means 300 twips, and largura clamps negative widths to 0 on narrow bars. For
// type 0 without the ten-step buttons, with w = 2000: Primeiro is 0-300, Anterior is 300 wide 700,
// Seguinte is 1000 wide 700, and Ultimo is 1700 wide 300. With them: Ant10 is 300, Anterior is 600
// wide 400, Seguinte is 1000 wide 400, Seg10 is 1400, and Ultimo is 1700. Any other type stacks
// two rows of h / 2.
std::array<QRect, 6> VolanteV3::DisporTeclas(qint32 tipo, bool teclas10, float tamanho, int w, int h)
{
    const int t = tamanho > 0 ? static_cast<int>(tamanho) : 300;
    auto largura = [](int v) { return std::max(0, v); };
    std::array<QRect, 6> r;
    if (tipo == 0) {
        r[Primeiro] = QRect(0, 0, t, h);
        r[Ultimo] = QRect(w - t, 0, t, h);
        if (teclas10) {
            // QRect::right() is x + width - 1, so + 1 starts Ant10 right after Primeiro.
            r[Ant10] = QRect(r[Primeiro].right() + 1, 0, t, h);
            const int meio = largura(w / 2 - (r[Primeiro].width() + r[Ant10].width()));
            r[Anterior] = QRect(r[Ant10].x() + r[Ant10].width(), 0, meio, h);
            r[Seg10] = QRect(r[Ultimo].x() - t, 0, t, h);
            r[Seguinte] = QRect(r[Seg10].x() - meio, 0, meio, h);
        } else {
            r[Anterior] = QRect(t, 0, largura(w / 2 - t), h);
            const int meio = largura(w / 2 - t);
            r[Seguinte] = QRect(r[Ultimo].x() - meio, 0, meio, h);
        }
        return r;
    }
    const int metade = h / 2;
    r[Anterior] = QRect(0, 0, w / 2, metade);
    r[Seguinte] = QRect(w / 2, 0, w / 2, metade);
    if (teclas10) {
        r[Primeiro] = QRect(0, metade, t, metade);
        r[Ultimo] = QRect(w - t, metade, t, metade);
        r[Ant10] = QRect(t, metade, largura(w / 2 - t), metade);
        const int seg = largura(w / 2 - t);
        r[Seg10] = QRect(r[Ultimo].x() - seg, metade, seg, metade);
    } else {
        r[Primeiro] = QRect(0, metade, w / 2, metade);
        r[Ultimo] = QRect(w / 2, metade, w / 2, metade);
    }
    return r;
}

void VolanteV3::dispor()
{
    // The widget's pixel size is turned into twips, so the layout and the key size work in the
    // same unit.
    const auto r = DisporTeclas(tipoTeclas_, teclas10_, tamanhoTeclas_, width() * Twips::porPixel,
                                height() * Twips::porPixel);
    for (int i = 0; i < 6; ++i)
        botoes_[i]->setGeometry(px(r[i]));
    botoes_[Ant10]->setVisible(teclas10_);
    botoes_[Seg10]->setVisible(teclas10_);
    // Tab order follows the visual left-to-right, top-to-bottom order of each layout.
    const auto ordem = tipoTeclas_ == 0 ? std::array<Botao, 6>{Primeiro, Ant10, Anterior, Seguinte, Seg10, Ultimo}
                                        : std::array<Botao, 6>{Anterior, Seguinte, Primeiro, Ant10, Seg10, Ultimo};
    for (int i = 0; i + 1 < 6; ++i)
        setTabOrder(botoes_[ordem[i]], botoes_[ordem[i + 1]]);
}

void VolanteV3::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    dispor();
}

// A right press is consumed, so the button does not also click. All other events pass on.
bool VolanteV3::eventFilter(QObject* objecto, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        realcar(true);
        mnu_->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return QWidget::eventFilter(objecto, event);
}

void VolanteV3::realcar(bool realce)
{
    for (Botao b : {Ant10, Seg10}) {
        QPalette p = botoes_[b]->palette();
        // The highlight colour comes from the bar's own palette, so it follows the bar's style.
        p.setColor(QPalette::Button, palette().color(realce ? QPalette::Highlight : QPalette::Button));
        botoes_[b]->setPalette(p);
    }
}

void VolanteV3::actualizarDicas()
{
    botoes_[Ant10]->setToolTip(QStringLiteral("Retroceder %1").arg(registosPassa_));
    botoes_[Seg10]->setToolTip(QStringLiteral("Avançar %1").arg(registosPassa_));
}

// A count that no 16-bit field can hold leaves the count as it was.
void VolanteV3::Configurar()
{
    // The dialog opens with the current count. The highlight is cleared and the tooltips rewritten
    // whether or not the count changed.
    fctlVolanteConfigura dialogo(registosPassa_, this);
    if (dialogo.exec() == QDialog::Accepted) {
        if (const auto n = Numeros::ArredondarInteger(dialogo.Resultado()))
            registosPassa_ = *n;
    }
    realcar(false);
    actualizarDicas();
}
