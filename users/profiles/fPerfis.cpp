/*
 * Keeps the profile table of the DBUsers database. Each cell also stores its raw value under
 * Qt::UserRole, and choosing a row copies it into the Código, Designação and Cálculos editors.
 * Novo toggles a new mode that proposes the next number, makes Código editable and disables Sair,
 * the table, Definições and Eliminar. While bSair is disabled, reject and closeEvent refuse to
 * close the window. Gravar tries to change the current profile and offers to insert it as new if
 * the record is gone. Definições opens fPerfil1 for the code and name in the editors. Window
 * placement is restored at construction and saved in done.
 */
#include "users/profiles/fPerfis.h"

#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/Mod_Geral_Controlos.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"
#include "core/ProgramState.h"
#include "platform/msg/MsgBox.h"
#include "users/MensagensUtilizadores.h"
#include "users/profiles/GravacaoPerfis.h"
#include "users/profiles/fPerfil1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

using ui::placed;

namespace {

const QString tituloGravacaoPerfil = QStringLiteral("Gravação de Perfil");
const QString tituloEliminarPerfil = QStringLiteral("Eliminar Perfil");

// The shown text and the typed value are kept apart so Código and Cálculos can be read back as a
// number and as 1/0. The flags leave out ItemIsEditable, so cells can't be edited in place.
QTableWidgetItem* celula(const QString& texto, const QVariant& valor)
{
    auto* item = new QTableWidgetItem(texto);
    item->setData(Qt::UserRole, valor);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// A read-only box takes the parent's Button colour as its background, so it looks inactive next to
// the editable ones.
void fundoEditavel(QLineEdit* caixa, bool editavel)
{
    caixa->setReadOnly(!editavel);
    QPalette cores = caixa->palette();
    cores.setColor(QPalette::Base, caixa->parentWidget()->palette().color(editavel ? QPalette::Base : QPalette::Button));
    caixa->setPalette(cores);
}

}  // namespace

fPerfis::fPerfis(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("fPerfis"));
    setWindowTitle(QStringLiteral("Manutenção de Perfis"));
    criarControlos();
    connect(bNovo, &QPushButton::clicked, this, &fPerfis::bNovo_Click);
    connect(bGravar, &QPushButton::clicked, this, &fPerfis::GravarPerfil);
    connect(bEliminar, &QPushButton::clicked, this, &fPerfis::bEliminar_Click);
    connect(bDefinicoes, &QPushButton::clicked, this, &fPerfis::bDefinicoes_Click);
    connect(bSair, &QPushButton::clicked, this, &fPerfis::accept);
    connect(Grelha, &QTableWidget::currentCellChanged, this, &fPerfis::MostrarLinha);
    connect(Grelha, &QTableWidget::cellDoubleClicked, this, &fPerfis::bDefinicoes_Click);
    LugarJanela::Restaurar(this);
    ConfigurarGrelha();
    CarregarPerfis();
    // Making row 0 current fires currentCellChanged, so MostrarLinha fills the editors. With no
    // profiles they keep "0", an empty designation and an unchecked box.
    if (Grelha->rowCount() > 0)
        Grelha->setCurrentCell(0, Codigo_);
    Grelha->resizeColumnsToContents();
}

// The busy cursor is scoped to construction, which loads the profiles. It is gone before exec
// starts the modal loop.
void fPerfis::Executar(QWidget* parent)
{
    std::unique_ptr<fPerfis> janela;
    {
        const CursorOcupado cursor;
        janela = std::make_unique<fPerfis>(parent);
    }
    janela->exec();
}

void fPerfis::criarControlos()
{
    setFixedSize(Twips::px(7365), Twips::px(3585));
    placed<QLabel>(this, "Label1", Twips::rect(255, 180, 1800, 240), QStringLiteral("Perfis Existentes:"));
    // The three columns are indexed by the Coluna enum: Codigo_, Designacao_ and Calculos_.
    Grelha = placed<QTableWidget>(this, "Grelha", Twips::rect(255, 405, 3255, 2940), 0, 3);
    placed<QLabel>(this, "Label2", Twips::rect(3765, 180, 660, 240), QStringLiteral("Código:"));
    lNovo = placed<QLabel>(this, "lNovo", Twips::rect(4425, 180, 600, 240), QStringLiteral("Novo"));
    QPalette destaque = lNovo->palette();
    destaque.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
    lNovo->setPalette(destaque);
    lNovo->hide();
    // Código stays read-only outside new mode, so an existing profile's number can't be retyped
    // over it.
    Codigo = placed<QLineEdit>(this, "Codigo", Twips::rect(3765, 405, 1050, 285), QStringLiteral("0"));
    Codigo->setAlignment(Qt::AlignRight);
    fundoEditavel(Codigo, false);
    placed<QLabel>(this, "Label3", Twips::rect(3765, 720, 1200, 240), QStringLiteral("Designação:"));
    Designacao = placed<QLineEdit>(this, "Designacao", Twips::rect(3765, 945, 3345, 285));
    Designacao->setMaxLength(50);
    cCalculos = placed<QCheckBox>(this, "cCalculos", Twips::rect(3765, 1305, 3345, 240),
                                  QStringLiteral("Efectua Cálculos Automáticos"));
    bNovo = placed<QPushButton>(this, "bNovo", Twips::rect(3765, 1665, 1095, 330), QStringLiteral("Novo"));
    bGravar = placed<QPushButton>(this, "bGravar", Twips::rect(4890, 1665, 1095, 330), QStringLiteral("Gravar"));
    bEliminar = placed<QPushButton>(this, "bEliminar", Twips::rect(6015, 1665, 1095, 330), QStringLiteral("Eliminar"));
    bDefinicoes = placed<QPushButton>(this, "bDefinicoes", Twips::rect(3765, 2025, 3345, 330), QStringLiteral("&Definições"));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(5700, 3015, 1410, 330), QStringLiteral("&Sair"));
    for (QPushButton* b : {bGravar, bNovo, bEliminar, bDefinicoes}) {
        Mod_Geral::FormatarBotaoPlano(b);
        b->setCursor(Qt::PointingHandCursor);
    }
    // Because no button is autoDefault, Enter pressed in a field doesn't click any of them.
    for (QPushButton* b : {bNovo, bGravar, bEliminar, bDefinicoes, bSair})
        b->setAutoDefault(false);
}

void fPerfis::ConfigurarGrelha()
{
    // Updates are off while the table is reconfigured, and the row count is reset to zero, so
    // calling it again also clears it.
    Grelha->setUpdatesEnabled(false);
    Grelha->setRowCount(0);
    Grelha->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Designação"), QStringLiteral("Cálculos")});
    Grelha->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    Grelha->verticalHeader()->hide();
    Grelha->verticalHeader()->setDefaultSectionSize(Grelha->fontMetrics().height() + 6);
    Grelha->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grelha->setSelectionMode(QAbstractItemView::SingleSelection);
    Grelha->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grelha->setUpdatesEnabled(true);
}

// Overwrites the three cells of a row that must already exist. It is used both for appended rows
// and for refreshing the current row after a change.
void fPerfis::AcrescentarLinha(int linha, qint16 numero, const QString& designacao, bool calculos)
{
    Grelha->setItem(linha, Codigo_, celula(QString::number(numero), numero));
    Grelha->setItem(linha, Designacao_, celula(designacao, designacao));
    Grelha->setItem(linha, Calculos_, celula(calculos ? QStringLiteral("Sim") : QStringLiteral("Não"), calculos ? 1 : 0));
}

void fPerfis::CarregarPerfis()
{
    for (const GravacaoPerfis::Perfil& p : GravacaoPerfis::CarregarPerfis(Arranque::DBUsers())) {
        const int linha = Grelha->rowCount();
        Grelha->insertRow(linha);
        AcrescentarLinha(linha, p.numero, p.designacao, p.calculos);
    }
}

// With no current row, which happens for an empty table or after deleting the last row, the
// editors reset to "0", empty and unchecked. Cálculos is read from the stored 1/0, not from the
// Sim/Não text.
void fPerfis::MostrarLinha()
{
    const int linha = Grelha->currentRow();
    if (linha < 0) {
        Codigo->setText(QStringLiteral("0"));
        Designacao->clear();
        cCalculos->setChecked(false);
        return;
    }
    Codigo->setText(Grelha->item(linha, Codigo_)->text());
    Designacao->setText(Grelha->item(linha, Designacao_)->text());
    cCalculos->setChecked(Grelha->item(linha, Calculos_)->data(Qt::UserRole).toInt() == 1);
}

// Leaving new mode calls MostrarLinha, which throws away whatever was typed and shows the current
// row again.
void fPerfis::MudarModoNovo(bool novo)
{
    modoNovo_ = novo;
    fundoEditavel(Codigo, novo);
    lNovo->setVisible(novo);
    bNovo->setText(novo ? QStringLiteral("Cancelar") : QStringLiteral("Novo"));
    for (QWidget* w : std::initializer_list<QWidget*>{bSair, Grelha, bDefinicoes, bEliminar})
        w->setEnabled(!novo);
    if (novo) {
        // The proposed number comes from the database. It can still be edited because Código is
        // now editable.
        Codigo->setText(QString::number(GravacaoPerfis::ProximoNumeroPerfil(Arranque::DBUsers())));
        Designacao->clear();
        cCalculos->setChecked(false);
        Codigo->setFocus();
    } else {
        MostrarLinha();
    }
}

void fPerfis::bNovo_Click()
{
    MudarModoNovo(!modoNovo_);
}

// A code that NumeroPerfil rejects, or a designation that is blank after trimming (for example "
// "), beeps and moves focus to that box without touching the database.
bool fPerfis::GravarPerfil()
{
    const std::optional<qint16> numero = GravacaoPerfis::NumeroPerfil(Codigo->text());
    if (!numero) {
        Codigo->setFocus();
        msg::Beep();
        return false;
    }
    const GravacaoPerfis::Perfil perfil{*numero, Designacao->text().trimmed(), cCalculos->isChecked()};
    if (perfil.designacao.isEmpty()) {
        Designacao->setFocus();
        msg::Beep();
        return false;
    }
    try {
        // Outside new mode, an update is tried first. If it is Feito, only the current row is
        // refreshed. If not, Yes falls through to the insert and No stops.
        bool novo = modoNovo_;
        if (!novo) {
            if (GravacaoPerfis::GravarAlteracaoPerfil(Arranque::DBUsers(), perfil) == GravacaoPerfis::Resultado::Feito) {
                AcrescentarLinha(Grelha->currentRow(), perfil.numero, perfil.designacao, perfil.calculos);
                return true;
            }
            if (msg::MsgBox(QStringLiteral("Já não existe um registo com este Código...\r\n\r\nPretende gravar como Novo?"),
                            msg::YesNo | msg::Exclamation | msg::DefaultButton1, QStringLiteral("Registo Não Existe"))
                == msg::Answer::No)
                return false;
        }
        // On JaExiste nothing is added, and new mode stays on so the code can be changed and saved
        // again.
        if (GravacaoPerfis::GravarNovoPerfil(Arranque::DBUsers(), perfil) == GravacaoPerfis::Resultado::JaExiste) {
            msg::MsgBox(QStringLiteral("Já existe um registo com este Código..."), msg::OKOnly | msg::Exclamation,
                        QStringLiteral("Registo Já Existe"));
            return false;
        }
        const int linha = Grelha->rowCount();
        Grelha->insertRow(linha);
        AcrescentarLinha(linha, perfil.numero, perfil.designacao, perfil.calculos);
        // New mode is left before the new row is selected, because MudarModoNovo re-enables the
        // table. setCurrentCell then shows the saved row.
        if (modoNovo_)
            MudarModoNovo(false);
        Grelha->setCurrentCell(linha, Codigo_);
        return true;
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, tituloGravacaoPerfil);
        return false;
    }
}

void fPerfis::bEliminar_Click()
{
    const int linha = Grelha->currentRow();
    if (linha < 0)
        return;
    // The number is read from the stored value, not the shown text. Only Yes continues, and No is
    // the default button.
    const qint16 numero = qint16(Grelha->item(linha, Codigo_)->data(Qt::UserRole).toInt());
    if (msg::MsgBox(QStringLiteral("Confirma a eliminação do Perfil seleccionado?\r\n\r\n"
                                   "Todas as suas definições serão eliminadas e os\r\n"
                                   "utilizadores a ele afectados ficarão sem Perfil..."),
                    msg::YesNo | msg::Question | msg::DefaultButton2, tituloEliminarPerfil)
        != msg::Answer::Yes)
        return;
    try {
        // A SemGestor result shows its message and keeps the row. Any other result removes the
        // row.
        if (GravacaoPerfis::EliminarPerfil(Arranque::DBUsers(), numero) == GravacaoPerfis::Resultado::SemGestor) {
            MensagensUtilizadores::SemGestor(tituloEliminarPerfil);
            return;
        }
    } catch (const std::exception& e) {
        MensagensUtilizadores::Erro(e, tituloEliminarPerfil);
        return;
    }
    // MostrarLinha is called explicitly so the editors follow the new current row, or reset when
    // the table is now empty.
    Grelha->removeRow(linha);
    MostrarLinha();
}

// Does nothing in new mode. Only a double-click checks for a current row; the button opens
// fPerfil1 with whatever the editors hold.
void fPerfis::bDefinicoes_Click()
{
    if (modoNovo_)
        return;
    if (sender() == Grelha && Grelha->currentRow() < 0) {
        msg::Beep();
        return;
    }
    // The rights window is parented to this dialog and owned here. It receives the editors' code
    // and name, not the table's.
    std::unique_ptr<fPerfil1> direitos;
    {
        const CursorOcupado cursor;
        direitos = std::make_unique<fPerfil1>(this);
        direitos->Numero->setText(Codigo->text());
        direitos->Perfil->setText(Designacao->text());
    }
    direitos->exec();
}

// Esc is ignored while bSair is disabled, which is new mode.
void fPerfis::reject()
{
    if (bSair->isEnabled())
        QDialog::reject();
}

void fPerfis::closeEvent(QCloseEvent* event)
{
    if (!bSair->isEnabled())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void fPerfis::done(int resultado)
{
    // Placement is saved on every closing path, because accept and reject both end here.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
