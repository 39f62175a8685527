#pragma once
// The printer every printout draws on, in millimetres from the top-left
// corner of the printable area. It records each page as a list of items.
// On a printer or into a PDF file each page is drawn as soon as the next one
// starts and is then dropped, so memory does not grow with the pages; for
// the print preview, and when kept for the caller (tests), the pages stay
// until the document ends.
//
// The current position follows the printer the printouts were written for:
// a text is drawn with the top-left corner of its line box at the current
// position; without a line end the position moves to the end of the text,
// with one it returns to x = 0 one line of the current font lower. A line
// or box leaves the position at its end point, a circle at its centre.
// x = 0 lies at the horizontal origin (OriginX, mm from the edge of the
// printable area); y = 0 is always the top edge.

#include "platform/print/Devices.h"
#include "platform/print/Font.h"
#include "platform/print/PageRecord.h"
#include "platform/print/PrintError.h"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace prn {

enum class FillPattern { Solid, Transparent };

// Where an ended document goes.
enum class Output { Keep, Device, PdfFile, Preview };

// The names the set-up shows beside the installed printers for a PDF file
// and for the print preview; they are the device names of those outputs.
QString pdfDeviceName();
QString previewDeviceName();

// Asked at the end of a PDF document without a path: the file to write,
// given a proposed one; empty when the user gives up (nothing is written).
using PdfFileChooser = std::function<QString(const QString& proposed)>;
// Installs the chooser (empty: the file dialog); returns the one replaced.
PdfFileChooser setPdfFileChooser(PdfFileChooser chooser);
// Asks now, through the chooser, for the file of a document of that title
// (for a printout that must not ask when it ends); empty when given up.
QString askPdfFileName(const QString& title);

class PageSink;

class Printer {
public:
    // Starts on the system's default printer, when there is one.
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // The printer device; a PDF file and the preview count as devices.
    bool HasDevice() const;
    QString DeviceName() const;
    QString DriverName() const;
    QString Port() const;
    static std::vector<DeviceInfo> installedPrinters();
    // Makes current the installed printer of that name, without regard to
    // case (the last one when several match); false when none does. A
    // printer chosen in place of a PDF file or the preview prints on paper.
    bool setDeviceName(const QString& name);
    void selectDevice(const DeviceInfo& device);
    bool TrackDefault() const { return trackDefault_; }
    // True makes the system's default printer current (none when it has none).
    void setTrackDefault(bool track);

    // Job settings. A setter returns false, changing nothing, for a value the
    // printer refuses.
    int Orientation() const { return orientation_; }
    bool setOrientation(int orientation);
    int Copies() const { return copies_; }
    bool setCopies(int copies);
    int Duplex() const { return duplex_; }  // 1 simplex, 2 long edge, 3 short edge
    bool setDuplex(int duplex);
    int PrintQuality() const { return printQuality_; }  // -4 high .. -1 draft, or dots per inch
    bool setPrintQuality(int quality);

    // Device resolution, for pen widths given in dots.
    int Resolution() const;
    double PixelsToMm(double dots) const;
    double MmToPixels(double mm) const;
    // Printable width and height of the page in the current orientation.
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX() const { return x_ - originX_; }
    void setCurrentX(double x) { x_ = x + originX_; }
    double CurrentY() const { return y_; }
    void setCurrentY(double y) { y_ = y; }
    // Moving the origin leaves the current position where it is on the page.
    double OriginX() const { return originX_; }
    void setOriginX(double mm) { originX_ = mm; }

    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    QString FontName() const { return font_.name; }
    void setFontName(const QString& name) { font_.name = name; }
    double FontSize() const { return font_.size; }
    void setFontSize(double points) { font_.size = points; }
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool on) { font_.bold = on; }
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool on) { font_.italic = on; }
    bool FontUnderline() const { return font_.underline; }
    void setFontUnderline(bool on) { font_.underline = on; }
    bool FontStrikethru() const { return font_.strikethrough; }
    void setFontStrikethru(bool on) { font_.strikethrough = on; }
    // Opaque text paints a white background behind it.
    bool FontTransparent() const { return transparent_; }
    void setFontTransparent(bool on) { transparent_ = on; }

    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& color) { foreColor_ = color; }
    QColor FillColor() const { return fillColor_; }
    void setFillColor(const QColor& color) { fillColor_ = color; }
    FillPattern FillStyle() const { return fillStyle_; }
    void setFillStyle(FillPattern style) { fillStyle_ = style; }
    int DrawWidth() const { return drawWidth_; }  // dots
    void setDrawWidth(int dots);                   // at least 1
    LineStyle DrawStyle() const { return drawStyle_; }
    void setDrawStyle(LineStyle style) { drawStyle_ = style; }

    // In the current font; a text of several lines measures its widest line
    // and as many lines as it has.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Prints at the current position; CR LF inside the text starts a new line.
    void Print(const QString& text = QString(), bool lineEnd = true);
    // Prints one line in a font of its own turned by angle degrees
    // counter-clockwise about its top-left corner; the position stays.
    void PrintRotated(const QString& text, const Font& font, double angle);
    // The colour defaults to ForeColor.
    void Line(double x1, double y1, double x2, double y2,
              std::optional<QColor> color = std::nullopt);
    // An outline; filled wholly in the colour when filled, otherwise inside
    // by FillStyle and FillColor.
    void Box(double x1, double y1, double x2, double y2,
             std::optional<QColor> color = std::nullopt, bool filled = false);
    // Outline in the colour, inside by FillStyle and FillColor.
    void Circle(double x, double y, double radius, std::optional<QColor> color = std::nullopt);
    // Stretched into the rectangle; a null picture draws nothing.
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);
    // At its natural size.
    void PaintPicture(const QImage& picture, double x, double y);
    // Natural size in mm, from the picture's own resolution (96 dpi without one).
    static QSizeF PictureSize(const QImage& picture);

    // Page number within the open document (1 before the first output).
    int Page() const;
    void NewPage();
    // Ends the document and delivers it; throws prn::Error when the output
    // fails, the document then discarded. The ended document stays in
    // lastDocument(), its pages only when they were kept. False when it
    // reached neither a printer nor a file: a PDF whose name the user did
    // not give, or a preview (shown, not printed).
    bool EndDoc();
    // Discards the open document: nothing of it is delivered.
    void KillDoc();
    // Draws again, on the current page, what a page recorded before holds:
    // a document drawn and kept can be delivered later on this printer.
    void DrawRecorded(const PageRecord& page);

    bool documentOpen() const { return !pages_.empty(); }
    // The pages still held: all of them when kept, else the open one.
    const std::vector<PageRecord>& pages() const { return pages_; }
    const Document& lastDocument() const { return last_; }

    // A PDF file without a path asks for one when the document ends,
    // proposing the document's title as its name.
    Output output() const { return output_; }
    QString pdfPath() const { return pdfPath_; }
    void setOutput(Output output, const QString& pdfPath = QString());
    QString DocumentTitle() const { return title_; }
    void setDocumentTitle(const QString& title) { title_ = title; }

private:
    QPageLayout currentLayout() const;
    PageRecord& page();
    void record(Item item);
    void newLine();
    Pen pen(const std::optional<QColor>& color) const;
    std::optional<QColor> interiorFill() const;
    void reset();
    bool streamed() const { return output_ == Output::Device || output_ == Output::PdfFile; }
    Document job() const;
    void sendPage(const PageRecord& page);
    bool finishStream();
    bool deliver(const Document& document) const;

    std::optional<DeviceInfo> device_;
    bool trackDefault_ = false;
    int orientation_ = Portrait;
    int copies_ = 1;
    int duplex_ = 1;
    int printQuality_ = -4;

    Font font_;
    bool transparent_ = true;
    QColor foreColor_ = Qt::black;
    QColor fillColor_ = Qt::black;
    FillPattern fillStyle_ = FillPattern::Transparent;
    int drawWidth_ = 1;
    LineStyle drawStyle_ = LineStyle::Solid;

    double x_ = 0.0;  // from the edge of the printable area
    double y_ = 0.0;
    double originX_ = 0.0;

    std::vector<PageRecord> pages_;
    int pagesSent_ = 0;
    std::unique_ptr<PageSink> sink_;
    bool lastPageFromNewPage_ = false;
    Document last_;
    Output output_ = Output::Device;
    QString pdfPath_;
    QString title_;
};

// The one printer of the program, shared by every window; a PDF file when
// the system has no printer.
Printer& currentPrinter();

}  // namespace prn
