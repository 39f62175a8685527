/*
 * Hands the request to the platform folder picker, with the arguments in its order.
 */
#include "app/start/ModBrowse.h"

#include "platform/sys/FolderPicker.h"

namespace ModBrowse {

QString ProcurarPasta(const QString& startFolder, QWidget* ownerWindow, const QString& title)
{
    return sys::pickFolder(title, startFolder, ownerWindow);
}

}  // namespace ModBrowse
