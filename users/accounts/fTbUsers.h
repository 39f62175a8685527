#pragma once
// "Gestão de Utilizadores": the users with their marks and profile; new,
// edit and delete through clsUtilizador, and each one's access register.

#include <QDialog>

class QPushButton;
class QStatusBar;
class QTableWidget;

class fTbUsers : public QDialog {
    Q_OBJECT

public:
    enum Coluna { Utilizador, Senha, Admin, EmUso, Perfil };

    explicit fTbUsers(QWidget* parent = nullptr);

    QTableWidget* Grelha;
    QPushButton* bNovo;
    QPushButton* bAlterar;
    QPushButton* bEliminar;
    QPushButton* bRegisto;
    QPushButton* bSair;
    QStatusBar* Estado;

    void CarregarLista();
    // Makes the row of that name current; none when it is not listed.
    void SeleccionarNome(const QString& nome);
    // The name on the current row; empty without one.
    QString NomeActual() const;

    void bNovo_Click();
    void bAlterar_Click();
    void bEliminar_Click();
    void bRegisto_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void done(int resultado) override;

private:
    void criarControlos();
    void Dispor();
};
