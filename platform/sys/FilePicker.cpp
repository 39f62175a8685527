/*
 * Holds one process-wide picker that pickFile calls when one is set; otherwise pickFile opens Qt's
 * open-file dialog.
 */
#include "platform/sys/FilePicker.h"

#include <QFileDialog>

#include <utility>

namespace sys {

namespace {

FilePicker& installedFilePicker()
{
    static FilePicker picker;
    return picker;
}

}  // namespace

FilePicker setFilePicker(FilePicker picker)
{
    return std::exchange(installedFilePicker(), std::move(picker));
}

QString pickFile(const QString& title, const QString& filter, QWidget* owner)
{
    // An empty std::function tests false, so only an installed picker replaces the dialog, and it
    // never receives the owner widget.
    if (const FilePicker& picker = installedFilePicker())
        return picker(title, filter);
    return QFileDialog::getOpenFileName(owner, title, QString(), filter);
}

}  // namespace sys
