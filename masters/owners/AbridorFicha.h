#pragma once
// What the owner and holding openers share: the recordset the card browses
// (the caller's with Metodo not 0, else its own), its position on the
// record asked for (the first record when there is none, with a message
// when the caller wants one), new-record mode for an empty set, the modal
// card, and the recordset closed afterwards, the caller's too.

#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

class FichaRegisto;

namespace AbridorFicha {

struct Pedido {
    qint32 metodo = 0;
    std::optional<db::Recordset>* tabela = nullptr;  // the caller's, used when metodo is not 0
    std::function<db::Recordset()> abrir;            // the opener's own set
    QString criterio;                                // empty: no record asked for
    QVariantList valores;                            // bound into the criterion
    QString naoEncontrado;                           // the message when it is not found
    bool mensagem = false;
};

// Runs the card; modoNovo is the opener's flag, set when the set is empty.
// `entregar` hands the card what it needs besides DN and ModoNovo. An
// engine error opening or searching the set is told, and no card opens.
void Executar(FichaRegisto& janela, const Pedido& pedido, bool& modoNovo, const std::function<void()>& entregar = {});

}  // namespace AbridorFicha
