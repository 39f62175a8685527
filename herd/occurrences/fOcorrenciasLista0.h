#pragma once
// "Manutenção de Ocorrências": the criteria of the occurrence listing. Each
// confirmation rebuilds the workstation's saved query and opens the listing
// on it; the listing drops it when it closes.

#include <QDialog>

#include "herd/occurrences/ConsultaOcorrencias.h"

class Bevel;
class ComboNum;
class ComboText;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

class fOcorrenciasLista0 : public QDialog {
    Q_OBJECT

public:
    explicit fOcorrenciasLista0(QWidget* parent = nullptr);
    ~fOcorrenciasLista0() override;

    QCheckBox* cOcorrencia;
    ComboNum* Ocorrencia;
    QCheckBox* cDatas;
    QDateEdit* DtInf;
    QDateEdit* DtSup;
    QCheckBox* cSexo;
    QComboBox* Sexo;
    QCheckBox* cProprietario;
    ComboNum* Proprietario;
    QCheckBox* cExploracao;
    ComboText* Exploracao;
    QPushButton* bConfirmar;
    QPushButton* bSair;

    void CarregarOcorrencias();
    void CarregarProprietarios();
    void CarregarExploracoes(qint32 proprietario);
    // The ticked criteria as the listing's query takes them.
    ConsultaOcorrencias::Criterios Criterios() const;

protected:
    void done(int resultado) override;

private:
    void construir();
    void aplicar();
    void confirmar();
};
