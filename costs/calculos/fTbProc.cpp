/*
 * A dialog that shows every owner as a heading row with its holdings below it, lets the user tick
 * which holdings get processed, and saves those ticks together with the check interval. Each
 * holding row keeps its tick in its row data (1 or empty) and shows it as a picture in column 0.
 * The hidden columns nProp and sExp hold the keys that bGravar_Click reads back to build the list
 * it saves. The grid is built with headings in the constructor, filled once on the first
 * activation, and rebuilt from scratch whenever CarregarGrelha runs. The interval text box and the
 * spin box are kept in step in both directions.
 */
#include "costs/calculos/fTbProc.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "costs/calculos/Processamentos.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/LimitarTamanho.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/TimerGeral.h"
#include "ui/Twips.h"
#include "ui/Vistos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

using ui::named;

namespace {

// One grid column: the heading shown and the key used to find the column with ColIndex, so the
// code never depends on column positions.
struct ColunaProc {
    const char* titulo;
    const char* chave;
};

// The array order sets the column order. The last two entries carry the owner number and holding
// code; FormatarGrelha hides them and bGravar_Click reads them.
constexpr ColunaProc kColunasProc[] = {{"Prop./Exploração", "Designacao"}, {"Efectivo", "Efectivo"}, {"Livro", "Livro"},
                               {"Tipo", "Tipo"},        {"Loc.Produção", "LocProducao"}, {"nProp", "nProp"},
                               {"sExp", "sExp"}};

// Outline levels for the rows. alternar uses them to decide whether a row gets a tick (holding) or
// is folded (owner).
enum NivelProc { NivelProprietario = 1, NivelExploracao = 2 };

}  // namespace

fTbProc::fTbProc(QWidget* dono) : QDialog(dono)
{
    setObjectName(QStringLiteral("fTbProc"));
    setWindowTitle(QStringLiteral("Processamentos a Efectuar"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    resize(Twips::px(6480), Twips::px(4620));

    grelha_ = new FlexGrid(this);
    // Grelha is the view and grelha_ its model; every cell read or write goes through grelha_.
    Grelha = named<GrelhaFlex>(this, "Grelha");
    Grelha->setModel(grelha_);
    Label1 = named<QLabel>(this, "Label1", QStringLiteral("Intervalo Automático:"));
    Intervalo = named<QLineEdit>(this, "Intervalo", QStringLiteral("5"));
    Intervalo->setAlignment(Qt::AlignRight);
    Intervalo->setFixedWidth(Twips::px(500));
    UpDown1 = named<QSpinBox>(this, "UpDown1");
    // The spin box is limited to 1 to 60. The free text box is brought back in line through
    // IntervaloValido when editing finishes.
    UpDown1->setRange(1, 60);
    UpDown1->setFixedWidth(Twips::px(300));
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    Label2 = named<QLabel>(this, "Label2", QStringLiteral("segundos."));
    bGravar = named<QPushButton>(this, "bGravar", QStringLiteral("&Gravar"));
    bSair = named<QPushButton>(this, "bSair", QStringLiteral("&Sair"));
    // In a QDialog an auto-default button can become the one that Enter presses. Turning this off
    // keeps Enter in the interval box from firing Gravar or Sair.
    for (QPushButton* b : {bGravar, bSair})
        b->setAutoDefault(false);
    Estado = named<QStatusBar>(this, "Estado");
    Estado->setSizeGripEnabled(false);
    // CarregarGrelha later replaces this panel's text with the real count of holdings.
    unidades_ = Mod_Geral::PainelEstado(Estado, "unidades", QStringLiteral("Unidades de Processamento: 0"));
    Estado->addWidget(unidades_, 1);

    auto* baixo = new QHBoxLayout;
    baixo->addWidget(Label1);
    baixo->addWidget(Intervalo);
    baixo->addWidget(UpDown1);
    baixo->addWidget(Label2);
    baixo->addStretch(1);
    baixo->addWidget(bGravar);
    baixo->addWidget(bSair);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Grelha, 1);
    layout->addLayout(baixo);
    layout->addWidget(Estado);

    // The row and column arguments are ignored because alternar reads the current row itself.
    connect(Grelha, &GrelhaFlex::DblClick, this, [this](int, int) { alternar(); });
    connect(Grelha, &GrelhaFlex::KeyPress, this, [this](int tecla) {
        if (tecla == Qt::Key_Space)
            alternar();
    });
    // The spin box writes its value into the text box. The reverse direction goes through
    // editingFinished below, so partly typed text is never pushed into the spin box.
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) { Intervalo->setText(QString::number(v)); });
    // The validated value goes to both widgets. Setting the spin box fires valueChanged, which
    // writes the same text again.
    connect(Intervalo, &QLineEdit::editingFinished, this, [this] {
        const int v = Processamentos::IntervaloValido(Intervalo->text());
        Intervalo->setText(QString::number(v));
        UpDown1->setValue(v);
    });
    connect(bGravar, &QPushButton::clicked, this, &fTbProc::bGravar_Click);
    connect(bSair, &QPushButton::clicked, this, &QDialog::close);

    LugarJanela::Restaurar(this);
    LugarJanela::GravarAoFechar(this);
    // Only the headings are built here. The data is loaded on the first activation in
    // Form_Activate.
    FormatarGrelha();
    UpDown1->setValue(Processamentos::LerIntervalo());
    Intervalo->setText(QString::number(UpDown1->value()));
}

void fTbProc::showEvent(QShowEvent* evento)
{
    // Both the show and the activation paths lead to Form_Activate. The primeiraActivacao_ flag
    // makes the grid load only once.
    QDialog::showEvent(evento);
    Form_Activate();
}

void fTbProc::changeEvent(QEvent* evento)
{
    QDialog::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void fTbProc::LimitarTamanho()
{
    ui::LimitarTamanho(this, 6200, 2955);
}

void fTbProc::Form_Activate()
{
    // The size limit is applied again on every activation, before the first-time check.
    LimitarTamanho();
    if (!primeiraActivacao_)
        return;
    primeiraActivacao_ = false;
    CarregarGrelha();
    // Clears the current index after loading, so no row starts out selected.
    Grelha->setCurrentIndex({});
}

void fTbProc::FormatarGrelha()
{
    // setRows(1) drops every data row and keeps only the heading row. This lets CarregarGrelha
    // call this function to start from an empty grid.
    grelha_->setRedraw(false);
    grelha_->setFixedRows(1);
    grelha_->setRows(1);
    grelha_->setCols(static_cast<int>(std::size(kColunasProc)));
    for (int c = 0; c < grelha_->Cols(); ++c) {
        grelha_->setTextMatrix(0, c, QString::fromUtf8(kColunasProc[c].titulo));
        grelha_->setColKey(c, QString::fromLatin1(kColunasProc[c].chave));
    }
    grelha_->setColHidden(grelha_->ColIndex(QStringLiteral("nProp")), true);
    grelha_->setColHidden(grelha_->ColIndex(QStringLiteral("sExp")), true);
    grelha_->setRedraw(true);
}

// Owners and their holdings with the flags as stored, read in one go.
void fTbProc::CarregarGrelha()
{
    CursorOcupado ocupado;
    FormatarGrelha();
    grelha_->setRedraw(false);
    const auto col = [this](const char* chave) { return grelha_->ColIndex(QString::fromLatin1(chave)); };
    // Owner rows are painted with the button face colour and black text so they stand apart as
    // headings over their holdings.
    const QColor face = palette().color(QPalette::Button);
    int exploracoes = 0;
    for (const Processamentos::Proprietario& p : Processamentos::Ler()) {
        // AddItem appends an empty row, which is always the last one, so Rows() - 1 is the row
        // just added.
        grelha_->AddItem({});
        const int row = grelha_->Rows() - 1;
        grelha_->setTextMatrix(row, col("Designacao"), p.Nome);
        // The owner row also gets the owner number, but its sExp cell stays empty, so
        // bGravar_Click skips it.
        grelha_->setTextMatrix(row, col("nProp"), QString::number(p.Numero));
        grelha_->setIsSubtotal(row, true);
        grelha_->setRowOutlineLevel(row, NivelProprietario);
        for (int c = 0; c < grelha_->Cols(); ++c) {
            grelha_->setCellBackColor(row, c, face);
            grelha_->setCellForeColor(row, c, Qt::black);
        }
        for (const Processamentos::Exploracao& e : p.Exploracoes) {
            grelha_->AddItem({});
            const int r = grelha_->Rows() - 1;
            // A holding is labelled with its code in brackets followed by its name. For example,
            // code A1 and name Norte give "[A1] Norte".
            grelha_->setTextMatrix(r, col("Designacao"), u'[' + e.Codigo + QStringLiteral("] ") + e.Designacao);
            grelha_->setTextMatrix(r, col("Efectivo"), QString::number(e.Efectivo));
            grelha_->setTextMatrix(r, col("Livro"), e.Livro);
            grelha_->setTextMatrix(r, col("Tipo"), e.Tipo);
            grelha_->setTextMatrix(r, col("LocProducao"), e.LocProducao);
            grelha_->setTextMatrix(r, col("nProp"), QString::number(p.Numero));
            grelha_->setTextMatrix(r, col("sExp"), e.Codigo);
            grelha_->setIsSubtotal(r, true);
            grelha_->setRowOutlineLevel(r, NivelExploracao);
            // The tick starts from the flag as stored.
            marcar(r, e.Processar);
            ++exploracoes;
        }
    }
    // The fold controls appear in the Designacao column.
    grelha_->setOutlineCol(col("Designacao"));
    grelha_->AutoSize(0, grelha_->Cols() - 1);
    grelha_->setRedraw(true);
    // Only holdings are counted; owner rows are not.
    unidades_->setText(QStringLiteral("Unidades de Processamento: ") + QString::number(exploracoes));
}

void fTbProc::marcar(int row, bool processar)
{
    // A ticked row holds 1 and an unticked row holds an empty QVariant. An empty QVariant converts
    // to 0, which is why the reads compare with 1.
    grelha_->setRowData(row, processar ? QVariant(1) : QVariant());
    grelha_->setCellPicture(row, 0, processar ? Vistos::Visto1() : Vistos::Visto0());
}

void fTbProc::alternar()
{
    const int row = Grelha->Row();
    // Ignores the heading row and any row outside the grid.
    if (row < grelha_->FixedRows() || row >= grelha_->Rows())
        return;
    if (grelha_->RowOutlineLevel(row) == NivelExploracao) {
        // Flips the tick: row data 1 becomes unticked, anything else becomes ticked.
        marcar(row, grelha_->RowData(row).toInt() != 1);
        return;
    }
    // On an owner row only the two known fold states are switched; any other state returned is
    // left as it is.
    const int estado = grelha_->IsCollapsed(row);
    if (estado == FlexGrid::Recolhido)
        grelha_->setIsCollapsed(row, FlexGrid::Expandido);
    else if (estado == FlexGrid::Expandido)
        grelha_->setIsCollapsed(row, FlexGrid::Recolhido);
}

void fTbProc::bGravar_Click()
{
    // Any answer other than Yes cancels without saving anything.
    if (msg::MsgBox(QStringLiteral("Confirma a gravação das definições de processamento?"),
                    msg::YesNo | msg::Question | msg::DefaultButton1, QStringLiteral("Configuração de Processamento"))
        != msg::Answer::Yes)
        return;
    const int nProp = grelha_->ColIndex(QStringLiteral("nProp"));
    const int sExp = grelha_->ColIndex(QStringLiteral("sExp"));
    std::vector<Processamentos::Marca> marcas;
    for (int r = grelha_->FixedRows(); r < grelha_->Rows(); ++r) {
        // Skips owner rows, which have an empty sExp, and rows without a positive owner number.
        if (grelha_->TextMatrix(r, sExp).isEmpty() || grelha_->TextMatrix(r, nProp).toInt() <= 0)
            continue;
        marcas.push_back({grelha_->TextMatrix(r, nProp).toInt(), grelha_->TextMatrix(r, sExp),
                          grelha_->RowData(r).toInt() == 1});
    }
    // The busy cursor lives only inside the inner scope, so it is gone before an error message is
    // shown.
    std::optional<msg::Message> falha;
    {
        CursorOcupado ocupado;
        falha = Processamentos::Gravar(marcas);
    }
    // On failure the interval is neither saved nor applied to the timer.
    if (falha) {
        msg::MsgBox(falha->text, falha->style, falha->title);
        return;
    }
    // The spin box value is used here, not the text; the two are kept equal by the handlers above.
    Processamentos::GravarIntervalo(UpDown1->value());
    TimerGeral::DefinirIntervalo(UpDown1->value());
}
