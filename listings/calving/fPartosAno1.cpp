/*
 * Shows the calving map in a grid and prints it. Preencher fills the heading from the selection
 * window and rebuilds the columns. It then reads the dams through MapaPartos::Ler, writes one row
 * for each, adds the totals row and fits the widths. The grid has two fixed rows: row 0 holds the
 * band over the year and interval columns and repeats the caption elsewhere, while row 1 holds the
 * captions. A sort resets the model, and Reordenada then puts the totals back; column moves are
 * limited, and the animal actions and printing work on the rows as shown.
 */
#include "listings/calving/fPartosAno1.h"

#include "controls/combo/ComboNum.h"
#include "controls/combo/ComboText.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaListagem.h"
#include "controls/listings/ColunasListagem.h"
#include "core/ProgramState.h"
#include "listings/calving/ImprimirMapaPartos.h"
#include "listings/calving/MapaPartos.h"
#include "listings/calving/fPartosAno.h"
#include "listings/calving/fPartosAno2.h"
#include "listings/comum/FichasListagem.h"
#include "masters/animals/JanelasAnimal.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>

namespace {

const QString bandaAnos = QStringLiteral("Número de Partos / Intervalo");
// Identification columns stay among the first seven places.
constexpr int colunasIdentificacao = 7;

// chave is the key cells are found by; legenda fills both fixed rows; data makes the column a date
// column.
struct ColunaMapa {
    const char* chave;
    QString legenda;
    bool data = false;
};

// Seven entries, the first seven columns in this order; "Numcasa" is the key PreencherGrelha
// fills.
const QList<ColunaMapa> colunasMapa = {
    {"Auricular", "Auricular"},   {"Numcasa", "Num.Casa"},       {"Sigla", "Sigla/Ferro"},
    {"DtNascimento", "Dt.Nascimento", true}, {"Raca", QStringLiteral("Raça")}, {"Nome", "Nome"},
    {"Situacao", QStringLiteral("Situação")},
};

// 2019 gives "Ano_2019"; Totais and Mover spot year columns by the "Ano_" prefix.
QString chaveAno(int ano)
{
    return QStringLiteral("Ano_") + QStringLiteral("%1").arg(ano, 4, 10, QLatin1Char('0'));
}

// Adds a column at the right end and returns its index: with 7 columns the new one is 7.
int acrescentarColuna(FlexGrid& f, const QString& chave, const QString& banda, const QString& legenda)
{
    const int c = f.Cols();
    f.setCols(c + 1);
    f.setTextMatrix(0, c, banda);
    f.setTextMatrix(1, c, legenda);
    f.setColKey(c, chave);
    return c;
}

}  // namespace

fPartosAno1::fPartosAno1(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fPartosAno1", QStringLiteral("Mapa de Parturientes por Ano"), QSize(9015, 5115),
                     impressora)
{
    auto* g = new QGridLayout;
    static_cast<CabecalhoFemeas::Caixas&>(*this) = CabecalhoFemeas::Criar(this, g);
    Corpo()->addLayout(g);

    Grelha = new GrelhaListagem;
    Hospedar(Grelha, Grelha->FlexGrid());
    connect(Grelha, &GrelhaListagem::MouseClick, this, &fPartosAno1::Rato);
    connect(Grelha, &GrelhaFlex::BeforeMoveColumn, this, &fPartosAno1::Mover);
    // Queued, so Reordenada runs from the event loop after the reset has been handled, not in the
    // middle of it.
    connect(Linhas(), &QAbstractItemModel::modelReset, this, &fPartosAno1::Reordenada, Qt::QueuedConnection);
    bColunas = Botao("bColunas", QStringLiteral("Colunas"));
    bListagem = Botao("bListagem", QStringLiteral("&Listagem"));
    connect(bColunas, &QPushButton::clicked, this, &fPartosAno1::Colunas);
    connect(bListagem, &QPushButton::clicked, this, &fPartosAno1::Listagem);

    mnu_FichaAnimal = ItemMenu("mnu_FichaAnimal", QStringLiteral("Ficha do Animal"), [this] {
        FichasListagem::NoAnimal(FichasListagem::AbrirAnimal, AuricularActual(), this);
    });
    mnu_Arvore = ItemMenu("mnu_Arvore", QStringLiteral("Árvore Genealógica"), [this] {
        FichasListagem::NoAnimal(JanelasAnimal::AbrirArvore, AuricularActual(), this);
    });
    mnu_Descendencia = ItemMenu("mnu_Descendencia", QStringLiteral("Descendência"), [this] {
        FichasListagem::NoAnimal(JanelasAnimal::ListarDescendencia, AuricularActual(), this);
    });
}

void fPartosAno1::Preencher()
{
    PreencherCabecalho();
    // Order matters: the year columns made here are the ones PreencherGrelha looks up.
    PrepararGrelha();
    PreencherGrelha();
}

void fPartosAno1::PreencherCabecalho()
{
    // Without a selection window the heading boxes stay as they are.
    if (!fComandos)
        return;
    CabecalhoFemeas::Mostrar(*this, fComandos->Proprietario->mValorNumero(), fComandos->Exploracao->mValorCodigo(),
                             fComandos->DtInf->date(), fComandos->DtSup->date());
}

void fPartosAno1::PrepararGrelha()
{
    FlexGrid& f = *Linhas();
    // Drawing is held off during the rebuild and put back as it was; old totals are cleared before
    // the rows go.
    const bool desenho = f.Redraw();
    f.setRedraw(false);
    f.LimparSubtotais();
    f.setFixedRows(2);
    f.setRows(2);
    f.setCols(0);
    for (const ColunaMapa& coluna : colunasMapa) {
        const int c = acrescentarColuna(f, QString::fromLatin1(coluna.chave), coluna.legenda, coluna.legenda);
        if (coluna.data)
            f.setColDataType(c, grid::TipoData);
    }
    // Years 2019 to 2021 make columns 7, 8 and 9, and Intervalo becomes column 10; a first year
    // after the last makes no year column.
    for (int ano = nAnoI; ano <= nAnoS; ++ano)
        f.setColFormat(acrescentarColuna(f, chaveAno(ano), bandaAnos, QString::number(ano)), QStringLiteral("#"));
    f.setColFormat(acrescentarColuna(f, QStringLiteral("Intervalo"), bandaAnos, QStringLiteral("Int.Médio")),
                   QStringLiteral("#"));
    f.setFixedAlignment(grid::AlinhaCentro);
    f.setRedraw(desenho);
}

void fPartosAno1::PreencherGrelha()
{
    // Without table names the grid keeps its headings only.
    if (sTabela.isEmpty() || sTabela1.isEmpty())
        return;
    const QList<MapaPartos::Femea> femeas = [this] {
        const CursorOcupado cursor;
        return MapaPartos::Ler(Arranque::DBase().connection(), sTabela, sTabela1);
    }();
    FlexGrid& f = *Linhas();
    listagens::ColunasDaGrelha colunas(f);
    PreencherDe(int(femeas.size()), [&f, &colunas, &femeas](int i) {
        const MapaPartos::Femea& femea = femeas[i];
        listagens::LinhaNova linha(colunas);
        linha("Auricular", femea.auricular)("Numcasa", femea.numCasa)("Sigla", femea.sigla)(
            "DtNascimento", femea.nascimento)("Raca", femea.raca)("Nome", femea.nome)("Situacao", femea.situacao);
        // Years outside the map have no column.
        for (auto it = femea.partosPorAno.cbegin(); it != femea.partosPorAno.cend(); ++it)
            if (f.ColIndex(chaveAno(it.key())) >= 0)
                linha(chaveAno(it.key()), it.value());
        linha("Intervalo", femea.intervaloMedio);
    });
    Totais();
    // From here on Reordenada may restore the totals after a sort.
    preenchida_ = true;
    MostrarRegistos(int(femeas.size()));
    AjustarLarguras();
}

// The one totals row under the dams: the sum of each year.
void fPartosAno1::Totais()
{
    // Only the year columns are summed, not Intervalo; the row takes the inactive highlight
    // colours of the window's palette.
    FlexGrid& f = *Linhas();
    f.setSubtotalPosition(FlexGrid::Abaixo);
    const QColor fundo = palette().color(QPalette::Inactive, QPalette::Highlight);
    const QColor texto = palette().color(QPalette::Inactive, QPalette::HighlightedText);
    for (int c = 0; c < f.Cols(); ++c)
        if (f.ColKey(c).startsWith(QStringLiteral("Ano_")))
            f.Subtotal(FlexGrid::Soma, -1, c, QStringLiteral("#;#;"), fundo, texto, true,
                       QStringLiteral("Totais"));
}

// A sort drops the grid's sums: they come back under the sorted dams.
void fPartosAno1::Reordenada()
{
    const FlexGrid& f = *Linhas();
    // Nothing happens before the first fill, with no data rows, or while a totals row is still
    // there, so there is never a second one.
    if (!preenchida_ || f.Rows() <= f.FixedRows())
        return;
    for (int r = f.FixedRows(); r < f.Rows(); ++r)
        if (f.IsSubtotal(r))
            return;
    Totais();
}

// Each column fitted to its caption and cells; the band over the years
// spans them and widens none.
void fPartosAno1::AjustarLarguras()
{
    FlexGrid& f = *Linhas();
    QStringList banda;
    for (int c = 0; c < f.Cols(); ++c) {
        banda << f.TextMatrix(0, c);
        // Banded columns have row 0 blanked for the fit, so a year column headed "2019" is sized
        // by that and its counts, not the long band text; identification columns repeat their
        // caption and keep it.
        if (f.TextMatrix(0, c) != f.TextMatrix(1, c))
            f.setTextMatrix(0, c, QString());
    }
    listagens::AjustarAoConteudo(f);
    for (int c = 0; c < f.Cols(); ++c)
        f.setTextMatrix(0, c, banda[c]);
}

void fPartosAno1::Rato(int Button, int /*nRow*/, int nCol, int nMouseRow, int nMouseCol)
{
    // Over a dam's row only: not the headings, nor the totals.
    if (Button == 2 && Grelha->LinhaDeDados(nMouseRow) && !Linhas()->IsSubtotal(nMouseRow))
        RatoNaGrelha(Button, nMouseRow, nCol, nMouseRow, nMouseCol);
}

void fPartosAno1::Mover(int Col, int Posicao, bool& Cancel)
{
    const bool ano = Linhas()->ColKey(Col).startsWith(QStringLiteral("Ano_"), Qt::CaseInsensitive);
    // Any year column stays put, and no column may go to position 7 or beyond: moving Nome to 8 is
    // refused, while moving Sigla to 0 is allowed.
    if (ano || Posicao >= colunasIdentificacao)
        Cancel = true;
}

void fPartosAno1::Colunas()
{
    fPartosAno2 escolha(this);
    escolha.Grelha = Linhas();
    escolha.exec();
}

void fPartosAno1::Listagem()
{
    const FlexGrid& f = *Linhas();
    // Only headings and no dams: a beep, and nothing is printed.
    if (f.Rows() <= f.FixedRows()) {
        msg::Beep();
        return;
    }
    if (msg::MsgBox(QStringLiteral("Confirma a impressão do Mapa?"), msg::YesNo | msg::Question,
                    QStringLiteral("Mapa de Partos"))
        != msg::Answer::Yes)
        return;
    // The heading as shown in the boxes goes to the printout.
    const MapaPartos::TextosMapa textos{DtInf->text(),    DtSup->text(),      PropNumero->text(),
                                        PropNome->text(), ExpMarca->text(), ExpDesignacao->text()};
    Imprimir([this, &f, &textos] { MapaPartos::ImprimirMapaPartos(impressoraDaListagem(), f, textos); });
}

QString fPartosAno1::AuricularActual() const
{
    const FlexGrid& f = *Linhas();
    const int row = f.Row();
    // Read by the "Auricular" key, so a moved column still gives the tag; heading and totals rows
    // give an empty string.
    if (!Grelha->LinhaDeDados(row) || f.IsSubtotal(row))
        return {};
    return listagens::Celula(f, row, QStringLiteral("Auricular"));
}
