/*
 * Builds the captures window: an Identificacao header holding three text fields, the grid, four
 * buttons in a row and a status bar whose label shows the printer, with a printer panel tied to
 * that label and to the set-up button. The window's saved place is put back at construction and
 * written again in done, which QDialog's accept, reject and close all go through.
 */
#include "book/upkeep/fLivrosCap.h"

#include "book/upkeep/Identificacao.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/printouts/PainelImpressora.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using ui::named;

fLivrosCap::fLivrosCap(QWidget* parent, prn::Printer& destino) : QDialog(parent)
{
    setObjectName(QStringLiteral("fLivrosCap"));
    setWindowTitle(QStringLiteral("Capturas de Linhas do Livro"));
    Picture1 = new Identificacao(QString(), this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    LivroNumero = Picture1->acrescentar("LivroNumero", QStringLiteral("Livro de Existências:"));
    LivroAnexo = Picture1->acrescentar("LivroAnexo", QStringLiteral("Livro Anexo:"));
    DtAbertura = Picture1->acrescentar("DtAbertura", QStringLiteral("Abertura:"));
    Grelha = named<GrelhaFlex>(this, "Grelha");
    bColunas = named<QPushButton>(this, "bColunas", QStringLiteral("&Colunas"));
    bImprimir = named<QPushButton>(this, "bImprimir", QStringLiteral("&Imprimir"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    bConfPRN = named<QPushButton>(this, "bConfPRN", QStringLiteral("Conf.Impressora"));
    Estado = named<QStatusBar>(this, "Estado");
    impressora = named<QLabel>(Estado, "impressora", QStringLiteral("Impressora:"));
    Estado->addWidget(impressora, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(bConfPRN);
    baixo->addWidget(bColunas);
    baixo->addStretch(1);
    baixo->addWidget(bImprimir);
    baixo->addWidget(bSair);
    // With auto-default off, Enter in a header field presses none of the buttons.
    for (QPushButton* b : {bConfPRN, bColunas, bImprimir, bSair})
        b->setAutoDefault(false);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(Picture1);
    raiz->addWidget(Grelha, 1);
    raiz->addLayout(baixo);
    raiz->addWidget(Estado);
    raiz->setContentsMargins(8, 8, 8, 0);
    resize(760, 460);
    // Runs after resize, so a saved place replaces the first-use size of 760 by 460.
    LugarJanela::Restaurar(this);
    // The panel is handed the status label and the printer given to the window; no pointer to it
    // is kept here.
    auto* painel = new PainelImpressora(impressora, this, true, destino);
    painel->ligarBotao(bConfPRN);
}

void fLivrosCap::done(int resultado)
{
    // Saved before QDialog::done, while the window still has the place it is closing with.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
