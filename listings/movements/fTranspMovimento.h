#pragma once
// The guides one transporter carried, entries and exits, by exit date: where
// each animal came from and went to, named from the supplier, owner or
// client behind the number, and the cards of either end from the menu.

#include "listings/movements/JanelaMovimentos.h"

class fTranspMovimento : public JanelaMovimentos {
    Q_OBJECT

public:
    explicit fTranspMovimento(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    qint32 NumTransp = 0;

protected:
    void MostrarParceiro() override { MostrarTransportador(); }
    listagens::ConsultaListagem Consulta(const listagens::IntervaloDias& dias) const override;
    void EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r) const override;
    QString ObsParceiro() const override;

private:
    void MostrarTransportador();
    void CriarMenu();
};
