#pragma once
// One occurrence of one animal, opened from the animal card: a new one
// ("NOVA Ocorrência") or the correction of a stored one, whose key (ear
// tag, date, type) is then locked. Confirmou follows a save only.

#include <QDate>
#include <QDialog>
#include <QString>

#include "herd/occurrences/GravacaoOcorrencias.h"

class Bevel;
class ComboNum;
class ComboText;
class DataComVisto;
class QDateEdit;
class QLineEdit;
class QPushButton;

class fOcorrencia : public QDialog {
    Q_OBJECT

public:
    explicit fOcorrencia(QWidget* parent = nullptr);
    ~fOcorrencia() override;

    // Read at the first activation.
    bool ModoNovo = true;
    QString sAuricular;
    QDate sDtOcorrencia;
    qint32 nOcorrencia = 0;
    qint32 nProprietario = 0;
    QString sExploracao;
    QString sDocumento;
    QString sDtDocumento;
    QString sObs;

    QLineEdit* Auricular;
    QDateEdit* DtOcorrencia;
    ComboNum* Ocorrencia;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    QLineEdit* Documento;
    DataComVisto* DtDocumento;
    QLineEdit* Obs;
    QPushButton* bConfirmar;
    QPushButton* bSair;

    // The save of "&Confirmar"; true when a row was written.
    bool Gravar();

signals:
    void Confirmou(const QString& auricular, const QDate& dtOcorrencia, qint32 ocorrencia);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;

private:
    void construir();
    void primeiraActivacao();
    void carregarOcorrencia();
    void lerOcorrencia();
    void aplicarModo();
    void confirmar();
    GravacaoOcorrencias::Registo valores() const;

    bool primeira_ = true;
};
