#pragma once
// "Adicionar Linha a Guia Mod.253/DGV": further animals for a saved guide
// not yet printed, one empty row per line number the guide does not use;
// an exit guide's rows checked as a new exit's are, an entry guide's as a
// new entry's, and posted after the guide's own lines in one transaction.

#include "documents/guias253/GrelhaGuia253.h"

#include <QDialog>

#include <functional>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QToolButton;

namespace LinhasSaida253 {
struct Contexto;
}

class fGuia253Adicionar : public QDialog {
    Q_OBJECT

public:
    explicit fGuia253Adicionar(QWidget* parent = nullptr);
    ~fGuia253Adicionar() override;

    // Set by the opener before the window shows: the guide's number and the
    // editor's lines (the number of each line in the model's first column).
    QString NumGuia;
    const QAbstractItemModel* gOriginal = nullptr;

    // The animals the picker returns, given the origin and the most it may
    // mark (the program's picker unless a test gives another).
    using Seleccionador = std::function<QStringList(qint32 proprietario, const QString& exploracao, int maximo)>;
    void setSeleccionador(Seleccionador s) { seleccionador_ = std::move(s); }

    QLineEdit* Numero;
    QLineEdit* Sentido;
    QLabel* Label1_3;
    QLineEdit* TipoDestino;
    QLineEdit* OrigemProp;
    QLineEdit* OrigemPropDes;
    QLineEdit* OrigemExp;
    QLineEdit* DestinoNumero;
    QLineEdit* DestinoDesignacao;
    QLineEdit* DestinoExploracao;
    QLineEdit* DtSaida;
    QLineEdit* DtEntrada;
    QTabBar* Tb1;
    GrelhaGuia253* gSaida;
    GrelhaGuia253* gEntrada;
    QStatusBar* Estado;
    QLabel* registos;
    QLabel* sangue;
    QPushButton* bGravar;
    QPushButton* bSair;
    QToolButton* bColunas;
    QPushButton* bLimpar;
    QPushButton* bSelAnimais;

    // The frame.
    void CarregarGuia();
    void PrepararLinhasLivres();
    int ContarAnimaisGrelha();
    void ConfigurarColunasSaida(int tipo);
    ListaGuia253 ListaParques(qint32 proprietario, const QString& exploracao);
    ListaGuia253 ListaRacas();
    ListaGuia253 ListaAptidoes();
    void CarregarParquesEntrada();
    bool LinhaEntradaCompleta(int linha) const;
    void bSelAnimais_Click();
    void cSel_MarcouAnimais(const QStringList& marcados);
    void bLimpar_Click();
    void bGravar_Click();

    // The exit grid.
    void PrepararGrelhaSaida();
    void CalcularResultadoLinha(int linha);
    void LimparLinhaSaida(int linha);
    bool GravarLinhasSaida();

    // The entry grid.
    void PrepararGrelhaEntrada();
    void CopiarLinhaAnterior(int linha);
    bool GravarLinhasEntrada();

    // The grid of the guide's direction.
    GrelhaGuia253* grelha() const { return sentido_ == 1 ? gSaida : gEntrada; }
    int sentido() const { return sentido_; }
    int tipoDestino() const { return tipoDestino_; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int r) override;

private:
    void criarControlos();
    void activar();
    LinhasSaida253::Contexto contexto() const;
    QStringList outras(int linha) const;
    GrelhaGuia253::Validacao validarSaida(int linha, const QString& chave, QString& texto);
    void depoisDaSaida(int linha, const QString& chave);
    GrelhaGuia253::Validacao validarEntrada(int linha, const QString& chave, QString& texto);
    void depoisDaEntrada(int linha, const QString& chave);

    int sentido_ = 0;
    int tipoDestino_ = 0;
    bool primeiraActivacao_ = true;
    Seleccionador seleccionador_;
};
