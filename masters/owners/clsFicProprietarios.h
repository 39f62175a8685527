#pragma once
// Opens the owner card fProprietario, on the owner asked for.

#include "platform/db/Recordset.h"

#include <optional>

class QWidget;

class clsFicProprietarios {
public:
    qint32 BuscaProprietario = 0;  // 0 or less: the first owner
    bool ModoNovo = false;         // also set when there is no owner to show
    std::optional<db::Recordset> Tabela;  // the caller's owners; closed by Executar
    qint32 Metodo = 0;             // not 0: browse Tabela instead of every owner

    // With nMensagemBusca, an owner not found is told before the card opens
    // on the first one.
    void Executar(bool nMensagemBusca, QWidget* dono = nullptr);
};
