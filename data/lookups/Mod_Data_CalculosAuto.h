#pragma once
// The trigger of the automatic daily calculations: whether they are due now
// (CalculosAutoEmDia) and, when they are, the list of the animals whose
// calculation of today is missing (ExecutarCalculosAutomaticos). The main
// window asks on every activation and every tick of its general timer.

#include <QString>

namespace Mod_Data {

// What the trigger needs of the program's windows and of the calculations
// themselves; the main window gives it, tests give their own.
class JanelasCalculos {
public:
    virtual ~JanelasCalculos() = default;
    virtual void deixarCorrerEventos() = 0;
    // Any window of the program other than the main window is open.
    virtual bool outraJanelaAberta() const = 0;
    virtual bool principalMinimizada() const = 0;
    // The main window's busy picture, shown while the check counts.
    virtual void mostrarOcupado(bool visivel) = 0;
    // The calculation prompt, modally, over the list table of that name.
    virtual void pedirCalculos(const QString& tabela) = 0;
    // Rebuilds the accumulated values of every animal, without a window.
    virtual void recalcularAcumulados() = 0;
};

// The per-workstation list table: "_TMP_CalculosDiarios_" + computer name.
QString TabelaCalculosDiarios();

// True when nothing is to be offered now: the work file closed, the
// profile without the calculation right, the offer postponed (see
// Arranque::ProximoAvisoCalculos), another window open, the main window
// minimised, or no valid animal of a holding marked for processing lacks
// today's accumulated calculation. The cheap rules come first, in that
// order. db::Error passes to the caller; the busy picture is hidden again
// either way.
bool CalculosAutoEmDia(JanelasCalculos& janelas);

// Builds the list of the animals whose latest calculation is before today
// (or missing); an empty list rebuilds the accumulated values silently,
// otherwise the prompt opens on it. The list is dropped afterwards, also
// after an error. Nothing while the work file is closed. db::Error passes.
void ExecutarCalculosAutomaticos(JanelasCalculos& janelas);

}  // namespace Mod_Data
