#pragma once
// The pen card "Ficha de Parque": the pens of one holding of one owner, on
// the record-card frame, with a read-only header of the owner and holding,
// a number proposed on every entry into new-record mode, the feed price
// carried into a new pen, and a delete refused while animals name the pen.

#include "masters/partners/FichaRegisto.h"
#include "masters/pens/CabecalhoParque.h"
#include "masters/pens/Parques.h"

class QLineEdit;
class QPlainTextEdit;

class fParque : public FichaRegisto {
    Q_OBJECT

public:
    explicit fParque(QWidget* parent = nullptr);

    // Set by the opener with DN and ModoNovo.
    qint32 nProprietario = 0;
    QString sExploracao;

    // The header: owner number and holding mark, read by the save.
    QLineEdit* PropNumero;
    QLineEdit* ExpMarca;

    QLineEdit* Numero;
    QLineEdit* Telefone;
    QLineEdit* Designacao;
    QLineEdit* Localizacao;
    QLineEdit* Responsavel;
    QPlainTextEdit* Obs;
    QLineEdit* PrecoRacao;
    QPushButton* bAnimais;

    Parques::Ficha Recolher() const;

protected:
    void LimparCampos() override;
    void mostrarCampos() override;
    bool GravarRegisto() override;
    QLineEdit* caixaChave() const override { return Numero; }
    QList<QWidget*> botoesDaNavegacao() const override;
    void aoModoNovo() override;
    void aoPrimeiraActivacao() override;
    std::optional<GravacaoFicha::Aviso> impedimentoEliminar() override;
    QString perguntaEliminar() const override;
    bool beepAoRecusarFecho() const override { return true; }
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    CabecalhoParque cabecalho_;
};
