/*
 * Builds the text listing page by page. Each page gets a header line with its number counted from
 * 1, its orientation and its printable width and height. Then each item gets one indented line.
 * Every length goes through mm(), so the output always has exactly two decimals.
 */
#include "platform/print/PageDump.h"

#include <QStringList>

namespace prn {

namespace {

QString mm(double value)
{
    const QString text = QString::number(value, 'f', 2);
    // A small negative such as -0.001 formats as -0.00. It is turned into 0.00 so that the listing
    // does not depend on the sign of a rounding error.
    return text == QLatin1String("-0.00") ? QStringLiteral("0.00") : text;
}

QString point(const QPointF& p)
{
    return mm(p.x()) + u' ' + mm(p.y());
}

QString rect(const QRectF& r)
{
    return point(r.topLeft()) + u' ' + point(r.bottomRight());
}

QString colour(const QColor& c)
{
    return c.name();
}

QString fill(const std::optional<QColor>& f)
{
    return f ? QStringLiteral(" fill ") + colour(*f) : QString();
}

QString pen(const Pen& p)
{
    return QStringLiteral("pen %1 %2 %3")
        .arg(mm(p.width), p.style == LineStyle::Dot ? QStringLiteral("dot") : QStringLiteral("solid"),
             colour(p.color));
}

QString font(const Font& f)
{
    QString styles;
    if (f.bold)
        styles += u'B';
    if (f.italic)
        styles += u'I';
    if (f.underline)
        styles += u'U';
    if (f.strikethrough)
        styles += u'S';
    // Arial at 10 points, bold and underlined, gives "Arial 10 BU". Without styles, no trailing
    // space is added.
    return QStringLiteral("%1 %2%3").arg(f.name, QString::number(f.size),
                                          styles.isEmpty() ? QString() : u' ' + styles);
}

QString describe(const Item& item)
{
    if (const auto* t = std::get_if<TextItem>(&item)) {
        QString line = QStringLiteral("text %1 [%2] \"%3\"").arg(point(t->pos), font(t->font), t->text);
        // The default angle, black colour and transparent background are left out, so only
        // departures from plain text show in the line.
        if (t->angle != 0.0)
            line += QStringLiteral(" angle ") + QString::number(t->angle);
        if (t->color != Qt::black)
            line += u' ' + colour(t->color);
        if (!t->transparent)
            line += QStringLiteral(" opaque");
        return line;
    }
    if (const auto* l = std::get_if<LineItem>(&item))
        return QStringLiteral("line %1 %2 %3").arg(point(l->from), point(l->to), pen(l->pen));
    if (const auto* b = std::get_if<BoxItem>(&item))
        return QStringLiteral("box %1 %2%3").arg(rect(b->rect), pen(b->pen), fill(b->fill));
    if (const auto* c = std::get_if<CircleItem>(&item))
        return QStringLiteral("circle %1 r %2 %3%4")
            .arg(point(c->centre), mm(c->radius), pen(c->pen), fill(c->fill));
    // The four other alternatives return above, so only a PictureItem reaches here. Its size in
    // pixels is listed, not its contents.
    const auto& p = std::get<PictureItem>(item);
    return QStringLiteral("picture %1 %2x%3px")
        .arg(rect(p.rect))
        .arg(p.image.width())
        .arg(p.image.height());
}

}  // namespace

QString dumpPages(const std::vector<PageRecord>& pages)
{
    QStringList lines;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PageRecord& page = pages[i];
        lines << QStringLiteral("page %1 %2 %3x%4")
                     .arg(i + 1)
                     .arg(page.orientation() == Landscape ? QStringLiteral("landscape")
                                                          : QStringLiteral("portrait"),
                          mm(page.width()), mm(page.height()));
        for (const Item& item : page.items)
            lines << QStringLiteral("  ") + describe(item);
    }
    // Every line, the last included, ends in a newline. An empty page list gives an empty string.
    return lines.join(u'\n') + (lines.isEmpty() ? QString() : QStringLiteral("\n"));
}

}  // namespace prn
