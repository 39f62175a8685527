/*
 * Shows every user in a read-only table, loaded through CarregarUtilizadores, with buttons for
 * new, edit, delete and the access register. After the editor or a delete succeeds, the list is
 * rebuilt and a row is selected again, by name or by position. The logged-in user's name is shown
 * in bold and cannot be deleted. Dispor recomputes the layout on every resize. The window's place
 * is restored in the constructor and saved in done.
 */
#include "users/accounts/fTbUsers.h"

#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/ProgramState.h"
#include "platform/msg/MsgBox.h"
#include "users/NomesUtilizador.h"
#include "users/accounts/GravacaoUtilizador.h"
#include "users/accounts/clsUtilizador.h"
#include "users/register/fTbUsersReg.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

using ui::placed;

namespace {

const QColor corAlternada(223, 255, 191);  // &HBFFFDF&

// Cells can be selected but not edited.
QTableWidgetItem* celula(const QString& texto)
{
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A false mark shows an empty cell.
QString sim(bool marca)
{
    return marca ? QStringLiteral("Sim") : QString();
}

}  // namespace

fTbUsers::fTbUsers(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fTbUsers"));
    setWindowTitle(QStringLiteral("Gestão de Utilizadores"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    criarControlos();
    connect(bNovo, &QPushButton::clicked, this, &fTbUsers::bNovo_Click);
    connect(bAlterar, &QPushButton::clicked, this, &fTbUsers::bAlterar_Click);
    // A double-click acts like Manutenção on the current row. The row and column arguments are not
    // used.
    connect(Grelha, &QTableWidget::cellDoubleClicked, this, &fTbUsers::bAlterar_Click);
    connect(bEliminar, &QPushButton::clicked, this, &fTbUsers::bEliminar_Click);
    connect(bRegisto, &QPushButton::clicked, this, &fTbUsers::bRegisto_Click);
    connect(bSair, &QPushButton::clicked, this, &fTbUsers::accept);
    LugarJanela::Restaurar(this);
    CarregarLista();
}

void fTbUsers::criarControlos()
{
    resize(Twips::px(7545), Twips::px(5010));
    setMinimumSize(Twips::px(7125), Twips::px(2760));
    Grelha = placed<QTableWidget>(this, "Grelha", Twips::rect(225, 270, 6630, 3300), 0, 5);
    Grelha->setHorizontalHeaderLabels(
        {QStringLiteral("Utilizador"), QStringLiteral("Senha"), QStringLiteral("Administrador"),
         QStringLiteral("Em Utilização"), QStringLiteral("Perfil")});
    Grelha->verticalHeader()->hide();
    Grelha->verticalHeader()->setDefaultSectionSize(Grelha->fontMetrics().height() + 6);
    Grelha->setShowGrid(false);
    Grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grelha->setSelectionMode(QAbstractItemView::SingleSelection);
    Grelha->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grelha->setAlternatingRowColors(true);
    QPalette cores = Grelha->palette();
    cores.setColor(QPalette::AlternateBase, corAlternada);
    Grelha->setPalette(cores);
    Grelha->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Grelha->horizontalHeader()->setSectionsClickable(true);
    Grelha->horizontalHeader()->setSortIndicatorShown(true);
    // Clicking a header sorts by that column in the order its indicator shows.
    connect(Grelha->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        Grelha->sortItems(coluna, Grelha->horizontalHeader()->sortIndicatorOrder());
    });
    bNovo = placed<QPushButton>(this, "bNovo", Twips::rect(225, 4230, 1275, 330), QStringLiteral("&Novo"));
    bAlterar = placed<QPushButton>(this, "bAlterar", Twips::rect(1530, 4230, 1275, 330), QStringLiteral("&Manutenção"));
    bEliminar = placed<QPushButton>(this, "bEliminar", Twips::rect(2835, 4230, 1275, 330), QStringLiteral("Eliminar"));
    bRegisto = placed<QPushButton>(this, "bRegisto", Twips::rect(4590, 4230, 1275, 330), QStringLiteral("&Registo"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(5895, 4230, 1275, 330), QStringLiteral("&Sair"));
    // With autoDefault off, Enter does not press any of these buttons.
    for (QPushButton* b : {bNovo, bAlterar, bEliminar, bRegisto, bSair})
        b->setAutoDefault(false);
    Estado = ui::named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    setTabOrder(Grelha, bSair);
    setTabOrder(bSair, bRegisto);
    setTabOrder(bRegisto, bNovo);
    setTabOrder(bNovo, bAlterar);
    setTabOrder(bAlterar, bEliminar);
}

void fTbUsers::CarregarLista()
{
    // Setting the row count to zero deletes the old items before the reload.
    Grelha->setRowCount(0);
    // Clearing the sort indicator matches the rows, which arrive in name order from the query.
    Grelha->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    const auto linhas = GravacaoUtilizador::CarregarUtilizadores(Arranque::DBUsers());
    Grelha->setRowCount(int(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        const GravacaoUtilizador::Linha& l = linhas[r];
        QTableWidgetItem* nome = celula(l.nome);
        if (NomesUtilizador::iguais(l.nome, Arranque::NomeUtilizador)) {
            QFont negrito = nome->font();
            negrito.setBold(true);
            nome->setFont(negrito);
        }
        Grelha->setItem(r, Utilizador, nome);
        // The password column always shows the same mask. The stored hash is never read here.
        Grelha->setItem(r, Senha, celula(QStringLiteral("**********")));
        Grelha->setItem(r, Admin, celula(sim(l.administrador)));
        Grelha->setItem(r, EmUso, celula(sim(l.usado)));
        Grelha->setItem(r, Perfil, celula(l.perfil));
    }
    Grelha->resizeColumnsToContents();
    // Each column gets 200 twips of room beyond its contents.
    for (int c = 0; c < Grelha->columnCount(); ++c)
        Grelha->setColumnWidth(c, Grelha->columnWidth(c) + Twips::px(200));
    // After a reload no row is current, so Manutenção, Eliminar and Registo do nothing until a row
    // is chosen or reselected.
    Grelha->setCurrentItem(nullptr);
}

// Compares names with iguais and selects the first row that matches.
void fTbUsers::SeleccionarNome(const QString& nome)
{
    Grelha->clearSelection();
    Grelha->setCurrentItem(nullptr);
    for (int r = 0; r < Grelha->rowCount(); ++r) {
        if (NomesUtilizador::iguais(Grelha->item(r, Utilizador)->text(), nome)) {
            Grelha->selectRow(r);
            return;
        }
    }
}

// The name is always taken from the Utilizador column, whichever cell of the row is current.
QString fTbUsers::NomeActual() const
{
    const QTableWidgetItem* item = Grelha->currentItem();
    return item ? Grelha->item(item->row(), Utilizador)->text() : QString();
}

void fTbUsers::bNovo_Click()
{
    QString nome;
    if (clsUtilizador(this).Novo(nome)) {
        CarregarLista();
        // The name here is the trimmed one the editor saved.
        SeleccionarNome(nome);
    }
}

void fTbUsers::bAlterar_Click()
{
    const QString nome = NomeActual();
    if (nome.isEmpty())
        return;
    if (clsUtilizador(this).Editar(nome)) {
        CarregarLista();
        // In edit mode the name box is read-only, so the saved name is the one that was passed.
        SeleccionarNome(nome);
    }
}

void fTbUsers::bEliminar_Click()
{
    const QString nome = NomeActual();
    if (nome.isEmpty())
        return;
    // The position is kept before the reload. For example, deleting index 4 of 5 rows leaves 4,
    // and min(4, 3) selects the new last row.
    const int linha = Grelha->currentRow();
    // Deleting one's own user is refused with a beep alone.
    if (NomesUtilizador::iguais(nome, Arranque::NomeUtilizador)) {
        msg::Beep();
        return;
    }
    // DefaultButton2 makes No the answer to Enter.
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação do Utilizador seleccionado?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, QStringLiteral("Eliminar Utilizador"))
        != msg::Answer::Yes)
        return;
    // clsUtilizador has already shown any failure.
    if (!clsUtilizador(this).Eliminar(nome))
        return;
    CarregarLista();
    if (Grelha->rowCount() > 0)
        Grelha->selectRow(std::min(linha, Grelha->rowCount() - 1));
}

void fTbUsers::bRegisto_Click()
{
    const QString nome = NomeActual();
    if (nome.isEmpty())
        return;
    // The register dialog opens with the chosen user's name filled in.
    fTbUsersReg registo(this);
    registo.Utilizador->setText(nome);
    registo.exec();
}

void fTbUsers::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Dispor();
}

// The grid keeps equal left and right margins, and the status bar spans the bottom. The buttons
// sit 120 twips above the bar: Novo, Manutenção and Eliminar packed from the left, Registo and
// Sair from the right, 45 twips apart.
void fTbUsers::Dispor()
{
    const int esquerda = Grelha->x();
    const int barra = Estado->sizeHint().height();
    Estado->setGeometry(0, height() - barra, width(), barra);
    // Leaves 600 twips under the grid for the button row.
    Grelha->resize(width() - 2 * esquerda, height() - Grelha->y() - barra - Twips::px(600));
    const int topo = height() - barra - bSair->height() - Twips::px(120);
    const int folga = Twips::px(45);
    bSair->move(width() - esquerda - bSair->width(), topo);
    bRegisto->move(bSair->x() - bRegisto->width() - folga, topo);
    bNovo->move(esquerda, topo);
    bAlterar->move(bNovo->x() + bNovo->width() + folga, topo);
    bEliminar->move(bAlterar->x() + bAlterar->width() + folga, topo);
}

void fTbUsers::done(int resultado)
{
    // The window's place is saved on every way the dialog closes.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
