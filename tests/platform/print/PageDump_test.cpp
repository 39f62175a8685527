/*
 * Checks that `dumpPages` lists, page by page, every recorded item with its millimetre
 * coordinates, font and pen, as text that golden files can compare.
 */
#include "platform/print/PageDump.h"

#include "tests/support/PrinterFixture.h"

using PageDumpTest = PrinterTest;

// The dump is what golden files of the printouts hold: every item with its
// millimetres, font and pen, page by page.
TEST_F(PageDumpTest, TheDumpListsEveryItemOfEveryPage)
{
    printer().setFontBold(true);
    printer().setCurrentX(15);
    printer().setCurrentY(10);
    printer().Print(QStringLiteral("Empresa"), false);
    // A draw width of 6 dots at the fixture's 600 dpi is 6 × 25.4 / 600 ≈ 0.254 mm, which the dump
    // prints as "0.25". The width carries over to page 2's circle.
    printer().setDrawWidth(6);
    printer().Line(15, 20, 195, 20);
    printer().NewPage();
    printer().setFillStyle(prn::FillPattern::Solid);
    printer().Circle(20, 30, 0.35);
    prn::Font heading;
    heading.size = 6;
    // The rotated text has no position of its own. It lands at 20, 30 because `Circle` left the
    // current position at its centre.
    printer().PrintRotated(QStringLiteral("Sexo"), heading, 90);
    printer().Box(10, 10, 20, 15, QColor(192, 192, 192), true);
    // Width 3 and height 4 from 1, 2 appear in the dump as corners 4.00 and 6.00.
    printer().PaintPicture(QImage(4, 4, QImage::Format_RGB32), 1, 2, 3, 4);

    EXPECT_EQ(prn::dumpPages(printer().pages()),
              QStringLiteral("page 1 portrait 200.00x287.00\n"
                             "  text 15.00 10.00 [Arial 10 B] \"Empresa\"\n"
                             "  line 15.00 20.00 195.00 20.00 pen 0.25 solid #000000\n"
                             "page 2 portrait 200.00x287.00\n"
                             "  circle 20.00 30.00 r 0.35 pen 0.25 solid #000000 fill #000000\n"
                             "  text 20.00 30.00 [Arial 6] \"Sexo\" angle 90\n"
                             "  box 10.00 10.00 20.00 15.00 pen 0.25 solid #c0c0c0 fill #c0c0c0\n"
                             "  picture 1.00 2.00 4.00 6.00 4x4px\n"));
}
