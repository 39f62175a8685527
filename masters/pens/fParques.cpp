/*
 * Builds the pen list of one holding and drives it: on first show it fills the header, opens the
 * pens recordset, seeks BuscaParque and selects that row. The grid reads the set through
 * ModeloParques's own clone, while the grid's current row moves rs_'s current record, which
 * Alterar, Eliminar and Animais act on. The card is opened over rs_ itself, so after it closes the
 * model is reset, the row selected again and the count redrawn. The access level read in the
 * constructor decides which buttons are enabled.
 */
#include "masters/pens/fParques.h"

#include "ui/Mod_Geral_Controlos.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "data/lookups/CommandLevels.h"
#include "masters/partners/GravacaoFicha.h"
#include "masters/partners/JanelasPorLigar.h"
#include "masters/pens/ModeloParques.h"
#include "masters/pens/Parques.h"
#include "masters/pens/clsFicParquesF.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

using ui::named;

fParques::fParques(QWidget* parent) : QDialog(parent)
{
    setObjectName("fParques");
    setWindowTitle("Ficheiro de Parques");
    QGridLayout* cabecalho = nullptr;
    cabecalho_ = CabecalhoParque::criar(this, "ExpDesignacao", cabecalho);
    PropNumero = cabecalho_.PropNumero;
    ExpMarca = cabecalho_.ExpMarca;

    pGrelha = named<QWidget>(this, "pGrelha");
    Grelha = Mod_Geral::GrelhaDeRegistos(pGrelha);
    Grelha->horizontalHeader()->setStretchLastSection(true);
    modelo_ = new ModeloParques(this);
    Grelha->setModel(modelo_);

    bNovo = named<QPushButton>(this, "bNovo", "&Novo");
    bAlterar = named<QPushButton>(this, "bAlterar", "&Alterar");
    bEliminar = named<QPushButton>(this, "bEliminar", "Eliminar");
    bAnimais = named<QPushButton>(this, "bAnimais", "Animais");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {bNovo, bAlterar, bEliminar, bAnimais}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    bSair->setAutoDefault(false);
    botoes->addWidget(bSair);

    Estado = named<QStatusBar>(this, "Estado");
    painelRegistos = named<QLabel>(Estado, "registos", "Registos: 0");
    Estado->addWidget(painelRegistos, 1);
    Estado->setSizeGripEnabled(false);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(pGrelha, 1);
    corpo->addLayout(botoes);
    auto* tudo = new QVBoxLayout(this);
    tudo->addLayout(cabecalho);
    tudo->addLayout(corpo, 1);
    tudo->addWidget(Estado);

    connect(bNovo, &QPushButton::clicked, this, &fParques::Novo);
    connect(bAlterar, &QPushButton::clicked, this, &fParques::Alterar);
    connect(Grelha, &QTableView::doubleClicked, this, &fParques::Alterar);
    connect(bEliminar, &QPushButton::clicked, this, &fParques::Eliminar);
    connect(bAnimais, &QPushButton::clicked, this, &fParques::Animais);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);

    // Sizes are given in twips and converted to pixels.
    setMinimumSize(Twips::px(7515), Twips::px(3510));
    resize(Twips::px(9000), Twips::px(5000));
    try {
        // If this read throws, the level stays 0 and AplicarNivel below disables adding, changing
        // and deleting.
        nivelAcesso_ = CommandLevels::NivelManutencao("Proprietarios", Arranque::NomeUtilizador);
        LugarJanela::Restaurar(this);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    AplicarNivel(nivelAcesso_);
}

fParques::~fParques()
{
    // The model drops its clone here, before rs_ is destroyed with the other members.
    modelo_->Ligar(nullptr);
}

void fParques::AplicarNivel(qint32 nivel)
{
    // Levels outside 0 to 2 leave the buttons as they are; 1 allows adding and changing, 2
    // deleting as well.
    if (nivel < 0 || nivel > 2)
        return;
    bNovo->setEnabled(nivel >= 1);
    bAlterar->setEnabled(nivel >= 1);
    bEliminar->setEnabled(nivel == 2);
}

void fParques::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Loading waits for the first show because the opener sets owner, holding and BuscaParque
    // after construction and before exec.
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    try {
        cabecalho_.preencher(nProprietario, sExploracao);
        CarregarLista();
        // When the sought pen is missing the first pen becomes current; with BuscaParque 0 the
        // position the set opened on stands, and an empty list skips the move.
        if (BuscaParque != 0 && rs_ && !rs_->findFirst("Numero = ?", {BuscaParque}) && rs_->recordCount() > 0)
            rs_->moveFirst();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // Runs even after an error; without a current record it does nothing.
    seleccionarActual();
}

void fParques::CarregarLista()
{
    // The model is unbound before rs_ is reset, so its clone never outlives the set it came from.
    modelo_->Ligar(nullptr);
    rs_.reset();
    rs_.emplace(Parques::AbrirParques(Arranque::DBase(), nProprietario, sExploracao));
    modelo_->Ligar(&*rs_);
    // The grid's current row moves rs_ to the same absolute position, checked against the record
    // count.
    connect(Grelha->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& actual) {
                if (rs_ && actual.isValid() && actual.row() < rs_->recordCount())
                    rs_->setAbsolutePosition(actual.row());
            });
    mostrarContagem();
}

void fParques::mostrarContagem()
{
    painelRegistos->setText("Registos: " + QString::number(rs_ ? Mod_DataGeral::ContarRegistos(*rs_) : 0));
}

void fParques::seleccionarActual()
{
    if (!rs_ || !Mod_DataGeral::TemRegistoActual(*rs_))
        return;
    // Setting the current index fires currentRowChanged, which puts rs_ on that same position.
    Grelha->setCurrentIndex(modelo_->index(rs_->absolutePosition(), 0));
}

void fParques::abrirFicha(bool novo)
{
    clsFicParquesF abridor;
    abridor.Exploracao = ExpMarca->text();
    abridor.Proprietario = PropNumero->text().toInt();
    abridor.ModoNovo = novo;
    // The card works on rs_ itself, so its adds, changes and deletes are in the list's set when it
    // returns; both callers check that rs_ is open first.
    abridor.RecordSet = &*rs_;
    abridor.Executar(this);
    // The reset makes the grid read the changed rows; only then can the selection follow rs_'s
    // current record and the count be redrawn.
    modelo_->Actualizar();
    seleccionarActual();
    mostrarContagem();
}

void fParques::Novo()
{
    // Adding needs an open list but no current pen.
    if (rs_)
        abrirFicha(true);
}

void fParques::Alterar()
{
    // Level 0 is checked here as well because a double-click on the grid reaches Alterar even with
    // its button disabled.
    if (nivelAcesso_ == 0 || !rs_ || !Mod_DataGeral::TemRegistoActual(*rs_)) {
        msg::Beep();
        return;
    }
    abrirFicha(false);
}

void fParques::Eliminar()
{
    if (!rs_ || !Mod_DataGeral::TemRegistoActual(*rs_)) {
        msg::Beep();
        return;
    }
    const qint32 proprietario = PropNumero->text().toInt();
    const QString exploracao = ExpMarca->text();
    try {
        const qint32 numero = rs_->value("Numero").toInt();
        // EliminarComPergunta gets the animal check, the question with its title and the delete;
        // when it returns false the grid is left without a refresh.
        if (!GravacaoFicha::EliminarComPergunta(
                Arranque::DBase(), [&] { return Parques::ImpedimentoEliminar(proprietario, exploracao, numero); },
                {"Confirma a eliminação do registo seleccionado?", "Eliminar registo"},
                [this] { TabelaCodigos::Eliminar(*rs_); }))
            return;
    } catch (const db::Error& erro) {
        // After a db error the refresh below still runs.
        TabelaCodigos::MostrarErro(erro);
    }
    modelo_->Actualizar();
    seleccionarActual();
    mostrarContagem();
}

void fParques::Animais()
{
    if (!rs_ || !Mod_DataGeral::TemRegistoActual(*rs_)) {
        msg::Beep();
        return;
    }
    // The number comes from the current record, whereas the card reads it from its box.
    JanelasPorLigar::AbrirAnimaisDoParque(PropNumero->text().toInt(), ExpMarca->text().trimmed(),
                                          rs_->value("Numero").toInt());
}

void fParques::done(int resultado)
{
    // Every close passes here, through Sair, Escape or accept, so the window place is saved each
    // time.
    LugarJanela::Gravar(this);
    // The model is unbound before the set closes, so it never reads a closed set.
    modelo_->Ligar(nullptr);
    if (rs_)
        rs_->close();
    QDialog::done(resultado);
}
