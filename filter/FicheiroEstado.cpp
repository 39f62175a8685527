/*
 * Gives the filter dialog its per-control state file by wrapping the platform's temporary-file and
 * INI helpers. An empty path turns each read and write into nothing, so a control without a file
 * forgets its rows.
 */
#include "filter/FicheiroEstado.h"

#include "platform/ini/IniFile.h"
#include "platform/sys/TempFile.h"

namespace Crivex1 {

namespace {

constexpr qsizetype kMaxValor = 179;

}  // namespace

QString FicheiroTemporario()
{
    return sys::temporaryFileName(QStringLiteral("cri"));
}

QString LerIniFicheiro(const QString& ficheiro, const QString& seccao, const QString& chave)
{
    if (ficheiro.isEmpty())
        return QString();
    // A missing section or key yields the empty default passed here, before the cut.
    return ini::IniFile(ficheiro).read(seccao, chave, QString()).left(kMaxValor);
}

void GravarIniFicheiro(const QString& ficheiro, const QString& seccao, const QString& chave, const QString& valor)
{
    if (!ficheiro.isEmpty())
        ini::IniFile(ficheiro).write(seccao, chave, valor);
}

}  // namespace Crivex1
