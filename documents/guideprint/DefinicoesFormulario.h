#pragma once
// The printer set-up of an official form, kept per workstation in a section
// of its own (PrnGuias253, PrnGuias255b), and the program's printer kept in
// OldPrinter while a form's print window is open. The Mod.253 and Mod.255-B
// print windows share it.
//
// Margins are stored with a full stop and read with either separator, so a
// set-up written on a workstation with a decimal comma reads the same
// everywhere.

#include "platform/print/Printer.h"

#include <QString>

#include <optional>
#include <vector>

namespace DefinicoesFormulario {

struct Qualidade {
    QString texto;
    int codigo;
};
// "Alta" -4 .. "Muito Baixa (Draft)" -1, in list order.
const std::vector<Qualidade>& Qualidades();
// A printer that reports 0 counts as "Normal".
int QualidadeEfectiva(int codigo);

struct Definicoes {
    QString device;
    int qualidade = -3;
    int copias = 1;
    double margemEsq = 0;
    double margemTop = 0;
};

// The stored set-up; what is missing comes from the printer given.
Definicoes Ler(const QString& seccao, const prn::Printer& impressora = prn::currentPrinter());
void Gravar(const QString& seccao, const Definicoes& d);

// A number typed or stored, with either decimal separator; its leading
// number when it is not wholly one, 0 when it has none.
double LerNumero(const QString& texto);
// "0.00" in the workstation's format.
QString FormatarMargem(double mm);

// The installed printer of that name, ignoring case.
std::optional<prn::DeviceInfo> Instalada(const QString& nome);
// The installed printer's own quality; nothing when not installed.
std::optional<int> QualidadeDaImpressora(const QString& nome);

// OldPrinter: the printer as it is now, and back to it.
void GuardarImpressoraActual(prn::Printer& impressora = prn::currentPrinter());
void ReporImpressora(prn::Printer& impressora = prn::currentPrinter());

// Makes the stored device current: a printer by name (the current one stays
// when none has it), or the PDF file or the preview by their names.
void UsarDevice(prn::Printer& impressora, const QString& device);

}  // namespace DefinicoesFormulario
