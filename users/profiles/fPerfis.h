#pragma once
// "Manutenção de Perfis": the profiles with their automatic-calculation
// mark; new, change, delete (with all its rights) and the rights window.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class fPerfis : public QDialog {
    Q_OBJECT

public:
    enum Coluna { Codigo_, Designacao_, Calculos_ };

    explicit fPerfis(QWidget* parent = nullptr);
    // Loads it with the busy pointer and shows it modally.
    static void Executar(QWidget* parent);

    QTableWidget* Grelha;
    QLabel* lNovo;
    QLineEdit* Codigo;
    QLineEdit* Designacao;
    QCheckBox* cCalculos;
    QPushButton* bNovo;
    QPushButton* bGravar;
    QPushButton* bEliminar;
    QPushButton* bDefinicoes;
    QPushButton* bSair;

    bool ModoNovo() const { return modoNovo_; }
    void ConfigurarGrelha();
    void CarregarPerfis();
    void MudarModoNovo(bool novo);
    bool GravarPerfil();

    void bNovo_Click();
    void bEliminar_Click();
    void bDefinicoes_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

public slots:
    void reject() override;
    void done(int resultado) override;

private:
    void criarControlos();
    void MostrarLinha();
    void AcrescentarLinha(int linha, qint16 numero, const QString& designacao, bool calculos);

    bool modoNovo_ = false;
};
