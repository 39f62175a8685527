#pragma once
// The two printouts of an exit guide: the official Mod.253 form and the
// exit guide document, printed after the commit. The official form is
// drawn inside the save's transaction from the guide it has just written,
// with no window, and printed once that transaction is undone: a print
// dialog never shows while the write lock is held. Each print answers
// whether it printed. Until the printouts exist the default one tells the
// user so and answers false.

#include <QString>

class ImpressaoGuia253 {
public:
    virtual ~ImpressaoGuia253() = default;
    // Under the save's write lock: records the form's pages from the guide
    // as written. Shows nothing.
    virtual void PrepararGuia(const QString& numero) = 0;
    // With no lock held: prints the pages recorded for that guide.
    virtual bool ImprimirGuia(const QString& numero) = 0;
    virtual bool ImprimirGuiaSaida(const QString& numero) = 0;

    // The program's own.
    static ImpressaoGuia253& porOmissao();
};
