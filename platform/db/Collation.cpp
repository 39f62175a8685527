/*
 * Registers on one SQLite handle the folding comparison under two names, a two- and three-argument
 * like() that case-folds both sides before SQLite's own pattern match, and a Portuguese collator
 * order; each registration is checked, and a refusal becomes an Error. The folding comparison
 * first returns equal for identical bytes, then uses SQLite's ASCII case-insensitive compare when
 * both texts are ASCII, and otherwise compares the UTF-8 bytes of Qt's case-folded strings.
 * namesEngineNocase lets callers find stored definitions that still name the engine's NOCASE.
 */
#include "platform/db/Collation.h"

#include "platform/db/Error.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace db {

namespace {

// The context is the QCollator registered as "PT" below, so it is owned by SQLite and freed
// through destroyCollator. The tie-break orders by UTF-16 code units, so two texts are equal only
// when identical.
int comparePortuguese(void* context, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto* collator = static_cast<QCollator*>(context);
    const QString left = QString::fromUtf8(static_cast<const char*>(a), lengthA);
    const QString right = QString::fromUtf8(static_cast<const char*>(b), lengthB);
    const int order = collator->compare(left, right);
    if (order != 0)
        return order;
    // Equal for the collator (say "a" and "A"): keep a total order.
    return QString::compare(left, right);
}

// Given as the PT collation's destructor, so SQLite frees the collator when the collation is
// replaced or the handle closes.
void destroyCollator(void* context)
{
    delete static_cast<QCollator*>(context);
}

// Bytes at 0x80 and above belong to multi-byte UTF-8 sequences, which the ASCII-only compare would
// not fold.
bool ascii(const char* text, int length)
{
    return std::all_of(text, text + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Byte order with the shorter text first on a shared prefix: "ab" against "abc" gives memcmp 0
// over 2 bytes, then 2 - 3 = -1.
int compareBytes(const QByteArray& a, const QByteArray& b)
{
    const int common = std::min(a.size(), b.size());
    const int order = common > 0 ? std::memcmp(a.constData(), b.constData(), size_t(common)) : 0;
    return order != 0 ? order : int(a.size() - b.size());
}

QByteArray folded(const char* text, int length)
{
    return db::folded(QString::fromUtf8(text, length)).toUtf8();
}

// Byte order of the case-folded UTF-8: for ASCII text the order of SQLite's
// own NOCASE, which is also the quick path.
int compareFolded(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const auto* left = static_cast<const char*>(a);
    const auto* right = static_cast<const char*>(b);
    // The same bytes fold alike: a key scan compares each row with the one
    // sought, mostly equal.
    if (lengthA == lengthB && (lengthA == 0 || std::memcmp(left, right, size_t(lengthA)) == 0))
        return 0;
    // sqlite3_strnicmp folds only A to Z, which is enough when both sides are ASCII; on a common
    // prefix the lengths decide, so "ab" sorts before "ABC".
    if (ascii(left, lengthA) && ascii(right, lengthB)) {
        const int common = std::min(lengthA, lengthB);
        const int order = common > 0 ? sqlite3_strnicmp(left, right, common) : 0;
        return order != 0 ? order : lengthA - lengthB;
    }
    // Both sides are folded and re-encoded on each call, so "Á" and "á" give the same bytes and
    // compare 0.
    return compareBytes(folded(left, lengthA), folded(right, lengthB));
}

// The text is fetched before its byte count, so the count measures the UTF-8 text just produced.
QByteArray foldedValue(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return folded(text, sqlite3_value_bytes(value));
}

// like(pattern, text[, escape]): SQLite's LIKE on both sides case-folded.
void foldedLike(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL || sqlite3_value_type(values[1]) == SQLITE_NULL)
        return;  // Null, as the built-in gives
    // Zero tells sqlite3_strlike that there is no escape character. The escape is folded like the
    // pattern, so an upper-case escape letter still matches its folded form in the pattern.
    unsigned escape = 0;
    if (count == 3) {
        const QString text = QString::fromUtf8(foldedValue(values[2]));
        // The check counts code points, so an accented escape of two UTF-8 bytes is accepted.
        if (text.toUcs4().size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = text.toUcs4().first();
    }
    const QByteArray pattern = foldedValue(values[0]);
    const QByteArray text = foldedValue(values[1]);
    // sqlite3_strlike returns 0 on a match, so the SQL result is 1 for a match and 0 otherwise.
    sqlite3_result_int(context, sqlite3_strlike(pattern.constData(), text.constData(), escape) == 0);
}

void check(int rc, sqlite3* handle, const QString& what)
{
    if (rc != SQLITE_OK)
        throw Error(ErrEngine, QString("Não foi possível registar %1 (%2).").arg(what, sqlite3_errmsg(handle)), rc,
                    QString(), "registerCollations");
}

}  // namespace

QString folded(const QString& text)
{
    return text.toCaseFolded();
}

void registerCollations(sqlite3* handle)
{
    // Overriding NOCASE on this handle sends every comparison that names the engine's collation
    // through compareFolded as well.
    for (const char* name : {foldingCollation, "NOCASE"})
        check(sqlite3_create_collation_v2(handle, name, SQLITE_UTF8, nullptr, compareFolded, nullptr), handle,
              QString("a comparação %1").arg(name));
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Both arities are registered, so LIKE with and without ESCAPE use the folded match.
    for (const int count : {2, 3})
        check(sqlite3_create_function_v2(handle, "like", count, flags, nullptr, foldedLike, nullptr, nullptr,
                                         nullptr),
              handle, "a função LIKE");
    // The collator passes to SQLite along with destroyCollator, so this function never deletes it,
    // even when check throws.
    auto* collator = new QCollator(QLocale(QLocale::Portuguese, QLocale::Portugal));
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    collator->setNumericMode(false);
    // The destructor is called even when the registration fails.
    check(sqlite3_create_collation_v2(handle, "PT", SQLITE_UTF8, collator, comparePortuguese, destroyCollator),
          handle, "a ordenação PT");
}

bool namesEngineNocase(const QString& createSql)
{
    // "COLLATE HXR_NOCASE" does not match: the name must follow at once.
    static const QRegularExpression engineNocase(R"(\bCOLLATE\s+["'`\[]?NOCASE\b)",
                                                 QRegularExpression::CaseInsensitiveOption);
    return engineNocase.match(createSql).hasMatch();
}

}  // namespace db
