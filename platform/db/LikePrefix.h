#pragma once
// Prefix searches through an index. The engine turns "Auricular LIKE 'PT12%'"
// into a range of the column's index only for its own LIKE; the program
// replaces it (like() in Collation.h), so such a search read the whole
// table. The conditions built here put a range of the folding collation
// beside the pattern: the range narrows the rows through the index, the
// pattern keeps its exact meaning.

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace db {

// A mask as users type it, as a LIKE pattern with '\' as its escape: * any
// run of characters, ? any one; %, _ and \ stand for themselves.
QString likePattern(const QString& mask);

// Every text the pattern (escape '\') matches lies, under the folding
// collation, at or above `lower` and below `upper`: the pattern's literal
// start folded, and the least folded text above all that begin with it.
// Nothing when the pattern starts with a wildcard.
struct LikeBounds {
    QString lower;
    std::optional<QString> upper;
};
std::optional<LikeBounds> likeBounds(const QString& pattern);

// "expression LIKE pattern ESCAPE '\'" with the range beside it, in
// brackets. The expression's values must be text: a number never lies in a
// range of texts, though LIKE reads it as one.
struct LikeCondition {
    QString sql;  // with a "?" for each value
    QVariantList values;
};
LikeCondition likeCondition(const QString& expression, const QString& pattern);
// The same with the values written in as quoted literals, for a condition
// kept as text.
QString likeConditionText(const QString& expression, const QString& pattern);

// A condition kept as text with each of its "field LIKE 'pattern' [ESCAPE
// '\']" that stands alone between "and", "or", "not" and brackets given its
// range, when `isText` says the field (its qualifier, empty for none, and its
// name, both unquoted) holds text alone. The rest is left as written.
using TextField = std::function<bool(const QString& qualifier, const QString& name)>;
QString withLikeRanges(const QString& condition, const TextField& isText);

}  // namespace db
