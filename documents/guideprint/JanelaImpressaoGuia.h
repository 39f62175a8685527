#pragma once
// What the print windows of the official forms share: no close box, the
// printer frame of the form's section (QuadroImpressora), "&Imprimir" and
// "Cancelar", Esc as "Cancelar", and no way out but those two buttons.

#include "documents/guideprint/QuadroImpressora.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class JanelaImpressaoGuia : public QDialog, public ControlosImpressora {
    Q_OBJECT

public:
    ~JanelaImpressaoGuia() override;

    QuadroImpressora* Frame2 = nullptr;
    QPushButton* bImprimir = nullptr;
    QPushButton* bCancelar = nullptr;

    // The frame and both buttons.
    virtual void ActivarControlos(bool activar);
    virtual void bImprimir_Click() = 0;
    virtual void bCancelar_Click() = 0;

public slots:
    void reject() override;

protected:
    JanelaImpressaoGuia(const QString& nome, const QString& titulo, QWidget* parent);

    // Made where the window's tab order wants them.
    void criarQuadro(const QString& seccao);
    void criarBotoes();
    // Leaves through accept(), or else QDialog::reject().
    void sair(bool aceitar);

    static QLineEdit* soLeitura(QWidget* pai, const char* nome, const QString& texto);

    void closeEvent(QCloseEvent* event) override;

private:
    bool aSair_ = false;
};
