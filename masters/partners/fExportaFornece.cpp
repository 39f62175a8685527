/*
 * Runs the dialog that turns suppliers into clients, with two ModeloExporta lists read from
 * Fornecedores and Clientes. Moving suppliers appends marked client rows with proposed free
 * numbers and marks those suppliers; restoring undoes one such move. Criar sends the marked
 * (client number, supplier number) pairs to ExportaFornece::CriarClientes and, on success, unmarks
 * both lists. A bar between the grids, dragged through the event filter, splits the width; its
 * position is saved in twips under the section Tamanhos and restored on opening, with the window's
 * place.
 */
#include "masters/partners/fExportaFornece.h"

#include "ui/AjustarColuna.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "masters/partners/ExportaFornece.h"
#include "masters/partners/ModeloExporta.h"
#include "masters/partners/NumerosOcupados.h"
#include "masters/reference/TabelaCodigos.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"

#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>

using ui::named;
using ui::placed;

namespace {

const QString seccao = QStringLiteral("Tamanhos");
const QString chaveBarra = QStringLiteral("pBarraExpFornece");
// The supplier list uses the first five keys; the client list uses all six, with NumFornece hidden
// but kept for restoring and creating.
const QStringList chaves = {"Seleccao", "Numero", "Nome", "Contribuinte", "Marca", "NumFornece"};
const QStringList cabecalhos = {"  ", "Número", "Nome", "Contribuinte", "Marca", "NumFornece"};

QTableView* grelha(QWidget* janela, const char* nome, const QRect& lugar, ModeloExporta* modelo)
{
    auto* g = placed<QTableView>(janela, nome, lugar);
    g->setModel(modelo);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole-row selection is what lets linhasSeleccionadas take a full-width range without
    // checking its cells.
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    return g;
}

QPushButton* seta(QWidget* barra, const char* nome, const char* texto, int topo, const QString& dica)
{
    auto* b = placed<QPushButton>(barra, nome, Twips::rect(45, topo, 375, 330), texto);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    b->setToolTip(dica);
    // Not auto-default, so focusing an arrow does not make Enter press it.
    b->setAutoDefault(false);
    return b;
}

// The wholly selected rows of a view, in ascending order. The view selects
// whole rows, so a range spanning every column needs no look at its cells
// (thousands of rows selected at once).
QList<int> linhasSeleccionadas(const QTableView* g)
{
    const QItemSelectionModel* seleccao = g->selectionModel();
    const int colunas = g->model()->columnCount();
    QList<int> linhas;
    for (const QItemSelectionRange& faixa : seleccao->selection()) {
        const bool inteira = faixa.left() == 0 && faixa.right() == colunas - 1;
        for (int r = faixa.top(); r <= faixa.bottom(); ++r) {
            // A narrower range still counts a row only if the selection model reports the whole
            // row selected.
            if (inteira || seleccao->isRowSelected(r))
                linhas << r;
        }
    }
    // Ranges can cover the same row more than once, so rows are sorted and deduplicated;
    // ReporSeleccionados relies on the ascending order.
    std::sort(linhas.begin(), linhas.end());
    linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
    return linhas;
}

}  // namespace

fExportaFornece::fExportaFornece(QWidget* parent) : QDialog(parent)
{
    setObjectName("fExportaFornece");
    setWindowTitle("Exportação de Fornecedores para Clientes");
    resize(Twips::px(9075), Twips::px(5865));
    Label1 = placed<QLabel>(this, "Label1", Twips::rect(270, 180, 1845, 195), "Ficheiro de Fornecedores:");
    Label5 = placed<QLabel>(this, "Label5", Twips::rect(4815, 135, 1425, 195), "Ficheiro de Clientes:");
    Label1->adjustSize();
    Label5->adjustSize();
    // The supplier list shows moved rows by their background, the client list by their text
    // colour.
    mFornece = new ModeloExporta(ModeloExporta::Realce::Fundo, this);
    mClientes = new ModeloExporta(ModeloExporta::Realce::Texto, this);
    gFornece = grelha(this, "gFornece", Twips::rect(270, 405, 4245, 4425), mFornece);
    gClientes = grelha(this, "gClientes", Twips::rect(4815, 360, 3300, 4425), mClientes);
    pBarra = placed<QFrame>(this, "pBarra", Twips::rect(4455, 405, 510, 2805));
    pBarra->setAutoFillBackground(true);
    pBarra->setCursor(Qt::SplitHCursor);
    Passa1 = seta(pBarra, "Passa1", ">", 270, "Passar o fornecedor actual para os clientes");
    PassaSel1 = seta(pBarra, "PassaSel1", ">>", 630, "Passar os fornecedores seleccionados para os clientes");
    Passa0 = seta(pBarra, "Passa0", "<", 1080, "Repor o fornecedor actual");
    PassaSel0 = seta(pBarra, "PassaSel0", "<<", 1440, "Repor os fornecedores seleccionados");
    bCriar = placed<QPushButton>(this, "bCriar", Twips::rect(5355, 5130, 1365, 330), "&Criar Clientes");
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(6840, 5130, 1365, 330), "&Sair");
    bCriar->setAutoDefault(false);
    bSair->setAutoDefault(false);
    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    painelFornecedores = named<QLabel>(Estado, "fornecedores", "Fornecedores: 0");
    painelClientes = named<QLabel>(Estado, "clientes", "Clientes: 0");
    Estado->addWidget(painelFornecedores, 1);
    Estado->addWidget(painelClientes, 1);

    // The bar's mouse events go through eventFilter, which drags it.
    pBarra->installEventFilter(this);
    // A double click moves that supplier or restores that client row.
    connect(gFornece, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { TransferirFornecedor(i.row()); });
    connect(gClientes, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { ReporFornecedor(i.row()); });
    connect(Passa1, &QPushButton::clicked, this, [this] {
        if (gFornece->currentIndex().isValid())
            TransferirFornecedor(gFornece->currentIndex().row());
    });
    connect(Passa0, &QPushButton::clicked, this, [this] {
        if (gClientes->currentIndex().isValid())
            ReporFornecedor(gClientes->currentIndex().row());
    });
    connect(PassaSel1, &QPushButton::clicked, this, &fExportaFornece::PassarSeleccionados);
    connect(PassaSel0, &QPushButton::clicked, this, &fExportaFornece::ReporSeleccionados);
    connect(bCriar, &QPushButton::clicked, this, &fExportaFornece::Criar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    Abrir();
}

void fExportaFornece::Abrir()
{
    try {
        // A database error while restoring the window's place is shown, and opening goes on.
        LugarJanela::Restaurar(this);
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
    // The bar's position is kept in twips, with the current position as the fallback; when
    // LerPosicao yields nothing, the bar stays where it is, on the grids' top line.
    const int actual = pBarra->x() * Twips::porPixel;
    const auto guardada = ExportaFornece::LerPosicao(LerSetting(seccao, chaveBarra, QString::number(actual)));
    pBarra->move(Twips::px(guardada.value_or(actual)), gFornece->y());
    // Laid out after the bar moves, so the grids take their widths from it.
    DisporControlos();
    FormatarGrelhaFornecedores();
    FormatarGrelhaClientes();
    try {
        // Both loads share one try, so an error reading suppliers also leaves the client list
        // unread.
        CarregarFornecedores();
        CarregarClientes();
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
    }
}

int fExportaFornece::margem() const
{
    // The supplier grid's left offset serves as the margin on every side.
    return gFornece->x();
}

void fExportaFornece::FormatarGrelhaFornecedores()
{
    mFornece->Formatar(chaves.mid(0, 5), cabecalhos.mid(0, 5));
    gFornece->setColumnWidth(0, Twips::px(340));
    gFornece->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
}

void fExportaFornece::FormatarGrelhaClientes()
{
    mClientes->Formatar(chaves, cabecalhos);
    gClientes->setColumnHidden(mClientes->ColIndex("NumFornece"), true);
    gClientes->setColumnWidth(0, Twips::px(340));
    gClientes->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
}

namespace {

const QStringList colunasLidas = {"Numero", "Nome", "Contribuinte", "Marca"};

void carregar(ModeloExporta* modelo, QTableView* g, const QString& tabela, QLabel* painel, const QString& rotulo)
{
    // Repaints stay off while the rows are added and the columns fitted.
    g->setUpdatesEnabled(false);
    // Ler's values are read as one flat list, four per row in colunasLidas order: row 2's Nome is
    // lidas[2 * 4 + 1] = lidas[9]; a trailing partial row is dropped by the integer division.
    const QList<QString> lidas = ExportaFornece::Ler(Arranque::DBase(), tabela);
    const int porLinha = static_cast<int>(colunasLidas.size());
    modelo->AddItems(colunasLidas, static_cast<int>(lidas.size() / porLinha),
                     [&lidas, porLinha](int l, int i) { return lidas[qsizetype(l) * porLinha + i]; });
    // Column 0 is the fixed-width mark column, so fitting starts at 1.
    for (int c = 1; c < modelo->columnCount(); ++c)
        ui::ajustarColuna(g, c);
    painel->setText(rotulo + QString::number(modelo->Rows()));
    g->setUpdatesEnabled(true);
}

}  // namespace

void fExportaFornece::CarregarFornecedores()
{
    // Formatting empties the list first, so a reload replaces the rows rather than appending to
    // them.
    FormatarGrelhaFornecedores();
    carregar(mFornece, gFornece, "Fornecedores", painelFornecedores, "Fornecedores: ");
}

void fExportaFornece::CarregarClientes()
{
    FormatarGrelhaClientes();
    carregar(mClientes, gClientes, "Clientes", painelClientes, "Clientes: ");
}

void fExportaFornece::TransferirFornecedor(int row)
{
    // A row past the end beeps; a negative row goes on to Transferir, which drops it silently.
    if (row >= mFornece->Rows()) {
        msg::Beep();
        return;
    }
    Transferir({row});
}

void fExportaFornece::Transferir(const QList<int>& rows)
{
    QList<int> aPassar;
    for (int row : rows) {
        // Rows already moved are skipped, so one supplier is never added twice.
        if (row >= 0 && row < mFornece->Rows() && !mFornece->Marcada(row))
            aPassar << row;
    }
    if (aPassar.isEmpty())
        return;
    // The numbers in use are read once for all the suppliers moved: those
    // of the list, and those of `Clientes`, so that a number another
    // workstation took since the list was read is skipped too and a retry
    // never proposes it again.
    QList<qint32> emUso;
    try {
        emUso = ExportaFornece::NumerosClientes(Arranque::DBase());
    } catch (const db::Error& erro) {
        TabelaCodigos::MostrarErro(erro);
        return;
    }
    // Client rows proposed but not yet created count as in use as well.
    for (int r = 0; r < mClientes->Rows(); ++r)
        emUso << mClientes->TextMatrix(r, "Numero").toInt();
    NumerosOcupados ocupados(emUso);
    QList<qint32> numeros;
    numeros.reserve(aPassar.size());
    for (int row : aPassar) {
        // Each supplier keeps its own number when it is free, or else gets the first free one
        // above, which is then occupied: with clients 1 to 100, suppliers 50 and 101 get 101 and
        // 102.
        numeros << ocupados.Livre(mFornece->TextMatrix(row, "Numero").toInt());
        ocupados.Ocupar(numeros.back());
    }
    // Each new row: the proposed number, then the supplier's name, tax
    // number, mark and number.
    const QStringList doFornecedor = {QString(), "Nome", "Contribuinte", "Marca", "Numero"};
    // The keys are Numero, Nome, Contribuinte, Marca and NumFornece; the supplier's own number
    // lands in NumFornece, and the rows are added marked.
    mClientes->AddItems(colunasLidas + QStringList{"NumFornece"}, static_cast<int>(aPassar.size()),
                        [&](int l, int i) {
                            return i == 0 ? QString::number(numeros[l])
                                          : mFornece->TextMatrix(aPassar[l], doFornecedor[i]);
                        },
                        true);
    // Suppliers are marked only after their client rows exist.
    mFornece->setMarcadas(aPassar, true);
}

void fExportaFornece::ReporFornecedor(int row)
{
    // A row past the end or an unmarked row (one read from the table or already created) beeps; a
    // negative row or a missing supplier number returns silently.
    if (row >= mClientes->Rows()) {
        msg::Beep();
        return;
    }
    if (row < 0)
        return;
    if (!mClientes->Marcada(row)) {
        msg::Beep();
        return;
    }
    const qint32 fornecedor = mClientes->TextMatrix(row, "NumFornece").toInt();
    if (fornecedor <= 0)
        return;
    const QString texto = QString::number(fornecedor);
    for (int r = 0; r < mFornece->Rows(); ++r) {
        // Matched by the supplier number's text; only the first match is restored, and if no
        // supplier matches, the client row stays.
        if (mFornece->TextMatrix(r, "Numero").compare(texto, Qt::CaseInsensitive) == 0) {
            mFornece->setMarcada(r, false);
            mClientes->RemoveItem(row);
            return;
        }
    }
}

void fExportaFornece::PassarSeleccionados()
{
    Transferir(linhasSeleccionadas(gFornece));
}

void fExportaFornece::ReporSeleccionados()
{
    // From the last to the first, so each removal leaves the rows still to
    // be handled where they were.
    const QList<int> linhas = linhasSeleccionadas(gClientes);
    for (auto it = linhas.crbegin(); it != linhas.crend(); ++it)
        ReporFornecedor(*it);
}

void fExportaFornece::Criar()
{
    // Only marked client rows go, each as its proposed client number paired with its supplier's
    // number.
    QList<QPair<qint32, qint32>> pares;
    for (int r = 0; r < mClientes->Rows(); ++r) {
        if (mClientes->Marcada(r))
            pares.append({mClientes->TextMatrix(r, "Numero").toInt(), mClientes->TextMatrix(r, "NumFornece").toInt()});
    }
    if (pares.isEmpty()) {
        msg::Beep();
        return;
    }
    // The wait cursor is restored on both the error path and the success path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ExportaFornece::CriarClientes(Arranque::DBase(), pares);
    } catch (const db::Error& erro) {
        // Rolled back before the message, so no other workstation waits on it.
        QApplication::restoreOverrideCursor();
        msg::MsgBox(QString("Ocorreu o Erro: %1\r\n%2\r\n\r\nOperação cancelada!...")
                        .arg(erro.number())
                        .arg(erro.description()),
                    msg::Exclamation, "Exportação de Fornecedores");
        return;
    }
    // The lists are updated only after CriarClientes returns without error.
    ConcluirCriacao();
    QApplication::restoreOverrideCursor();
}

// The lists already hold what a reading would give: the moves become plain
// rows, the clients in number order.
void fExportaFornece::ConcluirCriacao()
{
    QList<int> linhas;
    for (int r = 0; r < mFornece->Rows(); ++r) {
        if (mFornece->Marcada(r))
            linhas << r;
    }
    // Supplier rows stay listed and are only unmarked, so the supplier count is unchanged.
    mFornece->setMarcadas(linhas, false);
    linhas.clear();
    for (int r = 0; r < mClientes->Rows(); ++r) {
        if (mClientes->Marcada(r))
            linhas << r;
    }
    mClientes->setMarcadas(linhas, false);
    mClientes->OrdenarPorNumero("Numero");
    painelClientes->setText("Clientes: " + QString::number(mClientes->Rows()));
}

void fExportaFornece::DisporControlos()
{
    const int m = margem();
    const int largura = width();
    const int altura = height();
    const int alturaEstado = Estado->sizeHint().height();
    // A bar beyond the right edge, less the margin and 10 twips, is moved back to the window's
    // centre.
    if (pBarra->x() + pBarra->width() > largura - m - Twips::px(10))
        pBarra->move(largura / 2 - pBarra->width() / 2, pBarra->y());
    // The grid height is what is left below the grids' top after the status bar, one margin and
    // the button row.
    const int alturaGrelha = altura - gFornece->y() - alturaEstado - m - bSair->height();
    // The grids and the bar are resized only while the bar sits right of the margin and the height
    // is positive; otherwise they keep their last geometry.
    if (pBarra->x() - m > 0 && alturaGrelha > 0) {
        gFornece->resize(pBarra->x() - m, alturaGrelha);
        pBarra->resize(pBarra->width(), alturaGrelha);
        const int esquerda = pBarra->x() + pBarra->width();
        if (largura - esquerda - m > 0)
            gClientes->setGeometry(esquerda, gFornece->y(), largura - esquerda - m, alturaGrelha);
    }
    Label5->move(gClientes->x(), Label1->y());
    // The buttons sit at the bottom right, half a margin above the status bar.
    bSair->move(largura - m - bSair->width(), altura - alturaEstado - bSair->height() - m / 2);
    bCriar->move(bSair->x() - bCriar->width() - Twips::px(45), bSair->y());
    Estado->setGeometry(0, altura - alturaEstado, largura, alturaEstado);
}

void fExportaFornece::LimitarTamanho()
{
    ui::LimitarTamanho(this, 8850, 4560, ui::LimiteMaximo::Ecra);
}

void fExportaFornece::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    DisporControlos();
}

void fExportaFornece::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Size limits are applied each time the dialog is shown.
    LimitarTamanho();
}

bool fExportaFornece::eventFilter(QObject* objecto, QEvent* event)
{
    if (objecto != pBarra)
        return QDialog::eventFilter(objecto, event);
    // Cast before the type is known, but read only in the three mouse cases.
    const auto* rato = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only the left button alone starts a drag; the bar is raised over the grids and darkened
        // while it moves.
        if (rato->buttons() == Qt::LeftButton) {
            pBarra->raise();
            pBarra->setBackgroundRole(QPalette::Dark);
        }
        break;
    case QEvent::MouseMove:
        if (rato->buttons() == Qt::LeftButton) {
            // The cursor stays 50 pixels inside the window's edges.
            const QRect janela = frameGeometry();
            const QPoint cursor = QCursor::pos();
            if (cursor.x() > janela.right() - 50)
                QCursor::setPos(janela.right() - 50, cursor.y());
            else if (cursor.x() < janela.left() + 50)
                QCursor::setPos(janela.left() + 50, cursor.y());
            // The bar is centred on the cursor's x, and the grids are laid out again at each move.
            pBarra->move(mapFromGlobal(cursor).x() - pBarra->width() / 2, pBarra->y());
            DisporControlos();
        }
        break;
    case QEvent::MouseButtonRelease:
        // A release with any button restores the colour, lays out again and saves the position.
        pBarra->setBackgroundRole(QPalette::Window);
        DisporControlos();
        gravarPosicao();
        break;
    default:
        break;
    }
    // Events are never consumed here, so the bar still receives them.
    return QDialog::eventFilter(objecto, event);
}

void fExportaFornece::gravarPosicao()
{
    // Saved in twips, the form Abrir reads back.
    GravarSetting(seccao, chaveBarra, QString::number(pBarra->x() * Twips::porPixel));
}

void fExportaFornece::done(int resultado)
{
    // Every way out of the dialog passes through done, so the bar and window places are saved on
    // each close.
    gravarPosicao();
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
