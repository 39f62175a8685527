#pragma once
// The stay listing's table: the animals present now (valid situation) that
// on a reference date have stayed at least some days in their holding and
// reached some age, optionally of one owner, holding and pen, sex,
// aptitude and breed, with their weight gain and costs summed up to that
// date at their present owner and holding. A field without a value is
// never filtered out by a criterion on it.

#include "controls/listings/TabelaTemporaria.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

namespace Permanencias {

struct Criterios {
    int DiasVida = 246;
    int DiasPerm = 61;
    QDate DtRef;
    qint32 Proprietario = 0;  // 0: every owner
    QString Exploracao;       // blank: every holding of the owner
    qint32 Parque = 0;        // 0: every pen of the holding
    std::optional<QString> Sexo;  // "M" or "F"
    std::optional<qint32> Aptidao;
    std::optional<qint32> Raca;
};

// "_TMP_Permanencias1_" + the computer's name.
QString NomeTabela();

// Builds the table (a leftover of an earlier run is dropped first); it is
// dropped when the guard goes. db::Error passes, leaving nothing.
std::unique_ptr<listagens::TabelaTemporaria> Construir(const Criterios& criterios);

}  // namespace Permanencias
