#pragma once
// The login driver: shows the login window and keeps the access register
// (`Registo` of the users file) through a connection of its own.
//
// Each entry opens one register row, and the exit closes that row and no
// other, so that two sessions of one user on two workstations never close
// each other's rows. A change of user closes the row of the session it
// ends before it opens the new one.

#include <QObject>
#include <QString>

class fEntrada;

class clsControlarUser : public QObject {
    Q_OBJECT

public:
    // Writes the access register: mode 1 an entry, 0 an exit; nothing for
    // an empty user name or any other mode. Tells the user when the users
    // file is missing or cannot be written, and goes on.
    void ControlarUser(const QString& drive, const QString& user, int mode);

    // Whether the last login succeeded.
    bool Passou() const { return passou_; }

    // Shows the login window modally and returns when it has closed. A
    // cancelled login leaves the user who was logged in before unchanged.
    void GetUser(const QString& drive);

private slots:
    void fForma_Cancelou();
    void fForma_Passou(const QString& sUser);

private:
    fEntrada* forma_ = nullptr;
    bool passou_ = false;
    QString nomeUtilizador_;
    bool utilizadorAdministrador_ = false;
    qint16 perfilUtilizador_ = 0;
};
