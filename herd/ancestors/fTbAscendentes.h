#pragma once
// "Tabela de Ascendentes Genealógicos": the bulls and cows known only by
// their SIA identifier, with their own parents, on the code-table list;
// always in SIA order.

#include "masters/reference/fTbLista.h"

class fTbAscendentes : public fTbLista {
    Q_OBJECT

public:
    explicit fTbAscendentes(QWidget* parent = nullptr);

protected:
    std::unique_ptr<fTbDialogoBase> NovoDialogo() override;
    std::pair<QString, QString> OrdemDoCampo(const QString& campo) const override;
};
