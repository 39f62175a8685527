#pragma once
// The two printouts of a Mod.253 guide that a save asks for: the official
// form and the exit guide document, both printed after the commit. The
// form's print window and its choices come before the save takes the write
// lock; under the lock the form is drawn from the guide as written and
// kept, with nothing shown or sent; once the save has committed it goes to
// the printer, and what the print has to say (an error, a preview) is
// shown.

#include <QString>

namespace Mod_Data {
struct DadosGuia253;
}

class ImpressaoGuia253 {
public:
    virtual ~ImpressaoGuia253() = default;
    // No lock held: the print window for the guide about to be saved. False
    // when the user gave up printing.
    virtual bool EscolherImpressao(const Mod_Data::DadosGuia253& guia) = 0;
    // Under the save's write lock, on its connection: draws the guide as
    // written and keeps it, showing and sending nothing. False when it
    // cannot be drawn.
    virtual bool DesenharGuia(const QString& numero) = 0;
    // The save committed: sends what was drawn. True once a printer or a
    // file has it.
    virtual bool ImprimirGuia() = 0;
    // The lock free: the print's error or preview, if any.
    virtual void ConcluirImpressao() = 0;
    virtual bool ImprimirGuiaSaida(const QString& numero) = 0;

    // The program's own.
    static ImpressaoGuia253& porOmissao();
};
