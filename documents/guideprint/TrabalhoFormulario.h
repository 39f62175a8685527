#pragma once
// One print job of an official form: the stored set-up's printer (or PDF
// file, or preview), portrait, its quality, one page per copy. It shows
// nothing, so a save may run it under its write lock: what went wrong comes
// back as text, and a preview comes back recorded, to be shown once the
// lock is free. The program's printer is put back as it was on every path.

#include "documents/guideprint/DefinicoesFormulario.h"
#include "platform/print/Printer.h"

#include <QString>

#include <functional>
#include <optional>

namespace TrabalhoFormulario {

struct Resultado {
    bool impresso = false;       // a printer or a PDF file has every copy
    QString erro;                // for the user; empty when none
    QString tituloErro;          // "Erro de Impressora" or "E R R O"
    std::optional<prn::Document> previsao;
    std::optional<prn::Document> desenho;  // drawn and kept by Desenhar
    QString titulo;                        // of the job Desenhar kept

    // Shows the error or the preview. Only with no write lock held.
    void mostrar() const;
};

// pdf: the file when the set-up names the PDF file (asked beforehand);
// empty asks for it when the job ends. pagina draws one copy.
Resultado Imprimir(const DefinicoesFormulario::Definicoes& d, const QString& titulo, const QString& pdf,
                   const std::function<void(prn::Printer&)>& pagina,
                   prn::Printer& impressora = prn::currentPrinter());

// Draws the job as Imprimir does and keeps it: nothing reaches a printer or
// a file, so a save may draw under its write lock and deliver after it. A
// preview set-up keeps nothing to deliver: its pages are the preview.
Resultado Desenhar(const DefinicoesFormulario::Definicoes& d, const QString& titulo,
                   const std::function<void(prn::Printer&)>& pagina,
                   prn::Printer& impressora = prn::currentPrinter());
// A job that Desenhar kept, drawn again where the set-up says: the
// printer, the PDF file (pdf), or the preview, shown by mostrar(). A job
// not drawn gives back its own result.
Resultado Entregar(const DefinicoesFormulario::Definicoes& d, const Resultado& desenhado, const QString& pdf,
                   prn::Printer& impressora = prn::currentPrinter());

// The set-up prints to a PDF file: the name asked now (empty when given up).
bool ParaPdf(const DefinicoesFormulario::Definicoes& d);

}  // namespace TrabalhoFormulario
