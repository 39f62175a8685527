#pragma once
// Opens the picker of the ancestors table's males (an insemination bull) and hands back
// the SIA chosen, or "" when the user cancels or closes it.

#include <QString>

class QWidget;

class clsListaTouros {
public:
    QString Executar(QWidget* dono = nullptr) const;
};
