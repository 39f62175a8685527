#pragma once
// Runs an action on a listing window once it is idle: its first fill runs
// just after it shows and lets events through, with its commands off, so a
// click timed from the show may land while they are off and do nothing.
//
//   QuandoModal<fListaConstAni1> r([](fListaConstAni1& w) { QuandoLivre(w, [&w] { w.bSair->click(); }); });

#include "controls/listings/JanelaListagem.h"

#include <QTimer>

#include <functional>

inline void QuandoLivre(JanelaListagem& janela, std::function<void()> accao)
{
    QTimer::singleShot(20, &janela, [&janela, accao = std::move(accao)]() mutable {
        if (janela.Ocupada())
            QuandoLivre(janela, std::move(accao));
        else
            accao();
    });
}
