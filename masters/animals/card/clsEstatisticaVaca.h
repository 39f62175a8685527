#pragma once
// A cow's calving figures, from the animal records whose dam she is: the
// number of calves, the first and last calving and the last and mean
// intervals between calvings on different days. One object per cow.

#include "core/ProgramState.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace db {
class Database;
}

class clsEstatisticaVaca {
public:
    void CalcularEstatistica(const QString& Auricular, const db::Database& DBase = Arranque::DBase());

    qint32 NumeroFilhos() const { return numeroFilhos_; }
    void setNumeroFilhos(qint32 valor) { numeroFilhos_ = valor; }
    // Invalid when not set.
    QDate DtPrimeiroParto() const { return dtPrimeiroParto_; }
    void setDtPrimeiroParto(const QDate& valor) { dtPrimeiroParto_ = valor; }
    QDate DtUltimoParto() const { return dtUltimoParto_; }
    void setDtUltimoParto(const QDate& valor) { dtUltimoParto_ = valor; }
    qint32 IntervaloUltimoParto() const { return intervaloUltimoParto_; }
    void setIntervaloUltimoParto(qint32 valor) { intervaloUltimoParto_ = valor; }
    qint32 IntervaloMedioEntrePartos() const { return intervaloMedio_; }
    void setIntervaloMedioEntrePartos(qint32 valor) { intervaloMedio_ = valor; }
    // Kept as given; nothing computes it.
    QVariant DtUltimaCobricao() const { return dtUltimaCobricao_; }
    void setDtUltimaCobricao(const QVariant& valor) { dtUltimaCobricao_ = valor; }

private:
    qint32 numeroFilhos_ = 0;
    QDate dtPrimeiroParto_;
    QDate dtUltimoParto_;
    qint32 intervaloUltimoParto_ = 0;
    qint32 intervaloMedio_ = 0;
    QVariant dtUltimaCobricao_;
};
