/*
 * A modal dialog that shows one of four parent lists, chosen by a Descricao. Executar builds the
 * dialog, sets the holding, captures Terminado into a local string and calls exec. On the first
 * show, the holding's frame is filled, the headings are set by PrepararGrelha, and the rows are
 * loaded by CarregarGrelha, which lets events through as it goes. The flag enchendo_ marks a fill
 * under way: buttons are disabled, commands return early and closing is refused until it clears.
 * Column 0 holds a triangle on the current row, and frozen columns are painted green.
 */
#include "herd/parentpickers/fListaProgenitores.h"

#include "controls/grid/FlexGrid.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Relogio.h"
#include "documents/picker/fGuiasSelAnimaisF.h"
#include "masters/animals/GrelhaCongelada.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "platform/print/Printer.h"
#include "ui/LimitarTamanho.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

using ui::placed;

namespace {

using LeituraProgenitores::Lista;

// Light green, as the frozen columns are painted.
const QColor corCongelada(0xDF, 0xFF, 0xBF);

// A black triangle pointing right, 9 x 11 pixels.
QPixmap triangulo()
{
    // The transparent fill leaves only the triangle visible; its point sits at mid-height, at (9,
    // 5.5).
    QPixmap imagem(9, 11);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(9, 5.5), QPointF(0, 11)}));
    return imagem;
}

QLineEdit* caixaLocalizacao(QWidget* dono, const char* nome, const QRect& sitio)
{
    // Read-only, frameless and unfocusable grey boxes: they display the holding and are never
    // edited or tabbed into.
    auto* c = placed<QLineEdit>(dono, nome, sitio);
    c->setReadOnly(true);
    c->setFrame(false);
    c->setFocusPolicy(Qt::NoFocus);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    c->setPalette(p);
    return c;
}

}  // namespace

// The name becomes the window's object name in the constructor, just before its saved place is
// restored. Femeas and VacasAsc share a listing title.
fListaProgenitores::Descricao fListaProgenitores::Femeas()
{
    return {"fListaFemeas1", "Fêmeas Disponíveis", Lista::Femeas, "Listagem de Fêmeas"};
}

fListaProgenitores::Descricao fListaProgenitores::Machos()
{
    return {"fListaMachos1", "Machos Disponíveis", Lista::Machos, "Machos Disponíveis"};
}

fListaProgenitores::Descricao fListaProgenitores::Touros()
{
    return {"fListaTouros1", "Touros de Inseminação Disponíveis", Lista::Touros, "Touros de Inseminação Disponíveis"};
}

fListaProgenitores::Descricao fListaProgenitores::VacasAsc()
{
    return {"fListaVacasAsc1", "Vacas de Ascendência Genealógica", Lista::VacasAsc, "Listagem de Fêmeas"};
}

QString fListaProgenitores::Executar(const Descricao& descricao, qint32 proprietario, const QString& exploracao,
                                     QWidget* dono)
{
    // The choice stays empty unless Terminado arrives; closing by the close box emits nothing, so
    // "" is returned. Capturing it by reference holds because exec blocks while escolha is alive.
    QString escolha;
    fListaProgenitores janela(descricao, dono);
    janela.Proprietario = proprietario;
    janela.Exploracao = exploracao;
    connect(&janela, &fListaProgenitores::Terminado, &janela,
            [&escolha](bool cancelado, const QString& marca) { escolha = cancelado ? QString() : marca; });
    janela.exec();
    return escolha;
}

fListaProgenitores::fListaProgenitores(Descricao descricao, QWidget* parent)
    : QDialog(parent), descricao_(std::move(descricao))
{
    setObjectName(descricao_.nome);
    setWindowTitle(descricao_.legenda);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The default size is given in twips and converted to pixels.
    resize(Twips::px(8430), Twips::px(5970));
    // Built once; mostrarMarcador compares against this pixmap's cacheKey to skip cells that
    // already show it.
    Marcador = triangulo();
    // Created before the grid, whose top and height depend on whether this frame exists.
    if (TemLocalizacao())
        criarLocalizacao();
    criarGrelha();
    criarBotoes();
    Estado = ui::named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    painelRegistos = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0 "));
    painelImpressora = Mod_Geral::PainelEstado(Estado, "impressora", QStringLiteral("Impressora:"));
    Estado->addWidget(painelRegistos);
    Estado->addWidget(painelImpressora, 1);
    Fita = ui::named<QProgressBar>(this, "Fita");
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    // Hidden until a fill or a printout; mostrarFita places it over the printer panel.
    Fita->hide();
    painelImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
    // Runs after resize, so a saved place overrides the default size.
    TabelaCodigos::RestaurarLugar(this);
}

bool fListaProgenitores::TemLocalizacao() const
{
    return descricao_.lista == Lista::Femeas || descricao_.lista == Lista::Machos;
}

bool fListaProgenitores::TemFiltro() const
{
    return descricao_.lista == Lista::Femeas;
}

void fListaProgenitores::criarLocalizacao()
{
    Localizacao = placed<QGroupBox>(this, "Localizacao", Twips::rect(270, 90, 7890, 1020), "Localização:");
    auto rotulo = [this](const char* texto, int topo) {
        auto* l = new QLabel(QString::fromUtf8(texto), Localizacao);
        l->setGeometry(Twips::rect(120, topo, 1050, 255));
    };
    rotulo("Proprietário:", 300);
    rotulo("Exploração:", 630);
    PropNumero = caixaLocalizacao(Localizacao, "PropNumero", Twips::rect(1200, 300, 900, 255));
    PropNome = caixaLocalizacao(Localizacao, "PropNome", Twips::rect(2160, 300, 3900, 255));
    PropContribuinte = caixaLocalizacao(Localizacao, "PropContribuinte", Twips::rect(6120, 300, 1650, 255));
    ExpMarca = caixaLocalizacao(Localizacao, "ExpMarca", Twips::rect(1200, 630, 900, 255));
    ExpDesignacao = caixaLocalizacao(Localizacao, "ExpDesignacao", Twips::rect(2160, 630, 3900, 255));
    ExpLocProducao = caixaLocalizacao(Localizacao, "ExpLocProducao", Twips::rect(6120, 630, 1650, 255));
}

void fListaProgenitores::criarGrelha()
{
    dados_ = new FlexGrid(this);
    // With the holding frame the grid starts at 1215 twips and is 3700 high; without it, 315 and
    // 4290.
    Grelha = placed<GrelhaCongelada>(this, "Grelha",
                                     Twips::rect(270, TemLocalizacao() ? 1215 : 315, 6900, TemLocalizacao() ? 3700 : 4290));
    Grelha->setModel(dados_);
    Grelha->setEditavel(false);
    Grelha->setOrdenarPeloCabecalho(true);
    Grelha->setColunasMoveis(true);
    Grelha->horizontalHeader()->setStretchLastSection(true);
    // The marker follows cursor moves and layout changes such as a sort.
    connect(Grelha, &GrelhaFlex::RowColChange, this, &fListaProgenitores::mostrarMarcador);
    connect(dados_, &QAbstractItemModel::layoutChanged, this, &fListaProgenitores::mostrarMarcador);
    // A sort reads the rows again: the current row keeps its place.
    connect(dados_, &QAbstractItemModel::modelAboutToBeReset, this, [this] { linhaAntes_ = Grelha->Row(); });
    // During a fill, resets are ignored because CarregarGrelha sets the cell itself. Otherwise the
    // previous row is restored if it is still a data row, in a column of at least 1 so the cursor
    // stays off the marker column.
    connect(dados_, &QAbstractItemModel::modelReset, this, [this] {
        if (enchendo_)
            return;
        if (linhaAntes_ >= dados_->FixedRows() && linhaAntes_ < dados_->Rows())
            Grelha->setCurrentCell(linhaAntes_, std::max(1, Grelha->Col()));
        mostrarMarcador();
    });
    // Frozen colours are repainted when the frozen count changes or a column moves, since both
    // shift which columns are frozen.
    connect(Grelha, &GrelhaCongelada::ColunasFixasAlteradas, this, &fListaProgenitores::pintarCongeladas);
    connect(Grelha, &GrelhaFlex::AfterMoveColumn, this, [this] {
        pintarCongeladas();
        mostrarMarcador();
    });
}

void fListaProgenitores::criarBotoes()
{
    auto botao = [this](const char* nome, const char* legenda, int esquerda, int topo) {
        auto* b = placed<QPushButton>(this, nome, Twips::rect(esquerda, topo, 1545, 330), QString::fromUtf8(legenda));
        // No button becomes the default, so Enter presses none of them; keyPressEvent also
        // swallows it.
        b->setAutoDefault(false);
        return b;
    };
    bConfPRN = botao("bConfPRN", "Conf.Impressora", 270, 5175);
    bListagem = botao("bListagem", "Listagem", 1845, 5175);
    // Only the dams' list gets Filtrar. btnFiltrar stays null elsewhere, so every later use checks
    // it.
    if (TemFiltro())
        btnFiltrar = botao("btnFiltrar", "Filtrar", 3420, 5175);
    bConfirmar = botao("bConfirmar", "Confirmar", 4590, 5130);
    bCancelar = botao("bCancelar", "Cancelar", 6210, 5130);
    connect(bConfPRN, &QPushButton::clicked, this, &fListaProgenitores::ConfImpressora);
    connect(bListagem, &QPushButton::clicked, this, &fListaProgenitores::Listagem);
    if (btnFiltrar)
        connect(btnFiltrar, &QPushButton::clicked, this, &fListaProgenitores::Filtrar);
    connect(bConfirmar, &QPushButton::clicked, this, &fListaProgenitores::Confirmar);
    connect(bCancelar, &QPushButton::clicked, this, &fListaProgenitores::Cancelar);
}

void fListaProgenitores::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The size limit is reapplied on every show; the rest happens only on the first.
    ui::LimitarTamanho(this, 7560, 3840);
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    // While this is set, done() defers any close asked for during the first fill.
    aMostrar_ = true;
    if (TemLocalizacao())
        MostrarLocalizacao();
    // Headings are set here so the window painted by processEvents shows them while the read runs.
    PrepararGrelha();
    // Lets the window paint before the blocking read in CarregarGrelha.
    QApplication::processEvents();
    CarregarGrelha();
    aMostrar_ = false;
}

void fListaProgenitores::MostrarLocalizacao()
{
    // Number and mark are set before the lookups, so they still show if a lookup throws.
    PropNumero->setText(QString::number(Proprietario));
    ExpMarca->setText(Exploracao);
    try {
        PropNome->setText(Mod_Data::NomeDoProprietario(Proprietario));
        PropContribuinte->setText(Mod_Data::ContribuinteDoProprietario(Proprietario));
        ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(Proprietario, Exploracao));
        ExpLocProducao->setText(Mod_Data::LocProducaoDaExploracao(Proprietario, Exploracao));
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

void fListaProgenitores::PrepararGrelha()
{
    const QList<LeituraProgenitores::Coluna> colunas = LeituraProgenitores::Colunas(descricao_.lista);
    dados_->setRedraw(false);
    // One heading row and no data rows: each call clears the rows of a previous fill.
    dados_->setCols(int(colunas.size()));
    dados_->setFixedRows(1);
    dados_->setRows(1);
    for (int c = 0; c < colunas.size(); ++c) {
        dados_->setColKey(c, QLatin1String(colunas[c].chave));
        dados_->setTextMatrix(0, c, colunas[c].titulo);
        dados_->setColDataType(c, colunas[c].data ? grid::TipoData : 0);
        // NumCasa is aligned left. Its key is set earlier in the same pass, so ColIndex finds it
        // when c reaches that column.
        dados_->setColAlignment(c, c == dados_->ColIndex("NumCasa") ? grid::AlinhaEsquerda : grid::AlinhaGeral);
    }
    dados_->setFixedAlignment(grid::AlinhaCentro);
    // All columns are sized to their headings, then column 0 is set to the marker's width of 250.
    dados_->AutoSize(0, dados_->Cols() - 1);
    dados_->setColWidth(0, 250);
    dados_->setRedraw(true);
    // Rebuilding the columns resets the header sections, so the fixed mode is applied again after
    // every rebuild.
    fixarColunaZero();
}

void fListaProgenitores::fixarColunaZero()
{
    // The marker's column keeps its width.
    for (QHeaderView* h : {Grelha->horizontalHeader(), Grelha->vistaFixa()->horizontalHeader()})
        if (h->count() > 0)
            h->setSectionResizeMode(0, QHeaderView::Fixed);
}

void fListaProgenitores::CarregarGrelha(const QString& mascara)
{
    // A guard against re-entry, since processEvents inside the loop could deliver another Filtrar
    // or load.
    if (enchendo_)
        return;
    enchendo_ = true;
    // btnFiltrar may be null; the loops below skip it.
    const QList<QPushButton*> botoes = {bConfPRN, bListagem, btnFiltrar, bConfirmar, bCancelar};
    for (QPushButton* b : botoes)
        if (b)
            b->setEnabled(false);
    PrepararGrelha();
    Fita->setValue(0);
    mostrarFita(true);
    try {
        const QList<LeituraProgenitores::Linha> linhas =
            LeituraProgenitores::Ler(descricao_.lista, Proprietario, Exploracao, mascara);
        dados_->setRedraw(false);
        for (int i = 0; i < linhas.size(); ++i) {
            dados_->AddItem(linhas[i]);
            // Every 50 rows, drawing resumes briefly and progress is shown. With 120 rows the bar
            // shows 41 after row 50 and 83 after row 100; the last 20 rows add no update.
            if ((i + 1) % 50 == 0) {
                dados_->setRedraw(true);
                Fita->setValue(int(100.0 * (i + 1) / linhas.size()));
                QApplication::processEvents();
                dados_->setRedraw(false);
            }
        }
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // The heading row is not counted.
    painelRegistos->setText(QStringLiteral("Registos: %1").arg(dados_->Rows() - 1));
    mostrarFita(false);
    // Sizing starts at column 1, so the marker column keeps its width of 250.
    dados_->AutoSize(1, dados_->Cols() - 1);
    // Styled before drawing resumes: the new rows are then drawn once.
    pintarCongeladas();
    mostrarMarcador();
    dados_->setRedraw(true);
    fixarColunaZero();
    // The first data row and column 1 become current; an empty list leaves the cursor alone.
    if (dados_->Rows() > 1)
        Grelha->setCurrentCell(1, 1);
    // Run again now that the current cell has been set, because resets and cursor signals during
    // the fill were ignored or came too early.
    mostrarMarcador();
    for (QPushButton* b : botoes)
        if (b)
            b->setEnabled(true);
    // enchendo_ is cleared last, so commands stay refused until the grid is complete; preenchida_
    // lets Preenchida report a finished fill.
    enchendo_ = false;
    preenchida_ = true;
}

void fListaProgenitores::mostrarMarcador()
{
    // The column is found by its key, because the user can move columns.
    const int coluna = dados_->ColIndex("Seleccao");
    if (coluna < 0)
        return;
    // Every cursor move comes here: only the cells that change are written,
    // each write repaints its cell.
    const int actual = Grelha->Row();
    for (int r = dados_->FixedRows(); r < dados_->Rows(); ++r) {
        // Only rows that still carry a picture are cleared, so untouched cells are not repainted.
        if (r != actual && !dados_->CellPicture(r, coluna).isNull())
            dados_->setCellPicture(r, coluna, QPixmap());
        if (dados_->CellPictureAlignment(r, coluna) != grid::AlinhaCentro)
            dados_->setCellPictureAlignment(r, coluna, grid::AlinhaCentro);
    }
    // The marker is written only on a data row that does not already hold this pixmap.
    if (actual >= dados_->FixedRows() && actual < dados_->Rows()
        && dados_->CellPicture(actual, coluna).cacheKey() != Marcador.cacheKey())
        dados_->setCellPicture(actual, coluna, Marcador);
}

void fListaProgenitores::pintarCongeladas()
{
    // Two blocks, not a cell at a time: each change repaints what it covers.
    const int fixas = std::min(Grelha->ColunasFixas(), dados_->Cols() - 1);
    const int primeira = dados_->FixedRows(), ultima = dados_->Rows() - 1;
    if (fixas >= 1)
        dados_->setCellsBackColor(primeira, 1, ultima, fixas, corCongelada);
    if (fixas + 1 < dados_->Cols())
        dados_->setCellsBackColor(primeira, std::max(1, fixas + 1), ultima, dados_->Cols() - 1, QColor());
}

void fListaProgenitores::terminar(bool cancelado, const QString& marca)
{
    // Emitted before accept, so Executar's lambda records the choice while exec is still running.
    emit Terminado(cancelado, marca);
    accept();
}

void fListaProgenitores::Confirmar()
{
    if (enchendo_)
        return;
    const int row = Grelha->Row();
    // Only a data row names an animal: the heading is no choice.
    if (row < dados_->FixedRows() || row >= dados_->Rows()) {
        msg::Beep();
        return;
    }
    // Holding lists return the Auricular column, ancestor lists the SIA column.
    terminar(false, dados_->TextMatrix(row, dados_->ColIndex(TemLocalizacao() ? "Auricular" : "SIA")));
}

void fListaProgenitores::Cancelar()
{
    // Cancelling is ignored while a fill runs.
    if (!enchendo_)
        terminar(true, QString());
}

void fListaProgenitores::Filtrar()
{
    if (enchendo_)
        return;
    // Each filter starts from a blank mask and reloads from the database, so filters do not narrow
    // one another.
    fGuiasSelAnimaisF mascara(this);
    mascara.FiltroOriginal = QString();
    connect(&mascara, &fGuiasSelAnimaisF::Terminou, this, [this](bool cancelado, const QString& filtro) {
        if (cancelado)
            return;
        // Pending events are let through before the blocking reload.
        QApplication::processEvents();
        CarregarGrelha(filtro);
    });
    mascara.exec();
}

void fListaProgenitores::ConfImpressora()
{
    Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP);
    // The panel is refreshed because the setup may have changed the printer.
    painelImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
}

QString fListaProgenitores::Observacao() const
{
    // Ancestor lists print no holding line. The holding lists print the boxes' texts, so the
    // printout matches what the window shows.
    if (!TemLocalizacao())
        return QString();
    return QStringLiteral("Proprietário: ") + PropNumero->text() + QStringLiteral(" - ") + PropNome->text()
           + QStringLiteral("\r\nExploração: ") + ExpMarca->text() + QStringLiteral(" - ") + ExpDesignacao->text();
}

void fListaProgenitores::Listagem()
{
    if (enchendo_)
        return;
    Fita->setValue(0);
    mostrarFita(true);
    clsImprimirFlexGrid cLista;
    // Progress arrives as a double and is truncated to an int for the bar.
    connect(&cLista, &clsImprimirFlexGrid::Percentagem, Fita, [this](double p) { Fita->setValue(int(p)); });
    cLista.setGrelha(dados_);
    cLista.setObs1(Observacao());
    cLista.setTitulo(descricao_.tituloListagem);
    cLista.setDataImpressao(Relogio::Hoje());
    // The printout follows the current printer's orientation.
    cLista.Executar(prn::currentPrinter().Orientation(), false);
    mostrarFita(false);
}

void fListaProgenitores::mostrarFita(bool mostrar)
{
    Mod_Geral::ColocarNoPainel(Fita, Estado, painelImpressora, QFrame::Sunken, mostrar);
}

void fListaProgenitores::dispor()
{
    // The grid's left offset serves as the margin everywhere. The grid fills the width less two
    // margins, and the buttons sit in one row above the status bar, 3 px apart: Confirmar and
    // Cancelar at the right, the rest from the left.
    const int l = Grelha->x();
    const int w = width(), h = height();
    const int barra = Estado->sizeHint().height();
    Grelha->resize(std::max(0, w - 2 * l), std::max(0, h - Grelha->y() - barra - bCancelar->height() - l));
    const int topo = h - barra - bCancelar->height() - l / 2;
    bCancelar->move(w - l - bCancelar->width(), topo);
    bConfirmar->move(bCancelar->x() - bConfirmar->width() - 3, topo);
    bConfPRN->move(l, topo);
    bListagem->move(bConfPRN->x() + bConfPRN->width() + 3, topo);
    if (btnFiltrar)
        btnFiltrar->move(bListagem->x() + bListagem->width() + 3, topo);
    Estado->setGeometry(0, h - barra, w, barra);
    // A visible bar is placed again because its panel has moved.
    if (Fita->isVisible())
        mostrarFita(true);
}

void fListaProgenitores::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    dispor();
}

void fListaProgenitores::closeEvent(QCloseEvent* event)
{
    // A fill under way ends first.
    if (enchendo_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void fListaProgenitores::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc mean nothing here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void fListaProgenitores::done(int resultado)
{
    // The first fill lets events through before the window's loop runs: a
    // close asked then waits for the loop, which would otherwise never end.
    if (aMostrar_) {
        // A zero-delay timer retries until the first fill clears aMostrar_.
        QTimer::singleShot(0, this, [this, resultado] { done(resultado); });
        return;
    }
    // The place is saved on every way the dialog ends.
    TabelaCodigos::GravarLugar(this);
    QDialog::done(resultado);
}
