#include "core/DateText.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace DateText {

namespace {

struct DateField {
    QChar letter;
    qsizetype width;
};

struct DatePicture {
    QList<DateField> fields;
    QString separator;
};

bool isDateLetter(QChar c, qsizetype run)
{
    // Three or more day letters name the weekday, which has no place in a mask.
    return c == QLatin1Char('M') || c == QLatin1Char('y') || (c == QLatin1Char('d') && run <= 2);
}

// The locale's format read as its day, month and year fields and the first
// punctuation after one of them; quoted text, spaces, weekdays and other
// letters are skipped.
DatePicture parse(const QString& format)
{
    DatePicture picture;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        i += run;
        if (c == QLatin1Char('\'')) {
            quoted = quoted != (run % 2 == 1);  // a doubled quote is a quote character
            continue;
        }
        if (quoted)
            continue;
        if (isDateLetter(c, run))
            picture.fields.append({c, run});
        else if (!c.isLetter() && !c.isSpace() && picture.separator.isEmpty() && !picture.fields.isEmpty())
            picture.separator = c;
    }
    return picture;
}

QString fieldText(const DateField& field)
{
    if (field.letter == QLatin1Char('y'))
        return QStringLiteral("yyyy");
    return QString(qMin<qsizetype>(field.width, 2), field.letter);
}

QString pictureOf(const QLocale& locale)
{
    const DatePicture picture = parse(locale.dateFormat(QLocale::ShortFormat));
    QStringList parts;
    for (const DateField& field : picture.fields)
        parts.append(fieldText(field));
    if (parts.size() != 3)
        return QStringLiteral("dd-MM-yyyy");
    return parts.join(picture.separator.isEmpty() ? QStringLiteral("-") : picture.separator);
}

}  // namespace

// Lists write thousands of dates: the picture is worked out once per locale.
QString format(const QLocale& locale)
{
    thread_local QLocale last = QLocale::c();
    thread_local QString picture;
    if (picture.isEmpty() || locale != last) {
        picture = pictureOf(locale);
        last = locale;
    }
    return picture;
}

QString separator(const QLocale& locale)
{
    for (const QChar c : format(locale)) {
        if (!c.isLetter())
            return QString(c);
    }
    return QStringLiteral("-");
}

QString longTimeFormat(const QLocale& locale)
{
    QString picture = locale.timeFormat(QLocale::LongFormat);
    picture.remove(QRegularExpression(QStringLiteral("\\s*t+")));
    return picture.trimmed();
}

QString shortDate(const QDate& date)
{
    return date.isValid() ? QLocale().toString(date, format()) : QString();
}

QString generalDate(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return QString();
    if (dateTime.time() == QTime(0, 0))
        return shortDate(dateTime.date());
    return shortDate(dateTime.date()) + u' ' + longTime(dateTime.time());
}

QString iso(const QDate& date)
{
    if (!date.isValid())
        return {};
    if (date.year() < 0 || date.year() > 9999)
        return date.toString(QStringLiteral("yyyy-MM-dd"));
    // Digit by digit: long lists write one a cell, and a formatted date
    // costs more than the rest of the cell.
    QString t(10, u'-');
    const auto digitos = [&t](int valor, int fim, int quantos) {
        for (int i = fim; i > fim - quantos; --i, valor /= 10)
            t[i] = QChar(u'0' + valor % 10);
    };
    digitos(date.year(), 3, 4);
    digitos(date.month(), 6, 2);
    digitos(date.day(), 9, 2);
    return t;
}

QString dashed(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

QString dashed(const QDateTime& dateTime)
{
    return dateTime.isValid() ? dashed(dateTime.date()) + u' ' + timeOfDay(dateTime.time()) : QString();
}

QString dashedShortYear(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd-MM-yy")) : QString();
}

QString timeOfDay(const QTime& time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString longTime(const QTime& time)
{
    return time.isValid() ? QLocale().toString(time, longTimeFormat()) : QString();
}

QDate read(const QString& text)
{
    QString lenient = format();
    lenient.replace(QStringLiteral("dd"), QStringLiteral("d")).replace(QStringLiteral("MM"), QStringLiteral("M"));
    return QDate::fromString(text.trimmed(), lenient);
}

}  // namespace DateText
