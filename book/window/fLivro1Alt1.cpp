/*
 * Builds the read-only window that lists one book line's logged changes and keeps the observation
 * box in step with the grid row. The constructor lays the controls out in twips, binds a FlexGrid
 * model to the grid and formats its header. showEvent fills the header boxes and loads the rows on
 * the first showing only, so Proprietario, Exploracao, Livro and LinhaLivro must be set before
 * show. Row changes and model resets both call MostrarObservacao, which reads the whole
 * observation by the hidden ID of the current row; GravarObs writes the box back under that same
 * ID.
 */
#include "book/window/fLivro1Alt1.h"

#include "book/window/AlteracoesLinha.h"
#include "book/window/LinhasLivro.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/grid/PrintableGrid.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "platform/db/Error.h"
#include "platform/msg/MsgBox.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using ui::placed;

namespace {

// The order here must match both the title and key tables in FormatarGrelhaAlteracoes and the
// value list given to AddItem in CarregarAlteracoes; NumColunasAlt (8) sizes those tables.
enum ColunaAlt { cLinha, cDtAlteracao, cCampo, cValorAnt, cValorPost, cUtilizador, cObs, cID, NumColunasAlt };

// The grid shows the beginning of a long observation; the box shows it whole.
constexpr int caracteresObs = 100;

}  // namespace

fLivro1Alt1::fLivro1Alt1(QWidget* parent) : QDialog(parent)
{
    setObjectName("fLivro1Alt1");
    setWindowTitle(QStringLiteral("Consulta de alterações directas ao Livro"));
    // Each label is moved 30 twips below its row's y, level with the text of the 285-twip box
    // beside it.
    auto rotulo = [this](const char* texto, int x, int y) {
        (new QLabel(QString::fromUtf8(texto), this))->move(Twips::px(x), Twips::px(y + 30));
    };
    // Header boxes are for display only: read-only and kept out of the focus chain.
    auto caixa = [this](const char* nome, int x, int y, int w) {
        auto* c = placed<QLineEdit>(this, nome, Twips::rect(x, y, w, 285));
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        return c;
    };
    rotulo("Proprietário:", 120, 120);
    PropNumero = caixa("PropNumero", 1320, 120, 900);
    PropNome = caixa("PropNome", 2280, 120, 4500);
    rotulo("Exploração:", 120, 450);
    ExpMarca = caixa("ExpMarca", 1320, 450, 1200);
    ExpDesignacao = caixa("ExpDesignacao", 2580, 450, 4200);
    rotulo("Livro:", 120, 780);
    LivroNumero = caixa("LivroNumero", 1320, 780, 900);
    rotulo("Linha:", 2280, 780);
    Linha = caixa("Linha", 2880, 780, 900);
    rotulo("Alterações efectuadas:", 120, 1140);
    Grelha = placed<GrelhaFlex>(this, "Grelha", Twips::rect(120, 1410, 8700, 2600));
    rotulo("Observações:", 120, 4080);
    Obs = placed<QPlainTextEdit>(this, "Obs", Twips::rect(120, 4350, 8700, 900));
    auto* bevel = placed<QFrame>(this, "Bevel1", Twips::rect(120, 5300, 8700, 60));
    bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    bGravar = placed<QPushButton>(this, "bGravar", Twips::rect(5400, 5420, 1635, 330), QStringLiteral("Gravar Obs."));
    bSair = placed<QPushButton>(this, "bSair", Twips::rect(7185, 5420, 1635, 330), QStringLiteral("&Sair"));
    // With autoDefault off, neither button becomes the default one that Enter would press.
    for (QPushButton* b : {bGravar, bSair})
        b->setAutoDefault(false);
    resize(Twips::px(8940), Twips::px(5880));
    flex_ = new FlexGrid(Grelha);
    Grelha->setModel(flex_);
    connect(Grelha, &GrelhaFlex::RowColChange, this, &fLivro1Alt1::MostrarObservacao);
    // A model reset also refreshes the box, not only a move to another row.
    connect(flex_, &QAbstractItemModel::modelReset, this, &fLivro1Alt1::MostrarObservacao);
    connect(bGravar, &QPushButton::clicked, this, &fLivro1Alt1::GravarObs);
    connect(bSair, &QPushButton::clicked, this, &QDialog::reject);
    LugarJanela::Restaurar(this);
    FormatarGrelhaAlteracoes();
}

void fLivro1Alt1::FormatarGrelhaAlteracoes()
{
    static const char* const titulos[NumColunasAlt] = {"Linha",        "Dt.Alteração", "Campo", "Valor Ant.",
                                                      "Valor Post.", "Utilizador",   "Obs",   "ID"};
    static const char* const chaves[NumColunasAlt] = {"Linha",    "DtAlteracao", "Campo", "ValorAnt",
                                                     "ValorPost", "Utilizador", "Obs",   "ID"};
    // Redraw stays off until setup ends; MostrarObservacao returns with an empty box while it is
    // off, so signals raised mid-fill never query the database.
    flex_->setRedraw(false);
    flex_->setFixedRows(1);
    flex_->setRows(1);
    flex_->setCols(NumColunasAlt);
    for (int c = 0; c < NumColunasAlt; ++c) {
        flex_->setTextMatrix(0, c, QString::fromUtf8(titulos[c]));
        flex_->setColKey(c, QString::fromLatin1(chaves[c]));
    }
    flex_->setColDataType(cDtAlteracao, grid::TipoData);
    flex_->setColHidden(cID, true);
    flex_->setFixedAlignment(grid::AlinhaCentro);
    flex_->AutoSize(0, NumColunasAlt - 1);
    flex_->setRedraw(true);
    Grelha->setEditavel(false);
    Grelha->setOrdenarPeloCabecalho(true);
    Grelha->setColunasMoveis(true);
    Grelha->horizontalHeader()->setStretchLastSection(true);
}

void fLivro1Alt1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first showing fills the header and loads rows; a later show keeps what is already
    // loaded.
    if (!primeiraVez_)
        return;
    primeiraVez_ = false;
    PropNumero->setText(QString::number(Proprietario));
    PropNome->setText(Mod_Data::NomeDoProprietario(Proprietario));
    ExpMarca->setText(Exploracao);
    ExpDesignacao->setText(Mod_Data::DesignacaoDaExploracao(Proprietario, Exploracao));
    LivroNumero->setText(Livro);
    Linha->setText(LinhaLivro);
    CarregarAlteracoes();
}

void fLivro1Alt1::CarregarAlteracoes()
{
    flex_->setRedraw(false);
    // LinhaLivro is text and is turned into an integer for the query. Each change becomes one
    // appended row, its observation cut to caracteresObs characters: a 250-character note shows
    // its first 100, and the box shows the rest.
    for (const AlteracoesLinha::Alteracao& a :
         AlteracoesLinha::Ler(Proprietario, Exploracao, LinhasLivro::Inteiro(LinhaLivro))) {
        flex_->AddItem({QString::number(a.Linha), a.DtAlteracao, a.Campo, a.ValorAnt, a.ValorPos, a.Utilizador,
                        a.Obs.left(caracteresObs), QString::number(a.ID)});
    }
    // The line column is hidden once filled, since the header's Linha box already shows the line
    // asked for.
    flex_->setColHidden(cLinha, true);
    // Sized again so the column widths fit the loaded values, not just the titles.
    flex_->AutoSize(0, NumColunasAlt - 1);
    flex_->setRedraw(true);
}

qint32 fLivro1Alt1::idActual() const
{
    const int row = Grelha->Row();
    // A header row gives 0; otherwise the hidden ID cell's text becomes an integer. With one fixed
    // row, grid row 0 gives 0 and row 3 gives that row's ID.
    return row >= flex_->FixedRows() ? LinhasLivro::Inteiro(flex_->TextMatrix(row, cID)) : 0;
}

void fLivro1Alt1::MostrarObservacao()
{
    // Cleared first, so a row with no observation, or a read error, leaves the box empty instead
    // of showing the previous row's text.
    Obs->clear();
    if (!flex_->Redraw())
        return;
    try {
        // Observacao returns an optional value; the box is filled only when it holds one.
        if (const auto obs = AlteracoesLinha::Observacao(idActual()))
            Obs->setPlainText(*obs);
    } catch (const db::Error& e) {
        msg::MsgBox("Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description(),
                    msg::OKOnly | msg::Exclamation, QStringLiteral("E R R O"));
    }
}

void fLivro1Alt1::GravarObs()
{
    try {
        // Saves under the ID of the row the user is on, which is 0 when that row is the header.
        AlteracoesLinha::GravarObservacao(idActual(), Obs->toPlainText());
    } catch (const db::Error& e) {
        // Told after the rollback; the typed text stays in the box.
        msg::MsgBox("Ocorreu o Erro: " + QString::number(e.number()) + "\r\n" + e.description()
                        + "\r\n\r\nGravação cancelada!...",
                    msg::OKOnly | msg::Exclamation, QStringLiteral("Gravar Observações"));
    }
}

void fLivro1Alt1::done(int resultado)
{
    // Saves the position on every way of closing, so the next construction restores it.
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
