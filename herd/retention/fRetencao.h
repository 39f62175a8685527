#pragma once
// "Lançamento de Períodos de Retenção (Prémios)": an owner's valid animals,
// those with a period of the year shown marked retained (<R>); the user
// marks others (<M>), gives them a start and an end (fRetencao1) and saves
// them; retained rows are deleted, printed, and the owner's periods of all
// years consulted (fRetencao2). Owner and sex are locked while any row is
// marked, so that a load never drops marks.

#include "platform/print/Printer.h"

#include <QDialog>
#include <QList>

#include <functional>

#include "herd/retention/Retencoes.h"

class Bevel;
class ComboNum;
class FlexGrid;
class GrelhaFlex;
class PainelImpressora;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

class fRetencao : public QDialog {
    Q_OBJECT

public:
    explicit fRetencao(QWidget* parent = nullptr, prn::Printer& destino = prn::currentPrinter());
    ~fRetencao() override;

    ComboNum* Proprietario;
    QLineEdit* Contribuinte;
    QComboBox* Sexo;
    QComboBox* Ano;
    QPushButton* bConsultas;
    GrelhaFlex* Grelha;
    QPushButton* bConfPRN;
    QPushButton* bListagem;
    QPushButton* bMarcar;
    QPushButton* bDesmarcar;
    QPushButton* bDesmarcarT;
    QPushButton* bEliminar;
    QPushButton* bAtribuir;
    QPushButton* bGravar;
    QPushButton* bSair;
    QStatusBar* Estado;
    QLabel* registos;
    QLabel* retidos;
    QLabel* seleccionados;
    QLabel* impressora;
    QProgressBar* Fita;

    FlexGrid* linhas() const { return grelha_; }

    void PrepararGrelhaRetencoes();
    void CarregarListaProprietarios();
    void CarregarAnimaisProprietario(qint32 proprietario, int ano);
    void LerMarcasRetencao(int ano);
    int ContarMarcados(bool bloquear, bool activar);
    void LimparMarcacoes();
    bool GravarRetencoes();
    void LimitarTamanhoRetencoes();
    void fReten_Confirmou(const QString& sDtInicio, const QString& sDtRetencao);

    // The buttons' and the grid's actions, as the user runs them.
    void MarcarSeleccao();
    void DesmarcarSeleccao();
    void DesmarcarTodos();
    void AlternarLinhaActual();
    void AtribuirData();
    void Gravar();
    void Eliminar();
    void Listagem();
    void Consultar();

    bool Retido(int row) const;
    bool Marcado(int row) const;
    // The year the list shows; the current year when none is chosen.
    int AnoMostrado() const;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;

private:
    // The columns by key, found once for a pass over the rows: the user
    // may move columns between passes.
    struct Colunas {
        int retido, seleccao, auricular, sexo, inicio, fim;
    };
    using Periodo = std::pair<QDate, QDate>;

    void construir();
    int col(const char* chave) const;
    Colunas colunas() const;
    bool retido(int row, const Colunas& c) const;
    bool marcado(int row, const Colunas& c) const;
    void marcar(int row, bool marcado, const Colunas& c);
    void marcarRetido(int row, bool retido, const Colunas& c);
    // Every row's marks cleared, then the retained ones marked with their
    // period (null for none).
    void mostrarPeriodos(const std::function<const Periodo*(int row)>& periodoDaLinha);
    QList<int> linhasSeleccionadas() const;
    void actualizarEliminar();
    void mostrarFita(bool mostrar);

    prn::Printer& impressora_;
    FlexGrid* grelha_;
    PainelImpressora* painel_;
    bool carregando_ = false;
};
