#pragma once
// A saved carcass-collection record (Mod.376-B), "CONSULTA / ALTERAÇÃO":
// its number, owner, holding and animal shown locked, the rest corrected
// and saved again (the record and its death alone: the animal, its book
// exit and the value spreading stay as the first save left them), or the
// record annulled through the guide controller. The record is read at the
// first activation, once the opener has set cClasse.

#include "documents/guias376/JanelaGuia376.h"

class QLabel;
class clsEditarGuia;

class fEditaGuia376B : public JanelaGuia376 {
    Q_OBJECT

public:
    explicit fEditaGuia376B(QWidget* parent = nullptr);

    // The controller that opened the window, set before it shows.
    clsEditarGuia* cClasse = nullptr;

    QLabel* Titulo;
    QPushButton* bEliminar;

    void CarregarGuia376(const QString& numero);
    bool GravarAlteracoes();
    void EliminarGuia();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool bPrimeiraVez = true;
};
