/*
 * A dialog that lists one user's access register in a table whose view sits on a
 * QSortFilterProxyModel over ModeloRegisto, so each view row must be mapped to its stored row
 * before the model or the database is touched. The register loads on the first show, from whatever
 * name the Utilizador field holds at that moment, with a progress bar shown in the status bar
 * while RegistoAcessos reads. Deleting the selection goes to the database first and only then
 * removes rows from the model, keeping active rows and their selection; deleting everything
 * reloads instead. A clickable status panel opens printer setup and refreshes the printer's
 * description.
 */
#include "users/register/fTbUsersReg.h"

#include "ui/LimitarTamanho.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "controls/printouts/Mod_Impressora.h"
#include "core/ProgramState.h"
#include "platform/msg/MsgBox.h"
#include "users/MensagensUtilizadores.h"
#include "users/RotuloCampo.h"
#include "users/register/ListagemRegisto.h"


#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QSortFilterProxyModel>
#include <QTableView>


using ui::placed;

namespace {

const QString tituloEliminarRegistos = QStringLiteral("Eliminar Registos");

}  // namespace

fTbUsersReg::fTbUsersReg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fTbUsersReg"));
    setWindowTitle(QStringLiteral("Registo de Entradas/Saídas"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // criarControlos must run before the connections below, since it creates every button they
    // use, and the saved placement is restored only once the controls exist.
    criarControlos();
    connect(bMarcar, &QPushButton::clicked, this, &fTbUsersReg::bMarcar_Click);
    connect(bDesmarcar, &QPushButton::clicked, this, &fTbUsersReg::bDesmarcar_Click);
    connect(bInverter, &QPushButton::clicked, this, &fTbUsersReg::bInverter_Click);
    connect(bApagar, &QPushButton::clicked, this, &fTbUsersReg::bApagar_Click);
    connect(bApagarTodos, &QPushButton::clicked, this, &fTbUsersReg::bApagarTodos_Click);
    connect(bListagem, &QPushButton::clicked, this, &fTbUsersReg::bListagem_Click);
    connect(bSair, &QPushButton::clicked, this, &fTbUsersReg::accept);
    LugarJanela::Restaurar(this);
    ActualizarImpressora();
}

void fTbUsersReg::criarControlos()
{
    resize(Twips::px(8100), Twips::px(4650));
    LimitarTamanho();
    auto* rotulo = placed<QLabel>(this, "Label1", Twips::rect(270, 270, 765, 240), QStringLiteral("Utilizador:"));
    Utilizador = placed<QLineEdit>(this, "Utilizador", Twips::rect(1035, 225, 3075, 285));
    RotuloCampo::ajustar(rotulo, Utilizador);
    Utilizador->setReadOnly(true);
    QPalette cores = Utilizador->palette();
    cores.setColor(QPalette::Base, palette().color(QPalette::Button));
    Utilizador->setPalette(cores);
    Grelha = placed<QTableView>(this, "Grelha", Twips::rect(270, 585, 5865, 2895));
    modelo_ = new ModeloRegisto(this);
    ordem_ = new QSortFilterProxyModel(this);
    ordem_->setSourceModel(modelo_);
    // The proxy sorts by SortRole rather than by the shown text.
    ordem_->setSortRole(ModeloRegisto::SortRole);
    Grelha->setModel(ordem_);
    bMarcar = placed<QPushButton>(this, "bMarcar", Twips::rect(6255, 630, 1770, 330), QStringLiteral("Seleccionar Todos"));
    bDesmarcar = placed<QPushButton>(this, "bDesmarcar", Twips::rect(6255, 978, 1770, 330), QStringLiteral("Seleccionar Nenhum"));
    bInverter = placed<QPushButton>(this, "bInverter", Twips::rect(6255, 1326, 1770, 330), QStringLiteral("Inverter"));
    bApagar = placed<QPushButton>(this, "bApagar", Twips::rect(6255, 1725, 1770, 330), QStringLiteral("Apagar Selecção"));
    bApagarTodos = placed<QPushButton>(this, "bApagarTodos", Twips::rect(6255, 2070, 1770, 330), QStringLiteral("Apagar Todos"));
    bListagem = placed<QPushButton>(this, "bListagem", Twips::rect(6255, 2475, 1770, 330), QStringLiteral("&Listagem"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(6300, 3240, 1770, 330), QStringLiteral("&Sair"));
    // Otherwise a focused button in a QDialog becomes the default, and Enter anywhere in the
    // dialog would press it, a delete button included.
    for (QPushButton* b : {bMarcar, bDesmarcar, bInverter, bApagar, bApagarTodos, bListagem, bSair})
        b->setAutoDefault(false);
    Estado = ui::named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    pRegistos = Mod_Geral::PainelEstado(Estado, "registos", QStringLiteral("Registos: 0"));
    pImpressora = Mod_Geral::PainelEstado(Estado, "impressora", QStringLiteral("Impressora:"));
    pConfImpressora = Mod_Geral::PainelEstado(Estado, "confimpressora", QStringLiteral("Conf.Impressora"));
    pConfImpressora->setCursor(Qt::PointingHandCursor);
    // A label has no click signal, so eventFilter turns a left-button release on it into
    // ConfigurarImpressora.
    pConfImpressora->installEventFilter(this);
    Estado->addWidget(pRegistos);
    // Only the printer panel stretches, taking the status bar's spare width.
    Estado->addWidget(pImpressora, 1);
    Estado->addWidget(pConfImpressora);
    Fita = placed<QProgressBar>(this, "Fita", Twips::rect(450, 4050, 1275, 240));
    Fita->setRange(0, 100);
    Fita->setTextVisible(false);
    // The bar stays hidden until a load, when MostrarFita shows it through
    // Mod_Geral::ColocarNoPainel together with the printer panel.
    Fita->hide();
    ConfigurarGrelha();
}

void fTbUsersReg::LimitarTamanho()
{
    ui::LimitarTamanho(this, 6540, 4125);
}

void fTbUsersReg::ConfigurarGrelha()
{
    // Updates stay off while the grid is reset, and sorting is switched off so that emptying the
    // model does not trigger a sort.
    Grelha->setUpdatesEnabled(false);
    Grelha->setSortingEnabled(false);
    ordem_->sort(-1);
    // Empties the model, so a skipped or failed load leaves an empty grid rather than the previous
    // rows.
    modelo_->Definir({});
    Grelha->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Grelha->verticalHeader()->hide();
    Grelha->verticalHeader()->setDefaultSectionSize(Grelha->fontMetrics().height() + 6);
    Grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grelha->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grelha->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grelha->resizeColumnsToContents();
    // The selection column keeps a fixed 250-twip width, and the later content resizes skip it.
    Grelha->horizontalHeader()->setSectionResizeMode(ModeloRegisto::Seleccao, QHeaderView::Fixed);
    Grelha->setColumnWidth(ModeloRegisto::Seleccao, Twips::px(250));
    Grelha->setUpdatesEnabled(true);
}

void fTbUsersReg::CarregarRegisto(const QString& utilizador)
{
    // Each load starts from an empty grid, so an empty name shows nothing and a reload after
    // deleting drops every old row.
    ConfigurarGrelha();
    if (utilizador.isEmpty())
        return;
    // The busy cursor lasts until the method returns, on the error path too.
    const CursorOcupado cursor;
    Fita->setValue(0);
    MostrarFita(true);
    try {
        modelo_->Definir(RegistoAcessos::CarregarRegisto(Arranque::DBUsers(), utilizador,
                                                         [this](int v) { Fita->setValue(v); }));
    } catch (const std::exception& e) {
        // After a read error the message is shown and the model stays empty; the steps below still
        // run, so the bar and sorting are restored.
        MensagensUtilizadores::Erro(e, windowTitle());
    }
    Fita->setValue(100);
    // The indicator is cleared first: sorting switched on sorts at once by
    // the column it shows.
    Grelha->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    Grelha->setSortingEnabled(true);
    // With no column chosen, the proxy keeps the model's order, which is the query's entry date
    // and hour order, until a header is clicked.
    ordem_->sort(-1);
    // Fits only the data columns; the selection column keeps its fixed width.
    for (int c = ModeloRegisto::DtEntrada; c <= ModeloRegisto::Activa; ++c)
        Grelha->resizeColumnToContents(c);
    MostrarFita(false);
}

int fTbUsersReg::Linhas() const
{
    // Counts the rows as the view shows them, through the proxy rather than the model.
    return ordem_->rowCount();
}

const RegistoAcessos::Entrada& fTbUsersReg::EntradaDaLinha(int linha) const
{
    // A view row goes through the proxy to its stored row: with the grid sorted by exit hour,
    // shown row 0 may be model row 7.
    return modelo_->Entrada(ordem_->mapToSource(ordem_->index(linha, 0)).row());
}

QString fTbUsersReg::Texto(int linha, int coluna) const
{
    return modelo_->Texto(ordem_->mapToSource(ordem_->index(linha, 0)).row(), coluna);
}

void fTbUsersReg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LimitarTamanho();
    // Loading only on the first show lets the caller fill Utilizador after construction; later
    // shows keep the grid as it is.
    if (primeiraActivacao_) {
        primeiraActivacao_ = false;
        CarregarRegisto(Utilizador->text().trimmed());
    }
}

void fTbUsersReg::bMarcar_Click()
{
    Grelha->selectAll();
}

// Nothing stays selected, as the button says.
void fTbUsersReg::bDesmarcar_Click()
{
    Grelha->clearSelection();
}

void fTbUsersReg::bInverter_Click()
{
    // With no rows, the end index below would use row -1 and be invalid.
    if (Linhas() == 0)
        return;
    const QItemSelection todas(ordem_->index(0, 0), ordem_->index(Linhas() - 1, ModeloRegisto::Colunas - 1));
    // Toggle with Rows flips each row across its full width, so with rows 0 and 2 of three
    // selected, only row 1 ends selected.
    Grelha->selectionModel()->select(todas, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void fTbUsersReg::bApagar_Click()
{
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação dos registos seleccionados?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, tituloEliminarRegistos)
        != msg::Answer::Yes)
        return;
    const CursorOcupado cursor;
    QList<int> linhas;
    QList<int> activas;  // selected, and staying selected
    QList<RegistoAcessos::Entrada> apagar;
    // Selected view rows are mapped to model rows; active ones are set aside to stay selected, and
    // the rest are both removed from the model and sent to the database.
    for (const QModelIndex& i : Grelha->selectionModel()->selectedRows()) {
        const int linha = ordem_->mapToSource(i).row();
        if (modelo_->Entrada(linha).activa) {
            activas.append(linha);
            continue;
        }
        linhas.append(linha);
        apagar.append(modelo_->Entrada(linha));
    }
    try {
        // The database goes first, so on failure the message is shown and the grid is left
        // untouched, still listing those rows.
        RegistoAcessos::ApagarEntradas(Arranque::DBUsers(), apagar);
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, tituloEliminarRegistos);
        return;
    }
    // When only active rows were selected, nothing is removed and their selection is left as it
    // was.
    if (linhas.isEmpty())
        return;
    // Remover resets the model in one step, which clears the view's selection, so the positions it
    // returns for the kept active rows are mapped back to view rows and selected again.
    for (int linha : modelo_->Remover(linhas, activas))
        Grelha->selectionModel()->select(ordem_->mapFromSource(modelo_->index(linha, 0)),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void fTbUsersReg::bApagarTodos_Click()
{
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação de TODOS os registos?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, tituloEliminarRegistos)
        != msg::Answer::Yes)
        return;
    const CursorOcupado cursor;
    try {
        // The database deletes every inactive row of the user, listed or not, and the grid is then
        // reloaded so that it shows only the rows that remain.
        RegistoAcessos::ApagarInactivas(Arranque::DBUsers(), Utilizador->text().trimmed());
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, tituloEliminarRegistos);
        return;
    }
    CarregarRegisto(Utilizador->text().trimmed());
}

void fTbUsersReg::bListagem_Click()
{
    ListagemRegisto::Imprimir(*this);
}

void fTbUsersReg::ActualizarImpressora()
{
    pImpressora->setText(Mod_Impressora::DescricaoImpressora(true, true, true, false));
}

void fTbUsersReg::ConfigurarImpressora()
{
    // The panel looks pressed while setup runs; processEvents paints that look before
    // ConfigurarImpressora takes over, and the panel is raised again after the description is
    // refreshed.
    pConfImpressora->setFrameShadow(QFrame::Sunken);
    QApplication::processEvents();
    Mod_Impressora::ConfigurarImpressora(this, Mod_Impressora::PD_PRINTSETUP);
    ActualizarImpressora();
    pConfImpressora->setFrameShadow(QFrame::Raised);
}

bool fTbUsersReg::eventFilter(QObject* objecto, QEvent* evento)
{
    // Only a left-button release on the printer panel is handled and consumed; every other event
    // goes on to QDialog.
    if (objecto == pConfImpressora && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        ConfigurarImpressora();
        return true;
    }
    return QDialog::eventFilter(objecto, evento);
}

void fTbUsersReg::MostrarFita(bool mostrar)
{
    Mod_Geral::ColocarNoPainel(Fita, Estado, pImpressora, QFrame::Sunken, mostrar);
}

void fTbUsersReg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Dispor();
}

void fTbUsersReg::Dispor()
{
    const int esquerda = Grelha->x();
    const int barra = Estado->sizeHint().height();
    Estado->setGeometry(0, height() - barra, width(), barra);
    // The grid's width leaves the margin three times, at the left, between grid and buttons, and
    // at the right, beside the button column: at width 540, margin 18 and buttons 118 wide, that
    // is 540 - 54 - 118 = 368. Its height stops one margin above the status bar.
    Grelha->resize(width() - 3 * esquerda - bSair->width(), height() - Grelha->y() - barra - esquerda);
    const int x = width() - esquerda - bSair->width();
    // Sair's bottom lines up with the grid's bottom, while the other buttons only move across and
    // keep their heights from criarControlos.
    bSair->move(x, Grelha->y() + Grelha->height() - bSair->height());
    for (QPushButton* b : {bMarcar, bDesmarcar, bInverter, bApagar, bApagarTodos, bListagem})
        b->move(x, b->y());
    if (Fita->isVisible())
        MostrarFita(true);
}

void fTbUsersReg::done(int resultado)
{
    // accept, reject and a closed window all pass through done, so the placement is saved however
    // the dialog ends.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
