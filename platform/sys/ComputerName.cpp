/*
 * Falls back to the HOSTNAME environment variable when Qt reports an empty host name.
 */
#include "platform/sys/ComputerName.h"

#include <QSysInfo>

namespace sys {

QString computerName()
{
    const QString name = QSysInfo::machineHostName();
    return name.isEmpty() ? qEnvironmentVariable("HOSTNAME") : name;
}

}  // namespace sys
