#pragma once
// "Sincronização de Dados de Animais nos Livros": the user chooses the
// fields, the animals (of this book or all), deleted lines and the change
// log, and runs the synchronisation as often as wanted; each field written
// is reported through MarcaAlterada. It cannot be closed while it runs.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

class fLivro1Sinc : public QDialog {
    Q_OBJECT

public:
    explicit fLivro1Sinc(QWidget* parent = nullptr);

    qint32 Proprietario = 0;
    QString Exploracao;

    QGroupBox* Frame1;
    QCheckBox* cDtNascimento;
    QCheckBox* cSexo;
    QCheckBox* cRaca;
    QCheckBox* cAuricularMae;
    QCheckBox* cRegistar;
    QCheckBox* cEliminadas;
    QGroupBox* Frame2;
    QRadioButton* oMetodo0;
    QRadioButton* oMetodo1;
    QPushButton* bSincronizar;
    QPushButton* bSair;
    QProgressBar* Fita;
    QLabel* lAuricular;

    void done(int resultado) override;

signals:
    void MarcaAlterada(qint32 proprietario, const QString& exploracao, qint32 linha, const QString& campo,
                       const QString& valor, const QString& auricular);

private:
    void Sincronizar();
    void ActivarControlos(bool activar);
};
