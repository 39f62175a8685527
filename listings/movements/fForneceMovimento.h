#pragma once
// The animals that came in from one supplier: its entry guides by exit
// date, with the owner and holding that received them.

#include "listings/movements/JanelaMovimentos.h"

class fForneceMovimento : public JanelaMovimentos {
    Q_OBJECT

public:
    explicit fForneceMovimento(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    qint32 NumFornecedor = 0;

protected:
    void MostrarParceiro() override { MostrarFornecedor(); }
    listagens::ConsultaListagem Consulta(const listagens::IntervaloDias& dias) const override;
    void EscreverLinha(listagens::LinhaNova& linha, const listagens::CamposDaLinha& r) const override;
    QString ObsParceiro() const override;

private:
    void MostrarFornecedor();
};
