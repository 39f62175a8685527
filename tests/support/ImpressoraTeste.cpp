/*
 * Installs a fixed printer catalogue as the process-wide one and restores the previous catalogue
 * on destruction. The program's printer is made on that catalogue and keeps its output.
 * EmpresaTeste works the same way for the company record.
 */
#include "tests/support/ImpressoraTeste.h"

#include <utility>

// catalogo_ is declared before anterior_, so it is built before being installed. An empty list
// gives an empty default name.
ImpressoraTeste::ImpressoraTeste(std::vector<prn::DeviceInfo> dispositivos)
    : catalogo_(dispositivos, dispositivos.empty() ? QString() : dispositivos.front().name),
      anterior_(prn::setDeviceCatalogue(&catalogo_))
{
    impressora_.emplace();
    impressora_->setOutput(prn::Output::Keep);
}

ImpressoraTeste::~ImpressoraTeste()
{
    // The printer is released while its catalogue is still installed.
    impressora_.reset();
    prn::setDeviceCatalogue(anterior_);
}

prn::DeviceInfo ImpressoraTeste::Laser()
{
    prn::DeviceInfo device;
    device.name = QStringLiteral("Laser Escritorio");
    device.port = QStringLiteral("USB001");
    device.margins = QMarginsF(5, 5, 5, 5);
    device.resolution = 600;
    return device;
}

EmpresaTeste::EmpresaTeste() : anterior_(Arranque::DadosPersonal)
{
    Arranque::DadosPersonal.Nome = QStringLiteral("Agro-Pecuária do Montado, Lda.");
    Arranque::DadosPersonal.UsaLogo = false;
    Arranque::DadosPersonal.Logo.clear();
}

EmpresaTeste::~EmpresaTeste()
{
    Arranque::DadosPersonal = anterior_;
}
