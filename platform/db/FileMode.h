#pragma once
// Permissions of the files a shared data folder holds. A file that replaces
// another (compaction, restore) takes over its mode, owner and group, so the
// colleagues who could use the old file can use the new one; companions
// created beside the data files take the folder's permissions.

#include <QString>

namespace db {

// The mode for a file created in the folder of `file`: the folder's read and
// write bits.
unsigned companionMode(const QString& file);

// Gives `replacement` the mode, owner and group of `original`. Throws Error
// (naming `replacement`) when the mode or the group cannot be kept; an owner
// that only a privileged process can give is kept where possible.
void keepOwnerAndMode(const QString& original, const QString& replacement);

}  // namespace db
