#pragma once
// The user editor: a new user or one stored, its password typed twice and
// stored only as a hash, its profile, administrator and in-use marks. It
// reports through Terminou; its opener (clsUtilizador) closes it.

#include "users/accounts/GravacaoUtilizador.h"

#include <QDialog>

#include <optional>

class Bevel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class fTbUsers1 : public QDialog {
    Q_OBJECT

public:
    explicit fTbUsers1(QWidget* parent = nullptr);

    bool ModoNovo = true;
    QString NomeUser;

    QLabel* Label1;
    QLineEdit* Nome;
    QLabel* Label2;
    QLineEdit* Password;
    QLabel* Label4;
    QLineEdit* Confirmacao;
    QLabel* Label3;
    QComboBox* Perfil;
    QPushButton* bTbPerfis;
    QCheckBox* cAdmin;
    QCheckBox* cEmUso;
    Bevel* Bevel1;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

    void bConfirmar_Click();
    void bTbPerfis_Click();

signals:
    void Terminou(const QString& sNome, bool Cancelado);

protected:
    void showEvent(QShowEvent* event) override;

public slots:
    void reject() override;
    void done(int resultado) override;

private:
    void criarControlos();
    void PreencherPerfis();
    void SeleccionarPerfil(qint16 numero);
    void PrimeiraActivacao();
    bool CarregarUtilizador();
    // Saves as the mode says; false when the editor stays open.
    bool Gravar(const GravacaoUtilizador::Dados& dados);
    bool GravarNovo(const GravacaoUtilizador::Dados& dados);
    bool GravarAlteracao(GravacaoUtilizador::Dados dados);

    bool primeiraActivacao_ = true;
    bool terminou_ = false;
    std::optional<GravacaoUtilizador::Utilizador> lido_;
};
