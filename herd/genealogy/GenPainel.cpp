/*
 * Paints a genealogy panel by itself. Every setter stores its value and asks for a repaint, and
 * paintEvent hands all drawing to DesenharPainel, so the same picture can go on any painter of the
 * panel's size. The red ball is a child label holding a shared pixmap; it is kept at the top right
 * on each resize and shown or hidden by MostradaBola. A left click sinks and raises the border
 * when MostraClick is set, mouse events are forwarded through EventosRato, and keys go out as
 * KeyDown, KeyPress and KeyUp signals.
 */
#include "herd/genealogy/GenPainel.h"

#include "controls/EventosRato.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace {

// The ball: 11 x 10 pixels on a transparent ground, drawn once for the
// tree's thirty-nine panels.
QPixmap desenharBola()
{
    // Filling with transparency first means only the ellipse shows over the panel's ground.
    QPixmap imagem(11, 10);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    // The bright centre sits off-centre at (3.5, 3) with radius 6, so the gradient runs from pale
    // pink through red to dark red like a lit sphere.
    QRadialGradient luz(QPointF(3.5, 3), 6);
    luz.setColorAt(0, QColor(255, 200, 200));
    luz.setColorAt(0.4, QColor(230, 0, 0));
    luz.setColorAt(1, QColor(120, 0, 0));
    p.setBrush(luz);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(0.5, 0, 10, 10));
    return imagem;
}

const QPixmap& bola()
{
    // Built on first use, then shared by every panel.
    static const QPixmap imagem = desenharBola();
    return imagem;
}

}  // namespace

GenPainel::GenPainel(QWidget* parent) : ControloComEventos(parent)
{
    resize(200, 118);  // 3000 x 1770 twips
    // A panel takes focus from a click rather than by tabbing, so its key signals follow a click
    // on it.
    setFocusPolicy(Qt::ClickFocus);
    imgBola = new QLabel(this);
    imgBola->setObjectName("imgBola");
    imgBola->setPixmap(bola());
    imgBola->setFixedSize(11, 10);
    // The ball lets mouse events through, so a click on it still reaches the panel and sinks it.
    imgBola->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until MostradaBola is set.
    imgBola->hide();
}

void GenPainel::mudar(QString& campo, const QString& texto)
{
    campo = texto;
    update();
}

void GenPainel::setParentesco(const QString& texto)
{
    mudar(parentesco_, texto);
}

void GenPainel::setAuricular(const QString& texto)
{
    mudar(auricular_, texto);
}

void GenPainel::setParametro1(const QString& texto)
{
    mudar(parametro1_, texto);
}

void GenPainel::setParametro2(const QString& texto)
{
    mudar(parametro2_, texto);
}

void GenPainel::setParametro3(const QString& texto)
{
    mudar(parametro3_, texto);
}

void GenPainel::setSexo(const QString& texto)
{
    mudar(sexo_, texto);
}

void GenPainel::setBevel(int bevel)
{
    bevel_ = bevel;
    update();
}

void GenPainel::setVertical(bool vertical)
{
    vertical_ = vertical;
    update();
}

void GenPainel::setBackColor(CorGuardada cor)
{
    backColor_ = cor;
    update();
}

void GenPainel::setForeColor(CorGuardada cor)
{
    foreColor_ = cor;
    update();
}

void GenPainel::setMostradaBola(bool mostrada)
{
    mostradaBola_ = mostrada;
    colocarBola();
    update();
}

void GenPainel::MostrarBola()
{
    setMostradaBola(true);
}

void GenPainel::colocarBola()
{
    // The label sits 3 pixels in from the right and top edges; on a 200-wide panel its left edge
    // is 200 - 3 - 11 = 186.
    imgBola->move(width() - 3 - imgBola->width(), 3);
    imgBola->setVisible(mostradaBola_);
}

void GenPainel::DesenharPainel(QPainter& p) const
{
    const int W = width();
    const int H = height();
    p.fillRect(rect(), backColor_.cor(palette()));

    const QColor branco(Qt::white), preto(Qt::black);
    const QColor luz = CorGuardada::DoSistema(0x16).cor(palette());
    const QColor sombra = CorGuardada::DoSistema(0x10).cor(palette());
    // A bevel of 0 draws white outside and luz inside on the top and left, with black and sombra
    // on the bottom and right. Any other value swaps them, so the panel looks sunken.
    const bool elevado = bevel_ == 0;
    const QColor& foraCima = elevado ? branco : preto;
    const QColor& dentroCima = elevado ? luz : sombra;
    const QColor& foraBaixo = elevado ? preto : branco;
    const QColor& dentroBaixo = elevado ? sombra : luz;
    // Each line covers its start and stops one pixel short of its end.
    p.fillRect(0, 0, W - 1, 1, foraCima);
    p.fillRect(1, 1, W - 3, 1, dentroCima);
    p.fillRect(0, H - 1, W - 1, 1, foraBaixo);
    p.fillRect(1, H - 2, W - 2, 1, dentroBaixo);
    p.fillRect(0, 0, 1, H - 1, foraCima);
    p.fillRect(1, 1, 1, H - 3, dentroCima);
    // The outer right edge runs the full height H, so the outer bottom colour finishes the
    // bottom-right corner.
    p.fillRect(W - 1, 0, 1, H, foraBaixo);
    p.fillRect(W - 2, 1, 1, H - 3, dentroBaixo);

    const std::array<const QString*, 5> linhas = {&parentesco_, &auricular_, &parametro1_, &parametro2_,
                                                  &parametro3_};
    p.setPen(foreColor_.cor(palette()));
    if (vertical_) {
        const int h = QFontMetrics(font()).height();
        for (int k = 0; k < 5; ++k)
            EscreverTextoRodado(p, QPointF(3 + k * h, H - 6), *linhas[k], 90, QStringLiteral("Arial"), 9, false,
                                k == 1, false);
        return;
    }
    QFont normal = font();
    normal.setBold(false);
    QFont negrito = font();
    negrito.setBold(true);
    const QFontMetrics medida(font());
    for (int k = 0; k < 5; ++k) {
        p.setFont(k == 1 ? negrito : k == 0 ? font() : normal);
        p.drawText(QPointF(3, 3 + k * medida.height() + medida.ascent()), *linhas[k]);
    }
}

void GenPainel::EscreverTextoRodado(QPainter& p, const QPointF& ponto, const QString& texto, double angulo,
                                    const QString& fonte, int tamanho, bool italico, bool negrito,
                                    bool sublinhado)
{
    QFont f(fonte);
    f.setPointSize(tamanho);
    f.setItalic(italico);
    f.setBold(negrito);
    f.setUnderline(sublinhado);
    // save and restore keep the translation, rotation and font from reaching the caller's later
    // drawing.
    p.save();
    p.setFont(f);
    p.translate(ponto);
    // A positive Qt angle turns clockwise on screen, so negating it turns the text
    // counter-clockwise; with 90 the text reads from bottom to top.
    p.rotate(-angulo);
    // Drawing at the ascent puts the text's top, not its baseline, at the point.
    p.drawText(QPointF(0, QFontMetrics(f).ascent()), texto);
    p.restore();
}

void GenPainel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    DesenharPainel(p);
}

void GenPainel::resizeEvent(QResizeEvent* event)
{
    ControloComEventos::resizeEvent(event);
    // Keeps the ball at the top right after every size change.
    colocarBola();
}

void GenPainel::afundar(const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mostraClick_)
        return;
    // Press and release each flip between 0 and 1, so a left click sinks the panel while held and
    // raises it on release. Other bevel values stay as they are but are still repainted.
    if (bevel_ == 0 || bevel_ == 1)
        bevel_ = 1 - bevel_;
    update();
}

void GenPainel::mousePressEvent(QMouseEvent* event)
{
    afundar(event);
    EventosRato::reencaminhar(this, this, event);
}

void GenPainel::mouseMoveEvent(QMouseEvent* event)
{
    EventosRato::reencaminhar(this, this, event);
}

void GenPainel::mouseReleaseEvent(QMouseEvent* event)
{
    afundar(event);
    EventosRato::reencaminhar(this, this, event);
}

void GenPainel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press came as a press of its own: no feedback here.
    EventosRato::reencaminhar(this, this, event);
}

void GenPainel::keyPressEvent(QKeyEvent* event)
{
    // KeyDown is always sent; KeyPress is sent only for keys that produce text and carries the
    // first character's code.
    emit KeyDown(event->key(), EventosRato::teclas(event->modifiers()));
    if (!event->text().isEmpty()) {
        // The value is a UTF-16 code unit and can exceed 127.
        int ascii = event->text().at(0).unicode();
        emit KeyPress(ascii);
    }
}

void GenPainel::keyReleaseEvent(QKeyEvent* event)
{
    emit KeyUp(event->key(), EventosRato::teclas(event->modifiers()));
}
