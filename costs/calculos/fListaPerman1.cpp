/*
 * Shows the stay table in a groupable grid and offers the animal's record and a printout.
 * kColunasPerm sets the grid's column order, keys, formats, alignment and types. Preencher reads
 * the temporary table named in sTabela, joins in the aptitude and breed names, fills one row per
 * animal by column key, and then adds column sums. A choice in the grid, or "Ficha Animal", opens
 * the record of the current row's ear tag. "Impressão" prints the grid and reports progress
 * through Percentagem.
 */
#include "costs/calculos/fListaPerman1.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/listings/TabelaTemporaria.h"
#include "controls/printouts/clsImprimirGrelhaGrupos.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Mod_Data_Distribuicao.h"
#include "masters/animals/clsFicAnimais.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/msg/MsgBox.h"
#include "ui/CursorOcupado.h"
#include "ui/NamedControl.h"
#include "ui/Twips.h"

#include <QPushButton>

namespace {

// Defines one grid column: its heading, the key Preencher uses to find it, a display format, an
// alignment and a data type, where 0 leaves the default.
struct ColunaPerm {
    const char* titulo;
    const char* chave;
    const char* formato;
    int alinhamento;
    int tipo;
};

// The order of these entries is the order of the grid's columns. Preencher finds each cell by key,
// so reordering is harmless as long as the keys stay the same.
constexpr ColunaPerm kColunasPerm[] = {
    {"Auricular", "Auricular", "", grid::AlinhaGeral, 0},
    {"Num.Casa", "NumCasa", "", grid::AlinhaEsquerda, 0},
    {"Aptidão", "Aptidao", "", grid::AlinhaGeral, 0},
    {"Sexo", "Sexo", "", grid::AlinhaGeral, 0},
    {"Raça", "Raca", "", grid::AlinhaGeral, 0},
    {"Dt.Nascimento", "DtNascimento", "", grid::AlinhaCentro, grid::TipoData},
    {"Proprietário", "Proprietario", "", grid::AlinhaGeral, 0},
    {"Exploração", "Exploracao", "", grid::AlinhaEsquerda, 0},
    {"Parque", "Parque", "", grid::AlinhaGeral, 0},
    {"Dt.Entrada", "DtEntrada", "", grid::AlinhaGeral, grid::TipoData},
    {"Id.Electrónica", "Chip", "", grid::AlinhaEsquerda, 0},
    {"Peso", "Peso", "0.000", grid::AlinhaDireita, 0},
    {"Custo Alim.", "CustoAlim", "0.00", grid::AlinhaDireita, 0},
    {"Custo Admin.", "CustoAdmin", "0.00", grid::AlinhaDireita, 0},
    {"Custo Extras", "CustoExtras", "0.00", grid::AlinhaDireita, 0},
    {"Custo Total", "CustoTotal", "0.00", grid::AlinhaDireita, 0},
};

const QString kTitulo = QStringLiteral("Listagem de Permanências");

// A null field counts as 0, so a missing weight or cost adds nothing to a sum.
double numero(const QVariant& v)
{
    return v.isNull() ? 0 : v.toDouble();
}

// A missing or invalid date becomes a null value, and the cell is left empty.
QVariant dataDe(const db::Recordset& rs, const char* campo)
{
    const QDateTime d = rs.dateValue(QString::fromLatin1(campo));
    return d.isValid() ? QVariant(d.date()) : QVariant();
}

}  // namespace

fListaPerman1::fListaPerman1(QWidget* dono, prn::Printer& impressora)
    : JanelaListagem(dono, "fListaPerman1", QStringLiteral("Listagem de Permanência"), QSize(6870, 3690), impressora)
{
    // The size is given in twips and converted to pixels.
    resize(Twips::px(7935), Twips::px(4890));
    Grelha = ui::named<GrelhaGrupos>(this, "Grelha");
    Hospedar(Grelha);
    bFicha = Botao("bFicha", QStringLiteral("&Ficha Animal"));
    bImpressao = Botao("bImpressao", QStringLiteral("&Impressão"));
    connect(bFicha, &QPushButton::clicked, this, &fListaPerman1::bFicha_Click);
    connect(bImpressao, &QPushButton::clicked, this, &fListaPerman1::bImpressao_Click);
    // A choice made in the grid does the same as the button; its row and data are ignored, since
    // bFicha_Click reads the grid's current row.
    connect(Grelha, &GrelhaGrupos::Escolheu, this, [this](int, const QVariant&) { bFicha_Click(); });
    PrepararGrelha();
}

void fListaPerman1::PrepararGrelha()
{
    FlexGrid* g = Grelha->FlexGrid();
    // Drawing is off while the columns are set up and turned back on at the end.
    g->setRedraw(false);
    g->setFixedRows(1);
    g->setRows(1);
    g->setCols(static_cast<int>(std::size(kColunasPerm)));
    for (int c = 0; c < g->Cols(); ++c) {
        const ColunaPerm& col = kColunasPerm[c];
        g->setTextMatrix(0, c, QString::fromUtf8(col.titulo));
        g->setColKey(c, QString::fromLatin1(col.chave));
        g->setColFormat(c, QString::fromLatin1(col.formato));
        g->setColAlignment(c, col.alinhamento);
        g->setColDataType(c, col.tipo);
    }
    g->setFixedAlignment(grid::AlinhaCentro);
    g->AutoSize(0, g->Cols() - 1);
    g->setRedraw(true);
    // The grid starts with no grouped columns.
    Grelha->setGrupos(0);
}

void fListaPerman1::Preencher()
{
    db::Connection& ligacao = Arranque::DBase().connection();
    // An empty name, or a table that no longer exists, gives a message and leaves the grid with
    // only its heading.
    if (sTabela.isEmpty() || !listagens::TabelaTemporaria::Existe(ligacao, sTabela)) {
        msg::MsgBox(QStringLiteral("Não existem dados para listar..."), msg::OKOnly | msg::Information, kTitulo);
        return;
    }
    const QString t = QStringLiteral("temp.") + db::Database::quote(sTabela);
    // LEFT JOINs keep animals whose aptitude or breed code has no match, showing an empty name;
    // rows are sorted by ear tag.
    db::Recordset sn = db::Recordset::openSnapshot(
        Arranque::DBase(), QStringLiteral("SELECT t.*, a.Designacao AS Aptidao1, r.Designacao AS Raca1 FROM %1 AS t "
                                          "LEFT JOIN TbAptidao AS a ON t.Aptidao = a.Codigo "
                                          "LEFT JOIN TbRacas AS r ON t.Raca = r.Codigo ORDER BY t.Auricular")
                               .arg(t));
    FlexGrid* g = Grelha->FlexGrid();
    const auto col = [g](const char* chave) { return g->ColIndex(QString::fromLatin1(chave)); };
    PreencherDe(sn, [&](const db::Recordset& rs) {
        g->AddItem({});
        const int r = g->Rows() - 1;
        const auto texto = [&](const char* chave, const char* campo) {
            g->setTextMatrix(r, col(chave), rs.value(QString::fromLatin1(campo)).toString());
        };
        texto("Auricular", "Auricular");
        texto("NumCasa", "NumCasa");
        texto("Aptidao", "Aptidao1");
        // Any sex other than "M" in any case, an empty one included, is shown as "Fêmea".
        g->setTextMatrix(r, col("Sexo"), rs.value(QStringLiteral("Sexo")).toString().toUpper() == QStringLiteral("M")
                                             ? QStringLiteral("Macho")
                                             : QStringLiteral("Fêmea"));
        texto("Raca", "Raca1");
        g->setTextMatrix(r, col("DtNascimento"), dataDe(rs, "DtNascimento"));
        texto("Proprietario", "Proprietario1");
        texto("Exploracao", "Exploracao");
        texto("Parque", "Parque1");
        g->setTextMatrix(r, col("DtEntrada"), dataDe(rs, "DtEntrada"));
        texto("Chip", "Chip");
        // Weight is the entry weight plus the weight gained, for example 250.5 + 120.25 = 370.75.
        g->setTextMatrix(r, col("Peso"), numero(rs.value(QStringLiteral("PesoEntrada")))
                                             + numero(rs.value(QStringLiteral("PesoGanho"))));
        const QVariant alim = rs.value(QStringLiteral("AcumAlim"));
        const QVariant extras = rs.value(QStringLiteral("AcumExtra"));
        // The admin cost is the purchase price plus the accumulated admin cost and always has a
        // value. Feeding and extras stay null when absent, so their cells are left empty.
        const double admin = numero(rs.value(QStringLiteral("PrecoCompra"))) + numero(rs.value(QStringLiteral("AcumAdmin")));
        g->setTextMatrix(r, col("CustoAlim"), alim.isNull() ? QVariant() : QVariant(alim.toDouble()));
        g->setTextMatrix(r, col("CustoAdmin"), admin);
        g->setTextMatrix(r, col("CustoExtras"), extras.isNull() ? QVariant() : QVariant(extras.toDouble()));
        // The total of the three costs as the row shows them, to the cent.
        g->setTextMatrix(r, col("CustoTotal"), Mod_Data::ArredondarCentimos(admin)
                                                   + Mod_Data::ArredondarCentimos(numero(extras))
                                                   + Mod_Data::ArredondarCentimos(numero(alim)));
        // The row data holds the ear tag.
        g->setRowData(r, rs.value(QStringLiteral("Auricular")));
    });
    // Hides the progress bar used while filling.
    MostrarFita(false);
    g->AutoSize(0, g->Cols() - 1);
    // Adds sums for weight and the four cost columns, each with its own format.
    Grelha->setColSoma(QStringLiteral("#Peso|0.000#CustoAlim|0.00#CustoAdmin|0.00#CustoExtras|0.00#CustoTotal|0.00"));
    Grelha->Redesenhar();
}

void fListaPerman1::bFicha_Click()
{
    FlexGrid* g = Grelha->FlexGrid();
    const int row = g->Row();
    const int colAuricular = g->ColIndex(QStringLiteral("Auricular"));
    // The ear tag is read only when the current row lies inside the grid.
    const QString auricular = row >= g->FixedRows() && row < g->Rows() ? g->TextMatrix(row, colAuricular) : QString();
    // Heading or sum row, a grid grouped by ear tag, or no tag: a beep.
    if (row < g->FixedRows() || row >= g->Rows() || g->IsSubtotal(row) || colAuricular < Grelha->Grupos()
        || auricular.trimmed().isEmpty()) {
        msg::Beep();
        return;
    }
    // Opens the record of that tag as an existing animal, not as a new one.
    clsFicAnimais ficha;
    ficha.AnimaisValidos = true;
    ficha.Metodo = 0;
    ficha.BuscaAuricular = auricular;
    ficha.ModoNovo = false;
    ficha.Executar(false, this);
}

void fListaPerman1::bImpressao_Click()
{
    // The busy cursor covers the whole printout.
    CursorOcupado ocupado;
    Imprimir([this] {
        clsImprimirGrelhaGrupos cLista(impressoraDaListagem());
        // Print progress goes to the base window's bar; the second value of the signal is ignored.
        connect(&cLista, &clsImprimirGrelhaGrupos::Progresso, this, [this](double p, long) { Percentagem(p); });
        cLista.setGrelhaGrupos(Grelha);
        cLista.setObs(QString());
        cLista.setShellImpressora(false);
        cLista.setTitulo(QStringLiteral("LISTAGEM DE PERMANÊNCIAS"));
        cLista.setImprimirLinhas(false);
        cLista.setDataImpressao(Relogio::Hoje());
        cLista.Executar();
    });
    // Hides the progress bar once printing ends.
    MostrarFita(false);
}
