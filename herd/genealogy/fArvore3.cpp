/*
 * Paints the legend picture into a 299 x 254 pixmap. The picture has a bold title, a GenPainel
 * filled with sample values and rendered in the middle, and eight labels, each joined by an arrow
 * to the part of the panel it names. The dialog shows this pixmap in a label with a flat Sair
 * button at the top right. It restores its saved place on creation and saves it again in done.
 */
#include "herd/genealogy/fArvore3.h"

#include "herd/genealogy/CoresArvore.h"
#include "herd/genealogy/GenPainel.h"
#include "masters/reference/TabelaCodigos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace {

// Draws the shaft, then a filled head at para: two 5-pixel barbs at 25 degrees either side, closed
// into a triangle in the pen colour.
void seta(QPainter& p, QPointF de, QPointF para)
{
    p.drawLine(de, para);
    // l runs from para back to de, so its angle points back along the shaft. Rotating it by ±25
    // degrees gives the two barbs.
    const QLineF l(para, de);
    QLineF a = l;
    a.setLength(5);
    a.setAngle(l.angle() + 25);
    QLineF b = l;
    b.setLength(5);
    b.setAngle(l.angle() - 25);
    QPainterPath ponta(para);
    ponta.lineTo(a.p2());
    ponta.lineTo(b.p2());
    ponta.closeSubpath();
    p.fillPath(ponta, p.pen().color());
}

}  // namespace

QPixmap fArvore3::ImagemLegenda()
{
    QPixmap imagem(299, 254);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    QFont titulo = p.font();
    titulo.setBold(true);
    titulo.setPointSize(titulo.pointSize() + 3);
    p.setFont(titulo);
    p.drawText(QRect(0, 6, 299, 24), Qt::AlignHCenter, QStringLiteral("Legenda"));

    GenPainel amostra;
    const int h = QFontMetrics(amostra.font()).height();
    // The sample is sized for five text lines plus 8 pixels.
    amostra.resize(150, 5 * h + 8);
    amostra.setBackColor(CoresArvore().CorAnimalBase);
    amostra.setParentesco(QStringLiteral("[Mãe]"));
    amostra.setAuricular(QStringLiteral("PT123456789"));
    amostra.setParametro1(QStringLiteral("12/05/2018 [Fêmea]"));
    amostra.setParametro2(QStringLiteral("Mimosa"));
    amostra.setParametro3(QStringLiteral("AB12C [35]"));
    amostra.MostrarBola();
    // The sample is centred vertically on y=127, half of 254. With a height of 100, the corner
    // would be (75, 77).
    const QPoint canto(75, 127 - amostra.height() / 2);
    amostra.render(&p, canto);

    QFont pequena;
    pequena.setPointSize(7);
    p.setFont(pequena);
    p.setPen(QColor(0, 0, 128));
    auto linhaDoPainel = [&](int k) { return canto.y() + 3 + k * h + h / 2.0; };
    const qreal x0 = canto.x();
    struct Rotulo {
        QString texto;
        QPointF sitio;     // where the label stands
        QPointF alvo;      // what it points at
    };
    const QList<Rotulo> rotulos = {
        {"Parentesco", {8, 40}, {x0 + 8, linhaDoPainel(0)}},
        {"Marca SIA", {8, 70}, {x0 + 20, linhaDoPainel(1)}},
        {"Data de Nascimento", {8, 200}, {x0 + 20, linhaDoPainel(2)}},
        {"Nome do Animal", {8, 230}, {x0 + 15, linhaDoPainel(3)}},
        {"Animal Seleccionado", {190, 40}, {x0 + 144.0, canto.y() + 8.0}},
        {"Sexo", {230, 75}, {x0 + 95.0, linhaDoPainel(2)}},
        {"Exploração Actual", {150, 200}, {x0 + 20, linhaDoPainel(4)}},
        {"Número de Casa", {190, 230}, {x0 + 55, linhaDoPainel(4)}},
    };
    for (const Rotulo& r : rotulos) {
        p.drawText(r.sitio, r.texto);
        // Each arrow starts at the label's horizontal middle. It leaves 3 pixels below the
        // baseline when the target is lower, and 10 pixels above it when the target is higher.
        const QPointF ponta = r.sitio + QPointF(QFontMetrics(pequena).horizontalAdvance(r.texto) / 2.0,
                                                r.sitio.y() < r.alvo.y() ? 3 : -10);
        seta(p, ponta, r.alvo);
    }
    return imagem;
}

fArvore3::fArvore3(QWidget* parent) : QDialog(parent)
{
    setObjectName("fArvore3");
    setWindowTitle(QStringLiteral("Árvore - Legenda"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(Twips::px(4455), Twips::px(3765));
    Imagem = ui::placed<QLabel>(this, "Imagem", QRect(0, 0, 299, 254));
    Imagem->setPixmap(ImagemLegenda());
    bSair = ui::named<QPushButton>(this, "bSair", "Sair");
    bSair->setFlat(true);
    bSair->setAutoDefault(false);
    bSair->setCursor(Qt::PointingHandCursor);
    bSair->resize(Twips::px(735), Twips::px(330));
    // The button is placed after setFixedSize, so width() already has its final value.
    bSair->move(width() - bSair->width(), 0);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    TabelaCodigos::RestaurarLugar(this);
}

void fArvore3::done(int resultado)
{
    TabelaCodigos::GravarLugar(this);
    QDialog::done(resultado);
}
