#pragma once
// The partner record card written once: its boxes come from the kind's
// description (Parceiros), and the country cards switch between the
// Portuguese postal code and a foreign one typed as text. fCliente,
// fFornece, fTransportador and fMatadouro are this card over their tables.

#include "masters/partners/FichaRegisto.h"
#include "masters/partners/Parceiros.h"

#include <QHash>
#include <QPushButton>

class ComboCPO;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Crivex1 {
class Crivador;
}

class FichaParceiro : public FichaRegisto {
    Q_OBJECT

public:
    // A one-line text box of the card by its field name (Numero, Nome, ...).
    QLineEdit* caixa(const QString& nome) const { return caixas_.value(nome); }
    const Parceiros::Descricao& descricao() const { return d_; }

    QPlainTextEdit* Obs;
    ComboCPO* Cpo;
    QLineEdit* CpoInt;
    QComboBox* cbbPais = nullptr;  // on the cards with a country
    QPushButton* bTbCPO;
    QPushButton* bTbPaises = nullptr;
    QPushButton* bBuscas;
    QPushButton* bMovimentos;  // "bHistorico" on the transporter card
    Crivex1::Crivador* FM1;

    void PreencherCodPostais();
    void PreencherPaises();
    void ProcurarRegisto(const QString& condicao);
    // The values of the boxes as the save reads them.
    Parceiros::Ficha Recolher() const;

protected:
    FichaParceiro(Parceiros::Tipo tipo, QWidget* parent);

    void LimparCampos() override;
    void mostrarCampos() override;
    bool GravarRegisto() override;
    QLineEdit* caixaChave() const override { return caixa(d_.chave); }
    QList<QWidget*> botoesDaNavegacao() const override { return {bBuscas, bMovimentos}; }
    void aoNovo() override;

private:
    void construir();
    void Buscas();
    void Movimentos();
    void TbCPO();
    void TbPaises();
    void seleccionarPais(qint32 codigo);
    qint32 paisSeleccionado() const;
    void mostrarPais();

    const Parceiros::Descricao& d_;
    QHash<QString, QLineEdit*> caixas_;
};
