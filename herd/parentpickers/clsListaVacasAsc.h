#pragma once
// Opens the picker of the ancestors table's females (an embryo donor) and hands back
// the SIA chosen, or "" when the user cancels or closes it.

#include <QString>

class QWidget;

class clsListaVacasAsc {
public:
    QString Executar(QWidget* dono = nullptr) const;
};
