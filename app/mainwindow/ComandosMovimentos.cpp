/*
 * Handlers for the initial entries, which ask for confirmation before opening their window, and
 * for the historic book, which opens at once. Both windows are built under the busy pointer and
 * shown modally over the main window.
 */
#include "app/mainwindow/ComandosMovimentos.h"

#include "app/mainwindow/Principal.h"
#include "book/upkeep/fIniciais1.h"
#include "book/upkeep/fLivroHistorico.h"
#include "platform/msg/MsgBox.h"

#include <QStringList>

namespace ComandosMovimentos {

void Movimentos_Iniciais(const Comandos::Pedido& pedido)
{
    // The warning is kept as a list of lines joined with CRLF; the empty entries give the blank
    // lines between its paragraphs.
    const QStringList aviso = {
        QStringLiteral("ATENÇÃO:"),
        QStringLiteral("---------------"),
        QStringLiteral("Este módulo destina-se a permitir aos utilizadores abrir nos livros os animais mais antigos,"),
        QStringLiteral("dos quais não dispõem dos dados actualmente disponíveis para preenchimento dos livros."),
        QString(),
        QStringLiteral("A abertura destes registos é da exclusiva responsabilidade do utilizador, uma vez que não"),
        QStringLiteral("são guardados quaisquer dados relativos aos movimentos, nem verificada a maioria das"),
        QStringLiteral("validações efectuados no lançamento das guias modelo 253/DGV e 255/DGV actualmente "),
        QStringLiteral("em vigor, nem a maioria dos cruzamentos de informação."),
        QStringLiteral("A sua edição/alteração não será possível após a gravação dos mesmos."),
        QString(),
        QStringLiteral("Depois de ter lido, pretende continuar?"),
    };
    // The second button, No, is the default, so pressing Enter declines and nothing opens. Only an
    // explicit Yes goes on to the initial-entries window.
    const msg::Answer resposta = msg::MsgBox(aviso.join(QStringLiteral("\r\n")),
                                             msg::YesNo | msg::Information | msg::DefaultButton2,
                                             QStringLiteral("Lançamentos Iniciais e Sem Documentos"));
    if (resposta == msg::Answer::Yes)
        Comandos::AbrirJanela<fIniciais1>(&pedido.janela, true);
}

void Ficheiros_PassaHistorico(const Comandos::Pedido& pedido)
{
    Comandos::AbrirJanela<fLivroHistorico>(&pedido.janela, true);
}

}  // namespace ComandosMovimentos
