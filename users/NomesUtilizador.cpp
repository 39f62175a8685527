/*
 * Compares user names ignoring case, and picks from a list every name equal to a given one.
 */
#include "users/NomesUtilizador.h"

namespace NomesUtilizador {

bool iguais(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList iguaisA(const QStringList& nomes, const QString& nome)
{
    // Keeps the list's order and spelling; several spellings may match.
    QStringList found;
    for (const QString& n : nomes) {
        if (iguais(n, nome))
            found << n;
    }
    return found;
}

}  // namespace NomesUtilizador
