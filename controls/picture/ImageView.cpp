/*
 * Shows one picture in one of two modes: fitted into the control, or at its own size inside the
 * child label ImgSpan. The setters and the menu toggles change the mode flags and then call
 * DesenharImagem. In own-size mode it places and shows ImgSpan. In fitted mode it hides ImgSpan
 * and works out desenho_, the pixel rectangle that paintEvent draws the image into. The fit is
 * computed in twips by Ajustar and converted back to pixels. Mouse events from both the surface
 * and ImgSpan pass through rato, which opens the menu on a right press and drags ImgSpan with the
 * left button.
 */
#include "controls/picture/ImageView.h"

#include "ui/Twips.h"
#include "controls/EventosRato.h"
#include "core/Numeros.h"
#include "platform/msg/MsgBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using Twips::porPixel;

// Multiplies by porPixel, the twips per pixel, so that Ajustar works in twips; DesenharImagem
// divides by it again.
QSize emTwips(const QSize& pixels)
{
    return pixels * porPixel;
}

}  // namespace

ImageView::ImageView(QWidget* parent) : ControloComEventos(parent), imgSpan_(new QLabel(this))
{
    imgSpan_->setObjectName(QStringLiteral("ImgSpan"));
    // ImgSpan stays hidden until own-size mode shows it; fitted pictures are painted on the
    // surface itself.
    imgSpan_->hide();
    imgSpan_->installEventFilter(this);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    // Focus comes only from a click, and only then does keyPressEvent receive keys.
    setFocusPolicy(Qt::ClickFocus);
    criarMenu();
}

void ImageView::criarMenu()
{
    mnu_ = new QMenu(this);
    mnu_->setObjectName(QStringLiteral("mnu"));
    auto item = [this](const char* nome, const QString& texto, bool marcado) {
        QAction* a = mnu_->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setCheckable(true);
        a->setChecked(marcado);
        return a;
    };
    mnuCentrarV_ = item("mnu_CentrarV", QStringLiteral("Centrar Vertical"), true);
    mnuCentrarH_ = item("mnu_CentrarH", QStringLiteral("Centrar Horizontal"), true);
    mnuAumentar_ = item("mnu_Aumentar", QStringLiteral("Aumentar para Ajustar"), false);
    mnu_->addSeparator()->setObjectName(QStringLiteral("mnu_sep1"));
    mnuOriginal_ = item("mnu_Original", QStringLiteral("Tamanho Original"), false);
    mnuSep2_ = mnu_->addSeparator();
    mnuSep2_->setObjectName(QStringLiteral("mnu_sep2"));
    mnuFileName_ = mnu_->addAction(QStringLiteral("Nome do Ficheiro"));
    mnuFileName_->setObjectName(QStringLiteral("mnu_FileName"));

    connect(mnuCentrarV_, &QAction::toggled, this, [this](bool v) {
        centrarV_ = v;
        DesenharImagem();
    });
    connect(mnuCentrarH_, &QAction::toggled, this, [this](bool v) {
        centrarH_ = v;
        DesenharImagem();
    });
    connect(mnuAumentar_, &QAction::toggled, this, [this](bool v) {
        aumentar_ = v;
        DesenharImagem();
    });
    // Own size turns off the fitting choices, because DesenharImagem ignores them while original_
    // is set.
    connect(mnuOriginal_, &QAction::toggled, this, [this](bool v) {
        for (QAction* a : {mnuCentrarV_, mnuCentrarH_, mnuAumentar_})
            a->setEnabled(!v);
        original_ = v;
        DesenharImagem();
    });
    connect(mnuFileName_, &QAction::triggered, this,
            [this] { msg::MsgBox(fileName_, msg::Information, QStringLiteral("Nome do Ficheiro")); });
}

void ImageView::setBorderStyle(int estilo)
{
    borderStyle_ = estilo;
    update();
}

void ImageView::setmPicture(const QImage& imagem)
{
    // ImgSpan goes back to the top-left at the new picture's size, so an offset dragged for an
    // earlier picture does not carry over.
    imagem_ = imagem;
    imgSpan_->setPixmap(QPixmap::fromImage(imagem));
    imgSpan_->resize(imagem.size());
    imgSpan_->move(0, 0);
    DesenharImagem();
}

void ImageView::setCentrarVertical(bool centrar)
{
    centrarV_ = centrar;
    DesenharImagem();
}

void ImageView::setCentrarHorizontal(bool centrar)
{
    centrarH_ = centrar;
    DesenharImagem();
}

QRect ImageView::Ajustar(QSize imagem, QSize controlo, bool aumentar, bool centrarV, bool centrarH)
{
    const double b = imagem.width();
    const double c = imagem.height();
    if (b <= 0 || c <= 0)
        return {};
    const double w = controlo.width();
    const double h = controlo.height();
    // s is the smaller of the two ratios, so both sides fit. For example, a 2000x1000 picture in a
    // 3000x3000 control gives ratios 1.5 and 3, so s is 1.5 and the fit is 3000x1500.
    const double s = w / b < h / c ? w / b : h / c;
    int m = static_cast<int>(Numeros::ArredondarPar(b * s));
    int o = static_cast<int>(Numeros::ArredondarPar(c * s));
    // Enlarging is undone only when both rounded sides exceed the picture's. In the example above,
    // without aumentar the picture stays at 2000x1000.
    if (!aumentar && m > b && o > c) {
        m = static_cast<int>(b);
        o = static_cast<int>(c);
    }
    // centrarV decides x and centrarH decides y. In the example, x = 1500 - 1000 = 500 and y =
    // 1500 - 500 = 1000.
    const int x = centrarV ? static_cast<int>(w / 2 - m / 2.0) : 0;
    const int y = centrarH ? static_cast<int>(h / 2 - o / 2.0) : 0;
    return QRect(x, y, m, o);
}

int ImageView::Limitar(int novo, int tamanho, int limite)
{
    // Clamps novo to the range [limite - tamanho, 0]. For example, with a picture 800 wide in a
    // 500 control, 50 becomes 0 and -400 becomes -300; a picture 400 wide always gets 0.
    if (tamanho <= limite)
        return 0;
    return std::clamp(novo, limite - tamanho, 0);
}

void ImageView::DesenharImagem()
{
    // Cleared first, so that with no picture or in own-size mode nothing is painted on the
    // surface.
    desenho_ = QRect();
    if (imagem_.isNull()) {
        imgSpan_->hide();
        update();
        return;
    }
    if (original_) {
        // Clamps the current position again, so that after a resize the dragged picture still
        // covers as much of the control as it can.
        imgSpan_->move(Limitar(imgSpan_->x(), imgSpan_->width(), width()),
                       Limitar(imgSpan_->y(), imgSpan_->height(), height()));
        imgSpan_->show();
        update();
        return;
    }
    imgSpan_->hide();
    // Reset to the top-left, so that a later switch to own size starts there.
    imgSpan_->move(0, 0);
    const QRect twips = Ajustar(emTwips(imagem_.size()), emTwips(size()), aumentar_, centrarV_, centrarH_);
    desenho_ = QRect(twips.x() / porPixel, twips.y() / porPixel, twips.width() / porPixel, twips.height() / porPixel);
    update();
}

void ImageView::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    if (!desenho_.isEmpty())
        pintor.drawImage(desenho_, imagem_);
    // With style 1, a one-pixel frame is drawn in the text colour; the -1 adjustment keeps the
    // right and bottom lines inside the widget.
    if (borderStyle_ == 1) {
        pintor.setPen(palette().color(QPalette::WindowText));
        pintor.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void ImageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    DesenharImagem();
}

void ImageView::abrirMenu(const QPoint& global)
{
    const bool nome = !fileName_.isEmpty();
    // The separator and the file-name item appear only when a file name is set.
    mnuSep2_->setVisible(nome);
    mnuFileName_->setVisible(nome);
    mnu_->popup(global);
}

// The events of the surface and of ImgSpan alike, in twips of whichever got
// the mouse; then the control's own handling.
bool ImageView::rato(QWidget* origem, QMouseEvent* event)
{
    EventosRato::reencaminhar(this, origem, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::RightButton && menus_) {
            abrirMenu(event->globalPosition().toPoint());
        } else if (origem == imgSpan_ && event->button() == Qt::LeftButton) {
            imgSpan_->setCursor(Qt::ClosedHandCursor);
            // The start point is in ImgSpan's own coordinates. Because the label follows the
            // mouse, each move's offset from this point is the step to apply.
            inicioArrasto_ = event->position();
        }
        // The true results only count for ImgSpan, where eventFilter returns them and the label
        // never sees the event.
        return true;
    case QEvent::MouseMove:
        if (origem == imgSpan_ && (event->buttons() & Qt::LeftButton)) {
            const QPointF d = event->position() - inicioArrasto_;
            imgSpan_->move(Limitar(imgSpan_->x() + static_cast<int>(d.x()), imgSpan_->width(), width()),
                           Limitar(imgSpan_->y() + static_cast<int>(d.y()), imgSpan_->height(), height()));
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (origem == imgSpan_ && event->button() == Qt::LeftButton)
            imgSpan_->unsetCursor();
        return true;
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

void ImageView::mousePressEvent(QMouseEvent* event)
{
    // For the surface's own events, the result of rato is not used.
    rato(this, event);
}

void ImageView::mouseMoveEvent(QMouseEvent* event)
{
    rato(this, event);
}

void ImageView::mouseReleaseEvent(QMouseEvent* event)
{
    rato(this, event);
}

void ImageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    rato(this, event);
}

void ImageView::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(event->key(), EventosRato::teclas(event->modifiers()));
    // Only keys that produce text raise KeyPress, carrying the code of their first character.
    if (!event->text().isEmpty()) {
        int codigo = event->text().front().unicode();
        emit KeyPress(codigo);
    }
}

void ImageView::keyReleaseEvent(QKeyEvent* event)
{
    emit KeyUp(event->key(), EventosRato::teclas(event->modifiers()));
}

bool ImageView::eventFilter(QObject* objecto, QEvent* event)
{
    // Only ImgSpan's mouse events are taken over; all other events and objects pass on.
    if (objecto == imgSpan_) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return rato(imgSpan_, static_cast<QMouseEvent*>(event));
        default:
            break;
        }
    }
    return QWidget::eventFilter(objecto, event);
}
