/*
 * Builds the pieces that the editing windows of saved declarations share: two small marks painted
 * in code, the headline widget with its hidden printed icon, the legend row and the mark on each
 * saved line. Posterior asks the lookup layer which document followed this one for an animal.
 * MarcarPosterior turns that answer into an icon, keeps the reference as the cell's data and marks
 * the line as saved. AbrirFicha opens the animal's card.
 */
#include "documents/comum/MarcasEdicao.h"

#include "data/lookups/Mod_Data_Guias.h"
#include "documents/guias253/ModeloGrelhaGuia253.h"
#include "masters/animals/clsFicAnimais.h"
#include "ui/NamedControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

using ui::named;

namespace MarcasEdicao {

namespace {

// A 16-pixel printer on a transparent ground: a grey body with white sheets above and below it. It
// is painted again on each call, and Titulo makes that call once per headline.
QPixmap imagemImpressora()
{
    QPixmap m(16, 16);
    m.fill(Qt::transparent);
    QPainter pintor(&m);
    pintor.setPen(Qt::black);
    pintor.setBrush(Qt::lightGray);
    pintor.drawRect(1, 6, 13, 6);
    pintor.setBrush(Qt::white);
    pintor.drawRect(4, 1, 7, 5);
    pintor.drawRect(4, 10, 7, 5);
    return m;
}

}  // namespace

QPixmap ImagemPosterior()
{
    // Painted once, on the first call; the same pixmap is returned from then on.
    static const QPixmap p = [] {
        QPixmap m(11, 9);
        m.fill(Qt::transparent);
        QPainter pintor(&m);
        pintor.setBrush(QColor(255, 0, 0));
        pintor.setPen(Qt::NoPen);
        pintor.drawPolygon(QPolygon({QPoint(0, 3), QPoint(6, 3), QPoint(6, 0), QPoint(10, 4), QPoint(6, 8),
                                     QPoint(6, 5), QPoint(0, 5)}));
        return m;
    }();
    return p;
}

QPixmap ImagemFinal()
{
    static const QPixmap p = [] {
        QPixmap m(11, 9);
        m.fill(Qt::transparent);
        QPainter pintor(&m);
        pintor.setPen(QPen(QColor(0, 0, 255), 2));
        pintor.drawEllipse(QRect(2, 1, 7, 7));
        return m;
    }();
    return p;
}

QWidget* Titulo(QWidget* pai, QLabel*& pImpressa)
{
    auto* titulo = new QWidget(pai);
    auto* l = new QHBoxLayout(titulo);
    l->setContentsMargins(0, 0, 0, 0);
    auto* legenda = new QWidget(titulo);
    QFont f("Times New Roman");
    f.setBold(true);
    f.setPointSizeF(9.75);
    // The same text twice: the grey copy moved 2 pixels right and down, with the yellow one raised
    // over it, makes a drop shadow.
    auto* sombra = named<QLabel>(legenda, "Label4", "CONSULTA / ALTERAÇÃO");
    auto* texto = named<QLabel>(legenda, "Label3", "CONSULTA / ALTERAÇÃO");
    for (QLabel* e : {sombra, texto})
        e->setFont(f);
    sombra->setStyleSheet("color: rgb(128, 128, 128);");
    texto->setStyleSheet("color: rgb(255, 255, 0);");
    sombra->adjustSize();
    texto->adjustSize();
    sombra->move(2, 2);
    texto->raise();
    // The box is 2 pixels wider and taller than the text so the shifted shadow is not cut off.
    legenda->setFixedSize(texto->width() + 2, texto->height() + 2);
    pImpressa = named<QLabel>(titulo, "pImpressa");
    pImpressa->setPixmap(imagemImpressora());
    pImpressa->setToolTip("Guia já impressa.");
    pImpressa->hide();
    l->addWidget(legenda);
    l->addStretch();
    l->addWidget(pImpressa);
    return titulo;
}

void Legenda(QWidget* pai, QHBoxLayout* fila, QLabel*& image1, QLabel*& image2)
{
    image1 = named<QLabel>(pai, "Image1");
    image1->setPixmap(ImagemPosterior());
    image2 = named<QLabel>(pai, "Image2");
    image2->setPixmap(ImagemFinal());
    fila->addWidget(image1);
    fila->addWidget(named<QLabel>(pai, "lImagem(0)", "Guia Posterior"));
    fila->addSpacing(12);
    fila->addWidget(image2);
    fila->addWidget(named<QLabel>(pai, "lImagem(1)", "Guia Final"));
}

// Empty when the lookup reports no later document; otherwise, for example, document A000123 with
// tipo 3 gives "A000123|3".
QString Posterior(const QString& numero, const QString& auricular)
{
    QString documento;
    qint16 tipo = 0;
    if (!Mod_Data::SaidaPosteriorGuia255(numero, auricular, documento, tipo))
        return {};
    return documento + "|" + QString::number(tipo);
}

void MarcarPosterior(ModeloGrelhaGuia253& m, int linha, const QString& numero, const QString& auricular)
{
    const QString posterior = Posterior(numero, auricular);
    // An empty reference picks the blue ring and a non-empty one the red arrow; the reference also
    // becomes the cell's data.
    m.setImagem(linha, "Posterior", posterior.isEmpty() ? ImagemFinal() : ImagemPosterior(), posterior);
    m.setGravada(linha, true);
}

void AbrirFicha(const QString& auricular, QWidget* dono)
{
    // An empty tag opens nothing.
    if (auricular.isEmpty())
        return;
    clsFicAnimais c;
    c.AnimaisValidos = false;
    c.BuscaAuricular = auricular;
    c.Metodo = 0;
    c.ModoNovo = false;
    c.Executar(false, dono);
}

}  // namespace MarcasEdicao
