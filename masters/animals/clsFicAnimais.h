#pragma once
// Opens the animal card: over the caller's recordset as it stands (Metodo
// nonzero; left open and where the card stopped), or over a query of every
// animal or of the valid ones in ear-tag order, which it closes afterwards.
// The card is positioned on BuscaAuricular (the first animal when blank) and
// opens in new-record mode when there is nothing to browse.
//
// Errors of the query or the search pass to the caller as db::Error.

#include <QString>

class QWidget;

namespace db {
class Recordset;
}

class clsFicAnimais {
public:
    bool AnimaisValidos = false;
    QString BuscaAuricular;
    bool ModoNovo = false;
    qint32 Metodo = 0;
    db::Recordset* Tabela = nullptr;

    // nMensagemBusca: tell the user when BuscaAuricular is not found.
    void Executar(bool nMensagemBusca, QWidget* dono = nullptr);

    // The query of the opener's own recordset.
    static QString ConsultaAnimais(bool animaisValidos);
    // Positions DN on the tag (trimmed; the first record when blank). False
    // when a tag was given and no record has it; DN then stays where it was.
    static bool Posicionar(db::Recordset& DN, const QString& auricular);
};
