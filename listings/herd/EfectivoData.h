#pragma once
// The herd of a holding at a reference date: the register-book lines of the
// holding open on that day (entered on it or before, and not left before
// it; whole days), of one sex or both, copied with the animal's house
// number and situation into this workstation's table; annulled lines
// dropped (a line whose flag was never set is live) and, when asked, the
// lines of animals born outside a range of dates (a line without a birth
// date stays).

#include "controls/listings/TabelaTemporaria.h"

#include <QDate>
#include <QString>

#include <memory>

namespace db {
class Connection;
}

namespace EfectivoData {

struct Seleccao {
    qint32 proprietario = 0;
    QString exploracao;
    QString sexo;  // "M", "F", or empty for both
    QDate referencia;
    bool filtrarNascimento = false;
    QDate nascidosDe;
    QDate nascidosAte;
};

// "_TMP_EfectivoData_" and this computer's name.
QString NomeTabela();

// The table built from the work file; db::Error passes, leaving nothing.
std::unique_ptr<listagens::TabelaTemporaria> Construir(db::Connection& ligacao, const Seleccao& s);

// The selection statement as text, its values written in, for the
// clipboard.
QString TextoSeleccao(const Seleccao& s);

}  // namespace EfectivoData
