#pragma once
// The print set-up for the current printer: a small dialog of ours that
// lists the installed printers and, beside them, «Ficheiro PDF» and
// «Pré-visualização», with the orientation, the copies and the duplex.
// Only a choice the user confirms changes the printer: the printer chosen
// (found among the installed ones without regard to case) or the PDF file
// or the preview, then copies, duplex and orientation, each one on its own,
// a value the printer refuses skipped. Nothing of it is stored.

#include "platform/print/Printer.h"

#include <QDialog>
#include <QString>

class QButtonGroup;
class QComboBox;
class QSpinBox;

namespace prn {

struct SetupChoice {
    QString deviceName;
    int copies = 1;
    int duplex = 1;
    int orientation = 1;
    Output output = Output::Device;  // PdfFile and Preview need no name
};

class PrintSetupDialog : public QDialog {
    Q_OBJECT

public:
    // Shows the printer's current settings; with no printer at all the
    // PDF file is chosen.
    PrintSetupDialog(const Printer& printer, QWidget* owner);
    SetupChoice choice() const;

private:
    QComboBox* printers_;
    QButtonGroup* orientation_;
    QSpinBox* copies_;
    QComboBox* duplex_;
};

// Modal, owned by owner. True when the user confirmed and the choice was
// applied; false when the dialog was cancelled.
bool showPrintSetup(QWidget* owner, Printer& printer);
void applySetupChoice(Printer& printer, const SetupChoice& choice);

}  // namespace prn
