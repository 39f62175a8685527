#pragma once
// The births a births selection chose, in the grouping grid: printed as
// grouped, and the dam's or calf's card, the owner's, the holding's or the
// declaration itself behind the current row.

#include "controls/listings/JanelaListagem.h"
#include "listings/births/DadosPartos.h"

class GrelhaGrupos;

class fListaPartos1 : public JanelaListagem {
    Q_OBJECT

public:
    explicit fListaPartos1(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // Set by the selection window before the window shows.
    QList<DadosPartos::LinhaParto> SN;
    DadosPartos::SeleccaoPartos Seleccao;

    GrelhaGrupos* Grelha;
    QPushButton* bListagem;

    // "Nascimentos entre ..." and, when restricted, "Ocorridos na exploração ...".
    QString Obs() const;

protected:
    void Preencher() override;

private:
    void PrepararGrelha();
    void PreencherGrelha();
    void Listagem();
    QString Celula(int row, const QString& chave) const;
    // The current row when it is a data row, else -1.
    int LinhaActual() const;
};
