#pragma once
// What the backup writes and the restore reads: the archive's name and
// folder, the data files of each choice, their member names, and the labels
// the restore shows for them.

#include <QDate>
#include <QString>
#include <QStringList>

namespace maintenance {

// The choices of the backup, in the order their files go into the archive.
enum Escolha { EscolhaVariaveis = 0, EscolhaUsers = 1, EscolhaGlobais = 2 };

// "HXR_" + yyyy-mm-dd + ".SEG", whatever the locale.
QString NomeArquivoSeguranca(const QDate& data);
// Whether a file name fits "HXR_????-??-??.SEG" (case ignored).
bool isArchiveName(const QString& fileName);
// The date part of an archive's file name: its ten characters from the fifth.
QString archiveDate(const QString& fileName);

// The backup folder under a location: <location>/Lumbrexo/HXR/Segura.
QString backupFolder(const QString& location);

// The settings file's name, as the program reads and writes it.
QString settingsFileName();
// The data files of a choice, by name, in archive order.
QStringList filesOfChoice(Escolha escolha);
// The name stored in the archive: its path under the work location.
QString memberName(const QString& fileName);
// Whether the file is a database file (the settings file is not).
bool isDatabaseFile(const QString& fileName);

// The label of a member's plain name: "Variáveis" for the work and settings
// files, "Utilizadores", "Globais", or the name itself.
QString labelOf(const QString& fileName);
// The file names a label restores, by its first three letters.
QStringList filesOfLabel(const QString& label);

}  // namespace maintenance
