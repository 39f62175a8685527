/*
 * A read-only table model whose document numbers are read in sorted order and whose other columns
 * are read 64 rows at a time. ler counts the rows, reads the first page of numbers and resets the
 * model. numeros reads all the remaining numbers the first time a row past them is asked for.
 * campos reads and caches pages of fields, matched by number. Carregar and sort keep condicao_ and
 * ordem_ for these later reads.
 */
#include "documents/consulta/ModeloGuias.h"

#include "core/ProgramState.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

namespace {

// Rows read in one query, and pages kept.
constexpr int kPagina = 64;
// At most 32 pages of 64 rows, that is 2048 rows of fields, are cached before the cache is
// emptied.
constexpr int kPaginasGuardadas = 32;

}  // namespace

ModeloGuias::ModeloGuias(Definicao definicao, QObject* parent) : QAbstractTableModel(parent), def_(std::move(definicao))
{
}

// The definition's query becomes a derived table named after def_.tabela, so every column is
// qualified as tabela.field.
QString ModeloGuias::origem(const QString& condicao) const
{
    QString sql = " FROM (" + def_.consulta + ") AS " + def_.tabela;
    // The builder's condition alone, bracketed: rows joined by "ou" must
    // not loosen anything of ours.
    if (!condicao.trimmed().isEmpty())
        sql += " WHERE (" + condicao + ")";
    return sql;
}

QString ModeloGuias::campoNumero() const
{
    return def_.tabela + "." + def_.campos.first();
}

// The number is always the last sort key, so rows with equal values keep one order across the
// paged reads.
QString ModeloGuias::ordenacao(const QString& ordem) const
{
    return " ORDER BY " + (ordem.isEmpty() ? campoNumero() : ordem + ", " + campoNumero());
}

QString ModeloGuias::colunas() const
{
    QStringList colunas;
    for (const QString& c : def_.campos)
        colunas << def_.tabela + "." + c;
    return colunas.join(", ");
}

QStringList ModeloGuias::lerNumeros(const QString& condicao, const QString& ordem, qsizetype desde,
                                    qsizetype quantos) const
{
    db::Statement st(Arranque::DBase().connection(),
                     "SELECT " + campoNumero() + origem(condicao) + ordenacao(ordem) + " LIMIT ? OFFSET ?");
    st.bindAll({qint64(quantos), qint64(desde)});
    QStringList numeros;
    while (st.step())
        numeros << st.value(0).toString();
    return numeros;
}

void ModeloGuias::ler(const QString& condicao, const QString& ordem)
{
    // The LIMIT keeps the engine from merging the query into the count: so
    // it leaves out the joins that neither the condition nor the count use.
    const int total = Arranque::DBase()
                          .connection()
                          .scalar("SELECT COUNT(*) FROM (SELECT " + campoNumero() + origem(condicao) + " LIMIT -1)")
                          .toInt();
    QStringList numeros = lerNumeros(condicao, ordem, 0, kPagina);
    // A colleague's save between the two reads: the count rules.
    numeros.resize(std::min(total, kPagina));
    // The model is reset only after both queries have succeeded, so an error thrown by a refused
    // condition changes nothing; the page cache is dropped because rows may now sit in other
    // places.
    beginResetModel();
    total_ = total;
    numeros_ = std::move(numeros);
    // With 64 rows or fewer every number is already held; a total of 64, for example, needs no
    // later read.
    todosLidos_ = total <= kPagina;
    ordem_ = ordem;
    paginas_.clear();
    endResetModel();
}

void ModeloGuias::Carregar(const QString& condicao)
{
    // condicao_ is kept only once ler has returned, so a throwing condition leaves the previous
    // one for later sorts and page reads.
    ler(condicao, {});
    condicao_ = condicao;
}

void ModeloGuias::sort(int column, Qt::SortOrder order)
{
    QString ordem;
    // An out-of-range column gives an empty ordem, which orders by number alone.
    if (column >= 0 && column < columns())
        ordem = def_.colunas[column].ordem + (order == Qt::DescendingOrder ? " DESC" : " ASC");
    try {
        ler(condicao_, ordem);
    } catch (const db::Error&) {
        // The rows stay in the order they had.
    }
}

const QStringList& ModeloGuias::numeros(int linha) const
{
    if (todosLidos_ || linha < numeros_.size())
        return numeros_;
    // Set before the query, so a failed read is not tried again; resize then fills the missing
    // numbers with empty strings.
    todosLidos_ = true;
    try {
        numeros_ += lerNumeros(condicao_, ordem_, numeros_.size(), total_ - numeros_.size());
    } catch (const db::Error&) {
        // Unreadable numbers show empty rows.
    }
    // As many rows as the grid was given, whatever colleagues saved since.
    numeros_.resize(total_);
    return numeros_;
}

// With 150 rows, page 2 covers rows 128 to 149: the numbers up to row 149 are read first if they
// are not held yet, then one IN query with 22 placeholders reads their fields.
std::vector<ModeloGuias::Campos> ModeloGuias::lerPagina(int pagina) const
{
    const int inicio = pagina * kPagina;
    const int fim = std::min(NumRegistos(), inicio + kPagina);
    const QStringList& todos = numeros(fim - 1);
    QStringList lugares;
    QVariantList valores;
    for (int i = inicio; i < fim; ++i) {
        lugares << QStringLiteral("?");
        valores << todos[i];
    }
    QHash<QString, Campos> porNumero;
    try {
        db::Statement st(Arranque::DBase().connection(),
                         "SELECT " + colunas() + origem({}) + " WHERE " + campoNumero() + " IN (" +
                             lugares.join(", ") + ")");
        st.bindAll(valores);
        while (st.step()) {
            Campos c;
            for (int i = 0; i < def_.campos.size(); ++i)
                c << st.value(i);
            // Keyed by the upper-cased number so matching ignores case; a number the query no
            // longer returns gets an empty Campos, which campos turns into nullptr.
            porNumero.insert(c.first().toString().toUpper(), c);
        }
    } catch (const db::Error&) {
        // An unreadable page shows empty cells.
    }
    std::vector<Campos> linhas;
    for (int i = inicio; i < fim; ++i)
        linhas.push_back(porNumero.value(todos[i].toUpper()));
    return linhas;
}

const ModeloGuias::Campos* ModeloGuias::campos(int linha) const
{
    if (linha < 0 || linha >= NumRegistos())
        return nullptr;
    const int pagina = linha / kPagina;
    auto lida = paginas_.constFind(pagina);
    if (lida == paginas_.constEnd()) {
        // Once the cache holds 32 pages it is emptied entirely before the new page goes in.
        if (paginas_.size() >= kPaginasGuardadas)
            paginas_.clear();
        lida = paginas_.insert(pagina, lerPagina(pagina));
    }
    const Campos& c = lida.value()[linha % kPagina];
    return c.isEmpty() ? nullptr : &c;
}

QString ModeloGuias::texto(int linha, int coluna) const
{
    if (coluna < 0 || coluna >= columns())
        return {};
    // Column 0 comes from the number list, so it shows without reading the row's page.
    if (coluna == 0 && linha >= 0 && linha < NumRegistos())
        return numeros(linha)[linha];
    const Campos* c = campos(linha);
    return c ? def_.colunas[coluna].texto(*c) : QString();
}

int ModeloGuias::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumRegistos();
}

int ModeloGuias::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns();
}

QVariant ModeloGuias::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return texto(index.row(), index.column());
}

QVariant ModeloGuias::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnKey(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ModeloGuias::setLarguraTwips(int coluna, int twips)
{
    larguras_.insert(coluna, twips);
}

int ModeloGuias::columnWidthTwips(int column) const
{
    return larguras_.value(column, 1200);
}

QString ModeloGuias::columnKey(int column) const
{
    return column >= 0 && column < columns() ? def_.colunas[column].cabecalho : QString();
}

int ModeloGuias::columnIndex(const QString& key) const
{
    for (int c = 0; c < columns(); ++c)
        if (def_.colunas[c].cabecalho == key)
            return c;
    return -1;
}

// Row 0 is the header text, so text(1, c) is the first document; ajustarLarguras relies on this
// offset.
QString ModeloGuias::text(int row, int column) const
{
    if (row == 0)
        return columnKey(column);
    return texto(row - 1, column);
}
