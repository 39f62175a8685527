#pragma once
// The parent pickers of the birth declaration, one window told by a
// description: the dams and sires of a holding (fListaFemeas1,
// fListaMachos1, with the holding's frame; the dams also by an ear-tag
// mask) and the insemination bulls and embryo donors of the ancestors
// table (fListaTouros1, fListaVacasAsc1). The user sorts, moves and
// freezes columns, prints the list and confirms a row; the window tells
// its choice through Terminado just before it closes. Its close box tells
// nothing.

#include "herd/parentpickers/LeituraProgenitores.h"

#include <QDialog>
#include <QPixmap>
#include <QString>

class FlexGrid;
class GrelhaCongelada;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

class fListaProgenitores : public QDialog {
    Q_OBJECT

public:
    struct Descricao {
        const char* nome;  // the window's name, which keys its place
        QString legenda;
        LeituraProgenitores::Lista lista;
        QString tituloListagem;
    };

    fListaProgenitores(Descricao descricao, QWidget* parent = nullptr);

    // Runs the picker modally: the tag chosen, or "" when the user gave up.
    static QString Executar(const Descricao& descricao, qint32 proprietario, const QString& exploracao,
                            QWidget* dono);

    static Descricao Femeas();
    static Descricao Machos();
    static Descricao Touros();
    static Descricao VacasAsc();

    // Set between loading and showing (the holding's pickers).
    qint32 Proprietario = 0;
    QString Exploracao;

    bool TemLocalizacao() const;
    bool TemFiltro() const;

    void MostrarLocalizacao();
    void PrepararGrelha();
    void CarregarGrelha(const QString& mascara = {});
    void Confirmar();
    void Cancelar();
    void Filtrar();
    void ConfImpressora();
    void Listagem();
    // The text the printout carries under its title.
    QString Observacao() const;

    FlexGrid& Dados() const { return *dados_; }
    // A fill has ended and none is under way.
    bool Preenchida() const { return preenchida_ && !enchendo_; }

    QGroupBox* Localizacao = nullptr;
    QLineEdit* PropNumero = nullptr;
    QLineEdit* PropNome = nullptr;
    QLineEdit* PropContribuinte = nullptr;
    QLineEdit* ExpMarca = nullptr;
    QLineEdit* ExpDesignacao = nullptr;
    QLineEdit* ExpLocProducao = nullptr;
    GrelhaCongelada* Grelha;
    QPushButton* bConfPRN;
    QPushButton* bListagem;
    QPushButton* btnFiltrar = nullptr;
    QPushButton* bConfirmar;
    QPushButton* bCancelar;
    QStatusBar* Estado;
    QLabel* painelRegistos;
    QLabel* painelImpressora;
    QProgressBar* Fita;
    QPixmap Marcador;

signals:
    void Terminado(bool Cancelado, const QString& MarcaAuricular);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void done(int resultado) override;

private:
    void criarLocalizacao();
    void criarGrelha();
    void criarBotoes();
    void mostrarFita(bool mostrar);
    void mostrarMarcador();
    void pintarCongeladas();
    void fixarColunaZero();
    void dispor();
    void terminar(bool cancelado, const QString& marca);

    Descricao descricao_;
    FlexGrid* dados_;
    bool primeiraActivacao_ = true;
    // A fill lets window events through; what they ask waits for its end.
    bool enchendo_ = false;
    // The first show and its fill, before the window's loop runs.
    bool aMostrar_ = false;
    int linhaAntes_ = 0;
    bool preenchida_ = false;
};
