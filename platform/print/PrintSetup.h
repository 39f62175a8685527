#pragma once
// The system's print set-up dialog for the current printer. Only a choice
// the user confirms changes the printer: the printer chosen (found among
// the installed ones without regard to case), then copies, duplex and
// orientation, each one on its own, a value the printer refuses skipped.

#include <QString>

class QWidget;

namespace prn {

class Printer;

struct SetupChoice {
    QString deviceName;
    int copies = 1;
    int duplex = 1;
    int orientation = 1;
};

// Modal, owned by owner. True when the user confirmed and the choice was
// applied; false when the dialog was cancelled.
bool showPrintSetup(QWidget* owner, Printer& printer);
void applySetupChoice(Printer& printer, const SetupChoice& choice);

}  // namespace prn
