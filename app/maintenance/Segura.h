#pragma once
// The backup run: the data files of the ticked choices into one dated ZIP
// archive. Database files go in as a consistent copy taken through the
// engine, so a workstation writing meanwhile never leaves a torn file in
// the archive.

#include "app/maintenance/BackupArchive.h"
#include "platform/zip/Progress.h"
#include "platform/zip/ZipWriter.h"

#include <QDate>
#include <QList>
#include <QString>

namespace Segura {

// The existing files of the choices, in the data folder of the work drive,
// each with its member name. A file is found by its name ignoring case; the
// member keeps the name the program gives it.
QList<archive::Entry> FicheirosACopiar(const QList<maintenance::Escolha>& lista);

// Writes <location>/Lumbrexo/HXR/Segura/HXR_<date>.SEG (the folder made when
// missing). True only when the archive was written and not cancelled
// (progress answering false cancels); every failure is told to the user
// here, also a backup with no file to copy.
bool CopiarParaDisco(const QString& localizacao, const QList<maintenance::Escolha>& lista, const QDate& data,
                     const archive::ProgressFn& progress);

// The same at the root of a removable drive, in one archive: the archive is
// never spread over several disks.
bool CopiarParaDisquete(const QString& localizacao, const QList<maintenance::Escolha>& lista, const QDate& data,
                        const archive::ProgressFn& progress);

}  // namespace Segura
