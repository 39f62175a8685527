#pragma once
// The three print parameters of a parametrised listing: font, size (5 to
// 35; a size that is no number becomes 8, one above 35 becomes 14) and
// the row rules. It keeps nothing: Confirmado hands the values back.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class fListaConstAniT : public QDialog {
    Q_OBJECT

public:
    explicit fListaConstAniT(QWidget* parent = nullptr);

    QComboBox* NomeFonte;
    QLineEdit* Tamanho;
    QLabel* lExemplo;
    QCheckBox* Linhas;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;

    void setLinhasX(bool linhas);
    void setTamanhoFonteX(double tamanho);
    void setNomeFonteX(const QString& nome);

    // The size check, also run when the box loses the focus.
    void VerificarTamanho();

signals:
    void Confirmado(const QString& sNomeFonte, double nTamanho, bool nLinhas);

public slots:
    void done(int resultado) override;

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    void CarregarFontes();
    void MostrarExemplo();
};
