/*
 * Builds a listing's FlexGrid from a column table, appends rows written by column key, and reads
 * result-set fields as dates, texts and numbers. Keys and field names are resolved through
 * IndicesPorNome. ColunasDaGrelha checks a cached index against the column's key and searches
 * again when they differ. CamposDaLinha falls back to reading by name when its cached position is
 * negative. LinhaNova appends its row in the constructor, so the row exists even when no cell is
 * written.
 */
#include "controls/listings/ColunasListagem.h"

#include "controls/grid/FlexGrid.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"

#include <cmath>
#include <limits>

namespace listagens {

namespace {

// Room beside a caption, in twips.
constexpr int folgaLegenda = 100;

}  // namespace

void PrepararColunas(FlexGrid& grelha, const QList<Coluna>& colunas, Larguras larguras, bool centrarLegendas)
{
    // Drawing is restored at the end to its earlier state, not simply switched on, so a caller
    // that had turned it off keeps it off.
    const bool desenho = grelha.Redraw();
    grelha.setRedraw(false);
    // Subtotals are cleared before the rows that carry them are cut back to the heading row.
    grelha.LimparSubtotais();
    grelha.setRows(1);
    grelha.setFixedRows(1);
    grelha.setCols(0);
    grelha.setCols(int(colunas.size()));
    for (int c = 0; c < colunas.size(); ++c) {
        const Coluna& coluna = colunas[c];
        grelha.setTextMatrix(0, c, coluna.legenda);
        grelha.setColKey(c, coluna.chave);
        if (coluna.data)
            grelha.setColDataType(c, grid::TipoData);
        grelha.setColAlignment(c, coluna.alinhamento);
        grelha.setColHidden(c, coluna.oculta);
    }
    if (centrarLegendas)
        grelha.setFixedAlignment(grid::AlinhaCentro);
    if (larguras == Larguras::Conteudo) {
        // An empty table makes the range 0 .. -1.
        grelha.AutoSize(0, int(colunas.size()) - 1);
    } else {
        for (int c = 0; c < colunas.size(); ++c) {
            // The caption's width plus 100 twips, e.g. a 900-twip caption gives 1000; a column is
            // only widened, never narrowed.
            const int largura = int(std::lround(grelha.LarguraTexto(colunas[c].legenda) + folgaLegenda));
            if (largura > grelha.ColWidth(c))
                grelha.setColWidth(c, largura);
        }
    }
    grelha.setRedraw(desenho);
}

// Appended, not resized to: a resize touches every row.
// Widths set while the drawing is off reach the views when it resumes.
void AjustarAoConteudo(FlexGrid& grelha)
{
    const bool desenho = grelha.Redraw();
    grelha.setRedraw(false);
    // The guard keeps a grid without columns from asking for the range 0 .. -1.
    if (grelha.Cols() > 0)
        grelha.AutoSize(0, grelha.Cols() - 1);
    grelha.setRedraw(desenho);
}

int IndicesPorNome::Guardar(const char* nome, int indice)
{
    // The pointer gives a fast match, and the copied text still matches should the pointer's
    // memory later hold another name.
    vistos_.push_back({nome, QByteArray(nome), indice});
    return indice;
}

// Pending events run during a fill, and the user may move a column then:
// a column no longer under its key is looked for again.
int ColunasDaGrelha::Indice(const char* chave)
{
    // Lookups are cached by the key's text, and a cached -1 fails the test below too.
    const int c = chaves_.Indice(chave, [this](const QString& texto) { return grelha_.ColIndex(texto); });
    // A cached index whose column no longer carries the key is searched again by ColIndex; the
    // cache keeps the old index, so each later call searches again.
    if (c >= 0 && grelha_.ColKey(c) == QLatin1String(chave))
        return c;
    return grelha_.ColIndex(QString::fromUtf8(chave));
}

LinhaNova::LinhaNova(FlexGrid& grelha) : grelha_(grelha), row_(grelha.Rows())
{
    grelha_.AddItem({});
}

LinhaNova::LinhaNova(ColunasDaGrelha& colunas) : LinhaNova(colunas.Grelha())
{
    // Set after the delegating constructor has appended the row.
    colunas_ = &colunas;
}

int LinhaNova::Coluna(const char* chave) const
{
    // Without a ColunasDaGrelha, the key is looked up again at each cell.
    return colunas_ ? colunas_->Indice(chave) : grelha_.ColIndex(QString::fromUtf8(chave));
}

void LinhaNova::Escrever(int coluna, const QVariant& valor)
{
    grelha_.setTextMatrix(row_, coluna, valor);
}

void LinhaNova::Escrever(int coluna, const QVariant& valor, const QVariant& dado)
{
    grelha_.setTextMatrix(row_, coluna, valor);
    grelha_.setCellData(row_, coluna, dado);
}

LinhaNova& LinhaNova::operator()(const QString& chave, const QVariant& valor)
{
    // The QString overloads always go straight to ColIndex, bypassing any cache.
    Escrever(grelha_.ColIndex(chave), valor);
    return *this;
}

LinhaNova& LinhaNova::operator()(const char* chave, const QVariant& valor)
{
    Escrever(Coluna(chave), valor);
    return *this;
}

LinhaNova& LinhaNova::operator()(const QString& chave, const QVariant& valor, const QVariant& dado)
{
    Escrever(grelha_.ColIndex(chave), valor, dado);
    return *this;
}

LinhaNova& LinhaNova::operator()(const char* chave, const QVariant& valor, const QVariant& dado)
{
    Escrever(Coluna(chave), valor, dado);
    return *this;
}

namespace {

// Stored text read as a date alone: a date and time would pay for the time
// zone on every row of a long listing. Other values as Recordset::dateValue
// reads them.
QVariant dataDe(const QVariant& v)
{
    QDate d;
    // A string is parsed as a date alone; a QDate is taken as it is; a QDateTime keeps its date;
    // any other non-null value is parsed as date and time.
    if (v.typeId() == QMetaType::QString)
        d = db::textToDate(v.toString());
    else if (v.typeId() == QMetaType::QDate)
        d = v.toDate();
    else if (v.typeId() == QMetaType::QDateTime)
        d = v.toDateTime().date();
    else if (!v.isNull())
        d = db::textToDateTime(v.toString()).date();
    // Null, or text that is no valid date, gives a null QVariant.
    return d.isValid() ? QVariant(d) : QVariant();
}

QString textoDe(const QVariant& v)
{
    // Null is turned into an empty string rather than converted to text.
    return v.isNull() ? QString() : v.toString();
}

// A whole number stored as one is taken as it is; anything else through its
// text.
qint32 numeroDe(const QVariant& v)
{
    if (v.typeId() == QMetaType::LongLong) {
        // A 64-bit value outside the qint32 range falls through to the text path, where toInt
        // fails and gives 0, as it does for "12.5".
        const qlonglong n = v.toLongLong();
        if (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max())
            return qint32(n);
    }
    return textoDe(v).trimmed().toInt();
}

}  // namespace

QVariant CamposDaLinha::Valor(const char* campo) const
{
    // A negative cached position falls back to reading the value by name.
    const int indice = campos_.Indice(campo, [this](const QString& nome) { return r_.fieldPosition(nome); });
    return indice >= 0 ? r_.value(indice) : r_.value(QString::fromUtf8(campo));
}

QVariant Data(const db::Recordset& r, const QString& campo)
{
    return dataDe(r.value(campo));
}

QVariant Data(const CamposDaLinha& r, const char* campo)
{
    return dataDe(r.Valor(campo));
}

QString Texto(const db::Recordset& r, const QString& campo)
{
    return textoDe(r.value(campo));
}

QString Texto(const CamposDaLinha& r, const char* campo)
{
    return textoDe(r.Valor(campo));
}

qint32 Numero(const db::Recordset& r, const QString& campo)
{
    return numeroDe(r.value(campo));
}

qint32 Numero(const CamposDaLinha& r, const char* campo)
{
    return numeroDe(r.Valor(campo));
}

QString Celula(const FlexGrid& grelha, int row, const QString& chave)
{
    // The key is looked up on every call, without a cache.
    return grelha.TextMatrix(row, grelha.ColIndex(chave));
}

QVariant DadoCelula(const FlexGrid& grelha, int row, const QString& chave)
{
    return grelha.CellData(row, grelha.ColIndex(chave));
}

}  // namespace listagens
