#include "platform/print/PrintSetup.h"

#include "platform/print/JobSettings.h"
#include "platform/print/Printer.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace prn {

bool showPrintSetup(QWidget* owner, Printer& printer)
{
    QPrinter device(QPrinter::HighResolution);
    if (printer.HasDevice())
        device.setPrinterName(printer.DeviceName());
    device.setPageOrientation(printer.Orientation() == Landscape ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait);
    device.setCopyCount(printer.Copies());
    device.setDuplex(duplexMode(printer.Duplex()));

    QPrintDialog dialog(&device, owner);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    const int orientation =
        device.pageLayout().orientation() == QPageLayout::Landscape ? Landscape : Portrait;
    applySetupChoice(printer, SetupChoice{device.printerName(), device.copyCount(),
                                          duplexCode(device.duplex()), orientation});
    return true;
}

void applySetupChoice(Printer& printer, const SetupChoice& choice)
{
    if (choice.deviceName.compare(printer.DeviceName(), Qt::CaseInsensitive) != 0)
        printer.setDeviceName(choice.deviceName);
    printer.setCopies(choice.copies);
    printer.setDuplex(choice.duplex);
    printer.setOrientation(choice.orientation);
}

}  // namespace prn
