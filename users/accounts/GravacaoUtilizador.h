#pragma once
// The saves and the deletion of users (`Utilizadores` of the users file),
// each in one write transaction, on plain values. Passwords are stored only
// as hashes; names are found as the login finds them (NomesUtilizador).

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {
class Database;
}

namespace GravacaoUtilizador {

// A stored row as the editor loaded it; compared again at saving.
struct Utilizador {
    QString nome;
    QVariant senha;  // the stored hash
    QVariant administrador;
    QVariant perfil;
    QVariant usado;
    bool operator==(const Utilizador&) const = default;
};

// What the editor saves. In edit mode `senha` is written only with
// `novaSenha`; a new user always gets the hash of `senha`.
struct Dados {
    QString nome;
    QString senha;
    bool novaSenha = true;
    bool administrador = false;
    qint16 perfil = 0;
    bool usado = false;
};

enum class Resultado {
    Feito,
    JaExiste,             // a new name that a user already has
    NaoExiste,            // the user is no longer stored
    AlteradoNoutroPosto,  // the stored row differs from the one loaded
    SemGestor,            // the change would leave no user able to manage users
};

// One row per user in name order, with its profile's designation.
struct Linha {
    QString nome;
    bool administrador = false;
    bool usado = false;
    QString perfil;
};
QList<Linha> CarregarUtilizadores(const db::Database& users);

std::optional<Utilizador> Ler(const db::Database& users, const QString& nome);

Resultado GravarNovo(const db::Database& users, const Dados& dados);

// With `lido`, a stored row that differs from it is not overwritten.
Resultado GravarAlteracao(const db::Database& users, const Dados& dados, const std::optional<Utilizador>& lido);

// Only the user's row goes; his access register stays.
Resultado Eliminar(const db::Database& users, const QString& nome);

}  // namespace GravacaoUtilizador
