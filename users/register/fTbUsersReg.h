#pragma once
// "Registo de Entradas/Saídas": one user's logins; rows selected as in a
// list, deleted (never an active one), printed, the printer chosen.

#include "users/register/RegistoAcessos.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableWidget;

class fTbUsersReg : public QDialog {
    Q_OBJECT

public:
    enum Coluna { Seleccao, DtEntrada, HrEntrada, DtSaida, HrSaida, Activa };

    explicit fTbUsersReg(QWidget* parent = nullptr);

    QLineEdit* Utilizador;
    QTableWidget* Grelha;
    QPushButton* bMarcar;
    QPushButton* bDesmarcar;
    QPushButton* bInverter;
    QPushButton* bApagar;
    QPushButton* bApagarTodos;
    QPushButton* bListagem;
    QPushButton* bSair;
    QProgressBar* Fita;
    QStatusBar* Estado;
    QLabel* pRegistos;
    QLabel* pImpressora;
    QLabel* pConfImpressora;

    void ConfigurarGrelha();
    void CarregarRegisto(const QString& utilizador);
    void LimitarTamanho();
    // The stored row a grid row shows.
    const RegistoAcessos::Entrada& EntradaDaLinha(int linha) const;

    void bMarcar_Click();
    void bDesmarcar_Click();
    void bInverter_Click();
    void bApagar_Click();
    void bApagarTodos_Click();
    void bListagem_Click();
    void ConfigurarImpressora();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;

public slots:
    void done(int resultado) override;

private:
    void criarControlos();
    void ActualizarImpressora();
    void MostrarFita(bool mostrar);
    void Dispor();

    bool primeiraActivacao_ = true;
    QList<RegistoAcessos::Entrada> entradas_;
};
