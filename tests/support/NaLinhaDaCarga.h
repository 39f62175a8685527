#pragma once
// Acts at a chosen row of the next long load or fill, where the loop lets
// its events in (ui/VezDosEventos), instead of racing the clock; the row is
// forgotten at the end of the scope. CliqueEmFila posts a mouse click as
// the user's would arrive: the loop handles it when it lets events in.
//
//   NaLinhaDaCarga cancelar(10, [&] { CliqueEmFila(janela.bSair); });

#include "ui/VezDosEventos.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

#include <functional>
#include <utility>

class NaLinhaDaCarga {
public:
    NaLinhaDaCarga(int linha, std::function<void()> accao) { VezDosEventos::NaLinha(linha, std::move(accao)); }
    ~NaLinhaDaCarga() { VezDosEventos::NaLinha(-1, {}); }
    NaLinhaDaCarga(const NaLinhaDaCarga&) = delete;
    NaLinhaDaCarga& operator=(const NaLinhaDaCarga&) = delete;
};

inline void CliqueEmFila(QWidget* alvo)
{
    const QPointF meio = QRectF(alvo->rect()).center();
    const QPointF global = alvo->mapToGlobal(meio);
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QApplication::postEvent(alvo, new QMouseEvent(tipo, meio, global, Qt::LeftButton,
                                                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                      Qt::NoModifier));
}
