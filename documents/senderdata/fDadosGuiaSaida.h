#pragma once
// "Dados para a Guia de Saída": the eight sender lines of the program's own
// exit guide, each in its own font, and the number of copies.

#include "documents/senderdata/DadosRemessa.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class fDadosGuiaSaida : public QDialog {
    Q_OBJECT

public:
    explicit fDadosGuiaSaida(QWidget* parent = nullptr);

    QLabel* lLogo;
    QLabel* lNome;
    QPlainTextEdit* Linha[DadosRemessa::Linhas];
    QPushButton* bFonte[DadosRemessa::Linhas];
    QLineEdit* Copias;
    QPushButton* bGravar;
    QPushButton* bSair;

    // The line as the window holds it, and its font applied.
    DadosRemessa::Linha LinhaDe(int i) const;
    void MostrarLinha(int i, const DadosRemessa::Linha& linha);

    void bFonte_Click(int i);
    void bGravar_Click();

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void done(int resultado) override;

private:
    void criarControlos();
    void Activar();

    bool activado_ = false;
};
