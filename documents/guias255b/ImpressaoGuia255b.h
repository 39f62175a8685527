#pragma once
// The official form of a new Mod.255-B with its save: the print window and
// its choices come before the save takes the write lock; under the lock
// the form is drawn from the declaration as written and kept; once the
// save has committed and the lock is free it goes to the printer, and what
// the print has to say is shown. A slow printer never holds the lock.

#include <QString>

namespace Mod_Data {
struct DadosGuia255;
}

class ImpressaoGuia255b {
public:
    virtual ~ImpressaoGuia255b() = default;
    // No lock held: the print window for the declaration about to be
    // saved. False when the user gave up printing.
    virtual bool EscolherImpressao(const Mod_Data::DadosGuia255& guia) = 0;
    // Under the save's write lock, on its connection: draws the declaration
    // as written and keeps it, showing and sending nothing. False when it
    // cannot be drawn.
    virtual bool DesenharGuia(const QString& numero) = 0;
    // The save committed: sends what was drawn. True once a printer or a
    // file has it.
    virtual bool ImprimirGuia() = 0;
    // The lock free: the print's error or preview, if any.
    virtual void ConcluirImpressao() = 0;

    // The program's own.
    static ImpressaoGuia255b& porOmissao();
};
