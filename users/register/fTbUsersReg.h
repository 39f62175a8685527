#pragma once
// "Registo de Entradas/Saídas": one user's logins; rows selected as in a
// list, deleted (never an active one), printed, the printer chosen.

#include "users/register/ModeloRegisto.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QStatusBar;
class QTableView;

class fTbUsersReg : public QDialog {
    Q_OBJECT

public:
    using Coluna = ModeloRegisto::Coluna;

    explicit fTbUsersReg(QWidget* parent = nullptr);

    QLineEdit* Utilizador;
    QTableView* Grelha;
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
    // The grid's rows in their shown order: how many, the stored row each
    // one shows, and a cell's text.
    int Linhas() const;
    const RegistoAcessos::Entrada& EntradaDaLinha(int linha) const;
    QString Texto(int linha, int coluna) const;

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
    ModeloRegisto* modelo_;
    QSortFilterProxyModel* ordem_;
};
