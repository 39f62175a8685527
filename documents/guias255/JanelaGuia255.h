#pragma once
// What the new and the editing Mod.255 window share: the number, the date
// and the period, the owner and holding with their cards, book and pens,
// the births grid and the occurrence grid under a tab strip with the
// buttons of the shown grid, the four counters of the status bar, the
// animal picker, the window's place and its minimum size.

#include "documents/guias255/GravacaoGuia255.h"
#include "documents/guias255/GrelhaMortes.h"
#include "documents/guias255/GrelhaNascimentos255.h"

#include <QDialog>

#include <functional>

class ComboNum;
class ComboText;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabBar;
class QToolButton;

class JanelaGuia255 : public QDialog {
    Q_OBJECT
public:
    ~JanelaGuia255() override;

    QLineEdit* Guia;
    QDateEdit* DtGuia;
    QDateEdit* DtOcorreInf;
    QDateEdit* DtOcorreSup;
    ComboNum* Proprietario;
    ComboText* Exploracao;
    QLineEdit* Livro;
    QToolButton* bProprietarios;
    QToolButton* bExploracoes;
    QToolButton* bCarregarParques;
    QPushButton* bGravar;
    QPushButton* bSair;
    QTabBar* Tb1;
    GrelhaNascimentos255* Grelha;
    GrelhaMortes* gMortes;
    QToolButton* bColunas;
    QPushButton* bLimpar;
    QPushButton* bSelAnimais;
    QStatusBar* Estado;
    QLabel* nascimentos;
    QLabel* mortes;
    QLabel* desaparecimentos;
    QLabel* quedas;

    using Seleccionador = GrelhaMortes::Seleccionador;
    void setSeleccionador(Seleccionador s) { seleccionador_ = std::move(s); }

    void CarregarProprietarios();
    void CarregarExploracoes(qint32 proprietario);
    // The holding's pens, into the births grid's pen list.
    ListaGuia253 CarregarParques(qint32 proprietario, const QString& exploracao);
    void LimitarTamanho();
    // The picker of the holding's animals for the free occurrence rows;
    // only a beep when none is free.
    void SelAnimais();

protected:
    JanelaGuia255(QWidget* parent, const char* nome, bool edicao);

    // Lays the window out around what the editing window adds: controls
    // beside the dates, above the save button and under the grids.
    void montar(QWidget* cabecalho, const QList<QWidget*>& direita, QWidget* rodape);
    void mostrarSeparador();
    // The header as the save reads it.
    GravacaoGuia255::Cabecalho cabecalho() const;
    // "Limpar Guia" / "Limpar Novos" of the shown grid, after its question.
    bool confirmarLimpeza() const;
    void focoEm(QWidget* w);

    // The printed mark of the editing window.
    virtual bool impressa() const { return false; }

    void done(int r) override;

private:
    void ligar();

    Seleccionador seleccionador_;
};
