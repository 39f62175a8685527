#pragma once
// The posted feed loads of a period as a cross table: one line per pen
// that has any, its total for the period and its value on each day that
// any pen has a load. Summed in SQL, turned into day columns here.

#include <QDate>
#include <QString>

#include <map>
#include <vector>

namespace RacaoDiaria {

enum class ValorHistorico { Peso, ValorRacao, ValorExtras };

struct LinhaHistorico {
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Parque = 0;
    double Total = 0;
    std::map<QDate, double> Dias;  // only the days the pen has a load
};

struct Historico {
    std::vector<QDate> Dias;  // ascending
    std::vector<LinhaHistorico> Linhas;  // by owner, holding and pen
};

// Both days included; an invalid lower day stands for 1900-01-01 and an
// invalid upper one for 9999-12-31.
Historico LerHistorico(ValorHistorico valor, QDate inferior, QDate superior);

}  // namespace RacaoDiaria
