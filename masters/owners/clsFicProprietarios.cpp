/*
 * Opens the owner card through AbridorFicha, browsing every owner by number or the caller's
 * Tabela, and looks for the requested number.
 */
#include "masters/owners/clsFicProprietarios.h"

#include "core/ProgramState.h"
#include "masters/owners/AbridorFicha.h"
#include "masters/owners/Proprietarios.h"
#include "masters/owners/fProprietario.h"

void clsFicProprietarios::Executar(bool nMensagemBusca, QWidget* dono)
{
    fProprietario janela(dono);
    AbridorFicha::Pedido pedido;
    pedido.metodo = Metodo;
    pedido.tabela = &Tabela;
    pedido.abrir = [] { return Proprietarios::AbrirProprietarios(Arranque::DBase()); };
    // A number of 0 or less sets no criterion. The not-found text is still built with that number
    // in it.
    if (BuscaProprietario > 0) {
        pedido.criterio = QStringLiteral("Numero = ?");
        pedido.valores = {BuscaProprietario};
    }
    pedido.naoEncontrado = "Não foi encontrado o Proprietário Nº " + QString::number(BuscaProprietario) + "\r\n\r\n";
    pedido.mensagem = nMensagemBusca;
    AbridorFicha::Executar(janela, pedido, ModoNovo);
}
