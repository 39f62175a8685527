#pragma once
// libzip's errors as our results: our own context first, then libzip's text.

#include "platform/zip/Result.h"

#include <zip.h>

namespace archive {

Result zipFailure(const QString& context, zip_error_t* error);
Result zipFailure(const QString& context, int code);

}  // namespace archive
