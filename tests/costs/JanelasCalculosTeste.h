#pragma once
// The main window's side of the daily calculations as the cost tests want
// it: no other window open, not minimised, nothing to show or rebuild; a
// test gives only what the prompt does.
#include "data/lookups/Mod_Data_CalculosAuto.h"

struct JanelasCalculosTeste : Mod_Data::JanelasCalculos {
    void deixarCorrerEventos() override {}
    bool outraJanelaAberta() const override { return false; }
    bool principalMinimizada() const override { return false; }
    void mostrarOcupado(bool) override {}
    void recalcularAcumulados() override {}
};
