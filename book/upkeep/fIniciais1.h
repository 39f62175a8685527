#pragma once
// "Lançamentos Iniciais e Sem Socumentos nos Livros": a holding's older
// animals, and entries without a document, typed one per grid line and
// posted each in a write transaction of its own into the initial entries,
// the animal file and the holding's book. Saved lines are painted and
// read-only; the owner and holding stay locked while a typed line waits.

#include "controls/grid/GrelhaFlex.h"

#include <QDialog>
#include <QList>

class ComboNum;
class ComboText;
class GrelhaGuia253;
class ModeloGrelhaGuia253;
class ProprietarioExploracao;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace LancamentosIniciais {
struct Linha;
}

class fIniciais1 : public QDialog {
    Q_OBJECT

public:
    explicit fIniciais1(QWidget* parent = nullptr);

    ComboNum* Proprietario;
    ComboText* Exploracao;
    QLineEdit* Livro;
    QLabel* lParques;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QPushButton* bCarregarParques;
    QPushButton* bLivro;
    QPushButton* bLimpar;
    QPushButton* bGravar;
    QPushButton* bSair;
    QTabWidget* Tb;
    GrelhaGuia253* Grelha;
    QStatusBar* Estado;
    QLabel* registos;
    QProgressBar* Fita;

    bool EdicaoPermitida = false;

    // The state of a grid line.
    enum class EstadoLinha { Nova, Iniciada, Guardada };
    EstadoLinha estado(int linha) const { return estados_.value(linha - 1); }
    ModeloGrelhaGuia253* linhas() const;

    void PrepararGrelha();
    void CarregarLancamentos(qint32 nProprietario, const QString& sExploracao);
    int ContarAnimais();
    void BloquearProprietarioExploracao(bool bBloquear);
    void ActualizarBloqueio();
    void CarregarProprietarios();
    void CarregarExploracoes(qint32 nProprietario);
    void MostrarColunasValores();
    void LimparLinha(int nLinha);
    bool VerificarLinha(int nLinha) const;
    bool GravarLancamentos();

    // The buttons' actions.
    void Gravar();
    void Limpar();
    void CarregarParques();

    void done(int resultado) override;

private:
    void construir();
    void ligar();
    void exploracaoAlterou(const QString& nova);
    LancamentosIniciais::Linha linhaDaGrelha(int linha) const;
    GrelhaFlex::Validacao validar(int linha, const QString& chave, QString& texto);
    bool podeEditar(int linha, const QString& chave) const;
    void depoisDeEditar(int linha, const QString& chave);

    ProprietarioExploracao* par_;
    QList<EstadoLinha> estados_;
};
