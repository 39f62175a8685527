#pragma once
// The owners as their record card keeps them, without widgets: the checks
// of a save, the number proposed for a new owner, the save itself (the test
// that the number is free or still there and the write in one write
// transaction) and the card's search fields.

#include "masters/partners/GravacaoFicha.h"

#include <QString>

namespace Crivex1 {
struct FilterField;
}

namespace db {
class Recordset;
}

namespace Proprietarios {

// What the owner card's boxes hold, as typed.
struct Ficha {
    QString numero;
    QString contribuinte;
    QString nome;
    QString morada;
    QString localidade;
    qint32 cpo = 0;
    QString telefone1;
    QString telefone2;
    QString telefone3;
    QString fax;
    QString movel;
    QString bi;
    QString obs;
};

// The box a save refuses first ("Numero" not above 0 or beyond the Long
// range, then "Contribuinte", then "Nome" blank); empty when none.
QString CaixaEmFalta(const Ficha& f);

// The number of a new owner: the highest plus 1, 1 for the first.
qint32 ProximoNumero(const db::Database& DBase);
bool ProprietarioExiste(const db::Database& DBase, qint32 numero);

// The fields written, in their order: the number rounded, the texts
// trimmed (never Null), the postal code.
GravacaoFicha::Campos CamposAGravar(const Ficha& f);
GravacaoFicha::Resultado GravarRegisto(db::Recordset& DN, const db::Database& DBase, const Ficha& f,
                                       const GravacaoFicha::Modo& modo);

// Every owner by number, editable.
db::Recordset AbrirProprietarios(const db::Database& DBase);

// The four fields the card searches on.
QList<Crivex1::FilterField> CamposBusca();

}  // namespace Proprietarios
