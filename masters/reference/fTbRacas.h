#pragma once
// The breeds table "Tabela de Raças": each breed with its aptitude (named
// from `TbAptidao`) and forecast daily growth.

#include "masters/reference/fTbLista.h"

class fTbRacas : public fTbLista {
    Q_OBJECT

public:
    explicit fTbRacas(QWidget* parent = nullptr);

protected:
    std::unique_ptr<fTbDialogoBase> NovoDialogo() override;
};
