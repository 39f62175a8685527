#pragma once
// Opens the user editor for a new user or a stored one and tells whether
// it was confirmed; deletes a user.

#include <QString>

class QWidget;
class fTbUsers1;

class clsUtilizador {
public:
    explicit clsUtilizador(QWidget* dono = nullptr) : dono_(dono) {}

    // True when the editor was confirmed; sNome is then the name saved.
    bool Novo(QString& sNome);
    bool Editar(const QString& sNome);
    // True when the row was deleted; failures are shown here.
    bool Eliminar(const QString& sNome);

private:
    bool Mostrar(fTbUsers1& forma);

    QWidget* dono_;
    bool cancelado_ = false;
    QString nome_;
};
