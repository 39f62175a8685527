#pragma once
// A user's entries and exits (`Registo` of the users file): read by name
// as the login writes it (case ignored, accents too) and deleted in one
// transaction, never an active row.

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>

namespace db {
class Database;
}

namespace RegistoAcessos {

struct Entrada {
    // The stored key, as stored.
    QString utilizador;
    QVariant dtEntrada;
    QVariant hrEntrada;
    // As shown.
    QDate dataEntrada;
    QTime horaEntrada;
    QDate dataSaida;
    QTime horaSaida;
    bool activa = false;
};

// The user's rows by entry date and hour; the progress hears the share
// read (0 to 100) each time it changes.
QList<Entrada> CarregarRegisto(const db::Database& users, const QString& utilizador,
                               const std::function<void(int)>& progresso = {});

// Deletes those rows that are not active; returns how many went.
int ApagarEntradas(const db::Database& users, const QList<Entrada>& entradas);

// Deletes every row of the user that is not active, listed or not.
int ApagarInactivas(const db::Database& users, const QString& utilizador);

// A login's step: every session of the user still open (on any
// workstation, or left by a run that never ended) becomes inactive.
int FecharSessoesAbertas(const db::Database& users, const QString& utilizador);

}  // namespace RegistoAcessos
