#pragma once
// A parametrised listing as the emission left it: one column per row of
// the column table (hidden ones kept for the sort and the totals), one row
// per animal, sorted on every column from left to right and closed by the
// totals row; a column dragged elsewhere sorts it again. Reading can be
// cancelled; closing waits for it.

#include "controls/listings/JanelaListagem.h"

#include <QList>
#include <QString>

class GrelhaListagem;
class QLineEdit;
class fListaConstAni;

class fListaConstAni1 : public JanelaListagem {
    Q_OBJECT

public:
    explicit fListaConstAni1(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // Set by the emission before the window shows.
    fListaConstAni* FormOwner = nullptr;
    QString sTitulo;
    QString sTabela;
    QString sTblCampos;

    QLineEdit* NomeListagem;
    QPushButton* bCancelar;
    QPushButton* bParametros;
    QPushButton* bImprimir;
    GrelhaListagem* Grelha;

protected:
    void Preencher() override;

private:
    struct ColunaTotal {
        QString campo;
        int decimais = 0;
    };

    void PrepararGrelha();
    bool MontarColunas();
    void LerRegistos();
    void OrdenarListagem();
    void AdicionarTotais();
    void Cancelar();
    void Parametros();
    void ImprimirListagem();

    QList<ColunaTotal> totais_;
    QList<int> tipos_;  // the type codes of the columns as read
    bool cancelarLeitura_ = false;
    bool lida_ = false;
};
