/*
 * Date helpers. PeriodosDecorridos turns both values into dates through dateOf and dateOfText,
 * then counts days or whole months between them; the file also gives month names, a short-date
 * mask and a blocking wait.
 */
#include "core/Mod_Geral_Datas.h"

#include "core/DateText.h"

#include <QDate>
#include <QDateTime>

#include <chrono>
#include <thread>

namespace Mod_Geral {

namespace {

QDate dateOfText(const QString& texto)
{
    const QString t = texto.trimmed();
    const QString day = t.left(10);
    // The first ten characters are tried in each format in turn; whatever follows them must be
    // empty or a time, or the text gives no date.
    for (const auto* format : {"yyyy-MM-dd", "dd-MM-yyyy", "dd/MM/yyyy"}) {
        const QDate date = QDate::fromString(day, QLatin1String(format));
        if (!date.isValid())
            continue;
        const QString time = t.mid(10).trimmed();
        if (time.isEmpty() || QTime::fromString(time, u"hh:mm:ss").isValid()
            || QTime::fromString(time, u"hh:mm").isValid())
            return date;
    }
    return {};
}

QDate dateOf(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate();
    case QMetaType::QDateTime:
        return valor.toDateTime().date();
    case QMetaType::QString:
        return dateOfText(valor.toString());
    default:
        return {};
    }
}

}  // namespace

qint32 PeriodosDecorridos(const QVariant& data1, const QVariant& data2, const QString& intervalo)
{
    const QString letter = intervalo.toLower();
    const bool days = letter == u"d" || letter == u"y";
    const QDate d1 = dateOf(data1);
    const QDate d2 = dateOf(data2);
    if (!d1.isValid() || !d2.isValid())
        return 0;
    // The count is negative when the second date is earlier than the first.
    if (days)
        return static_cast<qint32>(d1.daysTo(d2));
    const int months = (d2.year() - d1.year()) * 12 + (d2.month() - d1.month());
    // If adding the raw month difference overshoots the second date, one month is not yet
    // complete. For 15 Jan to 14 Mar, months = 2, and 15 Mar > 14 Mar, so the answer is 1.
    // QDate::addMonths clamps 31 Jan + 1 to 28 Feb, so 31 Jan to 28 Feb counts 1.
    return d1.addMonths(months) > d2 ? months - 1 : months;
}

QString NomeMes(qint16 mes)
{
    static const QStringList names = {
        QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
        QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
        QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
        QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro"),
    };
    return (mes >= 1 && mes <= 12) ? names[mes - 1] : QString();
}

QString MascaraDataCurta()
{
    // Day 31 and month 12 have two digits in any format, so the mask shows the widest form the
    // format gives.
    QString mask = DateText::shortDate(QDate(1999, 12, 31));
    for (QChar& c : mask) {
        if (c.isDigit())
            c = u'#';
    }
    return mask;
}

void Esperar(qint32 milissegundos)
{
    // sleep_for blocks the calling thread, so nothing else on it runs meanwhile.
    if (milissegundos > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milissegundos));
}

}  // namespace Mod_Geral
