/*
 * Shows the result of the slaughter query: a header box with owner, holding and date range, and a
 * grid with one row per book line. The caller sets SN and the header fields before showing the
 * window. Preencher then runs in three steps: columns from colunasAbates, the header, and the rows
 * copied from the recordset through PreencherDe. A right-click menu and a double-click open the
 * animal, the entry or exit guide, or the slaughterhouse record for the current row. Listagem
 * prints the grid with the header text as notes.
 */
#include "listings/slaughter/fListaAbates1.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaListagem.h"
#include "controls/listings/CaixaCabecalho.h"
#include "controls/listings/ColunasListagem.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "core/DateText.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "listings/comum/FichasListagem.h"
#include "masters/animals/JanelasAnimal.h"
#include "platform/db/Recordset.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

using listagens::Coluna;

// The column keys are the ones PreencherGrelha fills and Celula reads. Matadouro1 and
// GuiaEntradaTipo carry an extra true flag; they hold the bare slaughterhouse code and the
// entry-document type that the menu actions read back.
const QList<Coluna> colunasAbates = {
    {"Auricular", "Auricular", false, grid::AlinhaEsquerda},
    {"DtNascimento", "Dt.Nascimento", true, grid::AlinhaCentro},
    {"Sexo", "Sexo", false, grid::AlinhaEsquerda},
    {"DtEntrada", "Dt.Entrada", true, grid::AlinhaCentro},
    {"GuiaEntrada", "Guia Entrada", false, grid::AlinhaEsquerda},
    {"DtSaida", QStringLiteral("Dt.Saída"), true, grid::AlinhaCentro},
    {"GuiaSaida", QStringLiteral("Guia Saída"), false, grid::AlinhaEsquerda},
    {"Matadouro", "Matadouro", false, grid::AlinhaEsquerda},
    {"Matadouro1", "Matadouro1", false, grid::AlinhaEsquerda, true},
    {"GuiaEntradaTipo", "GuiaEntradaTipo", false, grid::AlinhaEsquerda, true},
};

}  // namespace

fListaAbates1::fListaAbates1(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fListaAbates1", QStringLiteral("Listagem de Animais Abatidos"), QSize(7245, 4500),
                     impressora)
{
    auto* frame = new QGroupBox(QStringLiteral("Dados do Proprietário/Exploração:"), this);
    Proprietario = listagens::CaixaCabecalho(frame, "Proprietario", Qt::AlignRight);
    ProprietarioDes = listagens::CaixaCabecalho(frame, "ProprietarioDes");
    Exploracao = listagens::CaixaCabecalho(frame, "Exploracao");
    ExploracaoDes = listagens::CaixaCabecalho(frame, "ExploracaoDes");
    ctlDtInf = listagens::CaixaCabecalho(frame, "ctlDtInf", Qt::AlignHCenter);
    ctlDtSup = listagens::CaixaCabecalho(frame, "ctlDtSup", Qt::AlignHCenter);
    auto* g = new QGridLayout(frame);
    g->addWidget(new QLabel(QStringLiteral("Proprietário:"), frame), 0, 0);
    g->addWidget(Proprietario, 0, 1);
    g->addWidget(ProprietarioDes, 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Exploração:"), frame), 1, 0);
    g->addWidget(Exploracao, 1, 1);
    g->addWidget(ExploracaoDes, 1, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Com saída para abate entre"), frame), 2, 0, 1, 2);
    g->addWidget(ctlDtInf, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("e"), frame), 2, 3);
    g->addWidget(ctlDtSup, 2, 4);
    g->setColumnStretch(2, 1);
    Corpo()->addWidget(frame);

    Grelha = new GrelhaListagem;
    Hospedar(Grelha, Grelha->FlexGrid());
    connect(Grelha, &GrelhaListagem::MouseClick, this, &fListaAbates1::Rato);
    connect(Grelha, &GrelhaListagem::DblClick, this, &fListaAbates1::DuploClique);
    bListagem = Botao("bListagem", QStringLiteral("&Listagem"));
    connect(bListagem, &QPushButton::clicked, this, &fListaAbates1::Listagem);

    mnu_FichaAnimal = ItemMenu("mnu_FichaAnimal", QStringLiteral("Ficha do Animal"), [this] {
        // The row tests differ: this item, the exit-guide item and the slaughterhouse item need
        // row > 0, while the entry-guide item accepts row >= 0. LinhaActual already returns -1 off
        // the data rows.
        const int row = LinhaActual();
        if (row > 0)
            FichasListagem::AbrirAnimal(Celula(row, "Auricular"), this);
    });
    mnu->setDefaultAction(mnu_FichaAnimal);
    mnu_GuiaEntrada = ItemMenu("mnu_GuiaEntrada", QStringLiteral("Guia de Entrada"), [this] {
        const int row = LinhaActual();
        if (row < 0)
            return;
        const QString numero = Celula(row, "GuiaEntrada");
        const int tipo = Celula(row, "GuiaEntradaTipo").toInt();
        // Only types 253 and 255 open an entry guide, with the type taken from the GuiaEntradaTipo
        // cell; any other type, or an empty number, does nothing.
        if (!numero.isEmpty() && (tipo == 253 || tipo == 255))
            JanelasAnimal::EditarGuia(tipo, numero, this);
    });
    mnu_GuiaSaida = ItemMenu("mnu_GuiaSaida", QStringLiteral("Guia de Saída"), [this] {
        const int row = LinhaActual();
        if (row > 0 && !Celula(row, "GuiaSaida").isEmpty())
            JanelasAnimal::EditarGuia(253, Celula(row, "GuiaSaida"), this);
    });
    mnu->addSeparator();
    mnu_FichaMatadouro = ItemMenu("mnu_FichaMatadouro", QStringLiteral("Ficha do Matadouro"), [this] {
        const int row = LinhaActual();
        if (row > 0)
            FichasListagem::AbrirMatadouro(Celula(row, "Matadouro1"), this);
    });
}

void fListaAbates1::Preencher()
{
    // The order matters: the columns must exist before PreencherGrelha looks them up by key
    // through ColunasDaGrelha.
    PrepararGrelha();
    PreencherCabecalho();
    PreencherGrelha();
}

void fListaAbates1::PreencherCabecalho()
{
    Proprietario->setText(QString::number(nProprietario));
    ProprietarioDes->setText(Mod_Data::NomeDoProprietario(nProprietario));
    Exploracao->setText(sExploracao);
    ExploracaoDes->setText(Mod_Data::DesignacaoDaExploracao(nProprietario, sExploracao));
    ctlDtInf->setText(DateText::shortDate(vDtSaidaInf));
    ctlDtSup->setText(DateText::shortDate(vDtSaidaSup));
}

void fListaAbates1::PrepararGrelha()
{
    listagens::PrepararColunas(*Linhas(), colunasAbates, listagens::Larguras::Conteudo, true);
}

void fListaAbates1::PreencherGrelha()
{
    // Without a recordset the grid keeps only its prepared columns.
    if (!SN)
        return;
    FlexGrid& f = *Linhas();
    listagens::ColunasDaGrelha colunas(f);
    const listagens::CamposDaLinha r(*SN);
    // The lambda ignores its argument and reads every field through r, which was built on the same
    // recordset that PreencherDe walks.
    PreencherDe(*SN, [&colunas, &r](const db::Recordset&) {
        using listagens::Texto;
        // The Matadouro column joins code and name: code "A" with name "B" gives "A - B".
        // Matadouro1 keeps the bare code for the record lookup.
        const QString codigo = Texto(r, "SaiMatadouro");
        listagens::LinhaNova linha(colunas);
        linha("Auricular", Texto(r, "Auricular"))("DtNascimento", listagens::Data(r, "DtNascimento"))(
            "Sexo", Texto(r, "Sexo"))("DtEntrada", listagens::Data(r, "EntDataEntrada"))(
            "GuiaEntrada", Texto(r, "EntDocumento"))("DtSaida", listagens::Data(r, "SaiDataSaida"))(
            "GuiaSaida", Texto(r, "SaiDocumento"))("Matadouro", codigo + QStringLiteral(" - ") + Texto(r, "NomeMatadouro"))(
            "Matadouro1", codigo)("GuiaEntradaTipo", Texto(r, "EntDocumentoTipo"));
    });
    // Column widths follow the content once all rows are in.
    listagens::AjustarAoConteudo(f);
}

void fListaAbates1::Rato(int Button, int /*nRow*/, int nCol, int nMouseRow, int nMouseCol)
{
    // The three items are re-enabled on every click, so no item stays disabled from an earlier
    // row.
    for (QAction* item : {mnu_GuiaEntrada, mnu_GuiaSaida, mnu_FichaMatadouro})
        item->setEnabled(true);
    // Over a data row only, which the press made current.
    if (Button == 2 && Grelha->LinhaDeDados(nMouseRow))
        RatoNaGrelha(Button, nMouseRow, nCol, nMouseRow, nMouseCol);
}

void fListaAbates1::PrepararMenu(int linha)
{
    // Each item is enabled only when its cell on that row is non-empty; the animal item is never
    // disabled here.
    mnu_GuiaEntrada->setEnabled(!Celula(linha, "GuiaEntrada").isEmpty());
    mnu_GuiaSaida->setEnabled(!Celula(linha, "GuiaSaida").isEmpty());
    mnu_FichaMatadouro->setEnabled(!Celula(linha, "Matadouro1").isEmpty());
}

void fListaAbates1::DuploClique(int row, int col)
{
    // The double-click is ignored while the window is busy or when it lands off a data row. The
    // clicked cell is made current first, with col kept at 0 or above, so the animal action reads
    // the clicked row.
    if (Ocupada() || !Grelha->LinhaDeDados(row))
        return;
    Grelha->setCurrentCell(row, std::max(0, col));
    mnu_FichaAnimal->trigger();
}

void fListaAbates1::Listagem()
{
    // Header lines joined with CR-LF become the printout's notes, for example "Proprietário:
    // <name>\r\nExploração: <code>   <designation>\r\n…".
    const QString obs = QStringLiteral("Proprietário: ") + ProprietarioDes->text() + QStringLiteral("\r\nExploração: ")
                        + Exploracao->text() + QStringLiteral("   ") + ExploracaoDes->text()
                        + QStringLiteral("\r\nSaídas para Matadouro entre: ") + ctlDtInf->text() + QStringLiteral("  e  ")
                        + ctlDtSup->text() + QStringLiteral("\r\n");
    // The printer object lives only for this job. Its Percentagem progress is forwarded to this
    // window's Percentagem, and it prints in the listing printer's orientation.
    Imprimir([this, &obs] {
        clsImprimirFlexGrid cListagem(impressoraDaListagem());
        cListagem.setGrelha(Linhas());
        cListagem.setTitulo(QStringLiteral("Listagem de Animais Enviados P/Matadouro"));
        cListagem.setObs1(obs);
        connect(&cListagem, &clsImprimirFlexGrid::Percentagem, this, &fListaAbates1::Percentagem);
        cListagem.Executar(impressoraDaListagem().Orientation(), false);
    });
}

QString fListaAbates1::Celula(int row, const QString& chave) const
{
    // Cells are read by column key, so callers do not depend on the column order.
    return listagens::Celula(*Linhas(), row, chave);
}

int fListaAbates1::LinhaActual() const
{
    const int row = Linhas()->Row();
    // Returns -1 for the header row or any row that is not a data row.
    return Grelha->LinhaDeDados(row) ? row : -1;
}
