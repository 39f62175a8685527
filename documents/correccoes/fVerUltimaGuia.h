#pragma once
// "Verificação (acerto) da Última Guia de Movimentação": every animal's
// last guide recomputed from the saved documents, after a question. The
// window stays open (and cannot be closed) while the run lasts.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class fVerUltimaGuia : public QDialog {
    Q_OBJECT

public:
    explicit fVerUltimaGuia(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* lAuricular;
    QProgressBar* Fita;
    QPushButton* bIniciar;
    QPushButton* bSair;

    void HabilitarBotoes(bool habilitar);
    void bIniciar_Click();
    // The run; false when it stopped on an error (told).
    bool AcertarUltimasGuias();

public slots:
    void done(int resultado) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool aCorrer_ = false;
};
