/*
 * Converts twips limits to pixels and applies them to a window. A helper child named
 * LimiteDaJanela keeps the last limits and filters the window's events to apply them again on each
 * activation. LimitarTamanho finds that child or creates it, so repeated calls update one helper
 * instead of stacking filters.
 */
#include "ui/LimitarTamanho.h"

#include "ui/Twips.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

void aplicar(QWidget* janela, int larguraMinimaTwips, int alturaMinimaTwips, LimiteMaximo maximo)
{
    const QSize minimo(Twips::px(larguraMinimaTwips), Twips::px(alturaMinimaTwips));
    janela->setMinimumSize(minimo);
    // With no screen, the screen limit is QWIDGETSIZE_MAX, which sets no real bound.
    const QScreen* ecra = janela->screen();
    // A screen smaller than the minimum never makes the limits cross.
    const QSize doEcra = ecra ? ecra->size().expandedTo(minimo) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    switch (maximo) {
    case LimiteMaximo::Nenhum:
        break;
    case LimiteMaximo::Ecra:
        janela->setMaximumSize(doEcra);
        break;
    case LimiteMaximo::AlturaFixa:
        // Minimum and maximum heights are equal, so only the width can be changed.
        janela->setMaximumSize(doEcra.width(), minimo.height());
        break;
    }
}

// Sets a window's limits again at each of its activations; one per window.
class LimiteDaJanela : public QObject {
public:
    // Parented to the window, so it is deleted with it.
    explicit LimiteDaJanela(QWidget* janela) : QObject(janela), janela_(janela)
    {
        setObjectName(QStringLiteral("LimiteDaJanela"));
        janela->installEventFilter(this);
    }

    void definir(int largura, int altura, LimiteMaximo maximo)
    {
        largura_ = largura;
        altura_ = altura;
        maximo_ = maximo;
        aplicar(janela_, largura_, altura_, maximo_);
    }

protected:
    bool eventFilter(QObject* objecto, QEvent* event) override
    {
        if (objecto == janela_ && event->type() == QEvent::WindowActivate)
            aplicar(janela_, largura_, altura_, maximo_);
        return QObject::eventFilter(objecto, event);
    }

private:
    QWidget* janela_;
    int largura_ = 0;
    int altura_ = 0;
    LimiteMaximo maximo_ = LimiteMaximo::Nenhum;
};

}  // namespace

void LimitarTamanho(QWidget* janela, int larguraMinimaTwips, int alturaMinimaTwips, LimiteMaximo maximo)
{
    // Looks only at direct children, under the name the constructor sets; the static_cast depends
    // on no other child of the window using that name.
    QObject* dono = janela->findChild<QObject*>(QStringLiteral("LimiteDaJanela"), Qt::FindDirectChildrenOnly);
    auto* limite = dono ? static_cast<LimiteDaJanela*>(dono) : new LimiteDaJanela(janela);
    limite->definir(larguraMinimaTwips, alturaMinimaTwips, maximo);
}

}  // namespace ui
