#pragma once
// The text shown when a save of the herd windows failed and was rolled
// back: the error's number and description, then what was given up.

#include <QString>

namespace db {
class Error;
}

namespace ErroGravacao {

inline const QString titulo = QStringLiteral("Gravação de Dados");

QString Texto(const db::Error& erro);

// Shows it with the warning icon; call only after the rollback.
void Mostrar(const db::Error& erro);

}  // namespace ErroGravacao
