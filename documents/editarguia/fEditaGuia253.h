#pragma once
// "Guia Modelo 253/DGV": a saved Mod.253 guide, read-only, with its lines,
// the later-document mark of each, and the commands that change it (its
// number and exit date corrected, lines added or annulled, the whole guide
// annulled), print it, open an animal's card or the next document of an
// animal. The window writes nothing itself.

#include <QDialog>

class FlexGrid;
class GrelhaFlex;
class PainelImpressora;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class clsEditarGuia;

class fEditaGuia253 : public QDialog {
    Q_OBJECT

public:
    explicit fEditaGuia253(QWidget* parent = nullptr);
    ~fEditaGuia253() override;

    // Set by the controller before the window shows; its number is read at
    // the first activation only.
    clsEditarGuia* cClasse = nullptr;

    QLineEdit* Numero;
    QComboBox* Sentido;
    QComboBox* Pais;
    QGroupBox* FrDestino;
    QComboBox* Destino;
    QLineEdit* Certificado;
    QLineEdit* DtCertificado;
    QTabBar* Tb;
    QFrame* Fr[4];
    QLineEdit *OrigemDetNum, *OrigemDetNome, *OrigemDetCont, *OrigemExpMarca, *OrigemExpDesigna, *DtSaida;
    QLineEdit *DestinoDetNum, *DestinoDetNome, *DestinoDetCont, *DestinoExpMarca, *DestinoExpDesigna, *DtEntrada;
    QLineEdit *MatCodigo, *MatDesigna, *MatCont;
    QLineEdit *TranspNum, *TranspDesigna, *TranspCont, *TranspMatricula, *TranspAprova;
    QLabel* pImpressa;
    QTabBar* Tb1;
    GrelhaFlex* Grelha;
    QLabel* Image1;
    QLabel* Image2;
    QLabel* lImagem[2];
    QPushButton *bCorrigirNum, *bCorrigirDt, *bEliminarGuia, *bImprimirGSaida, *bImprimirGuia, *bSair;
    QPushButton *bFichaAnimal, *bGuiaSeguinte, *bAnularLinha, *bAdicionar;
    QStatusBar* Estado;
    QLabel* painelAnimais;       // "animais"
    QLabel* painelImpressora;    // "impressora"
    QLabel* painelSeguinte;      // "seguinte"
    QLabel* painelConfImpressora;  // "confimpressora"

    FlexGrid* grelha() const { return grelha_; }

    void LerCabecalhoGuia(const QString& numero);
    void LerLinhasGuia(const QString& numero);
    void PrepararGrelha();
    void MostrarEstadoImpressa();
    // The line rule: the line buttons and the "seguinte" panel by the
    // current row and the printed mark.
    void RegraLinha();
    // The hidden "number|type" of a grid row's mark; empty on the header.
    QString ValorPosterior(int row) const;

    // The correction windows' Alterou.
    void fNumGuia_Alterou(const QString& sGuia, const QString& sNovoNumero);
    void fDtSaida_Alterou(const QString& sGuia, const QString& sDtGuia);

    // The commands.
    void CorrigirNumGuia();
    void CorrigirDtSaida();
    void ImprimirGSaida();
    void AdicionarLinhas();
    void AnularLinha();
    void GuiaSeguinte();
    void FichaAnimal();
    void EliminarGuia();
    void ImprimirGuia();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* objecto, QEvent* evento) override;
    void done(int resultado) override;

private:
    void criarControlos();
    void criarCabecalho();
    void criarPaginas();
    void criarGrelha();
    void criarEstado();
    void activar();
    void MostrarPagina();
    void linhaActual(int row);
    void dicaGrelha(const QPoint& pos);

    FlexGrid* grelha_;
    PainelImpressora* impressora_ = nullptr;
    bool CarregaPendente = true;
    bool impressa_ = false;
};
