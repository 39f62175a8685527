#pragma once
// The folder picker of the start, the configuration, backup and restore.

#include <QString>

class QWidget;

namespace ModBrowse {

// Opens on startFolder; the full path of the chosen folder, or the empty
// text when the user cancels.
QString ProcurarPasta(const QString& startFolder, QWidget* ownerWindow, const QString& title);

}  // namespace ModBrowse
