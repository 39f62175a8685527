#pragma once
// The insemination bulls table "Tabela de Touros de Inseminação": the
// code-table pattern over `TbTouros`, keyed by the text `SIA`; a header
// click orders by that column's own field.

#include "masters/reference/fTbLista.h"

class fTbTouros : public fTbLista {
    Q_OBJECT

public:
    explicit fTbTouros(QWidget* parent = nullptr);

protected:
    std::unique_ptr<fTbDialogoBase> NovoDialogo() override;
    std::pair<QString, QString> OrdemDoCampo(const QString& campo) const override;
};
