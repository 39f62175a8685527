/*
 * Holds one process-wide folder picker that pickFolder calls when one is set; otherwise pickFolder
 * opens Qt's folder dialog showing folders only.
 */
#include "platform/sys/FolderPicker.h"

#include <QFileDialog>

#include <utility>

namespace sys {

namespace {

FolderPicker& installedFolderPicker()
{
    static FolderPicker picker;
    return picker;
}

}  // namespace

FolderPicker setFolderPicker(FolderPicker picker)
{
    return std::exchange(installedFolderPicker(), std::move(picker));
}

QString pickFolder(const QString& title, const QString& start, QWidget* owner)
{
    // The installed picker receives the title and start folder but never the owner widget.
    if (const FolderPicker& picker = installedFolderPicker())
        return picker(title, start);
    return QFileDialog::getExistingDirectory(owner, title, start, QFileDialog::ShowDirsOnly);
}

}  // namespace sys
