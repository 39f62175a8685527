#pragma once
// Opens the correction of one animal's daily calculations and postings at
// one owner and holding, modally, and lets it go when it closes.

#include <QString>

class QWidget;

class clsAlterarProcessamento {
public:
    qint32 Proprietario = 0;
    QString Exploracao;
    QString Auricular;

    void Executar(QWidget* dono = nullptr) const;
};
