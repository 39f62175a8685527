#pragma once
// The new carcass-collection record (Mod.376-B): one dead animal of a
// holding, saved with its death, its book exit and, with the production
// control on, its value spread over its pen, in one save. The window stays
// open for the next record with the same owner, holding, loading place,
// plate and destination; it opens on the user's last owner and holding.
// An ear tag that fails its check makes the mark beside it blink, and no
// record is saved while it blinks.

#include "documents/guias255/GrelhaMortes.h"
#include "documents/guias376/JanelaGuia376.h"

class QLabel;
class QTimer;

class fGuia376B : public JanelaGuia376 {
    Q_OBJECT

public:
    explicit fGuia376B(QWidget* parent = nullptr);
    ~fGuia376B() override;

    QLabel* pAuricular;
    QToolButton* bAnimais;
    QTimer* Timer1;

    // Tests hand in their own picker.
    void setSeleccionador(GrelhaMortes::Seleccionador s) { seleccionador_ = std::move(s); }

    void LerProprietarioExploracao();
    void GravarProprietarioExploracao();
    void IniciarNovaFicha();
    bool GravarFichaRecolha();
    // The click of "&Gravar Guia".
    void bGravar_Click();
    // Leaving the number box: true when it may be left.
    bool VerificarGuia();
    // Leaving the ear-tag box: the mark blinks while the animal is not
    // acceptable.
    void VerificarAuricular();
    void SeleccionarAnimal();

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void piscar(bool ligado);

    // The box left towards the save button, whose check the save runs first.
    QWidget* porVerificar_ = nullptr;
    GrelhaMortes::Seleccionador seleccionador_;
};
