/*
 * Text and file helpers. They turn the computer name into a workstation suffix, remove blanks,
 * capitalise after separators, sort with a case-insensitive bubble sort, and give a file's size in
 * kilobytes for the paths basFile::localPath accepts.
 */
#include "core/Mod_Geral_Texto.h"

#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <limits>
#include <utility>

#include "core/basFile.h"

namespace Mod_Geral {

namespace {

bool isKept(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'
        || c == u'_';
}

}  // namespace

QString NomeComputador()
{
    return workstationSuffix(QSysInfo::machineHostName());
}

QString workstationSuffix(const QString& nome)
{
    QString suffix;
    suffix.reserve(nome.size());
    for (const QChar c : nome) {
        // NUL characters are dropped rather than replaced: "PC 01.lan" gives "PC_01_lan".
        if (c != u'\0')
            suffix.append(isKept(c) ? c : QChar(u'_'));
    }
    return suffix;
}

QString RetirarEspacos(const QString& texto)
{
    return QString(texto).remove(u' ');
}

QString IniciaisMaiusculas(const QString& texto, bool todosSeparadores)
{
    if (texto.isEmpty())
        return texto;
    const QString separators = todosSeparadores ? QStringLiteral(" \\._-/:") : QStringLiteral(" ");
    QString result = texto.toLower();
    result[0] = result[0].toUpper();
    // The i + 1 bound leaves a separator in the last position with nothing to capitalise.
    // "ana-maria silva" gives "Ana-Maria Silva" with all separators and "Ana-maria Silva" without.
    for (qsizetype i = 1; i + 1 < result.size(); ++i) {
        if (separators.contains(result[i]))
            result[i + 1] = result[i + 1].toUpper();
    }
    return result;
}

void OrdenarMatriz(QStringList& matriz)
{
    // This is a bubble sort that swaps only on strictly greater, which keeps equal texts in order;
    // QString comparison goes by UTF-16 code unit.
    for (qsizetype upper = matriz.size() - 1; upper > 0; --upper) {
        for (qsizetype i = 0; i < upper; ++i) {
            if (matriz[i].toUpper() > matriz[i + 1].toUpper())
                std::swap(matriz[i], matriz[i + 1]);
        }
    }
}

qint32 TamanhoFicheiroKB(const QString& caminho)
{
    const QString path = basFile::localPath(caminho);
    // A drive or network-share path has no local form, so it counts as 0.
    if (path.isEmpty())
        return 0;
    const QFileInfo file(path);
    if (!file.isFile() || file.isHidden())
        return 0;
    // Integer division truncates, so 1023 bytes gives 0; sizes beyond the qint32 range are clamped
    // to its maximum.
    return static_cast<qint32>(std::min<qint64>(file.size() / 1024, std::numeric_limits<qint32>::max()));
}

}  // namespace Mod_Geral
