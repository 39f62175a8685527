// A grid of 20,000 rows by 12 columns printed to a PDF file through the grid
// listing, against raw QPdfWriter/QPainter drawing the same texts and lines;
// and the memory the printing takes above the grid itself, at 2,000 and at
// 20,000 rows, which should be the same: the pages are drawn one at a time.

#include "controls/grid/PrintableGrid.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "platform/print/Devices.h"
#include "platform/print/PageRecord.h"
#include "platform/print/Printer.h"
#include "platform/print/TextMetrics.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int Columns = 12;

class Grid : public grid::PrintableGrid {
public:
    explicit Grid(int rows)
    {
        cells_.reserve(std::size_t(rows) * Columns);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < Columns; ++c)
                cells_.push_back(c % 3 == 0 ? QString::number(r * 7 + c) : QStringLiteral("PT %1-%2").arg(r).arg(c));
    }
    int rows() const override { return int(cells_.size() / Columns) + 1; }
    int fixedRows() const override { return 1; }
    int columns() const override { return Columns; }
    bool columnHidden(int) const override { return false; }
    int columnWidthTwips(int) const override { return 1000; }
    int columnAlignment(int c) const override { return c % 3 == 0 ? grid::AlinhaGeral : grid::AlinhaEsquerda; }
    int columnDataType(int) const override { return 0; }
    QString columnKey(int c) const override { return QStringLiteral("C%1").arg(c); }
    int columnIndex(const QString&) const override { return -1; }
    bool rowHidden(int) const override { return false; }
    bool rowIsSubtotal(int) const override { return false; }
    int rowOutlineLevel(int) const override { return 0; }
    QString text(int r, int c) const override
    {
        return r == 0 ? QStringLiteral("Coluna %1").arg(c) : cells_[std::size_t(r - 1) * Columns + std::size_t(c)];
    }

private:
    std::vector<QString> cells_;
};

long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return -1;
}

// Resets the peak so that it counts from now.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double printToPdf(const Grid& grid, const QString& path)
{
    prn::Printer printer;
    printer.setOutput(prn::Output::PdfFile, path);
    clsImprimirFlexGrid listing(printer);
    listing.setGrelha(&grid);
    listing.setTitulo(QStringLiteral("Listagem de referência"));
    QElapsedTimer timer;
    timer.start();
    listing.Executar(prn::Portrait, false);  // no message handler: the question answers Yes
    return double(timer.nsecsElapsed()) / 1e6;
}

// The same pages kept, then drawn by hand: text by text and line by line.
double rawPdf(const Grid& grid, const QString& path, std::size_t& pageCount)
{
    prn::Printer printer;
    printer.setOutput(prn::Output::Keep);
    clsImprimirFlexGrid listing(printer);
    listing.setGrelha(&grid);
    listing.Executar(prn::Portrait, false);
    const std::vector<prn::PageRecord> pages = printer.lastDocument().pages;
    pageCount = pages.size();

    QElapsedTimer timer;
    timer.start();
    QPdfWriter writer(path);
    writer.setPageLayout(pages.front().layout);
    QPainter painter(&writer);
    const double dots = writer.logicalDpiX() / 25.4;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        for (const prn::Item& item : pages[i].items) {
            if (const auto* text = std::get_if<prn::TextItem>(&item)) {
                painter.setFont(prn::toQFont(text->font));
                painter.drawText(QPointF(text->pos.x() * dots, text->pos.y() * dots + painter.fontMetrics().ascent()),
                                 text->text);
            } else if (const auto* line = std::get_if<prn::LineItem>(&item)) {
                painter.drawLine(line->from * dots, line->to * dots);
            }
        }
    }
    painter.end();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Peak memory above the grid while the listing prints, in kB.
long printPeak(int rows, const QString& path)
{
    const Grid grid(rows);
    printToPdf(Grid(10), path);  // fonts and PDF engine warmed up
    const long before = statusKb("VmRSS:");
    resetPeak();
    printToPdf(grid, path);
    return statusKb("VmHWM:") - before;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // One A4 printer with 5 mm margins, whatever the machine has.
    prn::FixedDeviceCatalogue printers({{QStringLiteral("A4"), {}, {}, QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5), 600}},
                                       QStringLiteral("A4"));
    prn::setDeviceCatalogue(&printers);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listagem.pdf"));

    const Grid big(20000);
    const double listing = printToPdf(big, pdf);
    std::size_t pages = 0;
    const double raw = rawPdf(big, dir.filePath(QStringLiteral("raw.pdf")), pages);
    std::printf("20,000 x 12 to PDF (%zu pages): listing %.0f ms, raw QPdfWriter/QPainter %.0f ms, ratio %.2f\n", pages,
                listing, raw, listing / raw);

    const long small = printPeak(2000, pdf);
    const long large = printPeak(20000, pdf);
    std::printf("peak memory of the print above the grid: 2,000 rows %ld kB, 20,000 rows %ld kB\n", small, large);
    return 0;
}
