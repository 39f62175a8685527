#pragma once
// Printers and company details for the tests of printouts, each installed
// while it lives and put back as they were at its end.

#include "core/ProgramState.h"
#include "platform/print/Devices.h"
#include "platform/print/Printer.h"

#include <optional>
#include <vector>

// The given printers (by default the office laser: A4, 5 mm margins,
// 600 dpi) as the system's, the first the default, and the program's
// printer on it keeping what it prints.
class ImpressoraTeste {
public:
    explicit ImpressoraTeste(std::vector<prn::DeviceInfo> dispositivos = {Laser()});
    ~ImpressoraTeste();
    ImpressoraTeste(const ImpressoraTeste&) = delete;
    ImpressoraTeste& operator=(const ImpressoraTeste&) = delete;

    static prn::DeviceInfo Laser();

    prn::Printer& impressora() { return *impressora_; }
    prn::FixedDeviceCatalogue& catalogo() { return catalogo_; }

private:
    prn::FixedDeviceCatalogue catalogo_;
    prn::DeviceCatalogue* anterior_;
    std::optional<prn::Printer> impressora_;
};

// The company the printouts name, without a logo.
class EmpresaTeste {
public:
    EmpresaTeste();
    ~EmpresaTeste();
    EmpresaTeste(const EmpresaTeste&) = delete;
    EmpresaTeste& operator=(const EmpresaTeste&) = delete;

private:
    Arranque::RegistoPersonal anterior_;
};
