#pragma once
// What the four partner openers share: the recordset they hand the card
// (their own, every record in key order, or the caller's with Metodo not 0),
// its position on the partner asked for (the first record when there is no
// such partner), new-record mode for an empty table, the modal card, and the
// recordset closed afterwards.

#include "masters/partners/FichaParceiro.h"
#include "platform/db/Recordset.h"

#include <QVariant>

#include <optional>

class AbridorParceiro {
public:
    qint32 Metodo = 0;
    std::optional<db::Recordset> Tabela;
    bool ModoNovo = false;

protected:
    template <typename Janela>
    void abrir(QWidget* dono, const QVariant& chave)
    {
        Janela janela(dono);
        executar(janela, chave);
    }

private:
    void executar(FichaParceiro& janela, const QVariant& chave);
};
