#pragma once
// "Declaração de Nascimento (Mod.255-B/DGV)": one new Mod.255-B
// declaration of a holding, a calf with its parentage. The window stays
// open for the next one: a save stores the owner and holding as the
// user's last choice and empties the birth, keeping owner, holding, pens
// and the print tick.

#include "documents/guias255b/JanelaGuia255b.h"

class ImpressaoGuia255b;
class QCheckBox;

class fGuia255b : public JanelaGuia255b {
    Q_OBJECT

public:
    explicit fGuia255b(QWidget* parent = nullptr);
    ~fGuia255b() override;

    QCheckBox* cImprimir;

    // Tests hand in their own printing; null: the program's.
    ImpressaoGuia255b* impressao = nullptr;

    void LerProprietarioExploracao();
    void GravarProprietarioExploracao();
    void IniciarNovaGuia();
    bool GravarGuia();
    // The click of "&Gravar Guia".
    void bGravar_Click();

protected:
    void guiaDeixada() override;
};
