#pragma once
// The main window's side of the automatic daily calculations: it asks the
// trigger whether they are due and starts them, never twice at once (the
// trigger lets window events through, so a tick or an activation may come
// in the middle), and tells of a database failure once, not at every tick.

#include "data/lookups/Mod_Data_CalculosAuto.h"

class Principal;

class CalculosPrincipal : public Mod_Data::JanelasCalculos {
public:
    explicit CalculosPrincipal(Principal& janela);

    // When production control is on and the trigger finds calculations
    // due, starts them; activacao for the main window's activation (the
    // ticks of its timer otherwise).
    void Verificar(bool activacao = false);

    void deixarCorrerEventos() override;
    bool outraJanelaAberta() const override;
    bool principalMinimizada() const override;
    void mostrarOcupado(bool visivel) override;
    void pedirCalculos(const QString& tabela) override;
    void recalcularAcumulados() override;

private:
    Principal& janela_;
    bool aVerificar_ = false;
    bool erroMostrado_ = false;
    bool acumuladosFalharam_ = false;
};
