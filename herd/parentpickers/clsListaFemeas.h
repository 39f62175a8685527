#pragma once
// Opens the picker of the holding's females (the dam) and hands back the ear tag
// chosen, or "" when the user cancels or closes it.

#include <QString>

class QWidget;

class clsListaFemeas {
public:
    qint32 Proprietario = 0;
    QString Exploracao;

    QString Executar(QWidget* dono = nullptr) const;
};
