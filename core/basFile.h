#pragma once
// Path and file helpers (the drive type and the regional settings, which
// ask the system, are in ui/basFile_Sistema.h).
//
// Paths come in three forms, and "\" and "/" both separate folders in them:
// - a drive form, a letter and a colon ("c:\dados"), and a network form, two
//   separators, a server and a share ("\\servidor\dados"), as settings and
//   users may write them. Their roots follow the drive and share rules
//   below and come back lower-cased with "\" separators. No drive or share
//   of that kind exists on this system: localPath() maps them to nothing,
//   so the file tests answer false for them.
// - a folder of this system, an absolute path that begins with one "/".
//   Here a work location is any folder, not a whole disk: such a path is its
//   own root (cleaned, "/" separators, one trailing "/", case kept, since
//   names here are case-sensitive). Picking /home/ana/dados as the work
//   location gives the data folder /home/ana/dados/Lumbrexo/HXR/.
// - a relative path, taken from the current folder.

#include <QString>

#include "core/Partilhados.h"

namespace basFile {

// True for a folder of this system: the path begins with one "/".
bool isLocalFolder(const QString& caminho);

// The path as the file system takes it: "\" becomes "/"; empty for the drive
// and network forms, which name nothing here.
QString localPath(const QString& caminho);

// The root of the path (see above) into raiz; false, raiz unchanged, when
// the path has none.
bool RaizCaminho(const QString& caminho, QString& raiz);

// The part after the last separator; empty when there is none.
QString NomeFicheiro(const QString& caminho);
// The part up to and including the last separator; empty when there is none.
QString PastaFicheiro(const QString& caminho);
// The name without its last "." and what follows (separators are no stop).
QString SemExtensao(const QString& nome);

QString InverterTexto(const QString& texto);
// Trimmed of blanks, then cut before its first NUL character.
QString TextoAteNulo(const QString& texto);

// A readable ordinary file (one trailing separator ignored); never a folder.
bool ExisteFicheiro(const QString& caminho);
bool ExistePasta(const QString& caminho);
// Creates every missing folder of the path after its root; true when they
// all exist at the end.
bool CriarPastas(const QString& caminho);

}  // namespace basFile
