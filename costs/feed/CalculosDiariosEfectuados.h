#pragma once
// The posted feed records per pen and day for a listing: narrowed by
// owner (0: every one), holding (empty: every one of the owner) and pen
// (0: every one of the holding) and by a period (both days included). The
// feed cost is worked out again from weight and price, whatever was stored.

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace RacaoDiaria {

struct SeleccaoCalculos {
    qint32 Proprietario = 0;
    QString Exploracao;
    qint32 Parque = 0;
    QDate Inferior;
    QDate Superior;
};

struct CalculoDiario {
    qint32 Proprietario = 0;
    QString NomeProprietario;  // empty without a master row
    QString Exploracao;
    qint32 Parque = 0;
    QString DesignacaoParque;
    QDate Dia;
    QVariant PesoRacao;
    QVariant ValorRacao;  // weight x price
    QVariant ValorExtras;
    QVariant ValorTotal;
};

std::vector<CalculoDiario> LerCalculosDiarios(const SeleccaoCalculos& s);

// The listing's four observation lines.
QString ObservacaoCalculos(const SeleccaoCalculos& s);

}  // namespace RacaoDiaria
