/*
 * Reduces a stored archive name to its last step, refusing the whole name when any step could
 * escape or misname a path.
 */
#include "platform/zip/MemberName.h"

#include <QRegularExpression>

namespace archive {

namespace {

bool isSafeStep(const QString& step)
{
    if (step.isEmpty() || step == QLatin1String(".") || step == QLatin1String(".."))
        return false;
    for (const QChar c : step) {
        // ':' refuses drive forms such as "C:x"; codes below 0x20 are the control characters.
        if (c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

}  // namespace

QString safeFileName(const QString& storedName)
{
    // An empty first step also catches absolute and network names.
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // A trailing separator leaves an empty last step, so "dir/" is refused as a folder name, while
    // "a\b.txt" gives "b.txt".
    const QStringList steps = storedName.split(separators);
    for (const QString& step : steps) {
        if (!isSafeStep(step))
            return QString();
    }
    return steps.last();
}

}  // namespace archive
