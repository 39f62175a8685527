#include "app/mainwindow/ComandosAnimais.h"

#include "app/mainwindow/Principal.h"
#include "masters/animals/fReidentificacao.h"
#include "masters/reference/fTbTouros.h"

namespace ComandosAnimais {

void Animais_TourosInseminacao(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbTouros>(&pedido.janela, true);
}

void Animais_Reidentificacoes(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fReidentificacao>(&pedido.janela, false);
}

}  // namespace ComandosAnimais
