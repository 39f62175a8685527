/*
 * Lists the saved listing definitions in a read-only grid and lets the user load or delete one.
 * The constructor builds the grid and buttons, fills the grid through PreencherGrelha and draws
 * the row marker. Carregar, reached by the button or by a double-click on a data row, emits
 * CarregarLista with the selected number and closes the dialog. Eliminar asks for confirmation,
 * deletes through EliminarListagem and refills the grid. Both actions read the selection through
 * NumeroActual, which yields 0 off the data rows and is treated as no selection. Column 0 holds
 * only the row marker, which Seta keeps in step with the current row.
 */
#include "listings/parametrised/fListaConstAniL.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "listings/parametrised/ListagensGuardadas.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cmath>

using ui::named;

fListaConstAniL::fListaConstAniL(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fListaConstAniL"));
    setWindowTitle(QStringLiteral("Listagens Gravadas"));
    setWindowFlags(Qt::Tool);
    linhas_ = new FlexGrid(this);
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setModel(linhas_);
    Grelha->setEditavel(false);
    Grelha->setOrdenarPeloCabecalho(true);
    Grelha->setColunasMoveis(true);
    bEliminar = named<QPushButton>(this, "bEliminar", QStringLiteral("Eliminar"));
    bCarregar = named<QPushButton>(this, "bCarregar", QStringLiteral("&Carregar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bEliminar);
    botoes->addStretch(1);
    botoes->addWidget(bCarregar);
    botoes->addWidget(bSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(Grelha, 1);
    tudo->addLayout(botoes);
    tudo->addWidget(named<QStatusBar>(this, "Estado"));
    connect(bCarregar, &QPushButton::clicked, this, &fListaConstAniL::Carregar);
    // Requiring row >= FixedRows excludes the header row, so a double-click on the heading never
    // loads a listing.
    connect(Grelha, &GrelhaFlex::DblClick, this, [this](int row, int) {
        if (row >= linhas_->FixedRows())
            Carregar();
    });
    connect(bEliminar, &QPushButton::clicked, this, &fListaConstAniL::Eliminar);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(Grelha, &GrelhaFlex::RowColChange, this, &fListaConstAniL::Seta);

    // The integer divisions give a default size of 493 by 274 (7395/15 = 493, 4110/15 = 274), set
    // before Restaurar runs.
    resize(7395 / 15, 4110 / 15);
    LugarJanela::Restaurar(this);
    PreencherGrelha();
    // The first data row is selected at column 1 only when a data row exists; on an empty grid no
    // row is selected and Seta finds no rows to mark.
    if (linhas_->Rows() > linhas_->FixedRows())
        Grelha->setCurrentCell(linhas_->FixedRows(), 1);
    Seta();
}

// The placement is saved on every way out: accept from Carregar, reject from Sair, and closing the
// window.
void fListaConstAniL::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}

void fListaConstAniL::FormatarGrelha()
{
    FlexGrid& g = *linhas_;
    // Rows and columns are first set to zero so that a refill after a deletion starts with no old
    // rows. Then one fixed header row and five columns are set up. The keys set below are what
    // NumeroActual's ColIndex("Numero") depends on.
    g.setRows(0);
    g.setCols(0);
    g.setFixedRows(1);
    g.setCols(5);
    g.setRows(1);
    const char* legendas[] = {" ", "Número", "Designação", "Utilizador", "Dt.Criação"};
    const char* chaves[] = {"Seta", "Numero", "Nome", "Utilizador", "DtCriacao"};
    for (int c = 0; c < 5; ++c) {
        g.setTextMatrix(0, c, QString::fromUtf8(legendas[c]));
        g.setColKey(c, QString::fromLatin1(chaves[c]));
    }
    g.setColDataType(4, grid::TipoData);
    g.setColAlignment(1, grid::AlinhaDireita);
}

void fListaConstAniL::PreencherGrelha()
{
    FormatarGrelha();
    try {
        // Each saved listing becomes one row with an empty marker cell. An invalid creation date
        // is stored as a null QVariant instead of the invalid date.
        for (const ListaParam::ResumoListagem& l : ListaParam::ListagensGuardadas(Arranque::DBase()))
            linhas_->AddItem({QString(), l.numero, l.nome, l.utilizador,
                              l.dtCriacao.isValid() ? QVariant(l.dtCriacao) : QVariant()});
    } catch (const db::Error& e) {
        // A database error stops the filling where it failed; rows already added stay, and the
        // grid is still sized below.
        msg::MsgBox(QStringLiteral("Ocorreu o erro: ") + QString::number(e.number()) + QStringLiteral("\r\n")
                        + e.description(),
                    msg::OKOnly | msg::Exclamation, windowTitle());
    }
    // Columns 1 to 4 are sized to their content, while marker column 0 gets a fixed width.
    linhas_->AutoSize(1, 4);
    linhas_->setColWidth(0, 300);
}

void fListaConstAniL::Seta()
{
    // Only the current row gets "►", and every other data row is blanked; the header is never
    // touched. Seta must also run after each refill, because FormatarGrelha wipes the column.
    const int atual = Grelha->Row();
    for (int r = linhas_->FixedRows(); r < linhas_->Rows(); ++r)
        linhas_->setTextMatrix(r, 0, r == atual ? QStringLiteral("►") : QString());
}

qint32 fListaConstAniL::NumeroActual() const
{
    const int r = Grelha->Row();
    // Returns 0 for the header row or a row past the end, such as the current row on an empty
    // grid.
    if (r < linhas_->FixedRows() || r >= linhas_->Rows())
        return 0;
    // The cell is read as a double and rounded with nearbyint, so a stored 12.0 gives 12.
    return qint32(std::nearbyint(linhas_->Valor(r, linhas_->ColIndex("Numero")).toDouble()));
}

void fListaConstAniL::Carregar()
{
    const qint32 n = NumeroActual();
    // With no valid number the method only beeps, but accept still closes the dialog in both
    // cases.
    if (n > 0)
        emit CarregarLista(n);
    else
        msg::Beep();
    accept();
}

void fListaConstAniL::Eliminar()
{
    const qint32 n = NumeroActual();
    if (n <= 0) {
        msg::Beep();
        return;
    }
    // DefaultButton2 makes No the default answer; any answer other than Yes leaves the listing in
    // place.
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação da listagem seleccionada?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, QStringLiteral("Eliminar Listagem"))
        != msg::Answer::Yes)
        return;
    // On failure the error has already been shown, and the grid is left as it was.
    if (!EliminarListagem(n))
        return;
    PreencherGrelha();
    Seta();
}

bool fListaConstAniL::EliminarListagem(qint32 numero)
{
    QString erro;
    {
        // The busy cursor lives only inside this inner block, so it is gone before any error box
        // appears.
        const CursorOcupado cursor;
        try {
            ListaParam::EliminarListagem(Arranque::DBase(), numero);
        } catch (const db::Error& e) {
            erro = QStringLiteral("Ocorreu o erro: ") + QString::number(e.number()) + QStringLiteral("\r\n")
                   + e.description() + QStringLiteral("\r\n\r\nEliminação cancelada!");
        }
    }
    // Shown after the transaction has ended.
    if (!erro.isEmpty())
        msg::MsgBox(erro, msg::OKOnly | msg::Exclamation, QStringLiteral("Eliminar Listagem"));
    // The result is true only when no db::Error was caught.
    return erro.isEmpty();
}
