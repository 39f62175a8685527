#pragma once
// "Impressão de Guia Mod.253/DGV": the guide about to print, and the
// printer set-up of the official form as this workstation keeps it
// (QuadroImpressora).

#include "documents/guideprint/QuadroImpressora.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class clsImprimirGuia;

namespace FormularioGuia253 {
struct Guia;
}

class fImpGuia253 : public QDialog, public ControlosImpressora {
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
    QuadroImpressora* Frame2;
    QPushButton* bImprimir;
    QPushButton* bCancelar;

    void MostrarGuia(const QString& numero);
    void ActivarControlos(bool activar);
    // Prints the stored guide; raises Terminado. True when printed.
    bool ImprimirGuia253(const QString& numero);

    void bImprimir_Click();
    void bCancelar_Click();

signals:
    void Terminado(bool sucesso);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;

private:
    void criarControlos();
    void mostrar(const FormularioGuia253::Guia& g, qint32 origem, qint32 destino, const QString& destinoMarca);
    void terminar(bool sucesso);

    bool primeiraActivacao_ = true;
    bool aSair_ = false;
};
