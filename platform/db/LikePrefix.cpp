#include "platform/db/LikePrefix.h"

#include "platform/db/Collation.h"

#include <functional>
#include <string>

namespace db {

namespace {

constexpr char32_t escape = U'\\';
constexpr char32_t lastCodePoint = 0x10FFFF;

// The collation compares the folded texts' UTF-8 bytes, which order as
// their code points; a bound serves only if folding leaves it as it is.
bool keptByFolding(const QString& text)
{
    return db::folded(text) == text;
}

char32_t nextCodePoint(char32_t c)
{
    ++c;
    return c >= 0xD800 && c <= 0xDFFF ? 0xE000 : c;
}

// The least text above every one that begins with the prefix: its last
// character raised to the next that folding keeps (a folded text holds no
// other), or dropped when none is left above it.
std::optional<QString> above(std::u32string prefix)
{
    while (!prefix.empty()) {
        for (char32_t c = nextCodePoint(prefix.back()); c <= lastCodePoint; c = nextCodePoint(c)) {
            prefix.back() = c;
            const QString text = QString::fromStdU32String(prefix);
            if (keptByFolding(text))
                return text;
        }
        prefix.pop_back();
    }
    return std::nullopt;
}

// The condition with each bound and the pattern put in by `value`, in the
// order they appear.
QString condition(const QString& expression, const QString& pattern,
                  const std::function<QString(const QString&)>& value)
{
    const std::optional<LikeBounds> bounds = likeBounds(pattern);
    const QString folding = expression + " COLLATE " + foldingCollation;
    QString sql;
    if (bounds) {
        sql = "(" + folding + " >= " + value(bounds->lower) + " AND ";
        if (bounds->upper)
            sql += folding + " < " + value(*bounds->upper) + " AND ";
    }
    sql += expression + " LIKE " + value(pattern) + " ESCAPE '\\'";
    return bounds ? sql + ")" : sql;
}

}  // namespace

QString likePattern(const QString& mask)
{
    QString pattern;
    pattern.reserve(mask.size() + 4);
    for (const QChar c : mask) {
        if (c == u'*') {
            pattern += u'%';
        } else if (c == u'?') {
            pattern += u'_';
        } else {
            if (c == u'%' || c == u'_' || c == u'\\')
                pattern += u'\\';
            pattern += c;
        }
    }
    return pattern;
}

std::optional<LikeBounds> likeBounds(const QString& pattern)
{
    // like() folds the pattern before it reads it, so the literal start is
    // taken from the folded pattern.
    const std::u32string characters = db::folded(pattern).toStdU32String();
    std::u32string prefix;
    for (size_t i = 0; i < characters.size(); ++i) {
        char32_t c = characters[i];
        if (c == U'%' || c == U'_')
            break;
        if (c == escape) {
            // A trailing escape matches nothing: no range is needed.
            if (++i == characters.size())
                break;
            c = characters[i];
        }
        prefix += c;
    }
    const QString lower = QString::fromStdU32String(prefix);
    if (prefix.empty() || !keptByFolding(lower))
        return std::nullopt;
    return LikeBounds{lower, above(prefix)};
}

LikeCondition likeCondition(const QString& expression, const QString& pattern)
{
    LikeCondition c;
    c.sql = condition(expression, pattern, [&c](const QString& text) {
        c.values.append(text);
        return QStringLiteral("?");
    });
    return c;
}

QString likeConditionText(const QString& expression, const QString& pattern)
{
    return condition(expression, pattern, [](QString text) {
        return u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'';
    });
}

}  // namespace db
