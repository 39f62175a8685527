#pragma once
// "Lançamento de Ocorrências": one occurrence for up to 50 animals of one
// owner's holding. The frame's values are the defaults a row takes when its
// ear tag is accepted; owner and holding are locked while any row has one.
// The save is one transaction (GravacaoOcorrencias).

#include <QDialog>
#include <QList>

#include "herd/occurrences/GravacaoOcorrencias.h"

class ComboNum;
class ComboText;
class DataComVisto;
class CaixaTextoLimitada;
class GrelhaOcorrencias;
class ProprietarioExploracao;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QToolButton;

class fOcorrencias : public QDialog {
    Q_OBJECT

public:
    static constexpr int Linhas = 50;

    explicit fOcorrencias(QWidget* parent = nullptr);
    ~fOcorrencias() override;

    ComboNum* Proprietario;
    QToolButton* bProprietarios;
    ComboText* Exploracao;
    QToolButton* bExploracoes;
    QGroupBox* Frame1;
    ComboNum* Ocorrencia;
    QToolButton* bTbOcorrencias;
    QDateEdit* DtOcorrencia;
    QLineEdit* Guia;
    DataComVisto* DtGuia;
    CaixaTextoLimitada* ObsOcorrencia;
    GrelhaOcorrencias* Grelha;
    QPushButton* bSelAnimais;
    QPushButton* bLimpar;
    QPushButton* bGravar;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* registos;
    QProgressBar* Fita;

    void PrepararGrelha();
    void CarregarListaGrelha();
    void CarregarProprietarios();
    void CarregarOcorrencias();
    void CarregarExploracoes(qint32 proprietario);
    int ContarAnimaisGrelha(bool bloquear);
    static bool AnimalDaExploracao(const QString& auricular, qint32 proprietario, const QString& exploracao,
                                   bool bMensagem);
    bool GravarOcorrencias();
    void LimitarTamanho();

    // The picker's answer: each tag into the first empty row, checked as typed.
    void cSel_MarcouAnimais(const QStringList& marcados);
    // The rows that hold an ear tag, in grid order, as saved.
    QList<GravacaoOcorrencias::Linha> LinhasPreenchidas() const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;

private:
    void construir();
    void antesDeEditar(int row, int col, bool& cancelar);
    void validar(int row, int col, QString& texto, bool& cancelar);
    void depoisDeEditar(int row, int col);
    void marcarLinhaActual();
    void editarObs(int row, int col);
    bool validarAuricular(int row, QString& texto);
    void aplicarDefeitos(int row);
    void limparLinha(int row);
    void seleccionarAnimais();
    void gravar();
    void limparTodos();
    void abrirTbOcorrencias();

    ProprietarioExploracao* par_;
};
