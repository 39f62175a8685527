#pragma once
// The animal situations table "Tabela de Situações de Animais": codes up to
// 10 are reserved; "Válido" shows "Sim" for a situation whose animals count
// as present.

#include "masters/reference/fTbLista.h"

class fTbSituacoes : public fTbLista {
    Q_OBJECT

public:
    explicit fTbSituacoes(QWidget* parent = nullptr);

protected:
    std::unique_ptr<fTbDialogoBase> NovoDialogo() override;
    bool PodeAlterar(const db::Recordset& rs) override;
    bool PodeEliminar(const db::Recordset& rs) override;
};
