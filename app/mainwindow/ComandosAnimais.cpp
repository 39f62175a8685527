#include "app/mainwindow/ComandosAnimais.h"

#include "app/mainwindow/Principal.h"
#include "masters/reference/fTbTouros.h"

namespace ComandosAnimais {

void Animais_TourosInseminacao(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbTouros>(&pedido.janela, true);
}

}  // namespace ComandosAnimais
