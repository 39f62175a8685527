/*
 * Records every drawing call as an item on the current page, in millimetres, and sends pages on or
 * keeps them according to the output. For a printer or a PDF file, NewPage hands the finished page
 * to a sink that opens on first need and drops it, and EndDoc sends the rest and finishes the
 * sink. For Keep and Preview all pages stay until EndDoc moves them into the last document. Each
 * drawing call reads the shared position, origin, pen, fill and font, and Print, Line, Box and
 * Circle also move the position. After each ended or killed document, reset clears the pages, the
 * sink and the position, and leaves the settings, the output and the last document as they are.
 */
#include "platform/print/Printer.h"

#include "platform/print/PageRenderer.h"
#include "platform/print/PageSink.h"
#include "platform/print/TextMetrics.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace prn {

namespace {

// Used when there is no device or it reports no positive resolution; at 600 dots a pen one dot
// wide is 25.4 / 600 ≈ 0.042 mm.
constexpr int DefaultResolution = 600;
// Assumed for a picture that stores no resolution: 96 pixels then measure 25.4 mm.
constexpr double UnknownPictureDpi = 96.0;

// A PDF file and the preview have no installed device behind them, so the driver, the port and the
// device choice treat them apart.
bool isPseudo(Output output)
{
    return output == Output::PdfFile || output == Output::Preview;
}

// Checks every installed device and keeps going after a match, so the last match wins; nullopt
// when none matches.
std::optional<DeviceInfo> installedDevice(const QString& name)
{
    std::optional<DeviceInfo> found;
    for (const DeviceInfo& device : deviceCatalogue().installed()) {
        if (device.name.compare(name, Qt::CaseInsensitive) == 0)
            found = device;
    }
    return found;
}

// Gives nullopt both when the system names no default and when the named default is not among the
// installed devices.
std::optional<DeviceInfo> defaultDevice()
{
    const QString name = deviceCatalogue().defaultName();
    if (name.isEmpty())
        return std::nullopt;
    return installedDevice(name);
}

// The printer's margins are those of the portrait page; turned to landscape
// its top edge becomes the left one.
QMarginsF orientedMargins(const QMarginsF& portrait, int orientation)
{
    // Each edge moves one place round: portrait margins of left 5, top 10, right 6 and bottom 12
    // become left 10, top 6, right 12 and bottom 5 in landscape.
    if (orientation != Landscape)
        return portrait;
    return QMarginsF(portrait.top(), portrait.right(), portrait.bottom(), portrait.left());
}

// A length of 378 pixels at 3780 dots per metre is 378 / 3.78 = 100 mm; a zero or negative density
// falls back to 96 dpi, about 3.78 dots per mm.
double naturalLength(int pixels, int dotsPerMetre)
{
    const double dotsPerMm = dotsPerMetre > 0 ? dotsPerMetre / 1000.0 : UnknownPictureDpi / MmPerInch;
    return pixels / dotsPerMm;
}

// A function-local static, so setPdfFileChooser and askPdfFile share one chooser from its first
// use.
PdfFileChooser& installedChooser()
{
    static PdfFileChooser chooser;
    return chooser;
}

QString askPdfFile(const QString& proposed)
{
    // An empty std::function falls through to the save dialog, parented to the active window;
    // either way an empty string means the user gave up.
    if (installedChooser())
        return installedChooser()(proposed);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                        QCoreApplication::translate("prn", "Guardar em PDF"), proposed,
                                        QCoreApplication::translate("prn", "Ficheiros PDF (*.pdf)"));
}

// The title as a file name in the user's documents folder.
QString proposedPdfName(const QString& title)
{
    // Characters not allowed in file names and control characters become underscores, so "Vendas
    // 1/2" gives "Vendas 1_2.pdf", and a blank title gives "Listagem.pdf".
    QString name = title.trimmed();
    for (QChar& c : name) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 32)
            c = u'_';
    }
    if (name.isEmpty())
        name = QStringLiteral("Listagem");
    // Without a documents folder the home folder is used.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(name + QStringLiteral(".pdf"));
}

// Moves the finished temporary file over the chosen one.
void placePdf(const QString& temporary, const QString& target)
{
    // QFile::rename does not overwrite an existing file, so the target is removed first; on either
    // failure the temporary file is deleted before Error is thrown.
    if (QFile::exists(target) && !QFile::remove(target)) {
        QFile::remove(temporary);
        throw Error(QCoreApplication::translate("prn", "Não foi possível substituir o ficheiro %1.").arg(target));
    }
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        throw Error(QCoreApplication::translate("prn", "Não foi possível gravar o ficheiro %1.").arg(target));
    }
}

}  // namespace

QString pdfDeviceName()
{
    return QStringLiteral("Ficheiro PDF");
}

QString previewDeviceName()
{
    return QStringLiteral("Pré-visualização");
}

// Returns the chooser it replaced, so a caller can install its own and put the old one back
// afterwards.
PdfFileChooser setPdfFileChooser(PdfFileChooser chooser)
{
    return std::exchange(installedChooser(), std::move(chooser));
}

// Goes through the same chooser and proposes the same name as the end of a PDF document without a
// path.
QString askPdfFileName(const QString& title)
{
    return askPdfFile(proposedPdfName(title));
}

// device_ starts as the system default, but trackDefault_ stays false until setTrackDefault(true).
Printer::Printer() : device_(defaultDevice())
{
}

Printer::~Printer() = default;

bool Printer::HasDevice() const
{
    return device_.has_value() || output_ == Output::PdfFile || output_ == Output::Preview;
}

QString Printer::DeviceName() const
{
    if (output_ == Output::PdfFile)
        return pdfDeviceName();
    if (output_ == Output::Preview)
        return previewDeviceName();
    return device_ ? device_->name : QString();
}

QString Printer::DriverName() const
{
    // A device still held while the output is a PDF file or the preview gives no driver or port.
    return device_ && !isPseudo(output_) ? device_->driver : QString();
}

QString Printer::Port() const
{
    return device_ && !isPseudo(output_) ? device_->port : QString();
}

std::vector<DeviceInfo> Printer::installedPrinters()
{
    return deviceCatalogue().installed();
}

bool Printer::setDeviceName(const QString& name)
{
    const std::optional<DeviceInfo> device = installedDevice(name);
    if (!device)
        return false;
    selectDevice(*device);
    return true;
}

// Choosing a device stops following the system default and turns a PDF file or the preview back to
// printing on paper; setOutput also clears any PDF path.
void Printer::selectDevice(const DeviceInfo& device)
{
    device_ = device;
    trackDefault_ = false;
    if (isPseudo(output_))
        setOutput(Output::Device);
}

void Printer::setTrackDefault(bool track)
{
    // With no system default, device_ becomes empty and a PDF file or preview output is left as it
    // is; only a default that is found switches back to the device.
    if (track) {
        device_ = defaultDevice();
        if (device_ && isPseudo(output_))
            setOutput(Output::Device);
    }
    trackDefault_ = track;
}

bool Printer::setOrientation(int orientation)
{
    if (orientation != Portrait && orientation != Landscape)
        return false;
    // Only an open page that is still empty takes the new orientation; a page with items keeps the
    // layout it started with.
    orientation_ = orientation;
    // A page takes the orientation in force when its first item is drawn.
    if (documentOpen() && pages_.back().items.empty())
        pages_.back().layout = currentLayout();
    return true;
}

bool Printer::setCopies(int copies)
{
    if (copies < 1)
        return false;
    copies_ = copies;
    return true;
}

bool Printer::setDuplex(int duplex)
{
    if (duplex < 1 || duplex > 3)
        return false;
    duplex_ = duplex;
    return true;
}

bool Printer::setPrintQuality(int quality)
{
    // Accepts -4 to -1 as quality levels and any positive value as dots per inch; refuses 0 and
    // anything below -4.
    if (quality == 0 || quality < -4)
        return false;
    printQuality_ = quality;
    return true;
}

int Printer::Resolution() const
{
    return device_ && device_->resolution > 0 ? device_->resolution : DefaultResolution;
}

double Printer::PixelsToMm(double dots) const
{
    return dots * MmPerInch / Resolution();
}

double Printer::MmToPixels(double mm) const
{
    return mm * Resolution() / MmPerInch;
}

double Printer::ScaleWidth() const
{
    // This is the paint rect of the layout, so the margins are taken off and landscape swaps width
    // and height.
    return currentLayout().paintRect(QPageLayout::Millimeter).width();
}

double Printer::ScaleHeight() const
{
    return currentLayout().paintRect(QPageLayout::Millimeter).height();
}

void Printer::setDrawWidth(int dots)
{
    drawWidth_ = std::max(1, dots);
}

double Printer::TextWidth(const QString& text) const
{
    return TextMetrics::width(font_, text);
}

double Printer::TextHeight(const QString& text) const
{
    return TextMetrics::height(font_, text);
}

void Printer::Print(const QString& text, bool lineEnd)
{
    // Opens a page even for empty text, so Print() alone still starts the document and moves down
    // a line.
    page();
    const QStringList lines = textLines(text);
    // For "A\r\nB", A is drawn at the current position, the position then drops one line to x =
    // origin, and B follows; empty lines only move down.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            newLine();
        if (lines[i].isEmpty())
            continue;
        record(TextItem{QPointF(x_, y_), lines[i], font_, foreColor_, 0.0, transparent_});
        // Moves x_ by the line's width so that a following Print without a line end carries on
        // after it.
        x_ += TextMetrics::width(font_, lines[i]);
    }
    if (lineEnd)
        newLine();
}

void Printer::PrintRotated(const QString& text, const Font& font, double angle)
{
    // Drawn at x_ and y_ as they stand, which already include the origin; the position is not
    // moved.
    record(TextItem{QPointF(x_, y_), text, font, foreColor_, angle, transparent_});
}

void Printer::Line(double x1, double y1, double x2, double y2, std::optional<QColor> color)
{
    // Only x gets the origin, since y = 0 is always the top edge; setCurrentX adds it again, so x_
    // ends at x2 + origin.
    record(LineItem{QPointF(x1 + originX_, y1), QPointF(x2 + originX_, y2), pen(color)});
    setCurrentX(x2);
    y_ = y2;
}

void Printer::Box(double x1, double y1, double x2, double y2, std::optional<QColor> color,
                  bool filled)
{
    // normalized lets the corners come in any order; a filled box uses the outline colour inside,
    // otherwise interiorFill decides by FillStyle.
    const QRectF rect = QRectF(QPointF(x1 + originX_, y1), QPointF(x2 + originX_, y2)).normalized();
    const Pen outline = pen(color);
    record(BoxItem{rect, outline, filled ? std::optional<QColor>(outline.color) : interiorFill()});
    setCurrentX(x2);
    y_ = y2;
}

void Printer::Circle(double x, double y, double radius, std::optional<QColor> color)
{
    record(CircleItem{QPointF(x + originX_, y), radius, pen(color), interiorFill()});
    setCurrentX(x);
    y_ = y;
}

void Printer::PaintPicture(const QImage& picture, double x, double y, double width, double height)
{
    // A null picture records nothing and opens no page.
    if (picture.isNull())
        return;
    record(PictureItem{QRectF(x + originX_, y, width, height), picture});
}

void Printer::PaintPicture(const QImage& picture, double x, double y)
{
    // A 192 × 96 picture with no stored density measures about 50.8 × 25.4 mm.
    const QSizeF size = PictureSize(picture);
    PaintPicture(picture, x, y, size.width(), size.height());
}

QSizeF Printer::PictureSize(const QImage& picture)
{
    if (picture.isNull())
        return QSizeF();
    return QSizeF(naturalLength(picture.width(), picture.dotsPerMeterX()),
                  naturalLength(picture.height(), picture.dotsPerMeterY()));
}

int Printer::Page() const
{
    // Adds the pages already sent to those held: on a printer, drawing on one page and calling
    // NewPage gives pagesSent_ 1 plus one held page, so 2; an empty document reports 1.
    return std::max<int>(1, pagesSent_ + int(pages_.size()));
}

void Printer::NewPage()
{
    // page() first ensures there is a page to send or keep, so NewPage on an empty document yields
    // an empty first page.
    page();
    // On a printer or into a PDF file the finished page is sent and dropped, and pages_ then holds
    // only the new page.
    if (streamed()) {
        sendPage(pages_.back());
        pages_.clear();
    }
    pages_.push_back(PageRecord{currentLayout(), {}});
    // Marks a page that EndDoc drops if nothing is drawn on it; record and page clear the mark.
    lastPageFromNewPage_ = true;
    x_ = 0.0;
    y_ = 0.0;
}

bool Printer::EndDoc()
{
    // No page was ever opened, so there is nothing to deliver, and that counts as success.
    if (!documentOpen())
        return true;
    // A new page that nothing was drawn on before the end is not printed.
    if (lastPageFromNewPage_ && pages_.back().items.empty())
        pages_.pop_back();
    if (streamed()) {
        // Any failure while sending or finishing discards the document through reset before the
        // exception goes on.
        try {
            for (const PageRecord& page : pages_)
                sendPage(page);
            last_ = job();
            // Read after the last pages are sent and before reset sets it back to zero.
            last_.pageCount = pagesSent_;
            const bool delivered = finishStream();
            reset();
            return delivered;
        } catch (...) {
            reset();
            throw;
        }
    }
    // For Keep and Preview the pages move into last_, and reset clears the moved-from list;
    // deliver shows the preview from last_.
    last_ = job();
    last_.pageCount = int(pages_.size());
    last_.pages = std::move(pages_);
    reset();
    return deliver(last_);
}

void Printer::KillDoc()
{
    // The sink is dropped without finish being called.
    reset();
}

void Printer::DrawRecorded(const PageRecord& recorded)
{
    // Items are copied as recorded, with the origin they were drawn with; this printer's position
    // and origin do not change them.
    for (const Item& item : recorded.items)
        record(item);
}

void Printer::setOutput(Output output, const QString& pdfPath)
{
    output_ = output;
    pdfPath_ = pdfPath;
}

Document Printer::job() const
{
    Document document;
    // Takes the device name even when the output is a PDF file or the preview; EndDoc fills in the
    // page count.
    document.deviceName = device_ ? device_->name : QString();
    document.copies = copies_;
    document.duplex = duplex_;
    document.printQuality = printQuality_;
    return document;
}

void Printer::sendPage(const PageRecord& page)
{
    // The sink opens with the first page sent: on the device with this job's settings, into the
    // given PDF path, or into a temporary PDF when no path was set.
    if (!sink_) {
        if (output_ == Output::Device)
            sink_ = openPrinterSink(job());
        else if (pdfPath_.isEmpty())
            sink_ = openTemporaryPdfSink();
        else
            sink_ = openPdfSink(pdfPath_);
    }
    sink_->addPage(page);
    ++pagesSent_;
}

bool Printer::finishStream()
{
    if (!sink_)
        return true;
    sink_->finish();
    // Reads the temporary path while the sink still exists; a non-empty path means the PDF had
    // none, so the user is asked for one now.
    const QString temporary = temporaryPdfPath(*sink_);
    sink_.reset();
    if (temporary.isEmpty())
        return true;
    const QString target = askPdfFile(proposedPdfName(title_));
    // Giving up deletes the temporary file and reports the document as not delivered.
    if (target.isEmpty()) {
        QFile::remove(temporary);
        return false;
    }
    placePdf(temporary, target);
    return true;
}

QPageLayout Printer::currentLayout() const
{
    // With no device the page is A4 without margins.
    const QPageSize paper = device_ ? device_->paper : QPageSize(QPageSize::A4);
    const QMarginsF margins = device_ ? device_->margins : QMarginsF();
    return QPageLayout(paper,
                       orientation_ == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       orientedMargins(margins, orientation_), QPageLayout::Millimeter);
}

PageRecord& Printer::page()
{
    // A page opened here by the first drawing call is not marked as a NewPage page, so EndDoc
    // keeps it.
    if (pages_.empty()) {
        pages_.push_back(PageRecord{currentLayout(), {}});
        lastPageFromNewPage_ = false;
    }
    return pages_.back();
}

void Printer::record(Item item)
{
    page().items.push_back(std::move(item));
    lastPageFromNewPage_ = false;
}

void Printer::newLine()
{
    // Returns to the origin, not to zero, so printed lines stay aligned with OriginX.
    y_ += TextMetrics::lineHeight(font_);
    x_ = originX_;
}

Pen Printer::pen(const std::optional<QColor>& color) const
{
    // Converts DrawWidth dots to mm at the device resolution: 3 dots at 600 dpi give 0.127 mm.
    return Pen{color.value_or(foreColor_), PixelsToMm(drawWidth_), drawStyle_};
}

std::optional<QColor> Printer::interiorFill() const
{
    if (fillStyle_ == FillPattern::Solid)
        return fillColor_;
    return std::nullopt;
}

void Printer::reset()
{
    // Settings, output, title and last_ survive.
    pages_.clear();
    sink_.reset();
    pagesSent_ = 0;
    lastPageFromNewPage_ = false;
    x_ = 0.0;
    y_ = 0.0;
}

bool Printer::deliver(const Document& document) const
{
    // Keep returns true with its pages in last_, and streamed outputs were delivered before this;
    // a preview is shown and returns false because nothing was printed.
    if (output_ != Output::Preview)
        return true;  // kept, or drawn page by page
    showPreview(document, nullptr);
    return false;
}

namespace {

Printer& withPdfWhenNoPrinter(Printer& printer)
{
    // Only a printer with no installed device and an output other than a PDF file or the preview
    // is switched to the PDF file.
    if (!printer.HasDevice())
        printer.setOutput(Output::PdfFile);
    return printer;
}

}  // namespace

Printer& currentPrinter()
{
    static Printer printer;
    // The static reference is set up once, so the PDF fallback is checked on the first call only.
    static Printer& current = withPdfWhenNoPrinter(printer);
    return current;
}

}  // namespace prn
