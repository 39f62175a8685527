#pragma once
// The exits to one client by exit date, with the owner and holding each
// animal left.

#include "listings/movements/JanelaMovimentos.h"

class fClienteMovimento : public JanelaMovimentos {
    Q_OBJECT

public:
    explicit fClienteMovimento(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    qint32 NumCliente = 0;

protected:
    void MostrarParceiro() override { PreencherCabecalho(); }
    listagens::ConsultaListagem Consulta(const listagens::IntervaloDias& dias) const override;
    void EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r) const override;
    QString ObsParceiro() const override;

private:
    void PreencherCabecalho();
};
