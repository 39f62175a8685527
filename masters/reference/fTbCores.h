#pragma once
// The coats table "Tabela de Cores/Pelagens": the plain member of the
// code-table pattern.

#include "masters/reference/fTbLista.h"

class fTbCores : public fTbLista {
    Q_OBJECT

public:
    explicit fTbCores(QWidget* parent = nullptr);

protected:
    std::unique_ptr<fTbDialogoBase> NovoDialogo() override;
};
