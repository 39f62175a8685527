#pragma once
// The occurrence types table "Tabela de Ocorrências": codes up to 99 are
// the program's own. The occurrence entry window positions `Data1` on its
// type before showing it.

#include "masters/reference/fTbLista.h"

class fTbOcorrencias : public fTbLista {
    Q_OBJECT

public:
    explicit fTbOcorrencias(QWidget* parent = nullptr);

protected:
    std::unique_ptr<fTbDialogoBase> NovoDialogo() override;
    bool PodeAlterar(const db::Recordset& rs) override;
    bool PodeEliminar(const db::Recordset& rs) override;
};
