#pragma once
// The exits to one slaughterhouse by exit date, with the owner and holding
// each animal left.

#include "listings/movements/JanelaMovimentos.h"

class fMatadouroMovimento : public JanelaMovimentos {
    Q_OBJECT

public:
    explicit fMatadouroMovimento(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    QString CodMatadouro;

protected:
    void MostrarParceiro() override { PreencherCabecalho(); }
    listagens::ConsultaListagem Consulta(const listagens::IntervaloDias& dias) const override;
    void EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r) const override;
    QString ObsParceiro() const override;

private:
    void PreencherCabecalho();
};
