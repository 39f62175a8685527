/*
 * Reads and writes a form's printer set-up through LerSetting and GravarSetting, one section per
 * form, with the key names Device, Qualidade, Copias, MargemLeft and MargemTop. Ler fills any
 * missing key from the printer passed in and parses every value through LerNumero.
 * GuardarImpressoraActual and ReporImpressora save the printer's name, orientation and copies
 * under OldPrinter and later restore them, so the two are meant to be called as a pair around a
 * form's printing. UsarDevice applies a stored device name in both Ler's callers and
 * ReporImpressora.
 */
#include "documents/guideprint/DefinicoesFormulario.h"

#include "core/Settings.h"
#include "data/lookups/LeituraCampos.h"

#include <QLocale>

#include <cmath>

namespace DefinicoesFormulario {

namespace {

const QString OldPrinter = QStringLiteral("OldPrinter");

// QString::number ignores the workstation locale, so the stored text always has two decimals and a
// full stop, e.g. 3.5 → "3.50".
QString semZeros(double valor)
{
    return QString::number(valor, 'f', 2);
}

}  // namespace

const std::vector<Qualidade>& Qualidades()
{
    static const std::vector<Qualidade> lista = {{QStringLiteral("Alta"), -4},
                                                 {QStringLiteral("Normal"), -3},
                                                 {QStringLiteral("Baixa (Recomendado para DotMatrix)"), -2},
                                                 {QStringLiteral("Muito Baixa (Draft)"), -1}};
    return lista;
}

int QualidadeEfectiva(int codigo)
{
    // Only 0 is mapped; any other code passes through unchanged, e.g. -2 stays -2.
    return codigo == 0 ? -3 : codigo;
}

double LerNumero(const QString& texto)
{
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Leitura::numeroPorTexto(t);
}

QString FormatarMargem(double mm)
{
    return QLocale().toString(mm, 'f', 2);
}

std::optional<prn::DeviceInfo> Instalada(const QString& nome)
{
    // Returns the first installed printer whose name matches, in the order installedPrinters lists
    // them.
    for (const prn::DeviceInfo& d : prn::Printer::installedPrinters()) {
        if (d.name.compare(nome, Qt::CaseInsensitive) == 0)
            return d;
    }
    return std::nullopt;
}

std::optional<int> QualidadeDaImpressora(const QString& nome)
{
    if (const auto d = Instalada(nome))
        return d->printQuality;
    return std::nullopt;
}

Definicoes Ler(const QString& seccao, const prn::Printer& impressora)
{
    Definicoes d;
    d.device = LerSetting(seccao, QStringLiteral("Device"), impressora.DeviceName());
    // The installed printer's own quality is preferred, and impressora.PrintQuality() is the
    // fallback when no installed printer has that name. The result is only the default used when
    // the section has no Qualidade.
    const int propria = QualidadeDaImpressora(impressora.DeviceName()).value_or(impressora.PrintQuality());
    d.qualidade = int(std::lround(
        LerNumero(LerSetting(seccao, QStringLiteral("Qualidade"), QString::number(propria)))));
    // Rounded, not truncated: a stored "2,6" reads as 2.6 and becomes 3 copies.
    d.copias = int(std::lround(LerNumero(LerSetting(seccao, QStringLiteral("Copias"), QStringLiteral("1")))));
    d.margemEsq = LerNumero(LerSetting(seccao, QStringLiteral("MargemLeft"), QStringLiteral("0")));
    d.margemTop = LerNumero(LerSetting(seccao, QStringLiteral("MargemTop"), QStringLiteral("0")));
    return d;
}

void Gravar(const QString& seccao, const Definicoes& d)
{
    GravarSetting(seccao, QStringLiteral("Device"), d.device);
    GravarSetting(seccao, QStringLiteral("Qualidade"), QString::number(d.qualidade));
    GravarSetting(seccao, QStringLiteral("Copias"), QString::number(d.copias));
    GravarSetting(seccao, QStringLiteral("MargemLeft"), semZeros(d.margemEsq));
    GravarSetting(seccao, QStringLiteral("MargemTop"), semZeros(d.margemTop));
}

void GuardarImpressoraActual(prn::Printer& impressora)
{
    GravarSetting(OldPrinter, QStringLiteral("Name"), impressora.DeviceName());
    GravarSetting(OldPrinter, QStringLiteral("Orientation"), QString::number(impressora.Orientation()));
    GravarSetting(OldPrinter, QStringLiteral("Copias"), QString::number(impressora.Copies()));
}

void ReporImpressora(prn::Printer& impressora)
{
    // An empty or unknown name leaves the current device in place, because UsarDevice ignores an
    // empty name.
    UsarDevice(impressora, LerSetting(OldPrinter, QStringLiteral("Name"), impressora.DeviceName()));
    // Truncated with int(), unlike Ler's lround. An unreadable value reads as 0 and so leaves the
    // orientation as it is.
    const int orientacao = int(
        LerNumero(LerSetting(OldPrinter, QStringLiteral("Orientation"), QString::number(impressora.Orientation()))));
    if (orientacao > 0)
        impressora.setOrientation(orientacao);
    const int copias
        = int(LerNumero(LerSetting(OldPrinter, QStringLiteral("Copias"), QString::number(impressora.Copies()))));
    if (copias > 0)
        impressora.setCopies(copias);
}

void UsarDevice(prn::Printer& impressora, const QString& device)
{
    // The PDF and preview names are tested before a printer name, so an installed printer with one
    // of those names can never be chosen. Matching ignores case.
    if (device.compare(prn::pdfDeviceName(), Qt::CaseInsensitive) == 0)
        impressora.setOutput(prn::Output::PdfFile);
    else if (device.compare(prn::previewDeviceName(), Qt::CaseInsensitive) == 0)
        impressora.setOutput(prn::Output::Preview);
    else if (!device.isEmpty())
        impressora.setDeviceName(device);
}

}  // namespace DefinicoesFormulario
