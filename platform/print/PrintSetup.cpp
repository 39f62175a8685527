/*
 * Builds the print setup dialog from a Printer's current settings and turns the user's answer back
 * into settings. The printer list holds each installed printer, followed by one entry for a PDF
 * file and one for preview, each tagged with its Output. choice() reads the widgets into a
 * SetupChoice. applySetupChoice writes that choice to the Printer, changing the device only when
 * the name really differs.
 */
#include "platform/print/PrintSetup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace prn {

namespace {

// The entries of the printer list carry the output they stand for.
constexpr int OutputRole = Qt::UserRole;

template <typename T>
T* named(const char* name, QWidget* parent)
{
    T* control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

void addPrinters(QComboBox* list)
{
    for (const DeviceInfo& device : Printer::installedPrinters())
        list->addItem(device.name, int(Output::Device));
    list->addItem(pdfDeviceName(), int(Output::PdfFile));
    list->addItem(previewDeviceName(), int(Output::Preview));
}

QRadioButton* orientationButton(const QString& text, const char* name, int code, QButtonGroup* group,
                                QWidget* parent)
{
    auto* button = new QRadioButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    group->addButton(button, code);
    return button;
}

}  // namespace

PrintSetupDialog::PrintSetupDialog(const Printer& printer, QWidget* owner)
    : QDialog(owner),
      printers_(named<QComboBox>("impressoras", this)),
      orientation_(new QButtonGroup(this)),
      copies_(named<QSpinBox>("copias", this)),
      duplex_(named<QComboBox>("frenteVerso", this))
{
    setObjectName(QStringLiteral("PrintSetupDialog"));
    setWindowTitle(tr("Configurar Impressão"));

    addPrinters(printers_);
    // Device names match regardless of case; with no device, the PDF entry is chosen. A name
    // missing from the list gives -1, which std::max turns into the first entry.
    const int current = printer.HasDevice() ? printers_->findText(printer.DeviceName(), Qt::MatchFixedString)
                                            : printers_->findData(int(Output::PdfFile));
    printers_->setCurrentIndex(std::max(0, current));

    auto* orientationRow = new QWidget(this);
    auto* orientationLayout = new QHBoxLayout(orientationRow);
    orientationLayout->setContentsMargins(0, 0, 0, 0);
    orientationLayout->addWidget(orientationButton(tr("Vertical"), "vertical", Portrait, orientation_, orientationRow));
    orientationLayout->addWidget(
        orientationButton(tr("Horizontal"), "horizontal", Landscape, orientation_, orientationRow));
    // The group's ids are the orientation codes, so the printer's code picks its button directly.
    // An unknown code falls back to portrait.
    if (QAbstractButton* button = orientation_->button(printer.Orientation()))
        button->setChecked(true);
    else
        orientation_->button(Portrait)->setChecked(true);

    // QSpinBox clamps a printer copy count outside 1..999 to that range.
    copies_->setRange(1, 999);
    copies_->setValue(printer.Copies());
    duplex_->addItem(tr("Só frente"), 1);
    duplex_->addItem(tr("Frente e verso (lado maior)"), 2);
    duplex_->addItem(tr("Frente e verso (lado menor)"), 3);
    // Each duplex item carries its code as data. An unknown code selects the first entry,
    // single-sided.
    duplex_->setCurrentIndex(std::max(0, duplex_->findData(printer.Duplex())));

    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("botoes"));
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOK"));
    ok->setDefault(true);
    buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("bCancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Impressora:"), printers_);
    form->addRow(tr("Orientação:"), orientationRow);
    form->addRow(tr("Cópias:"), copies_);
    form->addRow(tr("Frente e verso:"), duplex_);
    form->addRow(buttons);
}

SetupChoice PrintSetupDialog::choice() const
{
    // The output comes from the selected entry's data. Picking the PDF or preview entry gives an
    // empty deviceName, so only real printers carry a name.
    const auto output = Output(printers_->currentData(OutputRole).toInt());
    return SetupChoice{output == Output::Device ? printers_->currentText() : QString(), copies_->value(),
                       duplex_->currentData().toInt(), orientation_->checkedId(), output};
}

bool showPrintSetup(QWidget* owner, Printer& printer)
{
    PrintSetupDialog dialog(printer, owner);
    // Anything but OK, including closing the window, leaves the printer unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    applySetupChoice(printer, dialog.choice());
    return true;
}

void applySetupChoice(Printer& printer, const SetupChoice& choice)
{
    // PDF and preview switch the output without touching the device name. A device whose name
    // differs only in case, such as "Office" against "OFFICE", is kept, and setDeviceName is not
    // called.
    if (choice.output == Output::PdfFile || choice.output == Output::Preview)
        printer.setOutput(choice.output);
    else if (choice.deviceName.compare(printer.DeviceName(), Qt::CaseInsensitive) != 0)
        printer.setDeviceName(choice.deviceName);
    printer.setCopies(choice.copies);
    printer.setDuplex(choice.duplex);
    printer.setOrientation(choice.orientation);
}

}  // namespace prn
