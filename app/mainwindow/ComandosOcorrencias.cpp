/*
 * Three handlers. The occurrence-entry and retention windows are built without the busy pointer
 * and the occurrence upkeep list with it; each is shown modally over the main window and released
 * on close.
 */
#include "app/mainwindow/ComandosOcorrencias.h"

#include "herd/occurrences/fOcorrencias.h"
#include "herd/occurrences/fOcorrenciasLista0.h"
#include "herd/retention/fRetencao.h"

namespace ComandosOcorrencias {

void Movimentos_Ocorrencias(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fOcorrencias>(&pedido.janela, false);
}

void Movimentos_OcorrenciasManut(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fOcorrenciasLista0>(&pedido.janela, true);
}

void Animais_Retidos(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fRetencao>(&pedido.janela, false);
}

}  // namespace ComandosOcorrencias
