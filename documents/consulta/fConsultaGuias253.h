#pragma once
// "Consulta de Movimentos (Mod.253/DGV)": the entry guides and the exit
// guides on two tabs, each filtered on its own.

#include "documents/consulta/JanelaConsultaGuias.h"

class fConsultaGuias253 : public JanelaConsultaGuias {
    Q_OBJECT

public:
    explicit fConsultaGuias253(QWidget* parent = nullptr);

    QTableView* gEntradas;
    QTableView* gSaidas;

    void CarregarEntradas(const QString& condicao) { Carregar(0, condicao); }
    void CarregarSaidas(const QString& condicao) { Carregar(1, condicao); }
    void FiltrarEntradas() { Filtrar(0); }
    void FiltrarSaidas() { Filtrar(1); }
};
