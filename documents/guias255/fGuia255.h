#pragma once
// "Declaração de Nascimentos/Mortes/Desaparecimentos/Quedas de Brincos
// (Mod.255/DGV)": a new declaration of one holding, up to 18 births and 17
// deaths, disappearances and ear-tag losses, saved in one transaction; the
// window stays open for the next one, for the same owner and holding.

#include "documents/guias255/JanelaGuia255.h"

class fGuia255 : public JanelaGuia255 {
    Q_OBJECT
public:
    explicit fGuia255(QWidget* parent = nullptr);

    void LerUltimaExploracao();
    void GravarUltimaExploracao();
    void NovaGuia();
    bool GravarGuia();
    // Leaving the number box: its stored form, or a beep and the focus kept.
    bool SairDeGuia();

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void Gravar();
    void Limpar();
};
