#pragma once
// Printers installed for the tests: an A4 laser with 5 mm margins at
// 600 dpi, the system default, and a second one.

#include "platform/print/Devices.h"
#include "platform/print/Printer.h"
#include "tests/support/ImpressoraTeste.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

class PrinterTest : public ::testing::Test {
protected:
    static prn::DeviceInfo laser()
    {
        prn::DeviceInfo device = ImpressoraTeste::Laser();
        device.driver = QStringLiteral("Laser PCL");
        return device;
    }

    static prn::DeviceInfo secondPrinter()
    {
        prn::DeviceInfo device;
        device.name = QStringLiteral("Matricial Armazem");
        device.resolution = 300;
        return device;
    }

    // A printer made on a system with no printer installed, keeping what
    // it prints.
    static std::unique_ptr<prn::Printer> printerWithoutDevices()
    {
        prn::FixedDeviceCatalogue none({}, QString());
        prn::DeviceCatalogue* kept = prn::setDeviceCatalogue(&none);
        auto bare = std::make_unique<prn::Printer>();
        bare->setOutput(prn::Output::Keep);
        prn::setDeviceCatalogue(kept);
        return bare;
    }

    void SetUp() override
    {
        previous_ = prn::setDeviceCatalogue(&catalogue_);
        printer_.emplace();
        printer_->setOutput(prn::Output::Keep);
    }

    void TearDown() override { prn::setDeviceCatalogue(previous_); }

    prn::Printer& printer() { return *printer_; }

    prn::FixedDeviceCatalogue catalogue_{{laser(), secondPrinter()}, laser().name};

private:
    prn::DeviceCatalogue* previous_ = nullptr;
    std::optional<prn::Printer> printer_;
};
