#pragma once
// The animal card "Ficha de Animal": one record of DN at a time, the
// identification boxes over six tabs (location, values or weighings, book
// lines, guides, occurrences, notes), the navigator, the save, the search
// with the filter builder, the printout and the windows the card opens.
// Each tab's page is read once per record shown, at its first selection.
// The sources: fAnimal.cpp (records and pages shown), fAnimal_Controlos
// (controls and layout), fAnimal_Gravacao (boxes to values, the save),
// fAnimal_Comandos (the buttons and the boxes' exits).

#include "masters/animals/card/ValoresFicha.h"
#include "masters/partners/GravacaoFicha.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class ComboNum;
class GrelhaFicha;
class GrelhaCongelada;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableView;
class QTimer;
class QToolButton;
class VolanteV3;

namespace Crivex1 {
class Crivador;
}

namespace db {
class Recordset;
}

class fAnimal : public QDialog {
    Q_OBJECT

public:
    enum Separador { Localizacao = 1, Estatisticas, Movimentos, Guias, Ocorrencias, Observacoes };

    explicit fAnimal(QWidget* parent = nullptr);
    ~fAnimal() override;

    // Set by the opener between loading and showing.
    db::Recordset* DN = nullptr;
    bool ModoNovo = false;
    // Frozen columns of the book-lines grid, kept while the card is open.
    qint32 ColunasFixasMov = 2;

    void MostrarRegisto(qint16 nSentido, qint32 nRegistos);
    void DefinirModoFicha(bool bNovo);
    void DefinirModoNovo(bool bNovo) { DefinirModoFicha(bNovo); }
    void ActivarGravacao(qint32 nNivel);

    // The tab selected (1 to 6), and whether its page is loaded for the
    // record shown (its tag "1").
    int SeparadorActual() const;
    bool SeparadorCarregado(int separador) const;
    void SeleccionarSeparador(int separador);

    // --- header
    QLineEdit* Auricular;
    QLineEdit* NumCasa;
    QDateEdit* DtNascimento;
    QLabel* pDtNascimento;
    QComboBox* Sexo;
    ComboNum* Raca;
    QToolButton* bTbRacas;
    QComboBox* Aptidao;
    QComboBox* Situacao;
    QLabel* lValido;
    QLineEdit* Passaporte;
    QLineEdit* AuricularMae;
    QToolButton* bArvoreMae;
    QLineEdit* NomeMae;
    QLineEdit* AuricularPai;
    QToolButton* bArvorePai;
    QLineEdit* NomePai;
    QCheckBox* chkInseminacao;
    QCheckBox* chkTransferencia;
    QLineEdit* DadoraSIA;
    QLineEdit* DadoraNome;
    QLineEdit* Nome;
    QComboBox* Cor;
    QToolButton* bTbCores;
    QLineEdit* Sigla;
    QLineEdit* Chip;

    VolanteV3* Volante;
    QPushButton* bGravar;
    QPushButton* bBuscas;
    QPushButton* bSair;
    QPushButton* bImprimir;
    QPushButton* bDescendencia;
    QToolButton* bArvore;
    Crivex1::Crivador* Crivador;
    QLabel* pHistorico;
    QTimer* Timer1;

    QTabBar* Tb;
    QList<QFrame*> Fr;

    // --- tab 1
    QLineEdit* PropNumero;
    QLineEdit* PropNome;
    QLineEdit* ExpMarca;
    QLineEdit* ExpDesignacao;
    QLineEdit* ParqueNumero;
    QLineEdit* ParqueDesignacao;
    QLineEdit* DtEntrada;
    QLineEdit* UltimaGuia;
    QLineEdit* DtUltimaGuia;
    QLineEdit* ModUltimaGuia;
    QLineEdit* dtPriParto;
    QLineEdit* dtUltParto;
    QLineEdit* txtIntervaloMedio;
    QLineEdit* txtIntervaloUltimo;
    QLineEdit* txtNumFilhos;
    QPushButton* bDadosEntrada;
    QPushButton* bRetencoes;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QToolButton* bParques;
    QToolButton* bGuia;

    // --- tab 2: the values page frEst[0] or the weighings frEst[1]
    QList<QFrame*> frEst;
    QLineEdit* PesoOrigem;
    QLineEdit* PesoEntrada;
    QLineEdit* PrecoCompra;
    QLineEdit* GanhoDiario;
    QLineEdit* PesoGanho;
    QLineEdit* PesoTotal;
    QLineEdit* CustoOperAcum;
    QLineEdit* CustoOperTotal;
    QLineEdit* CustoAlimAcum;
    QLineEdit* CustoExtrasAcum;
    QLineEdit* ValorTotal;
    QPushButton* bProcessamentos;
    QTableView* gPesagens;

    // --- tabs 3 to 6
    GrelhaCongelada* gMov;
    QTableView* gGuias;
    QTableView* gOcorrencias;
    QPushButton* bAdicionarOcorre;
    QPushButton* bEditarOcorrencia;
    QPushButton* bEliminarOcorre;
    QPlainTextEdit* Obs;

    // The grids' rows, which the fills write.
    GrelhaFicha* grelhaPesagens() const { return mPesagens_; }
    GrelhaFicha* grelhaMovimentos() const { return mMov_; }
    GrelhaFicha* grelhaGuias() const { return mGuias_; }
    GrelhaFicha* grelhaOcorrencias() const { return mOcorrencias_; }

    // The card's boxes as plain values, and back.
    ValoresFicha Recolher() const;
    void Aplicar(const ValoresFicha& ficha);
    // The values page holds the record shown (read since it was shown).
    bool ValoresCarregados() const { return valoresCarregados_; }

signals:
    // A tab's page was read for the record shown.
    void PaginaCarregada(int separador);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;

private:
    void construirCabecalho();
    void construirSeparadores();
    QFrame* construirLocalizacao();
    QFrame* construirEstatisticas();
    QFrame* construirOcorrencias();
    void ligar();
    void carregarListas();
    void LimparFicha();

    void Tb_Click();
    void carregarPagina(int separador);
    void mostrarCampos();
    void mostrarEstatisticaVaca();
    void actualizarValido();
    void avisoDataNascimento(bool ligado);
    void mostrarData(const QDate& data);
    void bloquearDadora();
    void Volante_Deslocou(qint16 nSentido, qint16 nRegistos);

    // The boxes and lists that hold a field of ValoresFicha as it is.
    QList<std::pair<QString ValoresFicha::*, QLineEdit*>> caixasTexto() const;
    QList<std::pair<std::optional<qint32> ValoresFicha::*, QComboBox*>> listasCodigo() const;

    void Gravar();
    void Buscas();
    void EditarGuiaUltima();
    void EditarGuiaDaLinha();
    void AdicionarOcorrencia();
    void EditarOcorrencia();
    void EliminarOcorrencia();
    void recarregarOcorrencias();
    void Processamentos();
    void TabelaCores();
    void TabelaRacas();
    void carregarValores();
    void aoSairMae();
    void aoSairPai();
    void aoSairDadora();

    bool eventFilter(QObject* objecto, QEvent* event) override;

    GrelhaFicha* mPesagens_;
    GrelhaFicha* mMov_;
    GrelhaFicha* mGuias_;
    GrelhaFicha* mOcorrencias_;
    bool valoresCarregados_ = false;
    GravacaoFicha::Modo mostrado_;  // the record as last shown, for the save to compare
    bool PrimeiraActivacao_ = true;
    bool controloProducao_ = false;
};
