#pragma once
// The owner card "Ficha de Proprietário": one owner at a time of the
// recordset its opener hands it, on the record-card frame; the total area
// of the owner's holdings, the holding card of the owner, the postal-code
// table, and a search over four fields.

#include "masters/owners/CodigoGuardado.h"
#include "masters/owners/Proprietarios.h"
#include "masters/partners/FichaRegisto.h"

class ComboCPO;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Crivex1 {
class Crivador;
}

class fProprietario : public FichaRegisto {
    Q_OBJECT

public:
    explicit fProprietario(QWidget* parent = nullptr);

    QLineEdit* Numero;
    QLineEdit* Contribuinte;
    QLineEdit* Nome;
    QLineEdit* Morada;
    QLineEdit* Localidade;
    ComboCPO* Cpo;
    QPushButton* bTbCPO;
    QLineEdit* Telefone1;
    QLineEdit* Telefone2;
    QLineEdit* Telefone3;
    QLineEdit* Fax;
    QLineEdit* Movel;
    QLineEdit* BI;
    QPlainTextEdit* Obs;
    QLineEdit* AreaTotal;
    QPushButton* bBuscas;
    QPushButton* bExploracoes;
    Crivex1::Crivador* Crivador;

    // The values of the boxes as the save reads them.
    Proprietarios::Ficha Recolher() const;
    void CarregarCodigosPostais();

protected:
    void LimparCampos() override;
    void mostrarCampos() override;
    bool GravarRegisto() override;
    QLineEdit* caixaChave() const override { return Numero; }
    QList<QWidget*> botoesDaNavegacao() const override;
    void aoNovo() override;
    QString perguntaEliminar() const override;
    QString tituloEliminar() const override { return QStringLiteral("Eliminar Proprietário"); }
    std::optional<GravacaoFicha::Aviso> impedimentoEliminar() override;
    bool eventFilter(QObject* objecto, QEvent* event) override;

private:
    void construir();
    void Buscas();
    void Exploracoes();
    void mostrarArea();
    qint32 numeroMostrado() const;

    CodigoGuardado cpoGuardado_;
};
