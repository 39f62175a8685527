#pragma once
// The countries table "Tabela de Países": country 1 (Portugal) cannot be
// deleted.

#include "masters/reference/fTbLista.h"

class fTbPaises : public fTbLista {
    Q_OBJECT

public:
    explicit fTbPaises(QWidget* parent = nullptr);

protected:
    std::unique_ptr<fTbDialogoBase> NovoDialogo() override;
    bool PodeEliminar(const db::Recordset& rs) override;
};
