/*
 * Builds failed Results that carry libzip's zip error code and a message made of our context, a
 * colon, and libzip's own text.
 */
#include "platform/zip/ZipError.h"

namespace archive {

Result zipFailure(const QString& context, zip_error_t* error)
{
    return Result::failure(zip_error_code_zip(error),
                           context + QStringLiteral(": ") + QString::fromUtf8(zip_error_strerror(error)));
}

Result zipFailure(const QString& context, int code)
{
    // A bare code is wrapped in a temporary zip_error_t so libzip can produce its text, then
    // released.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    Result result = zipFailure(context, &error);
    zip_error_fini(&error);
    return result;
}

}  // namespace archive
