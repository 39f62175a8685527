#include "platform/sys/FilePicker.h"

#include <QFileDialog>

#include <utility>

namespace sys {

namespace {

FilePicker& installedPicker()
{
    static FilePicker picker;
    return picker;
}

}  // namespace

FilePicker setFilePicker(FilePicker picker)
{
    return std::exchange(installedPicker(), std::move(picker));
}

QString pickFile(const QString& title, const QString& filter, QWidget* owner)
{
    if (const FilePicker& picker = installedPicker())
        return picker(title, filter);
    return QFileDialog::getOpenFileName(owner, title, QString(), filter);
}

}  // namespace sys
