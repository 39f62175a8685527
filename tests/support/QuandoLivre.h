#pragma once
// Runs an action on a listing window once its first fill has ended and no
// fill or printout runs: the fill starts just after the window shows and
// lets events through with the commands off, so a click timed from the show
// may land while they are off and do nothing.
//
//   QuandoModal<fListaConstAni1> r([](fListaConstAni1& w) { QuandoLivre(w, [&w] { w.bSair->click(); }); });
//   auto janela = QuandoListada<fFemeas1>([](fFemeas1& w) { ... });

#include "controls/listings/JanelaListagem.h"
#include "tests/support/QuandoModal.h"

#include <QTimer>

#include <functional>

inline bool Livre(const JanelaListagem& janela)
{
    return janela.Preenchida() && !janela.Ocupada();
}

inline void QuandoLivre(JanelaListagem& janela, std::function<void()> accao)
{
    QTimer::singleShot(20, &janela, [&janela, accao = std::move(accao)]() mutable {
        if (Livre(janela))
            accao();
        else
            QuandoLivre(janela, std::move(accao));
    });
}

// The next modal listing window of a class, once it is free.
template <typename Janela>
QuandoModal<Janela> QuandoListada(std::function<void(Janela&)> accao)
{
    return QuandoModal<Janela>([accao = std::move(accao)](Janela& janela) {
        QuandoLivre(janela, [&janela, accao] { accao(janela); });
    });
}
