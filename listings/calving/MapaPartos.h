#pragma once
// The calving map's data: each female of a holding born in a range of
// dates, her distinct calving dates (the birth dates of the calves whose
// dam she is; twins make one calving) in this workstation's calvings
// table, and those with a calving in the chosen years in its dams table;
// then the map read back from both in three reads, not one per female.

#include "controls/listings/TabelaTemporaria.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

namespace db {
class Connection;
}

namespace MapaPartos {

struct Seleccao {
    QDate nascidasDe;
    QDate nascidasAte;
    int anoI = 0;
    int anoS = 0;
    qint32 proprietario = 0;
    QString exploracao;
};

struct Tabelas {
    std::unique_ptr<listagens::TabelaTemporaria> partos;
    // Null when the chosen females have no calving at all.
    std::unique_ptr<listagens::TabelaTemporaria> maes;
};

// db::Error passes, leaving no table behind.
Tabelas Construir(db::Connection& ligacao, const Seleccao& s);

// One row of the map.
struct Femea {
    QString auricular;
    QVariant nascimento;  // a date, or Null
    QString numCasa;
    QString sigla;
    QString raca;
    QString nome;
    QString situacao;
    QMap<int, int> partosPorAno;  // every dated calving's year
    qint32 intervaloMedio = 0;    // over all her calvings, 0 for none
};

// The dams in ear-tag order, with their counts and mean intervals.
QList<Femea> Ler(db::Connection& ligacao, const QString& tabelaPartos, const QString& tabelaMaes);

}  // namespace MapaPartos
