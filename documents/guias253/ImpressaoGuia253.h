#pragma once
// The two printouts of an exit guide: the official Mod.253 form, printed
// inside the save's transaction from the guide it has just written, and the
// exit guide document, printed after the commit. Each answers whether it
// printed. Until the printouts exist the default one tells the user so and
// answers false.

#include <QString>

class ImpressaoGuia253 {
public:
    virtual ~ImpressaoGuia253() = default;
    virtual bool ImprimirGuia(const QString& numero) = 0;
    virtual bool ImprimirGuiaSaida(const QString& numero) = 0;

    // The program's own.
    static ImpressaoGuia253& porOmissao();
};
