#pragma once
// How user names compare everywhere in the users windows: without regard
// to case, accented letters too ("ESCRITÓRIO" is "Escritório"), as the
// login finds a user. The engine's NOCASE folds only A to Z, so these
// comparisons run here rather than in SQL.

#include <QString>
#include <QStringList>

namespace NomesUtilizador {

bool iguais(const QString& a, const QString& b);

// The names of the list that are the same name as `nome`.
QStringList iguaisA(const QStringList& nomes, const QString& nome);

}  // namespace NomesUtilizador
