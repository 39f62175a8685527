#pragma once
// The folder picker the windows open to choose a drive or a location. Tests
// install a picker of their own that answers as they script it.

#include <QString>

#include <functional>

class QWidget;

namespace sys {

using FolderPicker = std::function<QString(const QString& title, const QString& start)>;

// Installs the picker used from now on and returns the one it replaces; an
// empty picker brings back the folder dialog.
FolderPicker setFolderPicker(FolderPicker picker);

// The full path of the folder chosen, or the empty text on cancel.
QString pickFolder(const QString& title, const QString& start, QWidget* owner = nullptr);

}  // namespace sys
