#pragma once
// The raw side of the printout benchmarks: the pages a printout recorded
// (kept before the timing) drawn straight into a PDF file with plain
// QPdfWriter and QPainter, item by item: the same texts, lines, boxes and
// pictures at the same places on the same paper, the font set only when it
// changes.

#include "platform/print/PageRecord.h"
#include "platform/print/TextMetrics.h"

#include <QPainter>
#include <QPdfWriter>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

// The pages drawn; how many.
inline int desenharCru(const std::vector<prn::PageRecord>& paginas, const QString& ficheiro)
{
    QPdfWriter pdf(ficheiro);
    pdf.setPageLayout(paginas.front().layout);
    QPainter p(&pdf);
    const double mm = pdf.logicalDpiX() / prn::MmPerInch;
    auto caneta = [&](const prn::Pen& c) { p.setPen(QPen(c.color, c.width * mm)); };
    std::optional<prn::Font> fonte;
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0) {
            pdf.setPageLayout(paginas[i].layout);
            pdf.newPage();
        }
        for (const prn::Item& item : paginas[i].items) {
            if (const auto* t = std::get_if<prn::TextItem>(&item)) {
                if (fonte != t->font) {
                    fonte = t->font;
                    p.setFont(prn::toQFont(t->font));
                }
                p.setPen(t->color);
                const QPointF canto = t->pos * mm;
                if (t->angle == 0.0) {
                    p.drawText(canto + QPointF(0, p.fontMetrics().ascent()), t->text);
                    continue;
                }
                p.save();
                p.translate(canto);
                p.rotate(-t->angle);
                p.drawText(QPointF(0, p.fontMetrics().ascent()), t->text);
                p.restore();
            } else if (const auto* l = std::get_if<prn::LineItem>(&item)) {
                caneta(l->pen);
                p.drawLine(l->from * mm, l->to * mm);
            } else if (const auto* b = std::get_if<prn::BoxItem>(&item)) {
                caneta(b->pen);
                p.setBrush(b->fill ? QBrush(*b->fill) : QBrush(Qt::NoBrush));
                p.drawRect(QRectF(b->rect.topLeft() * mm, b->rect.size() * mm));
            } else if (const auto* f = std::get_if<prn::PictureItem>(&item)) {
                p.drawImage(QRectF(f->rect.topLeft() * mm, f->rect.size() * mm), f->image);
            }
        }
    }
    p.end();
    return int(paginas.size());
}
