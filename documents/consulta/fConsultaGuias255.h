#pragma once
// "Consulta de Movimentos (Mod.255/DGV)": the Mod.255 and Mod.255-B
// declarations, each opened in its own model's editor.

#include "documents/consulta/JanelaConsultaGuias.h"

class fConsultaGuias255 : public JanelaConsultaGuias {
    Q_OBJECT

public:
    explicit fConsultaGuias255(QWidget* parent = nullptr);

    QTableView* gEntradas;

    void CarregarGuias(const QString& condicao) { Carregar(0, condicao); }
    void FiltrarGuias() { Filtrar(0); }
};
