/*
 * Handlers of the Animais menu items, each taking its request and opening a window over the
 * request's main window. All but the animal card go through Comandos::AbrirJanela, and only the
 * bulls table is built under the busy pointer.
 */
#include "app/mainwindow/ComandosAnimais.h"

#include "app/mainwindow/Principal.h"
#include "costs/calculos/fListaPerman.h"
#include "herd/ancestors/fTbAscendentes.h"
#include "masters/animals/clsFicAnimais.h"
#include "masters/animals/fAnimais.h"
#include "masters/animals/fReidentificacao.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/fTbTouros.h"
#include "platform/db/Error.h"

namespace ComandosAnimais {

void Animais_Ficheiro(const Comandos::Pedido& pedido)
{
    // The card's opener runs with no table and method 0. A database error it raises is shown to
    // the user and ends the command; any other exception passes to the caller.
    clsFicAnimais abridor;
    abridor.Tabela = nullptr;
    abridor.Metodo = 0;
    try {
        abridor.Executar(false, &pedido.janela);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void Animais_TourosInseminacao(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbTouros>(&pedido.janela, true);
}

void Animais_Ascendentes(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fTbAscendentes>(&pedido.janela, false);
}

void Animais_ListaManut(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fAnimais>(&pedido.janela, false);
}

void Animais_Permanencias(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fListaPerman>(&pedido.janela, false);
}

void Animais_Reidentificacoes(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fReidentificacao>(&pedido.janela, false);
}

}  // namespace ComandosAnimais
