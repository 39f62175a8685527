#pragma once
// The breed dialog "Raça de Animais": code, designation, a required
// aptitude (`Aptidao`, items "1 - Leite"...), observations and the forecast
// daily growth (`Crescimento`), read and shown in the user's locale.

#include "masters/reference/fTbDialogoObs.h"

class QComboBox;
class QLineEdit;

class fTbRacas1 : public fTbDialogoObs {
    Q_OBJECT

public:
    explicit fTbRacas1(QWidget* parent = nullptr);

    QComboBox* Aptidao;
    QLineEdit* Crescimento;

protected:
    bool VerificarMembro(const QVariant& chave) override;
    void MostrarMembro(const db::Recordset& rs) override;
    void GravarMembro(db::Recordset& rs) const override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void CarregarAptidoes();
};
