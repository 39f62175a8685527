/*
 * Keepers stack through one pointer, and each remembers the keeper that was current when it was
 * built.
 */
#include "platform/msg/AvisosAdiados.h"

namespace msg {

namespace {

AvisosAdiados* actual = nullptr;

}  // namespace

AvisosAdiados::AvisosAdiados() : anterior_(actual)
{
    actual = this;
}

AvisosAdiados::~AvisosAdiados()
{
    // This is restored first, so the MsgBox calls below hand these notices on to the outer keeper.
    actual = anterior_;
    for (const Message& m : avisos_)
        MsgBox(m.text, m.style, m.title);
}

bool AvisosAdiados::guardar(const Message& message)
{
    if (!actual || message.buttons() != OKOnly)
        return false;
    actual->avisos_.append(message);
    return true;
}

}  // namespace msg
