/*
 * Lists printers either from the system or from a fixed list. The system catalogue describes each
 * available printer through a high-resolution QPrinter. One installed pointer, swapped by
 * setDeviceCatalogue, decides what deviceCatalogue returns. When that pointer is null, the system
 * catalogue is returned instead.
 */
#include "platform/print/Devices.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

namespace prn {

namespace {

// Margins come from Qt in points and are stored in millimetres at 25.4/72 mm a point, so a
// 36-point margin becomes 12.7 mm. Port and printQuality keep their defaults.
DeviceInfo describe(const QPrinterInfo& info)
{
    QPrinter printer(info, QPrinter::HighResolution);
    const QPageLayout layout = printer.pageLayout();
    DeviceInfo device;
    device.name = info.printerName();
    device.driver = info.makeAndModel();
    device.paper = layout.pageSize();
    const QMarginsF points = layout.marginsPoints();
    const double mmPerPoint = 25.4 / 72.0;
    device.margins = QMarginsF(points.left() * mmPerPoint, points.top() * mmPerPoint,
                               points.right() * mmPerPoint, points.bottom() * mmPerPoint);
    device.resolution = printer.resolution();
    return device;
}

class SystemDeviceCatalogue : public DeviceCatalogue {
public:
    std::vector<DeviceInfo> installed() const override
    {
        std::vector<DeviceInfo> result;
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
            result.push_back(describe(info));
        return result;
    }

    QString defaultName() const override { return QPrinterInfo::defaultPrinterName(); }
};

// A function-local static starts null before anything is installed. It is returned by reference so
// that setDeviceCatalogue can swap it with std::exchange and hand back the previous one.
DeviceCatalogue*& installedCatalogue()
{
    static DeviceCatalogue* catalogue = nullptr;
    return catalogue;
}

}  // namespace

FixedDeviceCatalogue::FixedDeviceCatalogue(std::vector<DeviceInfo> devices, QString defaultName)
    : devices_(std::move(devices)), defaultName_(std::move(defaultName))
{
}

std::vector<DeviceInfo> FixedDeviceCatalogue::installed() const
{
    return devices_;
}

QString FixedDeviceCatalogue::defaultName() const
{
    return defaultName_;
}

DeviceCatalogue* setDeviceCatalogue(DeviceCatalogue* catalogue)
{
    return std::exchange(installedCatalogue(), catalogue);
}

const DeviceCatalogue& deviceCatalogue()
{
    static const SystemDeviceCatalogue system;
    const DeviceCatalogue* installed = installedCatalogue();
    return installed ? *installed : system;
}

}  // namespace prn
