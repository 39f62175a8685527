/*
 * Builds and loads the part that the female selection windows share. Criar puts the two birth-date
 * pickers in row 0 of the frame and the owner and holding combos, with their card buttons, in rows
 * 2 and 3. Row linhaPropria (1) stays empty for the window's own control, and the confirm and exit
 * buttons go under the frame. Carregar links the two combos through ProprietarioExploracao,
 * restores the window's place and loads the owners. MostrarErro reports an engine error under the
 * title the window passes.
 */
#include "listings/comum/SeleccaoFemeas.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/DateText.h"
#include "data/lookups/Relogio.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ui::named;

namespace SeleccaoFemeas {

namespace {

QToolButton* botaoFicheiro(QWidget* pai, const char* nome, const QString& dica)
{
    auto* b = named<QToolButton>(pai, nome);
    b->setText(QStringLiteral("..."));
    b->setToolTip(dica);
    return b;
}

}  // namespace

Controlos Criar(QDialog* janela, const QDate& inicio)
{
    Controlos c;
    c.frFemeas = new QGroupBox(QStringLiteral("Fêmeas:"), janela);
    c.frFemeas->setObjectName(QStringLiteral("frFemeas"));
    c.DtInf = ui::SeletorData(c.frFemeas, "DtInf", inicio, QDate(1900, 1, 1));
    c.DtSup = ui::SeletorData(c.frFemeas, "DtSup", Relogio::Hoje(), QDate(1900, 1, 1));
    c.Proprietario = named<ComboNum>(c.frFemeas, "Proprietario");
    c.bProprietarios = botaoFicheiro(c.frFemeas, "bProprietarios", QStringLiteral("Ficheiro de Proprietários"));
    c.Exploracao = named<ComboText>(c.frFemeas, "Exploracao");
    c.bExploracoes = botaoFicheiro(c.frFemeas, "bExploracoes", QStringLiteral("Ficheiro de Explorações"));

    auto* g = new QGridLayout(c.frFemeas);
    c.grelha = g;
    g->addWidget(new QLabel(QStringLiteral("nascidas entre:"), c.frFemeas), 0, 0);
    g->addWidget(c.DtInf, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("e"), c.frFemeas), 0, 2);
    g->addWidget(c.DtSup, 0, 3);
    // Rows are offset from linhaPropria, so with it at 1 the owner row is 2 and the holding row 3.
    // The holding combo has no label of its own and reads as the continuation of "pertencentes
    // a:".
    g->addWidget(new QLabel(QStringLiteral("pertencentes a:"), c.frFemeas), linhaPropria + 1, 0);
    g->addWidget(c.Proprietario, linhaPropria + 1, 1, 1, 3);
    g->addWidget(c.bProprietarios, linhaPropria + 1, 4);
    g->addWidget(c.Exploracao, linhaPropria + 2, 1, 1, 3);
    g->addWidget(c.bExploracoes, linhaPropria + 2, 4);

    c.bListagem = named<QPushButton>(janela, "bListagem", QStringLiteral("&Confirmar"));
    c.bSair = named<QPushButton>(janela, "bSair", QStringLiteral("&Sair"));
    // Auto-default is off so that Enter pressed in a date or combo box does not trigger Confirmar
    // or Sair.
    for (QPushButton* b : {c.bListagem, c.bSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(c.bListagem);
    botoes->addWidget(c.bSair);
    auto* raiz = new QVBoxLayout(janela);
    raiz->addWidget(c.frFemeas);
    raiz->addLayout(botoes);
    // Only Sair is wired here; each window connects bListagem to its own confirmation.
    QObject::connect(c.bSair, &QPushButton::clicked, janela, &QDialog::reject);
    return c;
}

void Carregar(QDialog* janela, const Controlos& c, const QString& titulo)
{
    auto* par = new ProprietarioExploracao(janela, c.Proprietario, c.Exploracao, c.bProprietarios, c.bExploracoes,
                                           {.recarregarAposFicha = true});
    // Restoring the place and loading the owners share one try. An engine error from either is
    // shown under the given title, and the window still opens.
    try {
        LugarJanela::Restaurar(janela);
        par->CarregarProprietarios();
    } catch (const db::Error& erro) {
        MostrarErro(erro, titulo);
    }
}

void MostrarErro(const db::Error& erro, const QString& titulo)
{
    msg::MsgBox(QStringLiteral("Ocorreu o Erro: %1\r\n%2").arg(erro.number()).arg(erro.description()),
                msg::OKOnly | msg::Exclamation, titulo);
}

}  // namespace SeleccaoFemeas
