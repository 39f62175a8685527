#pragma once
// Opens the holding card fExploracao over the holdings of one owner, on the
// holding asked for.

#include "platform/db/Recordset.h"

#include <QString>

#include <optional>

class QWidget;

class clsFicExploracao {
public:
    std::optional<db::Recordset> Tabela;  // the caller's holdings; closed by Executar
    qint32 Metodo = 0;                    // not 0: browse Tabela instead of the owner's holdings
    QString BuscaExploracao;              // blank: the first holding; found in any letter case
    qint32 Proprietario = 0;
    bool ModoNovo = false;  // also set when there is no holding to show

    // With nMensagemBusca, a holding not found is told (the mark as given)
    // before the card opens on the first one.
    void Executar(bool nMensagemBusca, QWidget* dono = nullptr);
};
