/*
 * Builds the animal list window and runs it. The owner, holding and pen choosers, the valid-only
 * box and the builder filter are gathered into ListaAnimais::Escolhas, and ActualizarLista reopens
 * rs_ from them under the current order. ModeloAnimais shows rs_ read-only, and the grid's current
 * row and rs_'s position are kept equal both ways: row changes move the recordset, and
 * seleccionarActual moves the row after reloads, searches and the card. The first show locks the
 * choosers if asked and loads the list, and closing detaches the model before rs_ goes and saves
 * the window's place.
 */
#include "masters/animals/fAnimais.h"

#include "ui/ImagensBarra.h"
#include "ui/LimitarTamanho.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/clsImprimirGrelha.h"
#include "core/Mod_DataGeral.h"
#include "core/ProgramState.h"
#include "filter/Crivador.h"
#include "masters/animals/ModeloAnimais.h"
#include "masters/animals/fAnimaisEscolhas.h"
#include "masters/animals/clsFicAnimais.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using ui::named;

namespace {

// The order used at the first show and whenever ActualizarLista receives an empty order.
const QString ordemInicial = QStringLiteral("Animais.Auricular");

// The builder's value list from a code table: "code|designation" per row.
QStringList listaDe(const QString& sql)
{
    QStringList lista;
    db::Statement consulta(Arranque::DBase().connection(), sql);
    while (consulta.step())
        lista << consulta.value(0).toString() + "|" + consulta.value(1).toString();
    return lista;
}

QToolButton* botaoBusca(QWidget* pai, const char* nome, const QString& seta, const QString& dica)
{
    auto* botao = named<QToolButton>(pai, nome);
    botao->setText(seta);
    botao->setToolTip(dica);
    botao->setAutoRaise(true);
    return botao;
}

// Keeps the image's name in the "imagem" property beside the icon; FiltrarRegistos updates both
// together when the filter state changes.
QAction* accao(QToolBar* barra, const char* nome, const QString& legenda, const QString& dica, const char* imagem)
{
    QAction* a = barra->addAction(ui::ImagemBarra(imagem), legenda);
    a->setObjectName(nome);
    a->setToolTip(dica);
    a->setProperty("imagem", QString(imagem));
    return a;
}

}  // namespace

// Lays out the toolbar, choosers, search row, grid and status bar, wires their signals, then
// restores the window's place and loads the owners; the list itself waits for the first show.
fAnimais::fAnimais(QWidget* parent) : QDialog(parent)
{
    setObjectName("fAnimais");
    setWindowTitle("Manutenção de Animais");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    Barra = named<QToolBar>(this, "Barra");
    Barra->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bConsultar = accao(Barra, "bConsultar", "Consultar", "Consultar Fichas", "abrir");
    bListagem = accao(Barra, "bListagem", "Listagem", "Listagem de Registos", "imprimir");
    bConfPrn = accao(Barra, "bConfPrn", "Impressora", "Configuração da Impressora", "confimpressora");
    bFiltrar = accao(Barra, "bFiltrar", "Filtrar", "Filtrar Registos", "filtrob");
    bSair = accao(Barra, "bSair", "Sair", QString(), "sair");

    pBase1 = named<QWidget>(this, "pBase1");
    Proprietario = named<ComboNum>(pBase1, "Proprietario");
    Exploracao = named<ComboText>(pBase1, "Exploracao");
    Parque = named<ComboNum>(pBase1, "Parque");
    auto* escolhas = new QGridLayout(pBase1);
    escolhas->setContentsMargins(0, 0, 0, 0);
    escolhas->addWidget(new QLabel("Proprietário:", pBase1), 0, 0);
    escolhas->addWidget(Proprietario, 0, 1);
    escolhas->addWidget(new QLabel("Exploração:", pBase1), 1, 0);
    escolhas->addWidget(Exploracao, 1, 1);
    escolhas->addWidget(new QLabel("Parque:", pBase1), 2, 0);
    escolhas->addWidget(Parque, 2, 1);
    escolhas->setColumnStretch(2, 1);
    Exploracao->setmTamanhoCodigo(1200);
    for (QWidget* c : {static_cast<QWidget*>(Proprietario), static_cast<QWidget*>(Exploracao),
                       static_cast<QWidget*>(Parque)})
        c->setFixedWidth(Twips::px(6000));

    pBase2 = named<QWidget>(this, "pBase2");
    cValidos = named<QCheckBox>(pBase2, "cValidos", "Só animais válidos");
    bActualizar = named<QPushButton>(pBase2, "bActualizar", "Actualizar >>");
    bActualizar->setAutoDefault(false);
    lBusca = named<QLabel>(pBase2, "lBusca", "Busca:");
    txtBusca = named<QLineEdit>(pBase2, "txtBusca");
    bBuscaBack = botaoBusca(pBase2, "bBuscaBack", "◀", "Procurar Anterior");
    bBusca = botaoBusca(pBase2, "bBusca", "▶", "Procurar Próximo");
    auto* linha = new QHBoxLayout(pBase2);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(cValidos);
    linha->addWidget(bActualizar);
    linha->addStretch();
    linha->addWidget(lBusca);
    linha->addWidget(txtBusca);
    linha->setSpacing(1);
    linha->addWidget(bBuscaBack);
    linha->addWidget(bBusca);

    pGrelha = named<QWidget>(this, "pGrelha");
    Grelha = Mod_Geral::GrelhaDeRegistos(pGrelha);
    Grelha->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Grelha->horizontalHeader()->setSectionsClickable(true);
    modelo_ = new ModeloAnimais(this);
    Grelha->setModel(modelo_);
    // Widths are set by index, so column c of the model and entry c of ListaAnimais::Colunas()
    // must describe the same column.
    for (int c = 0; c < ListaAnimais::Colunas().size(); ++c)
        Grelha->setColumnWidth(c, Twips::px(ListaAnimais::Colunas()[c].largura));
    // The grid's current row is the list's current record.
    connect(Grelha->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& actual) {
        // rs_ is empty after a failed reload, and a row at or past recordCount is ignored rather
        // than passed to setAbsolutePosition.
        if (rs_ && actual.isValid() && actual.row() < rs_->recordCount())
            rs_->setAbsolutePosition(actual.row());
    });

    Estado = named<QStatusBar>(this, "Estado");
    painelRegistos = named<QLabel>(Estado, "registos", "Registos: 0");
    painelImpressora = named<QLabel>(Estado, "impressora", "Impressora:");
    painelOrdem = named<QLabel>(Estado, "ordem", "Ordenação: Auricular ");
    // The printer panel gets stretch 2 and the other two 1; it is also the panel where
    // ImprimirLista shows the progress bar while printing.
    for (QLabel* painel : {painelRegistos, painelImpressora, painelOrdem}) {
        painel->setFrameShape(QFrame::Panel);
        painel->setFrameShadow(QFrame::Sunken);
        Estado->addWidget(painel, painel == painelImpressora ? 2 : 1);
    }
    Estado->setSizeGripEnabled(true);
    Fita = named<QProgressBar>(Estado, "Fita");
    Fita->hide();
    FM1 = named<Crivex1::Crivador>(this, "FM1");
    FM1->hide();

    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(4, 0, 4, 0);
    tudo->setMenuBar(Barra);
    tudo->addWidget(pBase1);
    tudo->addWidget(pBase2);
    tudo->addWidget(pGrelha, 1);
    tudo->addWidget(Estado);

    // Reselecting the same owner does nothing. Otherwise the list is emptied and the holding
    // cleared before the holdings are refilled, so no holding of the previous owner stays chosen
    // when the list reloads.
    connect(Proprietario, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        if (novo == ultimo)
            return;
        esvaziar();
        Exploracao->setmValorCodigo(QString());
        PreencherExploracoes(novo);
        ActualizarLista(ordemActual_);
    });
    // Holdings compare case-insensitively, so "ab" replacing "AB" changes nothing; the pen goes
    // back to 0 before its list is refilled for the chosen owner and the new holding.
    connect(Exploracao, &ComboText::mCodigoAlterou, this, [this](QString& novo, QString& ultimo, const QVariant&) {
        if (novo.compare(ultimo, Qt::CaseInsensitive) == 0)
            return;
        Parque->setmValorNumero(0);
        PreencherParques(Proprietario->mValorNumero(), novo);
        esvaziar();
        ActualizarLista(ordemActual_);
    });
    connect(Parque, &ComboNum::mValorAlterou, this, [this](qint32& novo, qint32& ultimo, const QVariant&) {
        if (novo != ultimo)
            ActualizarLista(ordemActual_);
    });
    connect(cValidos, &QCheckBox::clicked, this, [this] { ActualizarLista(ordemActual_); });
    connect(bActualizar, &QPushButton::clicked, this, [this] { ActualizarLista(ordemActual_); });
    connect(bBusca, &QToolButton::clicked, this, [this] { ProcurarRegisto(1); });
    connect(bBuscaBack, &QToolButton::clicked, this, [this] { ProcurarRegisto(-1); });
    // Return and Enter in the search box are taken by eventFilter, so they run a search instead of
    // reaching the dialog.
    txtBusca->installEventFilter(this);
    connect(Grelha->horizontalHeader(), &QHeaderView::sectionClicked, this, &fAnimais::OrdenarPorColuna);
    connect(Grelha, &QTableView::doubleClicked, this, &fAnimais::AbrirFicha);
    connect(bConsultar, &QAction::triggered, this, &fAnimais::AbrirFicha);
    connect(bListagem, &QAction::triggered, this, &fAnimais::ImprimirLista);
    connect(bConfPrn, &QAction::triggered, this, [this] {
        Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP);
        mostrarImpressora();
    });
    connect(bFiltrar, &QAction::triggered, this, &fAnimais::FiltrarRegistos);
    connect(bSair, &QAction::triggered, this, &QDialog::reject);

    // The size in twips before the saved place is restored.
    resize(Twips::px(11000), Twips::px(6500));
    // Errors while restoring and loading the owners are shown rather than thrown, so the window
    // still opens.
    try {
        LugarJanela::Restaurar(this);
        mostrarImpressora();
        PreencherProprietarios();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

fAnimais::~fAnimais()
{
    // rs_ is a member and is destroyed before the model, a child deleted later by QObject;
    // unhooking here keeps the model from reading a recordset that is gone.
    modelo_->Ligar(nullptr);
}

void fAnimais::mostrarImpressora()
{
    painelImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
}

void fAnimais::PreencherProprietarios()
{
    EscolhasAnimais::PreencherProprietarios(*Proprietario);
}

void fAnimais::PreencherExploracoes(qint32 nProprietario)
{
    EscolhasAnimais::PreencherExploracoes(*Exploracao, nProprietario);
}

void fAnimais::PreencherParques(qint32 nProprietario, const QString& sExploracao)
{
    EscolhasAnimais::PreencherParques(*Parque, nProprietario, sExploracao);
}

// Read fresh on each reload, so the query always follows what the choosers, the valid-only box and
// the filter hold at that moment.
ListaAnimais::Escolhas fAnimais::escolhas() const
{
    ListaAnimais::Escolhas e;
    e.Proprietario = Proprietario->mValorNumero();
    e.Exploracao = Exploracao->mValorCodigo();
    e.Parque = Parque->mValorNumero();
    e.Validos = cValidos->isChecked();
    e.Filtro = filtroActual_;
    return e;
}

// The grid empties at once while the choices change.
void fAnimais::esvaziar()
{
    // The model is unhooked before rs_ is reset, so it never reads a destroyed recordset.
    modelo_->Ligar(nullptr);
    rs_.reset();
    painelRegistos->setText("Registos: 0");
}

// An empty order falls back to Auricular and is remembered in ordemActual_; any other order is
// used without storing it, which OrdenarPorColuna does after the call.
void fAnimais::ActualizarLista(QString sOrdem)
{
    CursorOcupado ocupado;
    if (sOrdem.isEmpty()) {
        ordemActual_ = ordemInicial;
        sOrdem = ordemActual_;
    }
    const ListaAnimais::Escolhas e = escolhas();
    // The owner, holding and pen columns are shown or hidden as ListaAnimais decides for these
    // choices, before any data loads.
    const QList<int> escondidas = ListaAnimais::ColunasEscondidas(e);
    for (const int coluna : {ListaAnimais::ColunaProprietario, ListaAnimais::ColunaExploracao,
                             ListaAnimais::ColunaParque})
        Grelha->setColumnHidden(coluna, escondidas.contains(coluna));
    // The old recordset is released before the new one opens, so on a query error the grid and the
    // count are already empty.
    esvaziar();
    try {
        rs_.emplace(ListaAnimais::Abrir(Arranque::DBase(), e, sOrdem));
        painelRegistos->setText("Registos: " + QString::number(Mod_DataGeral::ContarRegistos(*rs_)));
    } catch (const db::Error& erro) {
        // On error rs_ stays empty and Data1() below gives nullptr, so the model is hooked to
        // nothing.
        rs_.reset();
        TabelaCodigos::MostrarErro(erro);
    }
    modelo_->Ligar(Data1());
    seleccionarActual();
}

void fAnimais::seleccionarActual()
{
    // Keeps the current column when moving to rs_'s position, so a search by the current field
    // stays on that field; with no current record the grid is left as it is.
    if (!rs_ || !Mod_DataGeral::TemRegistoActual(*rs_))
        return;
    const int linha = rs_->absolutePosition();
    const QModelIndex actual = Grelha->currentIndex();
    Grelha->setCurrentIndex(modelo_->index(linha, actual.isValid() ? actual.column() : 0));
    Grelha->scrollTo(Grelha->currentIndex());
}

void fAnimais::OrdenarPorColuna(int coluna)
{
    // The header's UserRole data is the field to sort by and its display text goes to the status
    // panel; an empty field name makes ActualizarLista sort by Auricular while ordemActual_ is
    // then left empty.
    const QString campo = modelo_->headerData(coluna, Qt::Horizontal, Qt::UserRole).toString();
    ActualizarLista(campo);
    ordemActual_ = campo;
    painelOrdem->setText("Ordenação: " + modelo_->headerData(coluna, Qt::Horizontal).toString() + " ");
}

bool fAnimais::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == txtBusca && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            // The keypad modifier is dropped so the keypad's Enter acts like Return; Shift
            // searches backward, and a press with any other modifier, e.g. Ctrl, is still consumed
            // but does nothing.
            const Qt::KeyboardModifiers m = tecla->modifiers() & ~Qt::KeypadModifier;
            if (m == Qt::NoModifier)
                ProcurarRegisto(1);
            else if (m == Qt::ShiftModifier)
                ProcurarRegisto(-1);
            return true;
        }
    }
    return QDialog::eventFilter(objecto, evento);
}

void fAnimais::ProcurarRegisto(int nSentido)
{
    // Searching needs a current record, because the match is sought from there; none, an empty
    // trimmed text or a column without a field name only beeps.
    if (!rs_ || !Mod_DataGeral::TemRegistoActual(*rs_)) {
        msg::Beep();
        return;
    }
    const QString texto = txtBusca->text().trimmed();
    // The field searched is the one of the grid's current column, column 0 when there is no
    // current cell.
    const int coluna = Grelha->currentIndex().isValid() ? Grelha->currentIndex().column() : 0;
    const QString campo = modelo_->headerData(coluna, Qt::Horizontal, Qt::UserRole).toString();
    if (texto.isEmpty() || campo.isEmpty()) {
        msg::Beep();
        return;
    }
    try {
        // The condition depends on the field's type, read from rs_; when CondicaoBusca gives none
        // the value is refused as an invalid date and nothing moves.
        const std::optional<ListaAnimais::Busca> busca =
            ListaAnimais::CondicaoBusca(rs_->fieldType(campo), campo, texto);
        if (!busca) {
            msg::MsgBox("O valor inserido não é uma data válida...", msg::OKOnly | msg::Exclamation,
                        "Valor Inválido");
            return;
        }
        CursorOcupado ocupado;
        const bool achou = nSentido > 0 ? rs_->findNext(busca->condicao, busca->valores)
                                        : rs_->findPrevious(busca->condicao, busca->valores);
        // A failed search leaves rs_ and the grid where they were, since seleccionarActual runs
        // only after a match.
        if (!achou) {
            msg::MsgBox("Não foi encontrado mais nenhum registo com estas características...",
                        msg::OKOnly | msg::Information, "Valor Não Encontrado");
            return;
        }
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    seleccionarActual();
}

void fAnimais::FiltrarRegistos()
{
    // The builder gets 13 fields with caption, field name, type letter and value list; the lists
    // of the code fields are filled below by index 2, 4 and 9, so reordering this table must keep
    // those indices.
    Crivex1::FilterFields campos = {
        {"Auricular", "Auricular", "S", {}},
        {"Sexo", "Sexo", "S", {"M|Macho", "F|Fêmea"}},
        {"Aptidão Animal", "Aptidao", "N", {}},
        {"Data de Nascimento", "DtNascimento", "D", {}},
        {"Raça", "Raca", "N", {}},
        {"Número de Casa", "NumCasa", "S", {}},
        {"Auricular da Mãe", "AuricularMae", "S", {}},
        {"Auricular do Pai", "AuricularPai", "S", {}},
        {"Nome do Pai", "NomePai", "S", {}},
        {"Situação do Animal", "Situacao", "N", {}},
        {"Sigla/Tatuagem", "Sigla", "S", {}},
        {"Id.Electrónica (Chip)", "Chip", "S", {}},
        {"Nome do Animal", "Nome", "S", {}},
    };
    try {
        campos[2].list = listaDe("SELECT Codigo, Designacao FROM TbAptidao ORDER BY Codigo");
        campos[4].list = listaDe("SELECT Codigo, Designacao FROM TbRacas ORDER BY Designacao COLLATE PT");
        campos[9].list = listaDe("SELECT Codigo, Designacao FROM TbSituacoes ORDER BY Designacao COLLATE PT");
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    FM1->setArrayValores(campos);
    FM1->setOperadorJuncao(Crivex1::fltJuncao_E);
    FM1->setTipoFiltro(Crivex1::fltTipoFiltro);
    FM1->Executar();
    // Only a new filter or a cleared one reloads the list; any other action leaves the list, the
    // filter and its icon untouched.
    switch (FM1->Accao()) {
    case Crivex1::FltFiltro:
        filtroActual_ = FM1->Filtro();
        break;
    case Crivex1::FltLimpo:
        filtroActual_.clear();
        break;
    default:
        return;
    }
    ActualizarLista(ordemActual_);
    // The filter button's icon marks whether a filter is active, after the reload so it matches
    // the list shown.
    const QString imagem = filtroActual_.isEmpty() ? "filtrob" : "filtrob1";
    bFiltrar->setProperty("imagem", imagem);
    bFiltrar->setIcon(ui::ImagemBarra(imagem));
}

void fAnimais::ImprimirLista()
{
    // Prints rs_ itself with the grid's columns, so the printout follows the current order,
    // choices and filter; with no list nothing happens.
    if (!rs_)
        return;
    clsImprimirGrelha cLista;
    cLista.setGrelha(ColunasDaVista(*Grelha));
    cLista.setRecordSet(&*rs_);
    cLista.setOrdenacao(QString());
    cLista.setTitulo("Listagem Genérica de Animais");
    cLista.setObs1(ListaAnimais::Observacoes(Proprietario->mValorNumero(), Proprietario->mValorLista().toString(),
                                             Exploracao->mValorCodigo(), Exploracao->mValorLista().toString(),
                                             Parque->mValorNumero(), Parque->mValorLista().toString()));
    // Each progress step puts the bar into the printer panel; the call after the try puts the
    // panel back whether printing succeeded or failed.
    connect(&cLista, &clsImprimirGrelha::Percentagem, this, [this](double percentagem) {
        Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora, QFrame::Sunken, true);
        Fita->setValue(static_cast<int>(percentagem));
    });
    try {
        cLista.Executar();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora, QFrame::Sunken, false);
}

void fAnimais::AbrirFicha()
{
    // The card needs a current record to take its tag from; otherwise only a beep.
    if (!rs_ || !Mod_DataGeral::TemRegistoActual(*rs_)) {
        msg::Beep();
        return;
    }
    // Metodo 1 makes the card browse rs_ itself and leave it open; clsFicAnimais still switches to
    // new-record mode when rs_ has no records.
    clsFicAnimais abridor;
    abridor.Tabela = &*rs_;
    abridor.AnimaisValidos = cValidos->isChecked();
    abridor.Metodo = 1;
    abridor.ModoNovo = false;
    try {
        // Reading the tag sits inside the try, since it may raise db::Error like the card itself;
        // no not-found message is asked for.
        abridor.BuscaAuricular = rs_->value("Auricular").toString();
        abridor.Executar(false, this);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // The card browsed this very recordset: the list stands where it stopped.
    modelo_->Actualizar();
    seleccionarActual();
}

void fAnimais::LimitarTamanho()
{
    ui::LimitarTamanho(this, 6090, 4095);
}

void fAnimais::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LimitarTamanho();
    // Only the first show sets up the choosers and loads the list; later shows only reapply the
    // size limit, so BloquearFiltros set after the first show has no effect.
    if (!primeiraActivacao_)
        return;
    // Locked choosers take the palette's button colour instead of the base colour, and their panel
    // is hidden too.
    const QPalette::ColorRole fundo = BloquearFiltros ? QPalette::Button : QPalette::Base;
    for (ComboBase* c : std::initializer_list<ComboBase*>{Proprietario, Exploracao, Parque}) {
        c->setLocked(BloquearFiltros);
        c->setBackColor(palette().color(fundo));
    }
    pBase1->setVisible(!BloquearFiltros);
    // Loading here rather than in the constructor lets an opener set the choosers and
    // BloquearFiltros between construction and show.
    ActualizarLista(ordemInicial);
    primeiraActivacao_ = false;
}

// Every close path goes through here, bSair's reject included: the model is unhooked and rs_
// closed before the window's place is saved.
void fAnimais::done(int resultado)
{
    modelo_->Ligar(nullptr);
    rs_.reset();
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
