#pragma once
// Stored member names are outside input: a name such as "../x" or "/etc/x"
// must never become a path. Callers that look for known files compare the
// plain name this gives and choose the output path themselves.

#include <QString>

namespace archive {

// The part of a stored name after its last folder separator ('/' or '\'),
// or the empty text when the name is empty, absolute, names a folder, holds
// an empty, "." or ".." step, a drive (':') or a control character.
QString safeFileName(const QString& storedName);

}  // namespace archive
