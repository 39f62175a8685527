#pragma once
// The female listing's data: the holding's females born in a range of
// dates whose situation counts as valid, with the names of their coat,
// breed, aptitude, owner and pen, each with her number of recorded
// offspring (twins count two) and her youngest one's birth date, kept in
// this workstation's table when in the chosen class of calvings.

#include "controls/listings/TabelaTemporaria.h"

#include <QDate>
#include <QString>

#include <memory>

namespace db {
class Connection;
}

namespace ListaFemeas {

// The classes of the selection, in the list's order.
enum TipoParto { NuncaPariram = 0, ApenasUmaVez = 1, MaisQueUmaVez = 2 };

struct Seleccao {
    QDate nascidasDe;
    QDate nascidasAte;
    int tipoParto = NuncaPariram;
    qint32 proprietario = 0;
    QString exploracao;
};

struct Tabelas {
    std::unique_ptr<listagens::TabelaTemporaria> femeas;
    // Null when no female was found.
    std::unique_ptr<listagens::TabelaTemporaria> partos;
    // The females found before the class was applied.
    int encontradas = 0;
};

// db::Error passes, leaving no table behind.
Tabelas Construir(db::Connection& ligacao, const Seleccao& s);

}  // namespace ListaFemeas
