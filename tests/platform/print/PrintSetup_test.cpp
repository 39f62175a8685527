/*
 * Checks how a printer set-up choice is applied and how the set-up dialog offers it.
 * `applySetupChoice` is called directly with a device name, copies, duplex and orientation. The
 * dialog tests queue a step on a zero timer that finds the visible `PrintSetupDialog`, changes its
 * named child widgets and confirms or rejects it. The result is then read back from the fixture's
 * printer. A fixed, empty device catalogue can be swapped in through `setDeviceCatalogue`, and the
 * previous one is put back afterwards.
 */
#include "platform/print/PrintSetup.h"

#include "tests/support/PrinterFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

using prn::SetupChoice;
using PrintSetupTest = PrinterTest;

TEST_F(PrintSetupTest, AConfirmedChoiceFindsThePrinterWithoutRegardToCase)
{
    // The fields are device name, copies, duplex and orientation. The mixed-case name still finds
    // the second installed printer.
    prn::applySetupChoice(printer(), SetupChoice{QStringLiteral("matricial ARMAZEM"), 2, 3, prn::Landscape});

    EXPECT_EQ(printer().DeviceName(), secondPrinter().name);
    EXPECT_EQ(printer().Copies(), 2);
    EXPECT_EQ(printer().Duplex(), 3);
    EXPECT_EQ(printer().Orientation(), prn::Landscape);
}

TEST_F(PrintSetupTest, TheCurrentPrinterStaysCurrentWithTheNewSettings)
{
    prn::applySetupChoice(printer(), SetupChoice{laser().name.toUpper(), 4, 2, prn::Portrait});

    EXPECT_EQ(printer().DeviceName(), laser().name);
    EXPECT_EQ(printer().Copies(), 4);
    EXPECT_EQ(printer().Duplex(), 2);
}

TEST_F(PrintSetupTest, ARefusedSettingIsSkippedAndTheOthersApplied)
{
    // The unknown name and the copy count of 0 are refused, so device and copies keep their
    // values. Duplex and orientation still apply.
    prn::applySetupChoice(printer(), SetupChoice{QStringLiteral("Nao Instalada"), 0, 2, prn::Landscape});

    EXPECT_EQ(printer().DeviceName(), laser().name);
    EXPECT_EQ(printer().Copies(), 1);
    EXPECT_EQ(printer().Duplex(), 2);
    EXPECT_EQ(printer().Orientation(), prn::Landscape);
}

namespace {

// Runs the set-up dialog, letting act change and close it once it shows.
template <typename Act>
bool runSetup(prn::Printer& printer, Act act)
{
    // The zero timer runs inside the dialog's modal loop, and `act` only reaches a dialog that is
    // already shown.
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<prn::PrintSetupDialog*>(widget); dialog && dialog->isVisible())
                act(*dialog);
    });
    // The return value is true when the dialog was confirmed, as the tests below check.
    return prn::showPrintSetup(nullptr, printer);
}

void choose(prn::PrintSetupDialog& dialog, const QString& entry)
{
    auto* list = dialog.findChild<QComboBox*>(QStringLiteral("impressoras"));
    list->setCurrentIndex(list->findText(entry));
}

}  // namespace

TEST_F(PrintSetupTest, TheDialogListsThePrintersThenThePdfFileAndThePreview)
{
    QStringList entries;
    runSetup(printer(), [&](prn::PrintSetupDialog& dialog) {
        auto* list = dialog.findChild<QComboBox*>(QStringLiteral("impressoras"));
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        EXPECT_EQ(list->currentText(), laser().name);
        dialog.reject();
    });

    // The installed printers come first in catalogue order, then the PDF file and the preview
    // entries.
    EXPECT_EQ(entries, QStringList({laser().name, secondPrinter().name, QStringLiteral("Ficheiro PDF"),
                                    QStringLiteral("Pré-visualização")}));
}

TEST_F(PrintSetupTest, ConfirmingAppliesTheChoiceAndCancellingChangesNothing)
{
    // Changes made before `reject` must not reach the printer, and the call returns false.
    const bool cancelled = runSetup(printer(), [](prn::PrintSetupDialog& dialog) {
        choose(dialog, QStringLiteral("Ficheiro PDF"));
        dialog.findChild<QRadioButton*>(QStringLiteral("horizontal"))->setChecked(true);
        dialog.reject();
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(printer().DeviceName(), laser().name);
    EXPECT_EQ(printer().Orientation(), prn::Portrait);

    const bool confirmed = runSetup(printer(), [](prn::PrintSetupDialog& dialog) {
        choose(dialog, QStringLiteral("Pré-visualização"));
        dialog.findChild<QRadioButton*>(QStringLiteral("horizontal"))->setChecked(true);
        dialog.findChild<QSpinBox*>(QStringLiteral("copias"))->setValue(3);
        dialog.findChild<QPushButton*>(QStringLiteral("bOK"))->click();
    });
    EXPECT_TRUE(confirmed);
    // Choosing the preview entry also switches the output kind, and the device name becomes the
    // entry's own text.
    EXPECT_EQ(printer().output(), prn::Output::Preview);
    EXPECT_EQ(printer().DeviceName(), QStringLiteral("Pré-visualização"));
    EXPECT_EQ(printer().Orientation(), prn::Landscape);
    EXPECT_EQ(printer().Copies(), 3);

    runSetup(printer(), [&](prn::PrintSetupDialog& dialog) {
        choose(dialog, secondPrinter().name);
        dialog.accept();
    });
    // Picking a real printer again puts the output back to the device.
    EXPECT_EQ(printer().output(), prn::Output::Device);
    EXPECT_EQ(printer().DeviceName(), secondPrinter().name);
}

TEST_F(PrintSetupTest, WithNoSystemPrinterThePdfFileIsTheDefault)
{
    // A catalogue with no printers and an empty default name. `setDeviceCatalogue` returns the
    // previous catalogue so it can be put back.
    prn::FixedDeviceCatalogue none({}, QString());
    prn::DeviceCatalogue* kept = prn::setDeviceCatalogue(&none);
    // The printer is built while the empty catalogue is in place, so it starts without a device.
    prn::Printer bare;
    QString shown;
    runSetup(bare, [&](prn::PrintSetupDialog& dialog) {
        shown = dialog.findChild<QComboBox*>(QStringLiteral("impressoras"))->currentText();
        dialog.accept();
    });
    prn::setDeviceCatalogue(kept);

    EXPECT_EQ(shown, QStringLiteral("Ficheiro PDF"));
    // Accepting with the PDF entry preselected makes the PDF file the output.
    EXPECT_EQ(bare.output(), prn::Output::PdfFile);
}

TEST_F(PrintSetupTest, ThePreviewShowsEveryPageOfTheDocument)
{
    int shownPages = -1;
    // A polling timer is used because the preview dialog opens inside `EndDoc` and may show before
    // its pages are rendered. The step waits until the count is above zero.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(widget);
            auto* preview = dialog ? dialog->findChild<QPrintPreviewWidget*>() : nullptr;
            if (preview && dialog->isVisible() && preview->pageCount() > 0) {
                shownPages = preview->pageCount();
                dialog->reject();
            }
        }
    });
    poll.start();
    printer().setOutput(prn::Output::Preview);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            printer().NewPage();
        printer().Print(QStringLiteral("Página: %1").arg(page));
    }
    // With preview output, `EndDoc` shows the preview and only returns once the polling step
    // rejects it.
    printer().EndDoc();

    EXPECT_EQ(shownPages, 3);
}
