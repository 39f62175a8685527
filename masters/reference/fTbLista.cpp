/*
 * Lists a code table through ModeloGrelha, which is bound to a dynaset on descricao_.tabela sorted
 * by one field. Clicking a column header reopens the dynaset in that column's order. MostrarActual
 * and SeguirGrelha keep the grid row and the recordset's current record in step, with
 * aSincronizar_ stopping the echo between them. Novo, Alterar and Eliminar check the user's right
 * to the command, and the last two also check PodeAlterar or PodeEliminar. They open the member's
 * NovoDialogo on the recordset, or delete the current record, then refresh the grid, the count and
 * the selection. The grid is filled in the constructor or on the first show, as preencherAoMostrar
 * says.
 */
#include "masters/reference/fTbLista.h"

#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "data/lookups/CommandLevels.h"
#include "masters/reference/TabelaCodigos.h"
#include "masters/reference/fTbDialogo.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

using ui::named;

namespace {

// Fields kept as numbers; every other field sorts as text in the
// Portuguese order.
bool campoNumerico(const QString& campo)
{
    // Only "Codigo", in any case, is numeric; every other field gets COLLATE PT in FonteRegistos.
    return campo.compare("Codigo", Qt::CaseInsensitive) == 0;
}

}  // namespace

fTbLista::fTbLista(Descricao descricao, QWidget* parent) : QDialog(parent), descricao_(std::move(descricao))
{
    setObjectName(QString::fromLatin1(descricao_.nome));
    setWindowTitle(descricao_.titulo);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    pGrelha = named<QFrame>(this, "pGrelha");
    Grelha = named<QTableView>(pGrelha, "Grelha");
    Grelha->setFrameShape(QFrame::NoFrame);
    Grelha->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grelha->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows take a fixed height from the font, and the row header is fixed at Twips::px(300).
    Grelha->verticalHeader()->setDefaultSectionSize(Grelha->fontMetrics().height() + 4);
    Grelha->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grelha->verticalHeader()->setFixedWidth(Twips::px(300));
    Grelha->verticalHeader()->setSectionsClickable(false);
    Grelha->horizontalHeader()->setSectionsClickable(true);
    Grelha->horizontalHeader()->setHighlightSections(false);
    modelo_ = new ModeloGrelha(descricao_.colunas, this);
    Grelha->setModel(modelo_);
    // A row the user picks moves the recordset to it through SeguirGrelha.
    connect(Grelha->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { SeguirGrelha(); });

    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    painelRegistos = named<QLabel>(Estado, "registos", "Registos: 0");
    painelOrdem = named<QLabel>(Estado, "ordem", "Ordenação: " + descricao_.legendaInicial);
    Estado->addWidget(painelRegistos, 1);
    Estado->addWidget(painelOrdem, 1);

    bNovo = named<QPushButton>(this, "bNovo", "&Novo");
    bAlterar = named<QPushButton>(this, "bAlterar", "&Alterar");
    bEliminar = named<QPushButton>(this, "bEliminar", "Eliminar");
    bSair = named<QPushButton>(this, "bSair", "&Sair");
    for (QPushButton* b : {bNovo, bAlterar, bEliminar, bSair})
        b->setAutoDefault(false);

    connect(bNovo, &QPushButton::clicked, this, &fTbLista::Novo);
    connect(bAlterar, &QPushButton::clicked, this, &fTbLista::Alterar);
    connect(bEliminar, &QPushButton::clicked, this, &fTbLista::Eliminar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grelha, &QTableView::doubleClicked, this, [this] { Alterar(); });
    connect(Grelha->horizontalHeader(), &QHeaderView::sectionClicked, this, &fTbLista::OrdenarPorColuna);

    // Opened without the right to its command, the list only shows.
    if (!CommandLevels::AcessoComando(descricao_.comando, Arranque::NomeUtilizador)) {
        for (QPushButton* b : {bNovo, bAlterar, bEliminar})
            b->setEnabled(false);
    }

    setMinimumSize(Twips::px(6150), Twips::px(descricao_.alturaMinima));
    resize(Twips::px(7800), Twips::px(5200));
    TabelaCodigos::RestaurarLugar(this);
    // When the list fills here, Preencher clears primeiraActivacao_, so the first show does not
    // fill it again.
    if (!descricao_.preencherAoMostrar)
        Preencher();
}

fTbLista::~fTbLista()
{
    // The model is detached from the recordset here because Data1_ is destroyed with the members,
    // before the QDialog base deletes modelo_ as its child.
    modelo_->Ligar(nullptr);
}

void fTbLista::Preencher()
{
    CarregarGrelha(descricao_.campoInicial);
    // The first activation has run: a later one changes nothing.
    primeiraActivacao_ = false;
}

void fTbLista::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The first show fills the grid, after a repaint so the window draws first. Every show then
    // reselects the current record.
    if (primeiraActivacao_) {
        repaint();
        Preencher();
    }
    MostrarActual();
}

std::pair<QString, QString> fTbLista::OrdemDoCampo(const QString& campo) const
{
    // The match ignores case, and any field other than Designacao or Obs falls back to the code. A
    // column named "Nome" would therefore sort by code with the caption "Código".
    const QString c = campo.toUpper();
    if (c == "DESIGNACAO")
        return {"Designacao", "Designação"};
    if (c == "OBS")
        return {"Obs", "Observações"};
    return {"Codigo", "Código"};
}

QString fTbLista::FonteRegistos(const QString& campo) const
{
    // Sorting by "Designacao" appends COLLATE PT for the Portuguese order, while "Codigo" sorts as
    // plain numbers.
    return "SELECT * FROM " + Arranque::DBase().qualify(descricao_.tabela) + " ORDER BY "
           + db::Database::quote(campo) + (campoNumerico(campo) ? QString() : QString(" COLLATE PT"));
}

void fTbLista::CarregarGrelha(const QString& campo)
{
    try {
        // The model lets go before the old recordset closes. If opening the new one throws, Data1_
        // stays empty, so the count shows 0 and MostrarActual returns.
        modelo_->Ligar(nullptr);
        Data1_.reset();
        Data1_.emplace(db::Recordset::openDynaset(Arranque::DBase(), FonteRegistos(campo)));
        modelo_->Ligar(&*Data1_);
        // An empty table is left with no current record, and MostrarActual then clears the
        // selection.
        if (Data1_->recordCount() > 0)
            Data1_->moveFirst();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    EscreverContagem();
    MostrarActual();
}

void fTbLista::OrdenarPorColuna(int coluna)
{
    // A column index out of range yields a default column with an empty field, which OrdemDoCampo
    // turns into the code order.
    const auto [campo, legenda] = OrdemDoCampo(descricao_.colunas.value(coluna).campo);
    CarregarGrelha(campo);
    painelOrdem->setText("Ordenação: " + legenda + " ");
}

void fTbLista::EscreverContagem()
{
    painelRegistos->setText(
        QString("Registos: %1").arg(Data1_ ? Mod_DataGeral::ContarRegistos(*Data1_) : 0));
}

// The grid selects the recordset's current record.
void fTbLista::MostrarActual()
{
    if (!Data1_)
        return;
    // The flag stops the currentRowChanged signal that setCurrentIndex fires from moving the
    // recordset back through SeguirGrelha.
    aSincronizar_ = true;
    const int linha = Data1_->absolutePosition();
    // A position outside the model's rows, such as one with no current record, clears the
    // selection instead.
    if (linha >= 0 && linha < modelo_->rowCount()) {
        const QModelIndex indice = modelo_->index(linha, 0);
        Grelha->setCurrentIndex(indice);
        Grelha->scrollTo(indice);
    } else {
        Grelha->clearSelection();
    }
    aSincronizar_ = false;
}

// The recordset follows the row the user picks.
void fTbLista::SeguirGrelha()
{
    if (aSincronizar_ || !Data1_)
        return;
    const int linha = Grelha->currentIndex().row();
    if (linha >= 0 && linha < Data1_->recordCount())
        Data1_->setAbsolutePosition(linha);
}

// Alterar and Eliminar need the right, a current record (a beep without
// one) and the member's consent (it says why not); a record that cannot be
// read is refused with the error.
bool fTbLista::Permitido(const QPushButton* botao, bool (fTbLista::*teste)(const db::Recordset&))
{
    // A disabled button, meaning no right to the command, refuses silently; this also covers a
    // double-click, which calls Alterar directly. teste is PodeAlterar or PodeEliminar, called on
    // the current record.
    if (!botao->isEnabled())
        return false;
    if (!Data1_ || !Mod_DataGeral::TemRegistoActual(*Data1_)) {
        msg::Beep();
        return false;
    }
    try {
        return (this->*teste)(*Data1_);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return false;
    }
}

void fTbLista::Novo()
{
    if (!bNovo->isEnabled())
        return;
    AbrirDialogo(true);
}

void fTbLista::Alterar()
{
    if (Permitido(bAlterar, &fTbLista::PodeAlterar))
        AbrirDialogo(false);
}

void fTbLista::Eliminar()
{
    if (!Permitido(bEliminar, &fTbLista::PodeEliminar))
        return;
    // DefaultButton2 makes No the default answer.
    if (msg::MsgBox("Confirma a eliminação do registo seleccionado?",
                    msg::YesNo | msg::Question | msg::DefaultButton2, descricao_.tituloEliminar)
        != msg::Answer::Yes)
        return;
    try {
        TabelaCodigos::Eliminar(*Data1_);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // The grid is refreshed even after a failed delete, so it shows what the table now holds.
    modelo_->Actualizar();
    EscreverContagem();
    MostrarActual();
}

void fTbLista::AbrirDialogo(bool novo)
{
    if (!Data1_)
        return;
    std::unique_ptr<fTbDialogoBase> dialogo = NovoDialogo();
    // DN points into Data1_, which stays open while the modal exec runs.
    dialogo->DN = &*Data1_;
    dialogo->ModoNovo = novo;
    dialogo->exec();
    // The dialog is destroyed first; the grid then refreshes to show what it wrote and reselects
    // the recordset's current record.
    dialogo.reset();
    modelo_->Actualizar();
    EscreverContagem();
    MostrarActual();
}

void fTbLista::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Dispor();
}

// The grid keeps its margins and leaves room for the buttons above the
// status bar; Sair goes right, the other three left.
void fTbLista::Dispor()
{
    const int margem = Twips::px(120);
    const int alturaEstado = Estado->sizeHint().height();
    Estado->setGeometry(0, height() - alturaEstado, width(), alturaEstado);
    const int fundo = height() - alturaEstado - Twips::px(descricao_.espacoBotoes);
    pGrelha->setGeometry(margem, margem, std::max(0, width() - 2 * margem), std::max(0, fundo - margem));
    Grelha->setGeometry(0, 0, pGrelha->width(), pGrelha->height());
    const int altura = Twips::px(375);
    const int largura = Twips::px(1215);
    const int topo = pGrelha->geometry().bottom() + 1 + Twips::px(200);
    bSair->setGeometry(pGrelha->geometry().right() + 1 - largura, topo, largura, altura);
    int esquerda = margem;
    // The three buttons are spaced by their width plus Twips::px(35) plus 1 pixel, starting from
    // the left margin; the stretch factor 1 on each status panel splits the bar between the count
    // and the order.
    for (QPushButton* b : {bNovo, bAlterar, bEliminar}) {
        b->setGeometry(esquerda, topo, largura, altura);
        esquerda += largura + Twips::px(35) + 1;
    }
}

void fTbLista::done(int resultado)
{
    // Every way out passes through done, so the window's place is saved for RestaurarLugar.
    TabelaCodigos::GravarLugar(this);
    QDialog::done(resultado);
}
