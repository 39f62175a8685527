#pragma once
// Opens the pen list of one holding, with a pen to select.

#include <QString>

class QWidget;

class clsFicParques {
public:
    qint32 BuscaParque = 0;
    qint32 Proprietario = 0;
    QString Exploracao;

    void Executar(QWidget* dono = nullptr);
};
