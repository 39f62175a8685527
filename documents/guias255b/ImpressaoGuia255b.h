#pragma once
// The official form of a new Mod.255-B printed inside its save: the print
// window and its choices come before the save takes the write lock; under
// the lock the form is drawn from the declaration as written and sent with
// nothing shown; what the print has to say waits until the lock is free.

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
    // Under the save's write lock, on its connection: prints the
    // declaration as written, showing nothing. True once a printer or a
    // file has it.
    virtual bool ImprimirGuia(const QString& numero) = 0;
    // The lock free again: the print's error, if any.
    virtual void ConcluirImpressao() = 0;

    // The program's own.
    static ImpressaoGuia255b& porOmissao();
};
