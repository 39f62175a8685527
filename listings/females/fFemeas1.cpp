/*
 * The female listing's result window: a JanelaListagem with the shared heading boxes plus the
 * calving class, a grouping grid, a print button and a context menu. Preencher fills the heading
 * from the selection window in fComandos, sets the columns, and fills the grid only when the table
 * named in sTabela exists. The menu opens the animal card or tree for the current row and the
 * owner or holding card for the heading. Listagem prints the grid, with the heading repeated as
 * notes.
 */
#include "listings/females/fFemeas1.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/listings/CaixaCabecalho.h"
#include "controls/listings/ColunasListagem.h"
#include "controls/listings/TabelaTemporaria.h"
#include "controls/printouts/clsImprimirGrelhaGrupos.h"
#include "core/ProgramState.h"
#include "listings/comum/FichasListagem.h"
#include "listings/females/fFemeas.h"
#include "masters/animals/JanelasAnimal.h"
#include "platform/db/Recordset.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

using listagens::Coluna;

// Every date sorts as a date, "Dt.Entrada" too.
const QList<Coluna> colunasFemeas = {
    {"Auricular", "Auricular", false, grid::AlinhaEsquerda},
    {"DtNascimento", "Dt.Nascimento", true, grid::AlinhaEsquerda},
    {"NumCasa", "Num.Casa", false, grid::AlinhaEsquerda},
    {"Sigla", "Sigla/Tatuagem", false, grid::AlinhaEsquerda},
    {"Raca", QStringLiteral("Raça"), false, grid::AlinhaEsquerda},
    {"AuricularMae", QStringLiteral("Auricular Mãe"), false, grid::AlinhaEsquerda},
    {"UltParto", "Ult.Parto", true, grid::AlinhaEsquerda},
    {"Aptidao", "Aptidao", false, grid::AlinhaEsquerda},
    {"Cor", "Cor", false, grid::AlinhaEsquerda},
    {"AuricularPai", "Auricular Pai", false, grid::AlinhaEsquerda},
    {"Nome", "Nome", false, grid::AlinhaEsquerda},
    {"Parque", "Parque", false, grid::AlinhaEsquerda},
    {"UltGuia", "Ult.Guia", false, grid::AlinhaEsquerda},
    {"DtUltGuia", "Dt.UltimaGuia", true, grid::AlinhaEsquerda},
    {"DtEntrada", "Dt.Entrada", true, grid::AlinhaEsquerda},
    {"NumPartos", "Num.Partos", false, grid::AlinhaDireita},
};

// "number(type)", or nothing for a blank guide number.
QString ultimaGuia(const listagens::CamposDaLinha& r)
{
    const QString numero = listagens::Texto(r, "UltimaGuia");
    // The number is trimmed, so a number made only of spaces counts as blank. For example, number
    // "123" with type "A" gives "123(A)".
    if (numero.trimmed().isEmpty())
        return {};
    return numero + u'(' + listagens::Texto(r, "UltimaGuiaTipo") + u')';
}

}  // namespace

fFemeas1::fFemeas1(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fFemeas1", QStringLiteral("Listagem de Fêmeas"), QSize(9015, 5115), impressora)
{
    auto* g = new QGridLayout;
    // Fills the CabecalhoFemeas base with the boxes Criar made in rows 0 to 2 of g; the class box
    // goes in row 3 under them.
    static_cast<CabecalhoFemeas::Caixas&>(*this) = CabecalhoFemeas::Criar(this, g);
    TipoParto = listagens::CaixaCabecalho(this, "TipoParto");
    g->addWidget(new QLabel(QStringLiteral("que"), this), 3, 0);
    g->addWidget(TipoParto, 3, 1, 1, 4);
    Corpo()->addLayout(g);

    Grelha = new GrelhaGrupos;
    Hospedar(Grelha);
    bListagem = Botao("bListagem", QStringLiteral("&Listagem"));
    connect(bListagem, &QPushButton::clicked, this, &fFemeas1::Listagem);

    // Both animal items go through NoAnimal, so they do nothing on a header or subtotal row, where
    // AuricularActual returns an empty ear tag.
    mnu_Ficha = ItemMenu("mnu_Ficha", QStringLiteral("Ficha do Animal"), [this] {
        FichasListagem::NoAnimal(FichasListagem::AbrirAnimal, AuricularActual(), this);
    });
    mnu_Arvore = ItemMenu("mnu_Arvore", QStringLiteral("Árvore Genealógica"), [this] {
        FichasListagem::NoAnimal(JanelasAnimal::AbrirArvore, AuricularActual(), this);
    });
    mnu->addSeparator()->setObjectName(QStringLiteral("mnu_Sep1"));
    // The owner and holding items read the heading boxes rather than the row, since every row has
    // the selection's owner and holding. A box whose text is not a number gives owner 0 through
    // toInt.
    mnu_Proprietario = ItemMenu("mnu_Proprietario", QStringLiteral("Ficha do Proprietário"), [this] {
        JanelasAnimal::AbrirProprietario(PropNumero->text().toInt(), this);
    });
    mnu_Exploracao = ItemMenu("mnu_Exploracao", QStringLiteral("Ficha da Exploração"), [this] {
        JanelasAnimal::AbrirExploracao(PropNumero->text().toInt(), ExpMarca->text(), this);
    });
}

void fFemeas1::Preencher()
{
    MostrarCabecalho();
    DefinirColunas();
    db::Connection& ligacao = Arranque::DBase().connection();
    // When sTabela is empty or its table no longer exists, the grid stays empty but keeps its
    // columns.
    if (!sTabela.isEmpty() && listagens::TabelaTemporaria::Existe(ligacao, sTabela))
        PreencherGrelha();
}

void fFemeas1::MostrarCabecalho()
{
    if (!fComandos)
        return;
    // Without fComandos the heading is left as it is. The values come from the selection window's
    // boxes as they stand now, not from the Seleccao that built the table.
    CabecalhoFemeas::Mostrar(*this, fComandos->Proprietario->mValorNumero(), fComandos->Exploracao->mValorCodigo(),
                             fComandos->DtInf->date(), fComandos->DtSup->date());
    TipoParto->setText(fComandos->TipoParto->currentText());
}

void fFemeas1::DefinirColunas()
{
    listagens::PrepararColunas(*Linhas(), colunasFemeas, listagens::Larguras::Conteudo, true);
}

void fFemeas1::PreencherGrelha()
{
    db::Connection& ligacao = Arranque::DBase().connection();
    // A snapshot of every row of the table, ordered by ear tag.
    db::Recordset sn = db::Recordset::openSnapshot(
        Arranque::DBase(), QStringLiteral("SELECT * FROM ") + listagens::TabelaTemporaria::SqlDe(ligacao, sTabela)
                               + QStringLiteral(" ORDER BY Auricular"));
    FlexGrid& f = *Linhas();
    listagens::ColunasDaGrelha colunas(f);
    const listagens::CamposDaLinha r(sn);
    // PreencherDe drives the loop. The lambda ignores its argument and reads the current record
    // through r, which is bound to sn.
    PreencherDe(sn, [&colunas, &r](const db::Recordset&) {
        using listagens::Data;
        using listagens::Texto;
        listagens::LinhaNova linha(colunas);
        // Where the table holds joined names, grid keys and fields differ: Raca reads Raca1, Cor
        // reads Cor1, Aptidao reads Aptidao1, Parque reads Parque1 and UltParto reads
        // DtUltimoParto.
        linha("Auricular", Texto(r, "Auricular"))("DtNascimento", Data(r, "DtNascimento"))(
            "NumCasa", Texto(r, "NumCasa"))("Sigla", Texto(r, "Sigla"))("Raca", Texto(r, "Raca1"))(
            "AuricularMae", Texto(r, "AuricularMae"))("UltParto", Data(r, "DtUltimoParto"))(
            "Aptidao", Texto(r, "Aptidao1"))("Cor", Texto(r, "Cor1"))("AuricularPai", Texto(r, "AuricularPai"))(
            "Nome", Texto(r, "Nome"))("Parque", Texto(r, "Parque1"))("UltGuia", ultimaGuia(r))(
            "DtUltGuia", Data(r, "DtUltimaGuia"))("DtEntrada", Data(r, "DtEntrada"))(
            "NumPartos", listagens::Numero(r, "NumPartos"));
    });
    listagens::AjustarAoConteudo(f);
}

void fFemeas1::Listagem()
{
    // The notes repeat the heading on lines joined by \r\n, taken from the boxes as shown on
    // screen.
    const QString obs = QStringLiteral("Proprietário: ") + PropNumero->text() + QStringLiteral(" - ")
                        + PropNome->text() + QStringLiteral("\r\nExploração: ") + ExpMarca->text()
                        + QStringLiteral(" - ") + ExpDesignacao->text() + QStringLiteral("\r\nVacas nascidas entre: ")
                        + DtInf->text() + QStringLiteral(" e ") + DtSup->text()
                        + QStringLiteral("\r\nNúmero de Partos: ") + TipoParto->text();
    Imprimir([this, &obs] {
        clsImprimirGrelhaGrupos cListagem(impressoraDaListagem());
        cListagem.setGrelhaGrupos(Grelha);
        cListagem.setImprimirLinhas(true);
        cListagem.setShellImpressora(false);
        cListagem.setTitulo(QStringLiteral("LISTAGEM DE FÊMEAS"));
        cListagem.setObs(obs);
        cListagem.setObsFontBold(true);
        // Print progress goes to Percentagem; the signal's second argument is ignored.
        connect(&cListagem, &clsImprimirGrelhaGrupos::Progresso, this,
                [this](double percentagem, long) { Percentagem(percentagem); });
        cListagem.Executar();
    });
}

QString fFemeas1::AuricularActual() const
{
    const FlexGrid& f = *Linhas();
    const int row = f.Row();
    // Returns empty on fixed header rows, out-of-range rows and group subtotal rows, so the menu
    // items that need an animal do nothing there.
    if (row < f.FixedRows() || row >= f.Rows() || f.IsSubtotal(row))
        return {};
    return listagens::Celula(f, row, QStringLiteral("Auricular"));
}
