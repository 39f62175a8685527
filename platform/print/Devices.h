#pragma once
// The installed printers. The program asks the system; tests install a
// fixed list so that printing runs the same on any machine.

#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <vector>

namespace prn {

struct DeviceInfo {
    QString name;
    QString driver;
    QString port;
    QPageSize paper = QPageSize(QPageSize::A4);
    QMarginsF margins;     // mm the printer cannot print on, portrait
    int resolution = 600;  // dots per inch
    int printQuality = 0;  // the driver's own: -4 high .. -1 draft, dots per inch, 0 unknown
};

class DeviceCatalogue {
public:
    virtual ~DeviceCatalogue() = default;
    // In the system's order.
    virtual std::vector<DeviceInfo> installed() const = 0;
    // Empty when the system has no default printer.
    virtual QString defaultName() const = 0;
};

// A catalogue of given printers.
class FixedDeviceCatalogue : public DeviceCatalogue {
public:
    FixedDeviceCatalogue(std::vector<DeviceInfo> devices, QString defaultName);
    std::vector<DeviceInfo> installed() const override;
    QString defaultName() const override;

private:
    std::vector<DeviceInfo> devices_;
    QString defaultName_;
};

// Installs the catalogue used from now on (nullptr: the system's); returns
// the one it replaces.
DeviceCatalogue* setDeviceCatalogue(DeviceCatalogue* catalogue);
const DeviceCatalogue& deviceCatalogue();

}  // namespace prn
