/*
 * Checks the recording printer: how text and shapes are stored per page in millimetres, how the
 * current position, origin, font and pen state move, and how documents end. Drawing calls append
 * items to the open page. `NewPage` starts another, and `EndDoc` or `KillDoc` closes the document
 * and resets the page count and position. The output can be a device, a PDF file, a preview or
 * kept, and the tests read written PDFs back with two small regex helpers. Choices of device,
 * orientation and job settings return false when refused and then change nothing.
 */
#include "platform/print/Printer.h"

#include "tests/support/PreviewProbe.h"
#include "tests/support/PrinterFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using prn::BoxItem;
using prn::CircleItem;
using prn::LineItem;
using prn::PictureItem;
using prn::TextItem;

namespace {

// Returns -1 when the file cannot be read. Otherwise it counts page objects in the raw PDF.
int pdfPageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The look-ahead rejects a letter after "Page", so the "/Pages" tree node is not counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    // Latin-1 maps each byte to one character, so binary streams cannot break the text conversion.
    return int(QString::fromLatin1(file.readAll()).count(page));
}

// Width and height in points of each page's media box, in page order.
QStringList pdfMediaBoxes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Captures the integer parts of the width and height after "0 0". For A4 portrait this gives
    // "595" and "842".
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 (\\d+)\\.?\\d* (\\d+)"));
    QStringList result;
    auto matches = box.globalMatch(QString::fromLatin1(file.readAll()));
    while (matches.hasNext()) {
        const auto match = matches.next();
        result << match.captured(1) + u'x' + match.captured(2);
    }
    return result;
}

}  // namespace

TEST_F(PrinterTest, TextIsRecordedAtTheMillimetrePositionWithTheCurrentFont)
{
    printer().setFontName(QStringLiteral("Times New Roman"));
    printer().setFontSize(7);
    printer().setFontItalic(true);
    printer().setCurrentX(15);
    printer().setCurrentY(42.5);
    // The false second argument prints without a line end.
    printer().Print(QStringLiteral("Data: 01-02-2024"), false);

    ASSERT_EQ(printer().pages().size(), 1u);
    const auto texts = printer().pages()[0].texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Data: 01-02-2024"));
    EXPECT_EQ(texts[0].pos, QPointF(15, 42.5));
    EXPECT_EQ(texts[0].font.name, QStringLiteral("Times New Roman"));
    EXPECT_EQ(texts[0].font.size, 7);
    EXPECT_TRUE(texts[0].font.italic);
    EXPECT_EQ(texts[0].angle, 0.0);
    // Without a line end the position moves to the end of the text.
    EXPECT_DOUBLE_EQ(printer().CurrentX(), 15 + printer().TextWidth(QStringLiteral("Data: 01-02-2024")));
    EXPECT_EQ(printer().CurrentY(), 42.5);
}

TEST_F(PrinterTest, ALineEndReturnsToTheOriginOneTextLineLower)
{
    printer().setFontSize(11);
    printer().setCurrentX(30);
    printer().setCurrentY(10);
    // The default call ends the line: X returns to the origin and Y drops one text line, measured
    // by the height of "A".
    printer().Print(QStringLiteral("Empresa"));
    EXPECT_EQ(printer().CurrentX(), 0.0);
    EXPECT_DOUBLE_EQ(printer().CurrentY(), 10 + printer().TextHeight(QStringLiteral("A")));

    // A bare line end moves down the same step.
    printer().Print();
    EXPECT_DOUBLE_EQ(printer().CurrentY(), 10 + 2 * printer().TextHeight(QStringLiteral("A")));
}

TEST_F(PrinterTest, LinesOfAMovedOriginStartThere)
{
    printer().setFontSize(8.5);
    printer().setCurrentY(20);
    // The origin shifts the X that callers set and read. Text is recorded at page positions, so X
    // = 0 here records 15.
    printer().setOriginX(15);
    printer().setCurrentX(0);
    // The CR-LF splits the string into two text items, one line apart, each starting at the
    // origin.
    printer().Print(QStringLiteral("Proprietário: 12\r\nExploração: PTAB12"));
    const double line = printer().TextHeight(QStringLiteral("A"));

    const auto texts = printer().pages()[0].texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].pos, QPointF(15, 20));
    EXPECT_EQ(texts[1].pos.x(), 15.0);
    EXPECT_DOUBLE_EQ(texts[1].pos.y(), 20 + line);
    EXPECT_EQ(printer().CurrentX(), 0.0);
    EXPECT_DOUBLE_EQ(printer().CurrentY(), 20 + 2 * line);

    // Moving the origin back leaves the pen where it is on the page.
    printer().setOriginX(0);
    EXPECT_EQ(printer().CurrentX(), 15.0);
}

TEST_F(PrinterTest, NewPageStartsTheNextRecordedPage)
{
    printer().Print(QStringLiteral(" "));
    EXPECT_EQ(printer().Page(), 1);
    printer().setCurrentY(100);
    printer().NewPage();
    EXPECT_EQ(printer().Page(), 2);
    // A new page puts Y back at 0.
    EXPECT_EQ(printer().CurrentY(), 0.0);
    printer().setCurrentX(10);
    printer().Print(QStringLiteral("Página: 2"));

    ASSERT_EQ(printer().pages().size(), 2u);
    EXPECT_EQ(printer().pages()[0].texts().at(0).text, QStringLiteral(" "));
    EXPECT_EQ(printer().pages()[1].texts().at(0).text, QStringLiteral("Página: 2"));
}

TEST_F(PrinterTest, EndDocKeepsTheDocumentAndStartsAfresh)
{
    printer().Print(QStringLiteral("um"));
    printer().NewPage();
    printer().Print(QStringLiteral("dois"));
    printer().NewPage();  // nothing drawn on it: not printed
    printer().EndDoc();

    // After `EndDoc` the page number is 1 and Y is 0 again, ready for the next document.
    EXPECT_FALSE(printer().documentOpen());
    EXPECT_EQ(printer().Page(), 1);
    EXPECT_EQ(printer().CurrentY(), 0.0);
    const prn::Document& document = printer().lastDocument();
    // The empty trailing page was dropped, so two pages remain.
    ASSERT_EQ(document.pages.size(), 2u);
    EXPECT_EQ(document.pages[1].texts().at(0).text, QStringLiteral("dois"));
    EXPECT_EQ(document.deviceName, laser().name);
}

TEST_F(PrinterTest, KillDocDiscardsTheDocument)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("guia.pdf"));
    printer().setOutput(prn::Output::PdfFile, pdf);
    printer().Print(QStringLiteral("Original"));
    printer().NewPage();
    printer().Print(QStringLiteral("Duplicado"));
    // `KillDoc` discards the pages and leaves no last document, and no PDF is written.
    printer().KillDoc();

    EXPECT_FALSE(printer().documentOpen());
    EXPECT_EQ(printer().Page(), 1);
    EXPECT_TRUE(printer().lastDocument().pages.empty());
    printer().EndDoc();  // nothing left to end
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrinterTest, EndDocToAPdfFileWritesEveryPage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listagem.pdf"));
    printer().setOutput(prn::Output::PdfFile, pdf);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            printer().NewPage();
        printer().setCurrentX(15);
        printer().setCurrentY(10);
        printer().Print(QStringLiteral("Página: %1").arg(page));
        printer().Line(15, 20, 195, 20);
    }
    printer().EndDoc();

    EXPECT_GT(QFile(pdf).size(), 0);
    EXPECT_EQ(pdfPageCount(pdf), 3);
}

TEST_F(PrinterTest, EachPdfPageKeepsItsOrientation)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("livro.pdf"));
    printer().setOutput(prn::Output::PdfFile, pdf);
    printer().Print(QStringLiteral("rosto"));
    printer().NewPage();
    printer().setOrientation(prn::Landscape);
    printer().Print(QStringLiteral("folha"));
    printer().EndDoc();

    // PDF points: 595 × 842 is A4 portrait and 842 × 595 the same sheet turned. Each page keeps
    // the orientation it was drawn in.
    EXPECT_EQ(pdfMediaBoxes(pdf), QStringList({QStringLiteral("595x842"), QStringLiteral("842x595")}));
}

TEST_F(PrinterTest, AFailedOutputIsReportedNotPassedOver)
{
    // The folder does not exist, so writing fails when the document ends.
    printer().setOutput(prn::Output::PdfFile, QStringLiteral("/nonexistent-folder/x/listagem.pdf"));
    printer().Print(QStringLiteral("texto"));
    EXPECT_THROW(printer().EndDoc(), prn::Error);
    // Even when `EndDoc` throws, the document is closed.
    EXPECT_FALSE(printer().documentOpen());
}

TEST_F(PrinterTest, RotatedTextRecordsItsAngleAndFontAndLeavesThePosition)
{
    printer().setCurrentX(40);
    printer().setCurrentY(60);
    prn::Font heading;
    heading.name = QStringLiteral("Arial");
    heading.size = 6;
    heading.bold = true;
    // The font is passed with the call and is used for this text only.
    printer().PrintRotated(QStringLiteral("Data Nascimento"), heading, 90);

    const auto texts = printer().pages()[0].texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].angle, 90.0);
    EXPECT_EQ(texts[0].font, heading);
    EXPECT_EQ(texts[0].pos, QPointF(40, 60));
    EXPECT_EQ(printer().CurrentX(), 40.0);
    EXPECT_EQ(printer().CurrentY(), 60.0);
    EXPECT_EQ(printer().font(), prn::Font());  // the printer's own font is untouched
}

TEST_F(PrinterTest, TransparencyAndColourAreRecordedWithTheText)
{
    // Text is transparent by default, so "a" records true. After `setFontTransparent(false)`, "b"
    // records false.
    printer().setForeColor(Qt::red);
    printer().Print(QStringLiteral("a"));
    printer().setFontTransparent(false);
    printer().Print(QStringLiteral("b"));

    const auto texts = printer().pages()[0].texts();
    EXPECT_TRUE(texts[0].transparent);
    EXPECT_FALSE(texts[1].transparent);
    EXPECT_EQ(texts[0].color, QColor(Qt::red));
}

TEST_F(PrinterTest, ShapesUseThePenInDotsAndLeaveThePositionAsTheyShould)
{
    // Draw width is in dots of the device resolution, 600 dpi here, so 2 dots is 2 × 25.4 / 600
    // mm.
    printer().setDrawWidth(2);
    // With origin X 10, x values given as 5 and 185 are recorded at 15 and 195. `CurrentX` reads
    // back relative to the origin, giving 185.
    printer().setOriginX(10);
    printer().Line(5, 30, 185, 30);
    EXPECT_EQ(printer().CurrentX(), 185.0);
    EXPECT_EQ(printer().CurrentY(), 30.0);

    // Passing a colour with true fills the box and also draws its pen in that colour. X ends at
    // the box's right edge, 247.
    printer().Box(15, 40, 247, 40.4, QColor(192, 192, 192), true);
    EXPECT_EQ(printer().CurrentX(), 247.0);

    printer().setDrawWidth(1);
    printer().setDrawStyle(prn::LineStyle::Dot);
    printer().setFillStyle(prn::FillPattern::Solid);
    // The circle takes its fill from the Solid fill style and its pen from the current width and
    // style.
    printer().Circle(20, 50, 0.35);
    EXPECT_EQ(printer().CurrentX(), 20.0);
    EXPECT_EQ(printer().CurrentY(), 50.0);

    const auto& items = printer().pages()[0].items;
    ASSERT_EQ(items.size(), 3u);
    const auto& line = std::get<LineItem>(items[0]);
    EXPECT_EQ(line.from, QPointF(15, 30));
    EXPECT_EQ(line.to, QPointF(195, 30));
    EXPECT_DOUBLE_EQ(line.pen.width, 2 * 25.4 / 600);
    const auto& box = std::get<BoxItem>(items[1]);
    EXPECT_EQ(box.rect, QRectF(QPointF(25, 40), QPointF(257, 40.4)));
    EXPECT_EQ(box.fill, QColor(192, 192, 192));
    EXPECT_EQ(box.pen.color, QColor(192, 192, 192));
    const auto& circle = std::get<CircleItem>(items[2]);
    EXPECT_EQ(circle.centre, QPointF(30, 50));
    EXPECT_EQ(circle.fill, QColor(Qt::black));
    EXPECT_EQ(circle.pen.style, prn::LineStyle::Dot);
    EXPECT_DOUBLE_EQ(circle.pen.width, 25.4 / 600);
}

TEST_F(PrinterTest, AnOutlineBoxIsNotFilledUnlessTheFillStyleSaysSo)
{
    // The default fill style leaves an outline box with no fill.
    printer().Box(10, 10, 20, 20);
    EXPECT_FALSE(std::get<BoxItem>(printer().pages()[0].items[0]).fill.has_value());
}

TEST_F(PrinterTest, PicturesAreStretchedOrDrawnAtTheirNaturalSize)
{
    // 96 × 48 pixels at 96 pixels per inch is 1 × 0.5 inch, which is 25.4 × 12.7 mm at natural
    // size.
    QImage mark(96, 48, QImage::Format_RGB32);  // 96 pixels per inch by default
    mark.fill(Qt::red);
    printer().PaintPicture(mark, 10, 20, 30, 20);
    printer().PaintPicture(mark, 50, 60);
    // A null image records nothing, which is why only two items follow.
    printer().PaintPicture(QImage(), 0, 0, 10, 10);

    const auto& items = printer().pages()[0].items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::get<PictureItem>(items[0]).rect, QRectF(10, 20, 30, 20));
    const QRectF natural = std::get<PictureItem>(items[1]).rect;
    EXPECT_NEAR(natural.width(), 25.4, 0.01);
    EXPECT_NEAR(natural.height(), 12.7, 0.01);
}

TEST_F(PrinterTest, ThePrintableAreaFollowsTheMarginsAndTheOrientation)
{
    // The fixture's printable area is 10 mm less each way than A4's 210 × 297. Landscape swaps the
    // two.
    EXPECT_DOUBLE_EQ(printer().ScaleWidth(), 200);
    EXPECT_DOUBLE_EQ(printer().ScaleHeight(), 287);
    EXPECT_TRUE(printer().setOrientation(prn::Landscape));
    EXPECT_DOUBLE_EQ(printer().ScaleWidth(), 287);
    EXPECT_DOUBLE_EQ(printer().ScaleHeight(), 200);
    // 3 is not a valid orientation, so it is refused and Landscape stays.
    EXPECT_FALSE(printer().setOrientation(3));
    EXPECT_EQ(printer().Orientation(), prn::Landscape);
}

TEST_F(PrinterTest, APageKeepsTheOrientationOfItsFirstItem)
{
    printer().Print(QStringLiteral("vertical"));
    printer().NewPage();
    // The orientation is set while page 2 is empty, so it takes effect there. Once a page has an
    // item, later changes do not apply to it.
    printer().setOrientation(prn::Landscape);  // page 2 is still empty
    printer().Print(QStringLiteral("horizontal"));
    printer().setOrientation(prn::Portrait);   // too late for page 2

    EXPECT_EQ(printer().pages()[0].orientation(), prn::Portrait);
    EXPECT_EQ(printer().pages()[1].orientation(), prn::Landscape);
    // A landscape page's width is the longer printable side, 287.
    EXPECT_DOUBLE_EQ(printer().pages()[1].width(), 287);
}

TEST_F(PrinterTest, ThePrinterIsChosenByNameWithoutRegardToCase)
{
    EXPECT_EQ(printer().DeviceName(), laser().name);
    EXPECT_EQ(printer().Port(), QStringLiteral("USB001"));
    EXPECT_EQ(printer().Resolution(), 600);

    // The name matches regardless of case and takes on that printer's resolution, 300 here.
    EXPECT_TRUE(printer().setDeviceName(QStringLiteral("MATRICIAL armazem")));
    EXPECT_EQ(printer().DeviceName(), secondPrinter().name);
    EXPECT_EQ(printer().Resolution(), 300);
    EXPECT_FALSE(printer().setDeviceName(QStringLiteral("Inexistente")));
    EXPECT_EQ(printer().DeviceName(), secondPrinter().name);

    // Following the default returns the printer to the catalogue's default device.
    printer().setTrackDefault(true);
    EXPECT_EQ(printer().DeviceName(), laser().name);
}

TEST_F(PrinterTest, WithNoPrinterInstalledThereIsNoDevice)
{
    prn::FixedDeviceCatalogue none({}, QString());
    prn::DeviceCatalogue* kept = prn::setDeviceCatalogue(&none);
    // The printer keeps what it found at construction. Putting the catalogue back before the
    // checks does not give it a device.
    const prn::Printer bare;
    prn::setDeviceCatalogue(kept);

    EXPECT_FALSE(bare.HasDevice());
    EXPECT_EQ(bare.DeviceName(), QString());
    // Without a device the measures are the whole A4 sheet, 210 mm wide, with no margins taken
    // off.
    EXPECT_DOUBLE_EQ(bare.ScaleWidth(), 210);  // A4 still measures
}

TEST_F(PrinterTest, RefusedJobSettingsChangeNothing)
{
    struct Case {
        // Pointers to member setters and getters let one loop check each job setting the same way.
        bool (prn::Printer::*set)(int);
        int (prn::Printer::*get)() const;
        int good;
        int bad;
    };
    const Case cases[] = {
        {&prn::Printer::setCopies, &prn::Printer::Copies, 3, 0},
        {&prn::Printer::setDuplex, &prn::Printer::Duplex, 2, 4},
        {&prn::Printer::setPrintQuality, &prn::Printer::PrintQuality, -2, -5},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE((printer().*c.set)(c.good));
        EXPECT_FALSE((printer().*c.set)(c.bad));
        EXPECT_EQ((printer().*c.get)(), c.good);
    }
}

TEST_F(PrinterTest, APdfDocumentIsDrawnPageByPageAndNotKept)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("longa.pdf"));
    printer().setOutput(prn::Output::PdfFile, pdf);
    for (int page = 1; page <= 5; ++page) {
        if (page > 1)
            printer().NewPage();
        printer().Print(QStringLiteral("Página: %1").arg(page));
        EXPECT_EQ(printer().Page(), page);
        // With PDF output each page is drawn to the file when the next starts, so only the open
        // page is held.
        EXPECT_EQ(printer().pages().size(), 1u);  // only the open page is held
    }
    printer().EndDoc();

    EXPECT_TRUE(printer().lastDocument().pages.empty());
    // The last document keeps only the page count, 5.
    EXPECT_EQ(printer().lastDocument().pageCount, 5);
    EXPECT_EQ(pdfPageCount(pdf), 5);
}

TEST_F(PrinterTest, APdfWithoutPathAsksForItAtTheEndProposingTheTitle)
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("escolhido.pdf"));
    QStringList proposals;
    // The chooser is asked for a path at `EndDoc`. `setPdfFileChooser` returns the previous
    // chooser, which is restored afterwards.
    const prn::PdfFileChooser kept = prn::setPdfFileChooser([&](const QString& proposed) {
        proposals << proposed;
        return chosen;
    });
    printer().setOutput(prn::Output::PdfFile);
    printer().setDocumentTitle(QStringLiteral("Listagem de Mod.253/DGV (Entradas)"));
    printer().Print(QStringLiteral("um"));
    printer().NewPage();
    printer().Print(QStringLiteral("dois"));
    EXPECT_TRUE(proposals.isEmpty());  // not before the end
    EXPECT_TRUE(printer().EndDoc());
    prn::setPdfFileChooser(kept);

    ASSERT_EQ(proposals.size(), 1);
    // The proposal is the document title plus ".pdf", with the "/" of the title turned into "_".
    EXPECT_TRUE(proposals[0].endsWith(QStringLiteral("/Listagem de Mod.253_DGV (Entradas).pdf"))) << proposals[0].toStdString();
    EXPECT_EQ(pdfPageCount(chosen), 2);
}

TEST_F(PrinterTest, GivingUpTheFileNameWritesNothing)
{
    QTemporaryDir dir;
    // The temporary folder is listed before and after, so a leftover "hxr-*.pdf" file would show
    // up as a difference.
    const QStringList before = QDir::temp().entryList({QStringLiteral("hxr-*.pdf")});
    const prn::PdfFileChooser kept = prn::setPdfFileChooser([](const QString&) { return QString(); });
    printer().setOutput(prn::Output::PdfFile);
    printer().Print(QStringLiteral("um"));
    EXPECT_FALSE(printer().EndDoc());  // the caller must not count it as printed
    prn::setPdfFileChooser(kept);

    EXPECT_EQ(QDir::temp().entryList({QStringLiteral("hxr-*.pdf")}), before);
}

TEST_F(PrinterTest, APdfFileAndThePreviewAreDevicesOfTheirOwn)
{
    prn::FixedDeviceCatalogue none({}, QString());
    prn::DeviceCatalogue* kept = prn::setDeviceCatalogue(&none);
    prn::Printer bare;
    prn::setDeviceCatalogue(kept);
    ASSERT_FALSE(bare.HasDevice());

    bare.setOutput(prn::Output::PdfFile);
    // The PDF file counts as a device even when the catalogue has no printers.
    EXPECT_TRUE(bare.HasDevice());
    EXPECT_EQ(bare.DeviceName(), QStringLiteral("Ficheiro PDF"));
    EXPECT_EQ(bare.Port(), QString());
    bare.setOutput(prn::Output::Preview);
    EXPECT_EQ(bare.DeviceName(), QStringLiteral("Pré-visualização"));

    printer().setOutput(prn::Output::Preview);
    EXPECT_TRUE(printer().setDeviceName(secondPrinter().name));
    // Choosing a real device name while on preview switches the output back to the device.
    EXPECT_EQ(printer().output(), prn::Output::Device);  // a printer chosen prints on paper
}

TEST_F(PrinterTest, APreviewIsShownButNotDelivered)
{
    PreviewProbe probe;
    printer().setOutput(prn::Output::Preview);
    printer().Print(QStringLiteral("um"));
    // A preview shows the pages but returns false, so callers do not count it as printed.
    EXPECT_FALSE(printer().EndDoc());
    EXPECT_EQ(probe.pages(), 1);

    printer().setOutput(prn::Output::Keep);
    printer().Print(QStringLiteral("dois"));
    // Keep output ends with true.
    EXPECT_TRUE(printer().EndDoc());
}
