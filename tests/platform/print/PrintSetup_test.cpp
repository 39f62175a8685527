#include "platform/print/PrintSetup.h"

#include "tests/support/PrinterFixture.h"

using prn::SetupChoice;
using PrintSetupTest = PrinterTest;

TEST_F(PrintSetupTest, AConfirmedChoiceFindsThePrinterWithoutRegardToCase)
{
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
    prn::applySetupChoice(printer(), SetupChoice{QStringLiteral("Nao Instalada"), 0, 2, prn::Landscape});

    EXPECT_EQ(printer().DeviceName(), laser().name);
    EXPECT_EQ(printer().Copies(), 1);
    EXPECT_EQ(printer().Duplex(), 2);
    EXPECT_EQ(printer().Orientation(), prn::Landscape);
}
