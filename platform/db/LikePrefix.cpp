#include "platform/db/LikePrefix.h"

#include "platform/db/Collation.h"

#include <string>
#include <vector>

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

// The tokens of a condition, enough to find a LIKE in it: names (bare or
// quoted), text literals, and single characters of anything else.
struct Token {
    enum Kind { Name, Literal, Other } kind;
    qsizetype start;
    qsizetype end;
    QString value;  // a name or a literal unquoted

    bool is(const char* word) const { return kind == Name && value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }
    bool is(QChar c) const { return kind == Other && value == c; }
};

bool nameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// A quoted run from `at` to its closing `close`, a doubled one standing for
// itself; the end is the text's when it is never closed.
qsizetype quotedEnd(const QString& text, qsizetype at, QChar close, QString& value)
{
    for (qsizetype i = at + 1; i < text.size(); ++i) {
        if (text[i] != close) {
            value += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == close && close != u']') {
            value += close;
            ++i;
        } else {
            return i + 1;
        }
    }
    return text.size();
}

std::vector<Token> tokens(const QString& text)
{
    std::vector<Token> list;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t{Token::Other, i, i + 1, QString(c)};
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            t.value.clear();
            t.kind = c == u'\'' ? Token::Literal : Token::Name;
            t.end = quotedEnd(text, i, c == u'[' ? QChar(u']') : c, t.value);
        } else if (nameCharacter(c)) {
            t.kind = Token::Name;
            while (t.end < text.size() && nameCharacter(text[t.end]))
                ++t.end;
            t.value = text.mid(i, t.end - i);
        }
        list.push_back(t);
        i = t.end;
    }
    return list;
}

// A field LIKE found at `at` (the field's first token): its last token, or
// -1 when the tokens there are not one.
struct LikeAt {
    qsizetype last = -1;
    QString qualifier, name, pattern;
};

bool standsAlone(const Token* t, bool before)
{
    return !t || t->is(before ? u'(' : u')') || t->is("and") || t->is("or") || (before && t->is("not"));
}

LikeAt likeAt(const std::vector<Token>& list, size_t at)
{
    LikeAt found;
    const auto token = [&list](size_t i) { return i < list.size() ? &list[i] : nullptr; };
    size_t i = at;
    if (!token(i) || token(i)->kind != Token::Name || !standsAlone(at > 0 ? token(at - 1) : nullptr, true))
        return found;
    found.name = list[i].value;
    if (token(i + 1) && token(i + 1)->is(u'.') && token(i + 2) && token(i + 2)->kind == Token::Name) {
        found.qualifier = found.name;
        found.name = list[i + 2].value;
        i += 2;
    }
    if (!token(i + 1) || !token(i + 1)->is("like") || !token(i + 2) || token(i + 2)->kind != Token::Literal)
        return found;
    found.pattern = list[i + 2].value;
    i += 2;
    if (token(i + 1) && token(i + 1)->is("escape")) {
        if (!token(i + 2) || token(i + 2)->kind != Token::Literal || token(i + 2)->value != u"\\")
            return found;
        i += 2;
    } else if (found.pattern.contains(u'\\')) {
        return found;  // without ESCAPE a backslash is a plain character
    }
    if (standsAlone(token(i + 1), false))
        found.last = qsizetype(i);
    return found;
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

QString withLikeRanges(const QString& condition, const TextField& isText)
{
    const std::vector<Token> list = tokens(condition);
    QString result;
    qsizetype copied = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const LikeAt like = likeAt(list, i);
        if (like.last < 0 || !likeBounds(like.pattern) || !isText(like.qualifier, like.name))
            continue;
        const qsizetype start = list[i].start;
        const QString expression = condition.mid(start, list[i + (like.qualifier.isEmpty() ? 0 : 2)].end - start);
        result += condition.mid(copied, start - copied) + likeConditionText(expression, like.pattern);
        copied = list[size_t(like.last)].end;
        i = size_t(like.last);
    }
    return result + condition.mid(copied);
}

}  // namespace db
