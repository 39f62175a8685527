#pragma once
// Opens the pen card over the pens of one holding: over its own recordset
// (positioned on BuscaParque, the first pen when it is not there, new-record
// mode for a holding without pens), or over the caller's recordset as it
// stands, which it leaves open so that the caller sees the card's changes.

#include <QString>

class QWidget;

namespace db {
class Recordset;
}

class clsFicParquesF {
public:
    bool ModoNovo = false;
    qint32 BuscaParque = 0;
    db::Recordset* RecordSet = nullptr;
    QString Exploracao;
    qint32 Proprietario = 0;

    void Executar(QWidget* dono = nullptr);
};
