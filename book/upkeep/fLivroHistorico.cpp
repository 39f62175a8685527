/*
 * Picks an owner and a holding and, for an exit-date limit, lists the book lines that
 * PassagemHistorico::SeleccionarLinhas returns, then can print that list or pass those lines to
 * history in one run with a progress bar. ActivarSeleccao switches between two modes. In choosing
 * mode the owner, holding and date are editable. In showing mode they are locked and Listagem and
 * Passar act on the lines in lista_. Seleccionar moves between the modes, and each time lista_ is
 * replaced the grid is detached from it first. A double-click, or the right-click menu, opens the
 * current line's animal file or its exit document.
 */
#include "book/upkeep/fLivroHistorico.h"

#include "core/DateText.h"
#include "book/upkeep/PassagemHistorico.h"
#include "book/upkeep/clsListaPassaHst.h"
#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/printouts/GrelhaTabela.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/PainelImpressora.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Relogio.h"
#include "masters/animals/JanelasAnimal.h"
#include "masters/animals/clsFicAnimais.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "ui/basFile_Sistema.h"
#include "ui/SeletorData.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

using ui::named;

// impressora_ refers to the caller's printer, so that printer must outlive the dialog; the printer
// panel and Listagem both use it.
fLivroHistorico::fLivroHistorico(QWidget* parent, prn::Printer& destino) : QDialog(parent), impressora_(destino)
{
    setObjectName(QStringLiteral("fLivroHistorico"));
    setWindowTitle(QStringLiteral("Passagem de Movimentos para Histórico"));
    // construir must run before ligar, which hands the combos and buttons it created to
    // ProprietarioExploracao.
    construir();
    ligar();
    LugarJanela::Restaurar(this);
    try {
        CarregarProprietarios();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    painel_ = new PainelImpressora(impressora, this, true, impressora_);
    painel_->ligarBotao(bConfPRN);
    // The default limit is the last day of the year before the current one: a current year Y gives
    // 31 December of Y-1.
    DtSaida->setDate(QDate(Relogio::Hoje().year() - 1, 12, 31));
    // Starts with an empty list, in choosing mode.
    PrepararGrelha();
    ActivarSeleccao(true);
}

fLivroHistorico::~fLivroHistorico()
{
    // lista_ is freed after this body, but the grid is a child widget and goes later with the
    // dialog; detaching the model first keeps the grid from referring to the freed model.
    Grelha->setModel(nullptr);
}

void fLivroHistorico::construir()
{
    Proprietario = named<ComboNum>(this, "Proprietario");
    Exploracao = named<ComboText>(this, "Exploracao");
    bProprietarios = named<QToolButton>(this, "bProprietarios");
    bProprietarios->setToolTip(QStringLiteral("Ficheiro de Proprietários"));
    bProprietarios->setText(QStringLiteral("..."));
    bExploracoes = named<QToolButton>(this, "bExploracoes");
    bExploracoes->setToolTip(QStringLiteral("Ficheiro de Explorações"));
    bExploracoes->setText(QStringLiteral("..."));
    DtSaida = ui::SeletorData(this, "DtSaida");
    DtSaida->setDisplayFormat(basFile::FormatoDataCurta());
    Livro = named<QLineEdit>(this, "Livro", QStringLiteral("0"));
    Anexo = named<QLineEdit>(this, "Anexo", QStringLiteral("0"));
    DtAbertura = named<QLineEdit>(this, "DtAbertura", QStringLiteral("00-00-0000"));
    for (QLineEdit* e : {Livro, Anexo, DtAbertura})
        e->setReadOnly(true);
    bSeleccionar = named<QPushButton>(this, "bSeleccionar");
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setEditavel(false);
    Grelha->setWordWrap(false);
    bConfPRN = named<QPushButton>(this, "bConfPRN", QStringLiteral("Conf.Impressora"));
    bListagem = named<QPushButton>(this, "bListagem", QStringLiteral("Listagem"));
    bPassar = named<QPushButton>(this, "bPassar", QStringLiteral("Passar Histórico"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // Assigns the status bar parts into this dialog's BarraRegistos base; Estado, registos and
    // Fita, used below and later, come from there.
    static_cast<BarraRegistos&>(*this) = BarraRegistos::Criar(this);
    mnu = named<QMenu>(this, "mnu");
    mnu_FichaAnimal = mnu->addAction(QStringLiteral("Ficha do Animal"));
    mnu_FichaAnimal->setObjectName(QStringLiteral("mnu_FichaAnimal"));
    mnu_GuiaSaida = mnu->addAction(QStringLiteral("Documento de Saída"));
    mnu_GuiaSaida->setObjectName(QStringLiteral("mnu_GuiaSaida"));
    mnu->setDefaultAction(mnu_FichaAnimal);

    auto* escolha = new QGridLayout;
    escolha->addWidget(new QLabel(QStringLiteral("Proprietário:"), this), 0, 0);
    escolha->addWidget(Proprietario, 0, 1);
    escolha->addWidget(bProprietarios, 0, 2);
    escolha->addWidget(new QLabel(QStringLiteral("Exploração:"), this), 1, 0);
    escolha->addWidget(Exploracao, 1, 1);
    escolha->addWidget(bExploracoes, 1, 2);
    escolha->addWidget(new QLabel(QStringLiteral("Com data de saída até:"), this), 2, 0);
    escolha->addWidget(DtSaida, 2, 1, Qt::AlignLeft);
    escolha->addWidget(bSeleccionar, 2, 2, 1, 2);
    escolha->setColumnStretch(1, 1);
    auto* dados = new QGroupBox(QStringLiteral("Dados do Livro:"), this);
    auto* livro = new QGridLayout(dados);
    livro->addWidget(new QLabel(QStringLiteral("Livro Número: "), dados), 0, 0);
    livro->addWidget(Livro, 0, 1);
    livro->addWidget(new QLabel(QStringLiteral("Livro Anexo:"), dados), 1, 0);
    livro->addWidget(Anexo, 1, 1);
    livro->addWidget(new QLabel(QStringLiteral("Dt.Abertura:"), dados), 2, 0);
    livro->addWidget(DtAbertura, 2, 1);
    auto* cima = new QHBoxLayout;
    cima->addLayout(escolha, 1);
    cima->addWidget(dados);
    auto* baixo = new QHBoxLayout;
    baixo->addWidget(bConfPRN);
    baixo->addStretch(1);
    for (QPushButton* b : {bListagem, bPassar, bSair})
        baixo->addWidget(b);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    auto* raiz = new QVBoxLayout(this);
    raiz->addLayout(cima);
    raiz->addWidget(Grelha, 1);
    raiz->addLayout(baixo);
    raiz->addWidget(Estado);
    raiz->setContentsMargins(8, 8, 8, 0);
    resize(760, 460);
}

void fLivroHistorico::ligar()
{
    par_ = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, {});
    // Reloads the book fields only when the holding code really changes, ignoring case, so the
    // same code typed in another case does nothing.
    connect(Exploracao, &ComboText::mCodigoAlterou, this, [this](QString& nova, QString& ultima, const QVariant&) {
        if (nova.compare(ultima, Qt::CaseInsensitive) != 0)
            exploracaoAlterou(nova);
    });
    connect(bSeleccionar, &QPushButton::clicked, this, &fLivroHistorico::Seleccionar);
    connect(bPassar, &QPushButton::clicked, this, &fLivroHistorico::Passar);
    connect(bListagem, &QPushButton::clicked, this, &fLivroHistorico::Listagem);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(mnu_FichaAnimal, &QAction::triggered, this, &fLivroHistorico::FichaAnimal);
    connect(mnu_GuiaSaida, &QAction::triggered, this, &fLivroHistorico::GuiaSaida);
    connect(Grelha, &GrelhaFlex::DblClick, this, [this](int, int) { FichaAnimal(); });
    connect(Grelha, &GrelhaFlex::MouseDown, this, [this](int botao, const QPoint& posicao) {
        // Positions come in the viewport's coordinates, hence the mapping to global before the
        // menu pops up at the cursor.
        if (botao == Qt::RightButton && lista_)
            mnu->popup(Grelha->viewport()->mapToGlobal(posicao));
    });
}

void fLivroHistorico::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::LimitarTamanho(this, 9075, 3840, ui::LimiteMaximo::Ecra);
}

void fLivroHistorico::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fLivroHistorico::CarregarProprietarios()
{
    par_->CarregarProprietarios();
}

void fLivroHistorico::CarregarExploracoes(qint32 nProprietario)
{
    ProprietarioExploracao::CarregarExploracoes(Exploracao, nProprietario);
}

void fLivroHistorico::exploracaoAlterou(const QString& nova)
{
    // The owner is read from its combo at the moment the holding changes; a database error part
    // way through can leave earlier values in the fields after the one that failed.
    const qint32 dono = Proprietario->mValorNumero();
    try {
        Livro->setText(Mod_Data::LivroNumeroDaExploracao(dono, nova));
        Anexo->setText(Mod_Data::LivroAnexoDaExploracao(dono, nova));
        const QDate abertura = Mod_Data::DtAberturaLivro(dono, nova);
        DtAbertura->setText(DateText::shortDate(abertura));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fLivroHistorico::ActivarSeleccao(bool bActivar)
{
    // Seleccionar checks escolher_ to decide whether its button selects lines or goes back to
    // choosing.
    escolher_ = bActivar;
    // Editable fields take the palette's base colour and locked ones the button colour, so the
    // lock is visible.
    const QColor cor = QApplication::palette().color(bActivar ? QPalette::Base : QPalette::Button);
    Proprietario->setLocked(!bActivar);
    Exploracao->setLocked(!bActivar);
    Proprietario->setBackColor(cor);
    Exploracao->setBackColor(cor);
    bProprietarios->setEnabled(bActivar);
    bExploracoes->setEnabled(bActivar);
    DtSaida->setEnabled(bActivar);
    bSeleccionar->setText(bActivar ? QStringLiteral("Sel. &Movimentos >>") : QStringLiteral("<< Outros &Movimentos"));
    // Listing and passing work only in showing mode, so they always act on a selection already
    // made.
    bListagem->setEnabled(!bActivar);
    bPassar->setEnabled(!bActivar);
}

void fLivroHistorico::PrepararGrelha()
{
    // The model is detached before the unique_ptr drops the old list, so the grid never holds a
    // deleted model.
    Grelha->setModel(nullptr);
    lista_ = std::make_unique<clsListaPassaHst>();
    Grelha->setModel(lista_.get());
    larguras();
    registos->setText(QStringLiteral("Registos: 0"));
}

// Each column as wide as its heading and its first nine lines.
void fLivroHistorico::larguras()
{
    const QFontMetrics medida(Grelha->font());
    // The cell's own padding besides the measure's 100 twips.
    const int margem = Twips::px(100) + 10;
    // Column 0 gets a fixed width of five digits, whatever it holds.
    Grelha->setColumnWidth(0, medida.horizontalAdvance(QStringLiteral("00000")) + margem);
    for (int c = 1; c < clsListaPassaHst::NumColunas; ++c) {
        int largura = medida.horizontalAdvance(lista_->headerData(c, Qt::Horizontal).toString()) + margem;
        // Measures at most the first nine rows: with three rows it checks rows 0 to 2, with twenty
        // rows it checks rows 0 to 8.
        for (int r = 0; r < std::min(9, lista_->NumRegistos()); ++r)
            largura = std::max(largura, medida.horizontalAdvance(lista_->GetData(c, r)) + margem);
        Grelha->setColumnWidth(c, largura);
    }
}

void fLivroHistorico::Seleccionar()
{
    // In showing mode the same button goes back: an empty grid and choosing mode.
    if (!escolher_) {
        PrepararGrelha();
        ActivarSeleccao(true);
        return;
    }
    const CursorOcupado ocupado;
    std::vector<PassagemHistorico::LinhaLivro> linhas;
    try {
        linhas = PassagemHistorico::SeleccionarLinhas(Proprietario->mValorNumero(), Exploracao->mValorCodigo(),
                                                      DtSaida->date());
    } catch (const db::Error& erro) {
        // On a database error linhas stays empty, so the grid shows zero records and the dialog
        // stays in choosing mode.
        TabelaCodigos::MostrarErro(erro);
    }
    Grelha->setModel(nullptr);
    lista_ = std::make_unique<clsListaPassaHst>(std::move(linhas));
    Grelha->setModel(lista_.get());
    larguras();
    registos->setText("Registos: " + QString::number(lista_->NumRegistos()));
    // Only a non-empty selection locks the choice; with no lines the owner, holding and date stay
    // free to change.
    if (lista_->NumRegistos() >= 1)
        ActivarSeleccao(false);
}

void fLivroHistorico::Passar()
{
    if (!lista_ || lista_->NumRegistos() == 0) {
        msg::Beep();
        return;
    }
    if (msg::MsgBox("Confirma a passagem dos movimentos apresentados" + Mod_Geral::CrLf
                        + "na grelha para o Histórico do respectivo Livro?",
                    msg::YesNo | msg::Question | msg::DefaultButton1, "Passagem Para Histórico")
        != msg::Answer::Yes)
        return;
    const CursorOcupado ocupado;
    QList<qint32> numeros;
    // Only the book line numbers are sent; the owner and holding come from the combos, which stay
    // locked in this mode.
    for (int r = 0; r < lista_->NumRegistos(); ++r)
        numeros << lista_->linha(r).Linha;
    // One step per line, so the count the callback gets maps straight onto the bar.
    Fita->setRange(0, int(numeros.size()));
    Fita->setValue(0);
    MostrarFita(true);
    // Nothing else may run while the pass holds the write lock.
    setEnabled(false);
    QElapsedTimer relogio;
    relogio.start();
    PassagemHistorico::PassarHistorico(Proprietario->mValorNumero(), Exploracao->mValorCodigo(), numeros,
                                       [this, &relogio](int feitas) {
                                           // Updates at most once every 100 ms. processEvents
                                           // repaints the bar but skips user input, and with the
                                           // dialog disabled no click can start anything during
                                           // the pass.
                                           if (relogio.elapsed() < 100)
                                               return;
                                           relogio.restart();
                                           Fita->setValue(feitas);
                                           QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                       });
    // The dialog stays in showing mode afterwards, with the same list in the grid.
    setEnabled(true);
    MostrarFita(false);
}

void fLivroHistorico::Listagem()
{
    // Both a list and a printer are needed; without a printer nothing happens.
    if (!lista_ || !Mod_Impressora::ExisteImpressora(false, impressora_))
        return;
    Fita->setRange(0, 100);
    Fita->setValue(0);
    MostrarFita(true);
    // The printout reads the on-screen grid through this GrelhaTabela, so it prints the columns
    // and rows as shown.
    const printouts::GrelhaTabela grelha(*Grelha);
    clsImprimirFlexGrid cListagem(impressora_);
    cListagem.setDataImpressao(Relogio::Hoje());
    cListagem.setGrelha(&grelha);
    cListagem.setTitulo(QStringLiteral("Listagem de Movimentos para Histórico"));
    cListagem.setOrdenacao(QStringLiteral("Número de Linha"));
    // Three notes lines: the owner's number and name, the holding's code and name, and the
    // exit-date limit.
    cListagem.setObs1("Proprietário: " + QString::number(Proprietario->mValorNumero()) + " - "
                      + Proprietario->mValorLista().toString() + Mod_Geral::CrLf + "Exploração: "
                      + Exploracao->mValorCodigo() + " - " + Exploracao->mValorLista().toString() + Mod_Geral::CrLf
                      + "Data de saída até: " + DateText::shortDate(DtSaida->date()));
    // Percentagem runs from 0 to 100, matching the bar's range set above; the fraction is
    // truncated.
    connect(&cListagem, &clsImprimirFlexGrid::Percentagem, Fita, [this](double p) { Fita->setValue(int(p)); });
    cListagem.Executar(impressora_.Orientation(), false);
    MostrarFita(false);
}

int fLivroHistorico::linhaActual() const
{
    // Returns -1 when there is no list or no current cell, and callers then do nothing.
    if (!lista_ || !Grelha->currentIndex().isValid())
        return -1;
    return Grelha->currentIndex().row();
}

void fLivroHistorico::FichaAnimal()
{
    const int r = linhaActual();
    // A line without an ear tag has no animal to open.
    if (r < 0 || lista_->linha(r).Auricular.isEmpty())
        return;
    clsFicAnimais ficha;
    ficha.AnimaisValidos = false;
    ficha.BuscaAuricular = lista_->linha(r).Auricular;
    try {
        ficha.Executar(false, this);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fLivroHistorico::GuiaSaida()
{
    const int r = linhaActual();
    if (r < 0)
        return;
    // The line as the book now holds it: one passed meanwhile is gone.
    const std::vector<PassagemHistorico::LinhaLivro> agora = PassagemHistorico::SeleccionarLinhas(
        Proprietario->mValorNumero(), Exploracao->mValorCodigo(), QDate(9999, 12, 31));
    for (const PassagemHistorico::LinhaLivro& l : agora) {
        if (l.Linha != lista_->linha(r).Linha)
            continue;
        // The exit document opens only when the line has both a document number and a non-zero
        // type; a line no longer in the book matches nothing and opens nothing.
        if (!l.SaiDocumento.isEmpty() && l.SaiDocumentoTipo != 0)
            JanelasAnimal::EditarGuia(l.SaiDocumentoTipo, l.SaiDocumento, this);
        return;
    }
}
