#pragma once
// The file picker the windows open to choose a file to read. Tests install
// a picker of their own that answers as they script it.

#include <QString>

#include <functional>

class QWidget;

namespace sys {

using FilePicker = std::function<QString(const QString& title, const QString& filter)>;

// Installs the picker used from now on and returns the one it replaces; an
// empty picker brings back the file dialog.
FilePicker setFilePicker(FilePicker picker);

// The full path of the file chosen, or the empty text on cancel.
QString pickFile(const QString& title, const QString& filter, QWidget* owner = nullptr);

}  // namespace sys
