#pragma once
// What every run of a listing shares: one listing at a time in the whole
// program (a second one started while the first lets window events through
// returns at once, and listing windows refuse to close meanwhile), the
// printer's orientation and the mouse pointer put back on every path, and a
// failure that discards the document and shows its description under
// "E R R O". Also the two pictures of a run.

#include "controls/printouts/PaginaListagem.h"
#include "platform/print/Printer.h"

#include <QImage>
#include <QString>

#include <functional>

namespace printouts {

// True while a listing runs.
bool ListagemEmCurso();

class ExecucaoListagem {
public:
    // Hourglass when asked; the orientation is remembered.
    ExecucaoListagem(prn::Printer& impressora, bool ampulheta);
    ~ExecucaoListagem();
    ExecucaoListagem(const ExecucaoListagem&) = delete;
    ExecucaoListagem& operator=(const ExecucaoListagem&) = delete;

    // Runs the printing; a printer, file or database error discards the
    // document and is shown. False after an error.
    bool Imprimir(const std::function<void()>& imprimir);

private:
    prn::Printer& impressora_;
    int orientacao_;
    bool ampulheta_;
};

// The company logo when the company details use one, else a null picture.
QImage LogoEmpresa();
// Header and footer data from the company details, the program's logo and
// title, and the date of printing.
DadosCabecalho DadosDaEmpresa(const QString& titulo, const QString& obs, const QString& ordenacao,
                              const QDate& data);

// The margins of the paged listings: 0 stands for T 10 and L 15.
void MargensListagem(double& topo, double& esquerda);

// Asks "Confirma a emissão da Listagem?"; true for Yes.
bool ConfirmaEmissao();

}  // namespace printouts
