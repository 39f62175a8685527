/*
 * Declares the carcass-collection window: one tab, whose grid is gSaidas, with loading and
 * filtering both going to tab 0.
 */
#pragma once
// "Consulta de Movimentos (Mod.376-B/DGV)": the carcass-collection records.

#include "documents/consulta/JanelaConsultaGuias.h"

class fConsultaGuias376 : public JanelaConsultaGuias {
    Q_OBJECT

public:
    explicit fConsultaGuias376(QWidget* parent = nullptr);

    QTableView* gSaidas;

    void CarregarGuias(const QString& condicao) { Carregar(0, condicao); }
    void FiltrarGuias() { Filtrar(0); }
};
