/*
 * The entry analysis window: a parameters frame above a grouping grid that counts lines. The
 * constructor lays out the frame, links the owner and holding combos, prepares the empty grid and
 * restores the window's place. Analisar resets the grid and reads every line of
 * AnaliseEntradasSaidas::Consulta into it. When at least one line came in, it names the columns to
 * count. done saves the window's place before the dialog closes.
 */
#include "listings/entryexit/fAnaliseMovimentos.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGruposCount.h"
#include "controls/listings/ColunasListagem.h"
#include "controls/listings/JanelaListagem.h"
#include "core/DateText.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "listings/entryexit/AnaliseEntradasSaidas.h"
#include "masters/owners/ProprietarioExploracao.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "ui/CursorOcupado.h"
#include "ui/LugarJanela.h"
#include "ui/NamedControl.h"
#include "ui/SeletorData.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ui::named;

namespace {

// Each column is a key and a caption. The keys are the names that Analisar fills through LinhaNova
// and that the count spec names.
const QList<listagens::Coluna> colunasAnalise = {
    {"Origem", "Origem"}, {"Sexo", "Sexo"}, {"Raca", QStringLiteral("Raça")}, {"Destino", "Destino"}};

}  // namespace

fAnaliseMovimentos::fAnaliseMovimentos(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fAnaliseMovimentos"));
    setWindowTitle(QStringLiteral("Análise de Entradas e Saídas"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* frame = new QGroupBox(QStringLiteral("Parâmetros de Análise:"), this);
    Proprietario = named<ComboNum>(frame, "Proprietario");
    Exploracao = named<ComboText>(frame, "Exploracao");
    bProprietarios = named<QToolButton>(frame, "bProprietarios");
    bProprietarios->setText(QStringLiteral("..."));
    bProprietarios->setToolTip(QStringLiteral("Ficheiro de Proprietários"));
    bExploracoes = named<QToolButton>(frame, "bExploracoes");
    bExploracoes->setText(QStringLiteral("..."));
    bExploracoes->setToolTip(QStringLiteral("Ficheiro de Explorações"));
    const QDate hoje = Relogio::Hoje();
    // The period opens on 1 January of the current year and ends today.
    DtInferior = ui::SeletorData(frame, "DtInferior", QDate(hoje.year(), 1, 1));
    DtSuperior = ui::SeletorData(frame, "DtSuperior", hoje);
    // The button sits at the end of the date row, in column 4, under the two card buttons.
    btnAnalisar = named<QPushButton>(frame, "btnAnalisar", QStringLiteral("Analisar    >>"));
    btnAnalisar->setAutoDefault(false);
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel(QStringLiteral("Proprietário:"), frame), 0, 0);
    g->addWidget(Proprietario, 0, 1, 1, 3);
    g->addWidget(bProprietarios, 0, 4);
    g->addWidget(new QLabel(QStringLiteral("Exploração:"), frame), 1, 0);
    g->addWidget(Exploracao, 1, 1, 1, 3);
    g->addWidget(bExploracoes, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Período em Análise:"), frame), 2, 0);
    g->addWidget(DtInferior, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("a"), frame), 2, 2);
    g->addWidget(DtSuperior, 2, 3);
    g->addWidget(btnAnalisar, 2, 4);

    Grelha = new GrelhaGruposCount(this);
    Grelha->setObjectName(QStringLiteral("Grelha"));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(frame);
    raiz->addWidget(new QLabel(QStringLiteral("Estatísticas Encontradas:"), this));
    raiz->addWidget(Grelha, 1);

    const ProprietarioExploracao::Opcoes opcoes{.recarregarAposFicha = true, .dicaComProprietario = true};
    auto* par = new ProprietarioExploracao(this, Proprietario, Exploracao, bProprietarios, bExploracoes, opcoes);
    connect(btnAnalisar, &QPushButton::clicked, this, &fAnaliseMovimentos::Analisar);
    // This runs before the try, so the grid has its columns even if restoring the place or loading
    // the owners throws.
    PrepararGrelha();
    try {
        LugarJanela::Restaurar(this);
        par->CarregarProprietarios();
    } catch (const db::Error& erro) {
        JanelaListagem::MostrarErro(erro);
    }
}

void fAnaliseMovimentos::PrepararGrelha()
{
    // Zero groups and an empty count list clear the grouping and counting left by a previous
    // analysis before the columns are set again.
    Grelha->setGrupos(0);
    Grelha->setColCount({});
    listagens::PrepararColunas(*Grelha->FlexGrid(), colunasAnalise, listagens::Larguras::Legenda);
}

void fAnaliseMovimentos::Analisar()
{
    PrepararGrelha();
    FlexGrid& f = *Grelha->FlexGrid();
    int linhas = 0;
    try {
        // The busy cursor lasts only for the try block. The button is disabled and redraw switched
        // off while rows are added, and both are restored on the error path as well as after the
        // loop.
        const CursorOcupado cursor;
        btnAnalisar->setEnabled(false);
        f.setRedraw(false);
        db::Recordset sn = AnaliseEntradasSaidas::Consulta().Abrir(Arranque::DBase());
        listagens::ColunasDaGrelha colunas(f);
        const listagens::CamposDaLinha r(sn);
        // Each record gives one grid row, with its four cells read by field name through
        // CamposDaLinha, which is bound to the recordset.
        for (; !sn.eof(); sn.moveNext()) {
            using listagens::Texto;
            listagens::LinhaNova linha(colunas);
            linha("Origem", Texto(r, "Origem"))("Sexo", Texto(r, "Sexo"))("Raca", Texto(r, "Raca"))(
                "Destino", Texto(r, "Destino"));
            ++linhas;
        }
    } catch (const db::Error& erro) {
        // Redraw and the button are restored before the message, so the grid repaints and a new
        // analysis can be started. Rows added before the error stay in the grid.
        f.setRedraw(true);
        btnAnalisar->setEnabled(true);
        JanelaListagem::MostrarErro(erro);
        return;
    }
    f.setRedraw(true);
    btnAnalisar->setEnabled(true);
    // Counted at the user's first grouping.
    if (linhas > 0)
        Grelha->setColCount(QStringLiteral("#Origem|0#Sexo|0#Raca|0#Destino|0"));
}

// QDialog::done is reached by accept, reject and the close button alike, so the place is saved
// once however the dialog ends.
void fAnaliseMovimentos::done(int resultado)
{
    LugarJanela::Gravar(this);
    QDialog::done(resultado);
}
