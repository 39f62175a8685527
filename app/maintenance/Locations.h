#pragma once
// Small helpers the four maintenance windows share: how a location is
// shown, where the program lives, removable drives, the busy cursor.

#include <QString>

namespace maintenance {

// The location in initial capitals (every separator counted when asked), as
// the windows show drives and shares; a folder of this system keeps its
// case, since names here are case-sensitive.
QString shownLocation(const QString& location, bool allSeparators = false);

// The root of the program's own folder.
QString programRoot();

// Whether the location is on a removable drive.
bool isRemovableLocation(const QString& location);

// The hourglass cursor while it lives, restored on every way out.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace maintenance
