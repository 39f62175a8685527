#pragma once
// What the new and the editing Mod.255-B window share: the number, the
// declaration date, the owner and holding with their cards and book, the
// birth panel and the occurrence grid under a tab strip, the grid's
// picker, clearing and counters, the window's place.

#include "documents/guias255/GrelhaMortes.h"

#include <QDialog>
#include <QList>

class ComboNum;
class ComboText;
class PainelNascimento;
class QDateEdit;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QToolButton;

class JanelaGuia255b : public QDialog {
    Q_OBJECT

public:
    ~JanelaGuia255b() override;

    QLineEdit* Guia;
    QDateEdit* DtDeclaracao;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    QLineEdit* Livro;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QTabBar* Tb;
    QList<QFrame*> Fr;
    PainelNascimento* Painel;
    GrelhaMortes* gMortes;
    QPushButton* bSeleccionar;
    QPushButton* bLimparGrelha;
    QStatusBar* Estado;
    QLabel* registos;
    QLabel* mortes;
    QLabel* desaparecimentos;
    QLabel* quedas;
    QPushButton* bGravar;
    QPushButton* bSair;

    void setSeleccionador(GrelhaMortes::Seleccionador s) { seleccionador_ = std::move(s); }

    void CarregarProprietarios();
    void CarregarExploracoes(qint32 proprietario);

protected:
    JanelaGuia255b(QWidget* parent, const char* nome, bool edicao);

    // What a window adds around the shared controls.
    struct Extras {
        QWidget* titulo = nullptr;          // over everything
        QList<QWidget*> sobNumero = {};     // under the number box
        QList<QWidget*> botoes = {};        // before "&Gravar Guia"
        QWidget* nascimento = nullptr;      // under the birth panel
        QList<QWidget*> ocorrencias = {};   // after the grid's buttons
        QWidget* legenda = nullptr;         // left of the window's buttons
    };
    void montar(const Extras& e);
    // The owners and the birth panel's lists; a database error is told and
    // the window opens with what it could read.
    void CarregarListas();
    void focoEm(QWidget* w);

    // The number box left for another field of the window.
    virtual void guiaDeixada() {}
    // The printed mark of the editing window: its grid takes no typing.
    virtual bool impressa() const { return false; }

    bool eventFilter(QObject* objecto, QEvent* evento) override;
    void done(int r) override;

private:
    QFrame* montarOcorrencias(bool edicao);
    void mostrarSeparador();
    void exploracaoMudou(const QString& nova, const QString& anterior);

    QGroupBox* dono_ = nullptr;
    QGroupBox* identificacao_ = nullptr;
    QHBoxLayout* filaOcorrencias_ = nullptr;
    GrelhaMortes::Seleccionador seleccionador_;
};
