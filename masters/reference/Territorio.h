#pragma once
// What the territorial division tree reads of `TbTerritorio`: the
// districts, the municipalities of a district and the parishes of a
// municipality, each level in code order, names read once per code.

#include "platform/db/Database.h"

#include <QList>
#include <QString>

namespace Territorio {

struct Lugar {
    int codigo;
    QString nome;  // empty for a Null name
};

QList<Lugar> Distritos(const db::Database& DBase);
QList<Lugar> Concelhos(const db::Database& DBase, int distrito);
QList<Lugar> Freguesias(const db::Database& DBase, int distrito, int concelho);

// Districts below 20 are on the mainland, the others on the islands.
bool Insular(int distrito);

}  // namespace Territorio
