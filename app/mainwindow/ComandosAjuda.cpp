#include "app/mainwindow/ComandosAjuda.h"

#include "app/mainwindow/Principal.h"
#include "app/mainwindow/fAcerca.h"
#include "platform/sys/WebPage.h"

#include <QUrl>

namespace ComandosAjuda {

// The product has no published page yet: a reserved name that can never
// lead anywhere unintended until it has one.
QString EnderecoWeb()
{
    return QStringLiteral("https://hxr.example/");
}

// A browser that cannot be started shows nothing, as the shell's own
// failures never did.
void Ajuda_Web(const Comandos::Pedido&)
{
    sys::openUrl(QUrl(EnderecoWeb()));
}

void Ajuda_Acerca(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fAcerca>(&pedido.janela, true);
}

}  // namespace ComandosAjuda
