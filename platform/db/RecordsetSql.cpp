/*
 * Scans SQL text with a small lexer that steps over quoted texts and identifiers, comments and
 * parenthesised parts, and yields the upper-cased words at parenthesis depth zero with their
 * offsets. Each public helper rescans the text through topLevelWords and looks for FROM, WHERE,
 * ORDER, LIMIT, JOIN or the keywords that rule out single-table rows, so that it can add a rowid
 * column, bound the FROM clause, count a table's mentions or cut a trailing ORDER BY. ReadTables
 * installs an SQLite authorizer on the connection for as long as it lives and records each
 * distinct table the engine reports reading while a statement is prepared, keeping the first one
 * seen.
 */
#include "platform/db/RecordsetSql.h"

#include "platform/db/Connection.h"

#include <sqlite3.h>

#include <QList>
#include <QRegularExpression>

namespace db {

namespace {

// A top-level word in upper case, with the offset in the original text where it starts, so that
// callers can cut the SQL at that point.
struct Word {
    QString upper;
    qsizetype position;
};

// Skips a quoted text or identifier starting at i; returns the index after it.
qsizetype skipQuoted(const QString& sql, qsizetype i)
{
    // A square bracket closes with ']' and any other opener closes with itself. For example,
    // 'it''s' is skipped whole because the doubled quote is stepped over, while inside brackets
    // the first ']' always ends the name.
    const QChar open = sql[i];
    const QChar close = open == '[' ? QChar(']') : open;
    for (++i; i < sql.size(); ++i) {
        if (sql[i] != close)
            continue;
        if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
            ++i;  // a doubled quote stands for itself
            continue;
        }
        return i + 1;
    }
    // An unclosed quote takes the rest of the text: i equals sql.size() here.
    return i;
}

qsizetype skipComment(const QString& sql, qsizetype i)
{
    if (sql[i] == '-') {
        const qsizetype end = sql.indexOf('\n', i);
        return end < 0 ? sql.size() : end + 1;
    }
    const qsizetype end = sql.indexOf("*/", i + 2);
    return end < 0 ? sql.size() : end + 2;
}

bool startsComment(const QString& sql, qsizetype i)
{
    // Both comment openers are two characters long, so there is none at the last index.
    if (i + 1 >= sql.size())
        return false;
    return (sql[i] == '-' && sql[i + 1] == '-') || (sql[i] == '/' && sql[i + 1] == '*');
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// The keywords and names outside brackets, quotes and comments.
QList<Word> topLevelWords(const QString& sql)
{
    QList<Word> words;
    // Words inside parentheses (subqueries, function arguments) are kept out by depth.
    int depth = 0;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"' || c == '[' || c == '`') {
            i = skipQuoted(sql, i);
        } else if (startsComment(sql, i)) {
            i = skipComment(sql, i);
        } else if (c == '(' || c == ')') {
            depth += c == '(' ? 1 : -1;
            ++i;
        } else if (isWordChar(c)) {
            const qsizetype start = i;
            while (i < sql.size() && isWordChar(sql[i]))
                ++i;
            // For example, 'SELECT a FROM (SELECT b FROM t) x' keeps only SELECT, A, FROM and X.
            if (depth == 0)
                words.append({sql.mid(start, i - start).toUpper(), start});
        } else {
            ++i;
        }
    }
    return words;
}

}  // namespace

QString selectWithRowId(const QString& sql, const QString& rowId)
{
    // Any of these at top level means a result row need not be one row of a table, so no rowid
    // column is added.
    static const QStringList notRowwise = {"GROUP", "HAVING", "UNION", "INTERSECT",
                                           "EXCEPT", "WINDOW", "VALUES"};
    const QList<Word> words = topLevelWords(sql);
    // At least SELECT, a column and FROM are needed, and DISTINCT or ALL right after SELECT also
    // refuses the statement.
    if (words.size() < 3 || words[0].upper != "SELECT" || words[1].upper == "DISTINCT"
        || words[1].upper == "ALL")
        return QString();
    qsizetype from = -1;
    for (const Word& word : words) {
        if (notRowwise.contains(word.upper))
            return QString();
        // Only the first top-level FROM is used; the loop still runs on so that every word is
        // checked against notRowwise.
        if (from < 0 && word.upper == "FROM")
            from = word.position;
    }
    if (from < 0)
        return QString();
    // Example: 'SELECT a FROM t' with the default rowId becomes 'SELECT a , _rowid_ AS hxr_rowid
    // FROM t'.
    return sql.left(from) + QString(", %1 AS %2 ").arg(rowId, rowIdColumn) + sql.mid(from);
}

qsizetype fromPosition(const QString& sql)
{
    for (const Word& word : topLevelWords(sql)) {
        if (word.upper == "FROM")
            return word.position;
    }
    return -1;
}

qsizetype fromEnd(const QString& sql)
{
    const qsizetype from = fromPosition(sql);
    if (from < 0)
        return -1;
    // The first top-level WHERE, ORDER or LIMIT after FROM closes the clause; GROUP and HAVING do
    // not, so they fall inside it.
    for (const Word& word : topLevelWords(sql)) {
        if (word.position > from
            && (word.upper == "WHERE" || word.upper == "ORDER" || word.upper == "LIMIT"))
            return word.position;
    }
    return sql.size();
}

bool fromHasJoin(const QString& sql)
{
    const qsizetype from = fromPosition(sql);
    const qsizetype end = fromEnd(sql);
    // With no FROM, both bounds are -1, so no word lies between them and the result is false.
    for (const Word& word : topLevelWords(sql)) {
        if (word.position > from && word.position < end && word.upper == "JOIN")
            return true;
    }
    return false;
}

int tableMentions(const QString& sql, const QString& table)
{
    const qsizetype from = fromPosition(sql);
    if (from < 0)
        return 0;
    const QString clause = sql.mid(from, fromEnd(sql) - from);
    // The lookbehind rejects a name that follows a word character, a dot or an opening quote, and
    // the lookaheads reject one that is followed by a word character, a closing quote or a dot (a
    // qualifier). In 'FROM t JOIN u ON u.id = t.id', table t counts once.
    const QRegularExpression name("(?<![\\w.\"\\[`])" + QRegularExpression::escape(table) + "(?![\\w\"\\]`])(?!\\s*\\.)",
                                  QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    for (auto match = name.globalMatch(clause); match.hasNext(); match.next())
        ++count;
    return count;
}

QString withoutEnd(const QString& sql)
{
    qsizetype end = sql.size();
    // Trailing blanks and semicolons are stripped in any mix: 'SELECT 1 ;\n' becomes 'SELECT 1'.
    while (end > 0 && (sql[end - 1].isSpace() || sql[end - 1] == ';'))
        --end;
    return sql.left(end);
}

QString withoutOrderBy(const QString& statement)
{
    const QString sql = withoutEnd(statement);
    const QList<Word> words = topLevelWords(sql);
    qsizetype order = -1;
    // Any top-level LIMIT keeps the statement whole. Otherwise the last ORDER BY pair found is
    // cut: 'SELECT a FROM t ORDER BY a' becomes 'SELECT a FROM t '.
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words[i].upper == "LIMIT")
            return sql;
        if (words[i].upper == "ORDER" && words[i + 1].upper == "BY")
            order = words[i].position;
    }
    if (words.size() > 0 && words.last().upper == "LIMIT")
        return sql;
    return order < 0 ? sql : sql.left(order);
}

ReadTables::ReadTables(Connection& connection) : connection_(connection)
{
    // Statements must be prepared while this object lives. SQLite keeps one authorizer per
    // connection, and the destructor clears it rather than putting back any earlier one.
    sqlite3_set_authorizer(connection_.handle(), &ReadTables::authorize, this);
}

ReadTables::~ReadTables()
{
    sqlite3_set_authorizer(connection_.handle(), nullptr, nullptr);
}

SourceTable ReadTables::single() const
{
    // Empty both when nothing has been read and when more than one distinct table has.
    return tables_.size() == 1 ? first_ : SourceTable();
}

int ReadTables::authorize(void* self, int action, const char* table, const char*,
                          const char* schema, const char*)
{
    auto* reads = static_cast<ReadTables*>(self);
    // Only SQLITE_READ is recorded. The schema is main when the engine gives none, and keys are
    // lower-cased so that each table is listed once. SQLITE_OK is always returned, so no statement
    // is refused.
    if (action == SQLITE_READ && table) {
        const SourceTable source{QString::fromUtf8(schema ? schema : "main"),
                                 QString::fromUtf8(table)};
        const QString key = (source.schema + '.' + source.name).toLower();
        if (!reads->tables_.contains(key)) {
            if (reads->tables_.isEmpty())
                reads->first_ = source;
            reads->tables_.append(key);
        }
    }
    return SQLITE_OK;
}

}  // namespace db
