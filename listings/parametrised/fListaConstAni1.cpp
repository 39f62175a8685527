/*
 * Shows an emitted parametrised listing in a grid. Preencher checks that the data table and the
 * column table exist, MontarColunas turns each row of the column table into a grid column, and
 * LerRegistos reads the data table row by row into those columns. OrdenarListagem then sorts the
 * rows and AdicionarTotais appends the totals row. OrdenarListagem drops the old totals row before
 * sorting and runs again whenever a column is dragged. totais_ and tipos_ are filled by
 * MontarColunas and read by the row reading and the totals, while cancelarLeitura_ is set by the
 * Cancelar button between row reads. Printing takes its font and line options from the owning
 * definition window when there is one.
 */
#include "listings/parametrised/fListaConstAni1.h"

#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaListagem.h"
#include "controls/listings/TabelaTemporaria.h"
#include "controls/printouts/clsImprimirFlexGrid.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "listings/parametrised/DefinicaoListagem.h"
#include "listings/parametrised/fListaConstAni.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/msg/MsgBox.h"
#include "ui/NamedControl.h"

#include <QDate>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <QPalette>
#include <QPushButton>
#include <QToolTip>

#include <bit>
#include <optional>

using ui::named;

namespace {

const QString tituloPadrao = QStringLiteral("Listagem Parametrizada de Animais");
const QString linhaTotais = QStringLiteral("Totais");

// The program's database connection, where both temporary tables are looked up.
db::Connection& ligacao()
{
    return Arranque::DBase().connection();
}

// Type codes 3, 4 and 7 are the numeric ones: their columns align right and their values are
// stored as doubles.
bool numerico(int tipo)
{
    return tipo == 3 || tipo == 4 || tipo == 7;
}

// A null stays null, so the cell is left empty. Type 8 is parsed as an ISO date from the first ten
// characters, which drops any time part. Numeric types become doubles and anything else becomes
// text.
QVariant valorDaCelula(const QVariant& v, int tipo)
{
    if (v.isNull())
        return {};
    if (tipo == 8)
        return QDate::fromString(v.toString().left(10), Qt::ISODate);
    if (numerico(tipo))
        return v.toDouble();
    return v.toString();
}

// The number a cell shows, its grouping whatever it is (the locale reads
// "1 250,5" as no number: it groups only from five digits).
bool valorMostrado(const QString& texto, double& valor)
{
    const QLocale local;
    QString limpo;
    // Only digits, the decimal mark and a minus survive. For "-1 250,5" in a locale with a comma
    // decimal mark, the space is dropped and the comma turns into a point, giving "-1250.5".
    for (const QChar c : texto) {
        if (c.isDigit())
            limpo += c;
        else if (QString(c) == local.decimalPoint())
            limpo += u'.';
        else if (QString(c) == local.negativeSign() || c == u'-')
            limpo += u'-';
    }
    bool ok = false;
    valor = limpo.toDouble(&ok);
    return ok;
}

// A column's cells read as the numbers they show. A number's text depends
// only on the number and the column, so each number of a column is read
// once (a listing repeats ages, weights and counts many times over).
class NumerosMostrados {
public:
    NumerosMostrados(const FlexGrid& grelha, int col) : grelha_(grelha), col_(col) {}

    // Only plain double cells outside subtotal rows are cached, keyed on the double's exact bit
    // pattern. Every other cell is read from its text on each call.
    std::optional<double> na(int row)
    {
        const QVariant v = grelha_.Valor(row, col_);
        if (v.typeId() != QMetaType::Double || grelha_.IsSubtotal(row))
            return lido(row);
        const quint64 chave = std::bit_cast<quint64>(v.toDouble());
        auto it = lidos_.constFind(chave);
        if (it == lidos_.constEnd())
            it = lidos_.insert(chave, lido(row));
        return *it;
    }

private:
    std::optional<double> lido(int row) const
    {
        double valor = 0;
        return valorMostrado(grelha_.TextMatrix(row, col_), valor) ? std::optional<double>(valor) : std::nullopt;
    }

    // A reference: the reader must not outlive the grid it was built on.
    const FlexGrid& grelha_;
    const int col_;
    // Misses are cached too: a value whose text reads as no number is not parsed again.
    QHash<quint64, std::optional<double>> lidos_;
};

}  // namespace

fListaConstAni1::fListaConstAni1(QWidget* parent, prn::Printer& impressora)
    : JanelaListagem(parent, "fListaConstAni1", tituloPadrao, QSize(8475, 4905), impressora)
{
    auto* topo = new QHBoxLayout;
    // Stays hidden while records are read, and shows once LerRegistos ends.
    NomeListagem = named<QLineEdit>(this, "NomeListagem");
    NomeListagem->setReadOnly(true);
    NomeListagem->setAlignment(Qt::AlignCenter);
    QFont negrito = NomeListagem->font();
    negrito.setBold(true);
    NomeListagem->setFont(negrito);
    NomeListagem->setText(QStringLiteral("Listagem Parametrizada de Animais de Teste"));
    NomeListagem->hide();
    bCancelar = named<QPushButton>(this, "bCancelar", QStringLiteral("Cancelar"));
    bCancelar->setFlat(true);
    topo->addWidget(NomeListagem, 1);
    topo->addWidget(bCancelar);
    Corpo()->addLayout(topo);
    connect(bCancelar, &QPushButton::clicked, this, &fListaConstAni1::Cancelar);

    Grelha = new GrelhaListagem;
    Grelha->setOrdenarPeloCabecalho(false);
    Grelha->setColunasMoveis(true);
    Hospedar(Grelha, Grelha->FlexGrid());
    // Dragging a column changes which column leads the sort, so the rows are sorted again and the
    // totals rebuilt.
    connect(Grelha, &GrelhaFlex::AfterMoveColumn, this, [this] { OrdenarListagem(); });

    bParametros = Botao("bParametros", QStringLiteral("Parâmetros"));
    connect(bParametros, &QPushButton::clicked, this, &fListaConstAni1::Parametros);
    bImprimir = Botao("bImprimir", QStringLiteral("&Imprimir"));
    connect(bImprimir, &QPushButton::clicked, this, &fListaConstAni1::ImprimirListagem);
}

void fListaConstAni1::Preencher()
{
    PrepararGrelha();
    // lida_ is set only after a full read. A call after a missing table therefore tries again,
    // while a later call reads nothing.
    if (lida_)
        return;
    // The first missing table is named in the message, and nothing is read.
    for (const QString& tabela : {sTabela, sTblCampos})
        if (!listagens::TabelaTemporaria::Existe(ligacao(), tabela)) {
            msg::MsgBox(QStringLiteral("Não existe a tabela temporária para a listagem...\r\n\r\n") + tabela,
                        msg::OKOnly | msg::Exclamation, QStringLiteral("Ficheiro Não Existe"));
            return;
        }
    // An empty title falls back to the default one.
    NomeListagem->setText(sTitulo.isEmpty() ? tituloPadrao : sTitulo);
    LerRegistos();
    lida_ = true;
}

void fListaConstAni1::PrepararGrelha()
{
    FlexGrid& f = *Linhas();
    // Removes every column and leaves only the heading row.
    f.setCols(0);
    f.setFixedRows(1);
    f.setRows(1);
}

// Columns follow the table's Ordem. The field becomes the column key and Cabecalho its heading. An
// Imprimir other than 1 hides the column, and a Somatorio of 1 records the column, with its
// Decimais, for the totals. Returns whether any column was made.
bool fListaConstAni1::MontarColunas()
{
    FlexGrid& f = *Linhas();
    f.setRows(1);
    f.setCols(0);
    totais_.clear();
    tipos_.clear();
    db::Statement st(ligacao(), "SELECT Campo, Cabecalho, Imprimir, Somatorio, TipoDados, Mascara, Decimais FROM "
                                    + listagens::TabelaTemporaria::SqlDe(ligacao(), sTblCampos) + " ORDER BY Ordem");
    while (st.step()) {
        const int c = f.Cols();
        f.setCols(c + 1);
        const QString campo = st.value(0).toString();
        f.setColKey(c, campo);
        f.setTextMatrix(0, c, st.value(1).toString());
        f.setColHidden(c, st.value(2).toInt() != 1);
        const int tipo = st.value(4).toInt();
        // The grid knows dates apart; numbers are numbers by their values.
        f.setColDataType(c, tipo == 8 ? grid::TipoData : 0);
        // tipos_[c] belongs to column c, matching the column order LerRegistos selects in.
        tipos_ << tipo;
        f.setColAlignment(c, tipo == 8 ? grid::AlinhaCentro : numerico(tipo) ? grid::AlinhaDireita
                                                                               : grid::AlinhaEsquerda);
        // An empty mask leaves the grid's own formatting.
        if (!st.value(5).toString().isEmpty())
            f.setColFormat(c, st.value(5).toString());
        if (st.value(3).toInt() == 1)
            totais_.append({campo, st.value(6).toInt()});
    }
    if (f.Cols() > 0)
        f.AutoSize(0, f.Cols() - 1);
    return f.Cols() > 0;
}

void fListaConstAni1::LerRegistos()
{
    bCancelar->show();
    NomeListagem->hide();
    FlexGrid& f = *Linhas();
    MontarColunas();
    QStringList campos;
    for (int c = 0; c < f.Cols(); ++c)
        campos << db::Database::quote(f.ColKey(c));
    const QString tabela = listagens::TabelaTemporaria::SqlDe(ligacao(), sTabela);
    // The row count bounds PreencherAte.
    const int n = ligacao().scalar("SELECT count(*) FROM " + tabela).toInt();
    // Cleared before reading, so a cancel from a previous read does not stop this one.
    cancelarLeitura_ = false;
    if (!campos.isEmpty()) {
        // Fields are selected in grid column order, so value c goes to column c. Rows come in
        // rowid order.
        db::Statement st(ligacao(), "SELECT " + campos.join(", ") + " FROM " + tabela + " ORDER BY rowid");
        PreencherAte(n, [&](int) {
            // Returning false ends the read, either on a cancel or when the rows run out.
            if (cancelarLeitura_ || !st.step())
                return false;
            QVariantList valores;
            for (int c = 0; c < tipos_.size(); ++c)
                valores << valorDaCelula(st.value(c), tipos_[c]);
            f.AddItem(valores);
            return true;
        }, true);
    }
    // Columns only widen, measured on the first rows.
    for (int c = 0; c < f.Cols(); ++c) {
        int largura = f.ColWidth(c);
        // Each column is measured on the heading and at most 20 data rows. Text 600 wide asks for
        // 700, and any request is capped at 2000. A column already wider keeps its width.
        for (int r = 0; r < std::min(f.Rows(), 21); ++r)
            largura = std::max(largura, std::min(f.LarguraTexto(f.TextMatrix(r, c)) + 100, 2000));
        f.setColWidth(c, largura);
    }
    // Counts data rows only; the heading is excluded.
    MostrarRegistos(f.Rows() - f.FixedRows());
    OrdenarListagem();
    bCancelar->hide();
    NomeListagem->show();
}

void fListaConstAni1::OrdenarListagem()
{
    FlexGrid& f = *Linhas();
    // The old totals row is recognised by its row data, in any case, and removed so it is not
    // sorted among the animals.
    if (f.Rows() > f.FixedRows() && f.RowData(f.Rows() - 1).toString().compare(linhaTotais, Qt::CaseInsensitive) == 0)
        f.setRows(f.Rows() - 1);
    // Stable sorts from the last column to the first: the leftmost decides.
    for (int c = f.Cols() - 1; c >= 0; --c)
        f.Sort(c, true);
    AdicionarTotais();
}

void fListaConstAni1::AdicionarTotais()
{
    FlexGrid& f = *Linhas();
    if (f.Cols() == 0)
        return;
    // Taken before the totals row is appended, so the sum covers data rows only.
    const int ultimaDados = f.Rows() - 1;
    // The row data marks this row as the totals for OrdenarListagem and for printing.
    f.AddItem(QVariantList(), linhaTotais);
    const int r = f.Rows() - 1;
    // The totals row takes the tooltip background colour from the palette.
    const QColor fundo = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int c = 0; c < f.Cols(); ++c)
        f.setCellBackColor(r, c, fundo);
    for (const ColunaTotal& t : totais_) {
        const int c = f.ColIndex(t.campo);
        // A total whose field has no column is skipped.
        if (c < 0)
            continue;
        double total = 0;
        // Sums the figures the cells show, not the stored values. A cell that shows no number adds
        // 0.
        NumerosMostrados numeros(f, c);
        for (int linha = f.FixedRows(); linha <= ultimaDados; ++linha)
            total += numeros.na(linha).value_or(0);
        // Two decimals give "#,##0.00"; zero gives "#,##0".
        const QString padrao =
            t.decimais > 0 ? QStringLiteral("#,##0.") + QString(t.decimais, u'0') : QStringLiteral("#,##0");
        f.setTextMatrix(r, c, FormatoNumero::Formatar(total, padrao));
    }
}

void fListaConstAni1::Cancelar()
{
    // No is the default answer. A Yes only sets the flag, and reading stops at the next row.
    if (msg::MsgBox(QStringLiteral("Confirma o cancelamento da leitura de registos?"),
                    msg::YesNo | msg::Question | msg::DefaultButton2, QStringLiteral("Leitura da Listagem"))
        == msg::Answer::Yes)
        cancelarLeitura_ = true;
}

void fListaConstAni1::Parametros()
{
    // Without an owning definition window the button does nothing.
    if (FormOwner)
        FormOwner->EditarParametros(this);
}

void fListaConstAni1::ImprimirListagem()
{
    Imprimir([this] {
        clsImprimirFlexGrid cListagem(impressoraDaListagem());
        cListagem.setGrelha(Linhas());
        cListagem.setTitulo(NomeListagem->text());
        cListagem.setCabecalhosAjustados(true);
        if (FormOwner) {
            // The size as a plain number: "9,5" prints at 9; a saved definition
            // may bring no font or a size of 4 or less.
            const QString nome = FormOwner->lFontName->text();
            const double tamanho = ListaParam::ValorNumerico(FormOwner->lFontSize->text());
            cListagem.setFonte(nome.isEmpty() ? QStringLiteral("Times New Roman") : nome, tamanho > 4 ? tamanho : 8);
            // Horizontal lines are printed only when the label reads exactly "Sim".
            cListagem.setLinhasHorizontais(FormOwner->lLinhas->text() == QStringLiteral("Sim"));
        }
        const FlexGrid& f = *Linhas();
        // The last row is passed as the totals row only when its row data matches the marker
        // exactly.
        if (f.Rows() > f.FixedRows() && f.RowData(f.Rows() - 1).toString() == linhaTotais)
            cListagem.setLinhaTotais(f.Rows() - 1);
        // Printing progress goes to this window's Percentagem.
        connect(&cListagem, &clsImprimirFlexGrid::Percentagem, this, &fListaConstAni1::Percentagem);
        cListagem.Executar(impressoraDaListagem().Orientation(), false);
    });
}
