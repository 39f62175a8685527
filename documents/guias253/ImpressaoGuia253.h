#pragma once
// The two printouts of a Mod.253 guide that a save asks for: the official
// form, printed inside the save, and the exit guide document, printed after
// the commit. The form's print window and its choices come before the save
// takes the write lock; under the lock the form is drawn from the guide as
// written and sent with nothing shown; what the print has to say (an error,
// a preview) waits until the lock is free again.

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
    // Under the save's write lock, on its connection: prints the guide as
    // written, showing nothing. True once a printer or a file has it.
    virtual bool ImprimirGuia(const QString& numero) = 0;
    // The lock free again: the print's error or preview, if any.
    virtual void ConcluirImpressao() = 0;
    virtual bool ImprimirGuiaSaida(const QString& numero) = 0;

    // The program's own.
    static ImpressaoGuia253& porOmissao();
};
