/*
 * The picked row and its action live at file scope, shared by every loop, so NaLinha needs no
 * instance. Agora says yes on that row or once the interval has passed, and restarts the clock
 * whenever it says yes.
 */
#include "ui/VezDosEventos.h"

#include <utility>

namespace {

int linhaEscolhida = -1;
std::function<void()> accaoEscolhida;

}  // namespace

VezDosEventos::VezDosEventos(qint64 intervaloMs) : intervaloMs_(intervaloMs)
{
    relogio_.start();
}

bool VezDosEventos::Agora(int feitas)
{
    if (feitas == linhaEscolhida) {
        linhaEscolhida = -1;
        // The stored action is emptied before it runs, so it runs only once.
        std::exchange(accaoEscolhida, {})();
    } else if (relogio_.elapsed() < intervaloMs_) {
        return false;
    }
    relogio_.restart();
    return true;
}

void VezDosEventos::NaLinha(int linha, std::function<void()> accao)
{
    linhaEscolhida = accao ? linha : -1;
    accaoEscolhida = std::move(accao);
}
