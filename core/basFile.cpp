/*
 * Path helpers for two path forms: drive and network-share paths ("C:…", "\\server\share…") and
 * folders of this system starting with one "/". localPath returns an empty path for the drive and
 * share forms, so the existence tests answer false for them. RaizCaminho finds a path's root under
 * either form, and CriarPastas uses it to create each missing folder after the root in turn.
 */
#include "core/basFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace basFile {

namespace {

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

bool isDriveOrShare(const QString& caminho)
{
    // "C:x", "\\srv" and "//srv" count; "/home" does not.
    return (caminho.size() >= 2 && caminho[1] == u':')
        || (caminho.size() >= 2 && isSeparator(caminho[0]) && isSeparator(caminho[1]));
}

// 1-based position of the first c at or after the 1-based position from;
// 0 when there is none.
qsizetype position(const QString& s, QChar c, qsizetype from)
{
    // indexOf gives -1 when nothing is found, which becomes 0; from = 1 searches from index 0.
    return s.indexOf(c, from - 1) + 1;
}

// The rules for the drive and network forms, on text with "\" separators.
bool windowsRoot(const QString& w, QString& raiz)
{
    const qsizetype p1 = position(w, u'\\', 1);
    if (p1 == 1) {
        // A leading "\" must be the doubled one of a network share.
        if (position(w, u'\\', 2) != 2)
            return false;
        const qsizetype p2 = position(w, u'\\', 3);
        // p2 <= 3 means there is no server name (or no "\" after it); p2 at the end means there is
        // no share name.
        if (p2 <= 3 || p2 >= w.size())
            return false;
        const qsizetype p3 = position(w, u'\\', p2 + 1);
        if (p3 == 0)
            raiz = w + u'\\';
        else if (p3 == p2 + 1)
            return false;
        else
            raiz = w.left(p3);
        return true;
    }
    // A "\" in the second place with anything but "\" first cannot be a drive or a share.
    if (p1 == 2)
        return false;
    if (w.size() == 1 && p1 == 0) {
        // A single character is taken as a drive letter: "C" gives "C:\".
        raiz = w + QStringLiteral(":\\");
        return true;
    }
    if (w.isEmpty() || position(w, u':', 2) != 2)
        return false;
    // The colon must be second. "C:\dados\x" keeps "C:\"; "C:dados" has no "\" at 3 and also gives
    // "C:\".
    raiz = (p1 == 3) ? w.left(3) : w.left(2) + u'\\';
    return true;
}

}  // namespace

bool isLocalFolder(const QString& caminho)
{
    // One "/" at the start, not the two of a network share.
    return caminho.startsWith(u'/') && (caminho.size() == 1 || !isSeparator(caminho[1]));
}

QString localPath(const QString& caminho)
{
    if (isDriveOrShare(caminho))
        return {};
    return QString(caminho).replace(u'\\', u'/');
}

bool RaizCaminho(const QString& caminho, QString& raiz)
{
    if (isLocalFolder(caminho)) {
        // For a local folder the root is the whole cleaned path, not "/": "/home//x/../y" gives
        // "/home/y/".
        raiz = AcrescentarBarra(QDir::cleanPath(localPath(caminho)));
        return true;
    }
    QString root;
    if (!windowsRoot(QString(caminho).replace(u'/', u'\\'), root))
        return false;
    // Drive and share roots are lower-cased; local roots keep their case.
    raiz = root.toLower();
    return true;
}

QString NomeFicheiro(const QString& caminho)
{
    const qsizetype last = std::max(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
    // Text without any separator gives an empty name, not the text itself: "a.txt" gives "".
    return last < 0 ? QString() : caminho.mid(last + 1);
}

QString PastaFicheiro(const QString& caminho)
{
    const qsizetype last = std::max(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
    // The folder keeps its trailing separator; with no separator, last is -1 and the result is
    // empty.
    return caminho.left(last + 1);
}

QString SemExtensao(const QString& nome)
{
    const qsizetype dot = nome.lastIndexOf(u'.');
    // The last dot decides: "a.b.txt" gives "a.b".
    return dot < 0 ? nome : nome.left(dot);
}

QString InverterTexto(const QString& texto)
{
    QString inverted;
    inverted.reserve(texto.size());
    for (qsizetype i = texto.size() - 1; i >= 0; --i)
        inverted.append(texto[i]);
    return inverted;
}

QString TextoAteNulo(const QString& texto)
{
    const QString trimmed = texto.trimmed();
    const qsizetype nul = trimmed.indexOf(QChar(u'\0'));
    // The text is trimmed before it is cut, so blanks standing just before the NUL remain.
    return nul < 0 ? trimmed : trimmed.left(nul);
}

bool ExisteFicheiro(const QString& caminho)
{
    // The trailing separator is removed first. The path must be a file that opens for reading, so
    // an existing but unreadable file answers false.
    const QString path = localPath(RetirarBarra(caminho));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

bool ExistePasta(const QString& caminho)
{
    const QString path = localPath(caminho);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool CriarPastas(const QString& caminho)
{
    // The added trailing separator makes the loop below also reach the last folder, since each
    // separator ends one prefix.
    const QString path = AcrescentarBarra(caminho);
    // A folder of this system is created from the file-system root, since
    // there its own root is the whole path.
    QString raiz;
    // Starting at 1 keeps a leading "/" from giving an empty prefix. With a drive or share root,
    // the start moves past the root, whose last character is its separator.
    qsizetype from = 1;
    if (!isLocalFolder(path) && RaizCaminho(path, raiz))
        from = raiz.size();
    for (qsizetype i = from; i < path.size(); ++i) {
        if (!isSeparator(path[i]))
            continue;
        // For "/srv/x" the loop stops at the separators at 4 and 6 and tests "/srv", then
        // "/srv/x".
        const QString folder = path.left(i);
        if (!ExistePasta(folder))
            QDir().mkdir(localPath(folder));
    }
    // The answer is whether the full path is a folder now, not whether each mkdir succeeded; a
    // folder that already exists gives true.
    return ExistePasta(path);
}

}  // namespace basFile
