/*
 * Turns the filter dialog's rows into an SQL condition. Each included row that passes missingInRow
 * becomes "expression op literal", where rowValue picks the literal: a date row gives quoted ISO
 * text, a Like row a translated pattern, a number field a reread and reprinted number, and
 * anything else quoted text. Rows join in order with and/or; incomplete ones are skipped without
 * error.
 */
#include "filter/CondicaoFiltro.h"

#include "core/DateText.h"
#include "core/Numeros.h"
#include "core/Partilhados.h"

#include <charconv>
#include <cmath>

namespace Crivex1 {

namespace {

bool isOperator(const QString& op)
{
    return operadores().contains(op);
}

QString typeOf(const FilterField& field)
{
    // Upper-casing makes "n" count as a number field.
    return field.type.toUpper();
}

QString quoted(const QString& text)
{
    // Apostrophes are doubled, so O'Neil becomes 'O''Neil'.
    return u'\'' + Mod_Geral::DuplicarPlicas(text) + u'\'';
}

// Shortest text that reads back as the same double; SQLite reads 9e999 as
// infinity, which is what a number too large for a double reads as.
QString sqlNumber(double value)
{
    if (!std::isfinite(value))
        return value < 0 ? QStringLiteral("-9e999") : QStringLiteral("9e999");
    char buffer[32];
    // With no precision, to_chars gives the shortest round-trip form, always with ".", whatever
    // the locale: 0.1 gives "0.1", 1e20 gives "1e+20". 32 bytes hold any such double.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// The user types "*" and "?" as wildcards; SQLite's LIKE knows "%" and "_",
// and a typed "%", "_" or "\" must stay a plain character.
QString likePattern(const QString& typed)
{
    QString pattern;
    pattern.reserve(typed.size());
    for (const QChar c : typed) {
        // Example: A*_1? becomes 'A%\_1_' ESCAPE '\'.
        if (c == u'*')
            pattern += u'%';
        else if (c == u'?')
            pattern += u'_';
        else if (c == u'%' || c == u'_' || c == u'\\')
            pattern += u'\\' + QString(c);
        else
            pattern += c;
    }
    return quoted(pattern) + QStringLiteral(" ESCAPE '\\'");
}

QString rowValue(const FilterField& field, const FilterRow& row, const QLocale& locale)
{
    const QString type = typeOf(field);
    // The date test comes before the Like test, so a date row under Like is compared with its
    // plain ISO text.
    if (row.kind == RowKind::Date)
        return quoted(DateText::iso(row.date));
    const bool fromList = row.kind == RowKind::List;
    // A list row uses the code of the chosen entry, never its label; typed text is trimmed.
    const QString value = fromList ? listCode(field.list.value(row.entry)) : row.text.trimmed();
    // Like is tested before the type, so a number field under Like still gets a quoted pattern.
    if (row.op == kLike)
        return likePattern(value);
    if (type == u"N")
        return sqlNumber(fromList ? Numeros::LerNumero(value) : readNumberBox(value, locale));
    return quoted(value);
}

}  // namespace

const QStringList& operadores()
{
    // The dialog lists operators in this order, so Like stays last.
    static const QStringList list{QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                                  QStringLiteral(">"), QStringLiteral(">="), kLike};
    return list;
}

QString listLabel(const QString& item)
{
    // "|x|Rótulo" loses its first bar and gives "Rótulo"; "A|B|C" gives label "B|C" and code "A".
    const QString text = item.startsWith(u'|') ? item.mid(1) : item;
    const qsizetype bar = text.indexOf(u'|');
    return bar < 0 ? text : text.mid(bar + 1);
}

QString listCode(const QString& item)
{
    const qsizetype bar = item.indexOf(u'|');
    return bar < 0 ? item : item.left(bar);
}

Missing missingInRow(const FilterFields& fields, const FilterRow& row)
{
    // The field index is checked first, then the operator, and for list rows the entry within that
    // field's list.
    if (row.field < 0 || row.field >= fields.size() || !isOperator(row.op))
        return Missing::FieldOrOperator;
    if (row.kind == RowKind::List && (row.entry < 0 || row.entry >= fields.at(row.field).list.size()))
        return Missing::ListEntry;
    return Missing::Nothing;
}

QString CondicaoFiltro(const FilterFields& fields, const QList<FilterRow>& rows, modJuncao juncao,
                       const QLocale& locale)
{
    const QString connective = juncao == fltJuncao_OU ? QStringLiteral(" or ") : QStringLiteral(" and ");
    QStringList parts;
    for (const FilterRow& row : rows) {
        // Rows that are excluded or incomplete are dropped, so the result can be empty.
        if (!row.included || missingInRow(fields, row) != Missing::Nothing)
            continue;
        const FilterField& field = fields.at(row.field);
        parts.append(field.expression + u' ' + row.op + u' ' + rowValue(field, row, locale));
    }
    return parts.join(connective);
}

double readNumberBox(const QString& text, const QLocale& locale)
{
    QString reading = text;
    // Only the decimal separator is swapped for "." ("2,5" and "2.5" read alike in Portuguese);
    // grouping separators stay in the text.
    reading.replace(locale.decimalPoint(), QStringLiteral("."));
    return Numeros::LerNumero(reading);
}

QString numberBoxText(double value, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // The shortest round-trip form with the locale's separator: 2.5 shows as "2,5" in a Portuguese
    // locale.
    return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace Crivex1
