#pragma once
// The herd at a date as the selection built it: the book lines open on the
// reference date in the grouping grid, printed as grouped, the animal card
// of a chosen row, and the livestock units of the same lines.

#include "controls/listings/JanelaListagem.h"

#include <QDate>
#include <QString>

class GrelhaGrupos;
class QLabel;
class QLineEdit;

class fEfectivoData1 : public JanelaListagem {
    Q_OBJECT

public:
    explicit fEfectivoData1(QWidget* parent = nullptr, prn::Printer& impressora = prn::currentPrinter());

    // Set by the selection window before the window shows.
    QString sTabela;
    qint32 nProprietario = 0;
    QString sExploracao;
    QString sSexo;
    QDate sDtReferencia;

    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* Sexo;
    QLineEdit* DtReferencia;
    QLabel* lblTxt;
    GrelhaGrupos* Grelha;
    QPushButton* btnEncab;
    QPushButton* bListagem;

protected:
    void Preencher() override;

private:
    void PrepararGrelha();
    void PreencherGrelha();
    void Escolheu(int nRow);
    void Encabecamento();
    void Listagem();
};
