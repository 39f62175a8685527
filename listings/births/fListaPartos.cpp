/*
 * Collects a births selection, runs the births query and opens the listing with its results. A
 * ProprietarioExploracao helper ties the owner and holding combos together; they are locked,
 * greyed out and ignored while cProp is unticked. Confirmar fills a SeleccaoPartos from the boxes
 * and reads the births under a busy cursor. It then either reports that none were found or opens a
 * modal listing window on the chosen printer. The window's place is restored at construction and
 * saved on every close through done.
 */
#include "listings/births/fListaPartos.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/births/DadosPartos.h"
#include "listings/births/fListaPartos1.h"
#include "listings/comum/SeleccaoFemeas.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/BotaoFicha.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ui::botaoFicha;
using ui::named;

namespace {

const QString tituloPartos = QStringLiteral("Listagem de Partos");

}  // namespace

// The listing prints to the current printer unless setImpressora picks another one before
// Confirmar runs.
fListaPartos::fListaPartos(QWidget* parent) : QDialog(parent), impressora_(&prn::currentPrinter())
{
    setObjectName(QStringLiteral("fListaPartos"));
    setWindowTitle(QStringLiteral("Listagem de Partos (Mod.255 e Mod.255-B)"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const QDate hoje = Relogio::Hoje();
    // The period starts on the first of January of the current year and ends today.
    DtNascInf = ui::SeletorData(this, "DtNascInf", QDate(hoje.year(), 1, 1), QDate(1900, 1, 1));
    DtNascSup = ui::SeletorData(this, "DtNascSup", hoje, QDate(1900, 1, 1));
    cProp = named<QCheckBox>(this, "cProp", QStringLiteral("No Proprietário/Exploração:"));
    frProp = new QGroupBox(this);
    frProp->setObjectName(QStringLiteral("frProp"));
    Proprietario = named<ComboNum>(frProp, "Proprietario");
    bProprietarios = botaoFicha(frProp, "bProprietarios", QStringLiteral("Ficheiro de Proprietários"));
    Exploracao = named<ComboText>(frProp, "Exploracao");
    bExploracoes = botaoFicha(frProp, "bExploracoes", QStringLiteral("Ficheiro de Explorações"));
    auto* g = new QGridLayout(frProp);
    g->addWidget(new QLabel(QStringLiteral("Proprietário:"), frProp), 0, 0);
    g->addWidget(Proprietario, 0, 1);
    g->addWidget(bProprietarios, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Exploração:"), frProp), 1, 0);
    g->addWidget(Exploracao, 1, 1);
    g->addWidget(bExploracoes, 1, 2);

    bConfirmar = named<QPushButton>(this, "bConfirmar", QStringLiteral("Confirmar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // Neither button is auto-default, so pressing Enter in a box presses neither Confirmar nor
    // Sair.
    for (QPushButton* b : {bConfirmar, bSair})
        b->setAutoDefault(false);
    auto* datas = new QHBoxLayout;
    datas->addWidget(new QLabel(QStringLiteral("Partos ocorridos entre:"), this));
    datas->addWidget(DtNascInf);
    datas->addWidget(new QLabel(QStringLiteral("e"), this));
    datas->addWidget(DtNascSup);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(bConfirmar);
    botoes->addWidget(bSair);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(datas);
    raiz->addWidget(cProp);
    raiz->addWidget(frProp);
    raiz->addLayout(botoes);

    auto* par = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, {});
    // Runs before the toggle is connected, so the boxes start locked to match the unticked cProp.
    Restringir(false);
    connect(cProp, &QCheckBox::toggled, this, &fListaPartos::Restringir);
    connect(bConfirmar, &QPushButton::clicked, this, &fListaPartos::Confirmar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    // A failure to restore the window's place or to load the owners is shown, and the dialog still
    // opens.
    try {
        LugarJanela::Restaurar(this);
        par->CarregarProprietarios();
    } catch (const db::Error& erro) {
        SeleccaoFemeas::MostrarErro(erro, tituloPartos);
    }
}

// The choice stays in the boxes; it only counts while ticked.
void fListaPartos::Restringir(bool restringir)
{
    frProp->setEnabled(restringir);
    bProprietarios->setEnabled(restringir);
    bExploracoes->setEnabled(restringir);
    // Active combos get the Base background and locked ones the Button background, so locked
    // combos look inactive.
    const QColor fundo = palette().color(restringir ? QPalette::Base : QPalette::Button);
    for (ComboBase* c : {static_cast<ComboBase*>(Proprietario), static_cast<ComboBase*>(Exploracao)}) {
        c->setLocked(!restringir);
        c->setBackColor(fundo);
    }
}

void fListaPartos::Confirmar()
{
    DadosPartos::SeleccaoPartos s;
    s.DtNascInf = DtNascInf->date();
    s.DtNascSup = DtNascSup->date();
    s.cProp = cProp->isChecked();
    // The owner and holding enter the selection only when the box is ticked. The owner's name is
    // read either way, but Obs uses it only when the selection is restricted.
    if (s.cProp) {
        s.Proprietario = Proprietario->mValorNumero();
        s.Exploracao = Exploracao->mValorCodigo();
    }
    s.NomeProprietario = Proprietario->mValorLista().toString();
    try {
        // The busy cursor is scoped to the query, so it is gone before any message or the listing
        // appears.
        const QList<DadosPartos::LinhaParto> partos = [&] {
            const CursorOcupado cursor;
            return DadosPartos::LerPartos(Arranque::DBase(), s);
        }();
        if (partos.isEmpty()) {
            msg::MsgBox(QStringLiteral("Não há registos para listar..."), msg::OKOnly | msg::Information,
                        tituloPartos);
            return;
        }
        // Each confirmation opens a new modal listing, given the rows and the selection that found
        // them for its printed notes.
        fListaPartos1 listagem(this, *impressora_);
        listagem.SN = partos;
        listagem.Seleccao = s;
        listagem.exec();
    } catch (const db::Error& erro) {
        SeleccaoFemeas::MostrarErro(erro, tituloPartos);
    }
}

// Saves the window's place however the dialog ends, then closes it as usual.
void fListaPartos::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
