#pragma once
// "Impressão de Guia Mod.253/DGV": the guide about to print, and the
// printer set-up of the official form as this workstation keeps it
// (JanelaImpressaoGuia).

#include "documents/guideprint/JanelaImpressaoGuia.h"

class QLabel;
class QLineEdit;
class clsImprimirGuia;

namespace FormularioGuia253 {
struct Guia;
}

class fImpGuia253 : public JanelaImpressaoGuia {
    Q_OBJECT

public:
    explicit fImpGuia253(QWidget* parent = nullptr);
    ~fImpGuia253() override;

    clsImprimirGuia* cClasse = nullptr;

    QLineEdit* Tipo;
    QLineEdit* Pais;
    QLineEdit* Numero;
    QLineEdit* DtEmissao;
    QLineEdit* Sentido;
    QLabel* Label1_7;
    QLineEdit* SaiPara;
    QLineEdit* Origem;
    QLineEdit* OrigemMarca;
    QLineEdit* Destino;
    QLineEdit* DestinoMarca;

    void MostrarGuia(const QString& numero);
    // Prints the stored guide; raises Terminado. True when printed.
    bool ImprimirGuia253(const QString& numero);

    void bImprimir_Click() override;
    void bCancelar_Click() override;

signals:
    void Terminado(bool sucesso);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void criarControlos();
    void mostrar(const FormularioGuia253::Guia& g, qint32 origem, qint32 destino, const QString& destinoMarca);
    void terminar(bool sucesso);

    bool primeiraActivacao_ = true;
};
