#pragma once
// The profiles (`Perfis`) and their rights (`Perfis1`) of the users file:
// each save and deletion in one write transaction, on plain values.

#include <QList>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace GravacaoPerfis {

struct Perfil {
    qint16 numero = 0;
    QString designacao;
    bool calculos = false;
};

// A profile's right on one command, as the rights window saves it.
struct Direito {
    QString comando;
    int acede = 0;  // 0 not granted, 1 granted, 2 a title of the menu bar
    int nivel = 2;
};

enum class Resultado {
    Feito,
    JaExiste,   // a new profile's number is taken
    NaoExiste,  // the profile changed is no longer stored
    SemGestor,  // the change would leave no user able to manage users
};

// Every profile in number order.
QList<Perfil> CarregarPerfis(const db::Database& users);

// The number a new profile is offered: one above the highest, 1 with none;
// past 32767 the lowest free one; 0 when every number is taken.
qint16 ProximoNumeroPerfil(const db::Database& users);

// The number typed for a profile: its leading number; nothing when it is
// not one from 1 to 32767.
std::optional<qint16> NumeroPerfil(const QString& texto);

// A new profile with a not-granted right on every command of the menu
// (titles granted as titles), so that its users get nothing until granted.
Resultado GravarNovoPerfil(const db::Database& users, const Perfil& perfil);
Resultado GravarAlteracaoPerfil(const db::Database& users, const Perfil& perfil);
// The profile and all its rights; its users keep the number.
Resultado EliminarPerfil(const db::Database& users, qint16 numero);
// Replaces the profile's rights by these.
Resultado GravarDireitos(const db::Database& users, qint16 numero, const QList<Direito>& direitos);

}  // namespace GravacaoPerfis
