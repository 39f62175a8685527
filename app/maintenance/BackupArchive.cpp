/*
 * Names the pieces of a backup: the dated archive file, the backup folder, the data files each
 * choice covers and their paths inside the archive. It also gives the labels the restore lists for
 * members, and maps a label back to its files. Labels and choices meet only through a label's
 * first three letters.
 */
#include "app/maintenance/BackupArchive.h"

#include "core/DateText.h"
#include "core/Partilhados.h"
#include "core/Settings.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace maintenance {

namespace {

const QString workFile = QStringLiteral("HXR.db");
const QString usersFile = QStringLiteral("Users.db");
const QString globalsFile = QStringLiteral("Globais.db");
const QString dataFolderPath = QStringLiteral("Lumbrexo/HXR/");

}  // namespace

QString NomeArquivoSeguranca(const QDate& data)
{
    return QStringLiteral("HXR_") + DateText::iso(data) + QStringLiteral(".SEG");
}

bool isArchiveName(const QString& fileName)
{
    // Only the shape is checked and any character fits the date slots, so "hxr_abcd-ef-gh.seg"
    // also matches.
    static const QRegularExpression pattern(QStringLiteral("^HXR_.{4}-.{2}-.{2}\\.SEG$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(fileName).hasMatch();
}

QString archiveDate(const QString& fileName)
{
    // Skips the four characters of "HXR_" and takes the ten of the date; this only makes sense for
    // a name that passed isArchiveName.
    return fileName.mid(4, 10);
}

QString backupFolder(const QString& location)
{
    // Any trailing separator is dropped first so that the join has exactly one.
    return basFile::RetirarBarra(location) + QStringLiteral("/Lumbrexo/HXR/Segura");
}

QString settingsFileName()
{
    // Only the name part of the settings path is kept, so it compares with member and data-folder
    // names.
    return QFileInfo(CaminhoIni()).fileName();
}

QStringList filesOfChoice(Escolha escolha)
{
    switch (escolha) {
    case EscolhaVariaveis:
        // The work file travels with the settings file; both come back under the "Variáveis"
        // label.
        return {workFile, settingsFileName()};
    case EscolhaUsers:
        return {usersFile};
    case EscolhaGlobais:
        return {globalsFile};
    }
    // Reached only for a value outside the enum, which gives no files.
    return {};
}

QString memberName(const QString& fileName)
{
    return dataFolderPath + fileName;
}

bool isDatabaseFile(const QString& fileName)
{
    // Case is ignored, so any capitalisation of the settings name counts as not a database.
    return fileName.compare(settingsFileName(), Qt::CaseInsensitive) != 0;
}

QString labelOf(const QString& fileName)
{
    const auto is = [&fileName](const QString& name) { return fileName.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(workFile) || is(settingsFileName()))
        return QStringLiteral("Variáveis");
    if (is(usersFile))
        return QStringLiteral("Utilizadores");
    if (is(globalsFile))
        return QStringLiteral("Globais");
    // A member the program does not know is listed under its own name.
    return fileName;
}

QStringList filesOfLabel(const QString& label)
{
    // Matches labelOf's results by their first three letters, case ignored; any other label
    // restores nothing.
    const QString start = label.left(3).toUpper();
    if (start == QLatin1String("VAR"))
        return filesOfChoice(EscolhaVariaveis);
    if (start == QLatin1String("UTI"))
        return filesOfChoice(EscolhaUsers);
    if (start == QLatin1String("GLO"))
        return filesOfChoice(EscolhaGlobais);
    return {};
}

}  // namespace maintenance
