/*
 * Builds an AbridorFicha request for the holding card and runs it. The card browses the given
 * owner's holdings, or the caller's Tabela when Metodo asks for it, and looks for the requested
 * mark.
 */
#include "masters/owners/clsFicExploracao.h"

#include "core/ProgramState.h"
#include "masters/owners/AbridorFicha.h"
#include "masters/owners/Exploracoes.h"
#include "masters/owners/fExploracao.h"

void clsFicExploracao::Executar(bool nMensagemBusca, QWidget* dono)
{
    fExploracao janela(dono);
    AbridorFicha::Pedido pedido;
    pedido.metodo = Metodo;
    pedido.tabela = &Tabela;
    // The owner number is captured by value when the request is built, so later changes to
    // Proprietario do not affect it.
    pedido.abrir = [proprietario = Proprietario] {
        return Exploracoes::AbrirExploracoes(Arranque::DBase(), proprietario);
    };
    const QString marca = BuscaExploracao.trimmed();
    // A blank mark sets no criterion, so the card starts on the first holding.
    if (!marca.isEmpty()) {
        pedido.criterio = QStringLiteral("Exploracao = ?");
        pedido.valores = {marca};
    }
    pedido.naoEncontrado = "Não foi encontrado a Exploração '" + BuscaExploracao + "'\r\n\r\n";
    pedido.mensagem = nMensagemBusca;
    // The final callback hands the owner number to the window, where aoPrimeiraActivacao fills the
    // header from it.
    AbridorFicha::Executar(janela, pedido, ModoNovo, [&] { janela.nProprietario = Proprietario; });
}
