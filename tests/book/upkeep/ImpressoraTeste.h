#pragma once
// An A4 laser installed as the system's only printer while it lives, and a
// printer on it that keeps what it prints, for golden page dumps.

#include "platform/print/Devices.h"
#include "platform/print/Printer.h"

#include <memory>

class ImpressoraTeste {
public:
    ImpressoraTeste() : catalogo_({laser()}, laser().name), anterior_(prn::setDeviceCatalogue(&catalogo_))
    {
        impressora_ = std::make_unique<prn::Printer>();
        impressora_->setOutput(prn::Output::Keep);
    }
    ~ImpressoraTeste()
    {
        impressora_.reset();
        prn::setDeviceCatalogue(anterior_);
    }
    ImpressoraTeste(const ImpressoraTeste&) = delete;
    ImpressoraTeste& operator=(const ImpressoraTeste&) = delete;

    prn::Printer& impressora() { return *impressora_; }

private:
    static prn::DeviceInfo laser()
    {
        prn::DeviceInfo d;
        d.name = QStringLiteral("Laser Escritorio");
        d.margins = QMarginsF(5, 5, 5, 5);
        d.resolution = 600;
        return d;
    }

    prn::FixedDeviceCatalogue catalogo_;
    prn::DeviceCatalogue* anterior_;
    std::unique_ptr<prn::Printer> impressora_;
};
