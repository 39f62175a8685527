#pragma once
// Unique files in the system's temporary folder.

#include <QString>

namespace sys {

// Creates an empty file in the temporary folder whose name starts with the
// prefix and returns its full path; the empty text when none could be made.
// The file stays until the caller removes it.
QString temporaryFileName(const QString& prefix);

}  // namespace sys
