#pragma once
// The restore: finding the backup archives of a location, reading what an
// archive holds, and putting chosen files back into the data folder.
//
// Only the known data files are taken out of an archive, matched by their
// plain names and written under the names the program gives them in the
// data folder: a stored path never becomes a path here. Each file is taken
// out beside its place and checked there; the files replaced are kept aside
// until the swap is done, and put back when anything fails.

#include "platform/zip/Progress.h"
#include "platform/zip/Result.h"
#include "platform/zip/ZipReader.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Repoe {

// The folder whose archives a location lists: a removable drive's root
// itself; else the backup folder under the location, or under the work
// drive when the location is not ready.
QString PastaSegurancas(const QString& localizacao);

// The archives in the folder, full paths, oldest first (by name, case
// ignored); none when the folder cannot be read.
QStringList ListarArquivos(const QString& pasta);

// The labels of the archive's members in order, one per label.
archive::Result RotulosArquivo(const QString& arquivo, QStringList& rotulos);

// The members of the open archive that hold the named files, each aimed at
// its file in the data folder; names the archive lacks are left out.
QList<archive::Extraction> Seleccionar(const archive::ZipReader& leitor, const QStringList& nomes,
                                       const QString& pastaDados);

// Extracts the selection, replacing the files. A database file that another
// connection holds, here or on another workstation, is refused. From first
// to last every database file replaced is held for exclusive use: each copy
// is taken out beside its file and checked (a database by its first bytes,
// sound, of a version this program opens) before any file is replaced; then
// each copy takes its file's mode and owner and its place, and on any
// failure the replaced files are put back.
archive::Result Extrair(archive::ZipReader& leitor, const QList<archive::Extraction>& seleccao,
                        const archive::ProgressFn& progress);

}  // namespace Repoe
