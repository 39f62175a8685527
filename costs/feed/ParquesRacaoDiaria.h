#pragma once
// The pens of the daily feed loads, each with its head count (the animals
// in it whose situation is valid), read in one grouped query: by owner,
// holding and pen number.

#include <QString>
#include <QVariant>

#include <vector>

namespace RacaoDiaria {

struct ParqueCarregado {
    qint32 nProp = 0;
    QString dProp;
    QString mExplora;
    QString dExplora;
    qint32 nParque = 0;
    QString dParque;
    QVariant PrecoRacao;  // null when the pen has no price
    qint32 Efectivo = 0;
};

std::vector<ParqueCarregado> LerParques();

}  // namespace RacaoDiaria
