// The grid: what a cell shows beyond its value, and the Qt model's view of the rows.

#include "controls/grid/FlexGrid.h"

#include "controls/grid/MarcaNo.h"
#include "controls/grid/Papeis.h"
#include "core/FormatoNumero.h"
#include "ui/Twips.h"

#include <QBrush>
#include <QGuiApplication>
#include <QPalette>
#include <QVarLengthArray>

#include <algorithm>

namespace {

// Codes 0 to 8 pick the horizontal part by codigo / 3 and the vertical part by codigo % 3. For
// example, 7 gives AlignRight | AlignVCenter and 1 gives AlignLeft | AlignVCenter. Any other code
// leaves the choice to the value: a number goes right and anything else goes left, both centred
// vertically.
Qt::Alignment alinhamentoQt(int codigo, const QVariant& valor)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (codigo >= 0 && codigo <= 8)
        return horizontal[codigo / 3] | vertical[codigo % 3];
    // A text is a number when it reads as one the way it is shown.
    const bool numero = FormatoNumero::NumeroDoValor(valor).has_value();
    return (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// The first entry at or after a column, in a row's entries by column.
template <typename Entradas>
auto aPartirDe(Entradas& entradas, int col)
{
    // The entries must be kept sorted by column for this search to work. It returns end() or the
    // first entry whose column is at least col, so callers still have to check that the column
    // matches.
    return std::lower_bound(entradas.begin(), entradas.end(), col,
                            [](const auto& par, int c) { return par.first < c; });
}

}  // namespace

// A heading row, a row out of range, or a column with no entry all give estilos_[0], the look with
// nothing set.
const FlexGrid::Estilo& FlexGrid::estilo(int row, int col) const
{
    const Linha* l = linha(row);
    if (!l)
        return estilos_[0];
    const auto it = aPartirDe(l->extras, col);
    return estilos_[it == l->extras.end() || it->first != col ? 0 : it->second];
}

// The extras of columns col1..col2 of a row, made where missing; the first
// of them, the others following it.
FlexGrid::Extras::iterator FlexGrid::extrasPara(Linha& l, int col1, int col2)
{
    // The entries from it to fim are the ones already present for col1..col2. With col1 = 2, col2
    // = 5 and entries at 3 and 5, there are two entries in range, so faltam = 4 - 2 = 2.
    auto it = aPartirDe(l.extras, col1);
    const auto fim = std::lower_bound(it, l.extras.end(), col2 + 1,
                                      [](const auto& par, int c) { return par.first < c; });
    const size_t faltam = static_cast<size_t>(col2 - col1 + 1) - static_cast<size_t>(fim - it);
    if (faltam == 0)
        return it;
    // The position is kept as an offset because reserve and emplace can move the storage and
    // invalidate it.
    const auto posicao = it - l.extras.begin();
    // A styled row mostly gets a few cells or the whole row: growing
    // straight to the row's width (at once for a block) moves the styles
    // once, not each doubling.
    const size_t preciso = l.extras.size() + faltam;
    // An empty row styling one cell reserves 4 entries. Otherwise the row grows straight to the
    // column count, or to what is needed if that is more.
    if (preciso > l.extras.capacity())
        l.extras.reserve(std::max(preciso, l.extras.empty() && faltam == 1 ? size_t(4) : colunas_.size()));
    it = l.extras.begin() + posicao;
    // Missing columns are inserted with look 0 in column order. After emplace, it points at the
    // new entry, so ++it moves on to the next column.
    for (int c = col1; c <= col2; ++c, ++it) {
        if (it == l.extras.end() || it->first != c)
            it = l.extras.emplace(it, c, 0);
    }
    // The caller can rely on the entries for col1..col2 sitting side by side starting here.
    return l.extras.begin() + posicao;
}

// Nothing is sent while Redraw is off or for heading rows. The grid row becomes a model row by
// subtracting the fixed rows.
void FlexGrid::celulaMudou(int row, int col, int role)
{
    if (redraw_ && linha(row))
        emit dataChanged(index(linhaModelo(row), col), index(linhaModelo(row), col), {role});
}

namespace {

// Every field the equality operator compares goes into the hash. This lets equal looks land in the
// same bucket. A picture counts by its cacheKey, not by its pixels.
size_t hashEstilo(const QColor& fundo, const QColor& texto, const QPixmap& imagem, int alinhamento, bool negrito,
                  bool riscado)
{
    return qHashMulti(0, fundo.isValid(), quint64(fundo.rgba64()), texto.isValid(),
                      quint64(texto.rgba64()), imagem.cacheKey(),
                      alinhamento, negrito, riscado);
}

}  // namespace

// This must stay in step with hashEstilo. Two looks that compare equal here have to hash alike, or
// indiceDoEstilo would store duplicates.
bool FlexGrid::Estilo::operator==(const Estilo& o) const
{
    return fundo == o.fundo && texto == o.texto && imagem.cacheKey() == o.imagem.cacheKey()
           && alinhamentoImagem == o.alinhamentoImagem && negrito == o.negrito && riscado == o.riscado;
}

// The look's index, the look added when the grid has none like it yet.
int FlexGrid::indiceDoEstilo(Estilo&& novo)
{
    // Different looks can share a hash, so each candidate in the bucket is compared in full before
    // its index is reused.
    const size_t h = hashEstilo(novo.fundo, novo.texto, novo.imagem, novo.alinhamentoImagem, novo.negrito, novo.riscado);
    auto [it, fim] = indiceEstilos_.equal_range(h);
    while (it != fim && !(estilos_[it->second] == novo))
        ++it;
    if (it != fim)
        return it->second;
    // A new look is added at the end, so the indices held by the cells stay valid.
    const int indice = static_cast<int>(estilos_.size());
    indiceEstilos_.emplace(h, indice);
    estilos_.push_back(std::move(novo));
    return indice;
}

void FlexGrid::mudarEstilos(int row1, int col1, int row2, int col2, int role,
                            const std::function<void(Estilo&)>& mudanca)
{
    // The block is clamped to the data rows and to existing columns, so headings are never
    // restyled. For example, row1 = 0 with one fixed row starts at row 1. A block that ends up
    // empty changes nothing and sends no signal.
    row1 = std::max(row1, fixas_);
    row2 = std::min(row2, Rows() - 1);
    col1 = std::max(col1, 0);
    col2 = std::min(col2, Cols() - 1);
    if (row1 > row2 || col1 > col2)
        return;
    // The cells of one look all take the same new one, worked out once.
    QVarLengthArray<std::pair<int, int>, 8> novos;  // the old look's index, the new one's
    for (int r = row1; r <= row2; ++r) {
        // extrasPara hands back consecutive entries for col1..col2, so celula can advance in step
        // with c.
        auto celula = extrasPara(*linha(r), col1, col2);
        for (int c = col1; c <= col2; ++c, ++celula) {
            int& e = celula->second;
            auto it = std::find_if(novos.begin(), novos.end(), [&](const auto& par) { return par.first == e; });
            if (it == novos.end()) {
                // The old look is copied rather than referenced, because indiceDoEstilo may
                // push_back and reallocate estilos_.
                Estilo novo = estilos_[e];
                mudanca(novo);
                novos.append({e, indiceDoEstilo(std::move(novo))});
                it = novos.end() - 1;
            }
            e = it->second;
        }
    }
    // A single dataChanged covers the whole block instead of one per cell.
    if (redraw_)
        emit dataChanged(index(linhaModelo(row1), col1), index(linhaModelo(row2), col2), {role});
}

QVariant FlexGrid::CellData(int row, int col) const
{
    const Linha* l = linha(row);
    if (!l)
        return {};
    const auto it = aPartirDe(l->dados, col);
    return it == l->dados.end() || it->first != col ? QVariant() : it->second;
}

// Heading rows and invalid columns are ignored. Entries stay sorted by column because each new one
// is inserted at its search position.
void FlexGrid::setCellData(int row, int col, const QVariant& valor)
{
    Linha* l = linha(row);
    if (!l || !valida(col))
        return;
    auto it = aPartirDe(l->dados, col);
    if (it == l->dados.end() || it->first != col)
        it = l->dados.emplace(it, col, QVariant());
    it->second = valor;
}

QPixmap FlexGrid::CellPicture(int row, int col) const
{
    return estilo(row, col).imagem;
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap& imagem)
{
    mudarEstilos(row, col, row, col, Qt::DecorationRole, [&](Estilo& e) { e.imagem = imagem; });
}

int FlexGrid::CellPictureAlignment(int row, int col) const
{
    // A value of -1 means the alignment was never set, and it then reads as left.
    const int alinhamento = estilo(row, col).alinhamentoImagem;
    return alinhamento >= 0 ? alinhamento : grid::AlinhaEsquerda;
}

void FlexGrid::setCellPictureAlignment(int row, int col, int alignment)
{
    mudarEstilos(row, col, row, col, grid::PapelAlinhamentoImagem, [&](Estilo& e) { e.alinhamentoImagem = alignment; });
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    return estilo(row, col).fundo;
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& cor)
{
    setCellsBackColor(row, col, row, col, cor);
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    return estilo(row, col).texto;
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& cor)
{
    setCellsForeColor(row, col, row, col, cor);
}

bool FlexGrid::CellFontBold(int row, int col) const
{
    return estilo(row, col).negrito;
}

void FlexGrid::setCellFontBold(int row, int col, bool negrito)
{
    // Bold uses FontRole, like strike-through, since the view rebuilds the font from both.
    mudarEstilos(row, col, row, col, Qt::FontRole, [&](Estilo& e) { e.negrito = negrito; });
}

bool FlexGrid::CellFontStrikethru(int row, int col) const
{
    return estilo(row, col).riscado;
}

void FlexGrid::setCellFontStrikethru(int row, int col, bool riscado)
{
    setCellsFontStrikethru(row, col, row, col, riscado);
}

void FlexGrid::setCellsBackColor(int row1, int col1, int row2, int col2, const QColor& cor)
{
    mudarEstilos(row1, col1, row2, col2, Qt::BackgroundRole, [&](Estilo& e) { e.fundo = cor; });
}

void FlexGrid::setCellsForeColor(int row1, int col1, int row2, int col2, const QColor& cor)
{
    mudarEstilos(row1, col1, row2, col2, Qt::ForegroundRole, [&](Estilo& e) { e.texto = cor; });
}

void FlexGrid::setCellsFontStrikethru(int row1, int col1, int row2, int col2, bool riscado)
{
    mudarEstilos(row1, col1, row2, col2, Qt::FontRole, [&](Estilo& e) { e.riscado = riscado; });
}

// --- the Qt model -------------------------------------------------------------

int FlexGrid::rowCount(const QModelIndex& parent) const
{
    // The model is flat and holds data rows only, so model row n is linhas_[n]. Any valid parent
    // has no children.
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int FlexGrid::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Cols();
}

Qt::Alignment FlexGrid::alinhamento(int row, int col) const
{
    const Linha* l = linha(row);
    // In a node row, the label column niveis_ takes the node's own label alignment when one is
    // set. Every other cell follows its column, and for codes outside 0 to 8 the cell's value
    // decides.
    if (l && l->subtotal && col == niveis_ && l->alinhamentoRotulo >= 0)
        return alinhamentoQt(l->alinhamentoRotulo, {});
    return alinhamentoQt(ColAlignment(col), Valor(row, col));
}

QVariant FlexGrid::data(const QModelIndex& index, int role) const
{
    // checkIndex rejects indices outside rowCount and columnCount, which makes the direct access
    // to linhas_ and colunas_ below safe to reach.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = linhaGrelha(index.row());
    const int col = index.column();
    const Linha& l = linhas_[index.row()];
    const Estilo& e = estilo(row, col);
    switch (role) {
    case Qt::DisplayRole:
        // A check-box column shows no text; its value reaches the view through CheckStateRole
        // instead.
        if (colunas_[col].dataType == grid::TipoBooleano)
            return {};
        // A merged column blanks a cell whose text equals the row above. For example, texts "A",
        // "A", "B" show as "A", "", "B". The first data row is always shown.
        if (colunas_[col].merge && row > fixas_ && TextMatrix(row - 1, col) == TextMatrix(row, col))
            return QString();
        return TextMatrix(row, col);
    case Qt::CheckStateRole:
        // Sum rows show no check box.
        if (colunas_[col].dataType != grid::TipoBooleano || l.subtotal)
            return {};
        return l.valores[col].toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::EditRole:
        return l.valores[col];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alinhamento(row, col));
    case Qt::BackgroundRole:
        // The cell's own colour comes first. Next is the sum row's colour, or the palette's button
        // brush for a sum row with none; data rows otherwise get the view's default.
        if (e.fundo.isValid())
            return e.fundo;
        if (l.subtotal)
            return l.aspecto.fundo.isValid() ? QBrush(l.aspecto.fundo) : QGuiApplication::palette().button();
        return {};
    case Qt::ForegroundRole:
        if (e.texto.isValid())
            return e.texto;
        if (l.subtotal && l.aspecto.texto.isValid())
            return l.aspecto.texto;
        return {};
    case Qt::FontRole: {
        // Bold comes from the cell or the sum row's look, but strike-through only from the cell.
        // Empty is returned when neither applies, so the view keeps its own font.
        const bool negrito = e.negrito || (l.subtotal && l.aspecto.negrito);
        const bool riscado = e.riscado;
        if (!negrito && !riscado)
            return {};
        QFont f = fonte_;
        f.setBold(negrito);
        f.setStrikeOut(riscado);
        return f;
    }
    case Qt::DecorationRole:
        if (!e.imagem.isNull())
            return e.imagem;
        // The fold mark goes only on the outline column of sum rows placed above their group. An
        // expanded node gets the open mark.
        if (col == colunaArvore_ && l.subtotal && !l.abaixo)
            return grid::MarcaNo(l.estado == Expandido);
        return {};
    case grid::PapelAlinhamentoImagem:
        return CellPictureAlignment(row, col);
    case Qt::UserRole:
        return RowData(row);
    default:
        return {};
    }
}

Qt::ItemFlags FlexGrid::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Sum rows can be edited only when NodesEditable is on. Check-box columns become checkable
    // rather than editable.
    if (editavel_ && index.isValid() && (!linhas_[index.row()].subtotal || nosEditaveis_)) {
        f |= colunas_[index.column()].dataType == grid::TipoBooleano ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return f;
}

bool FlexGrid::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only the user's tick is taken here. Any other role returns false, so texts never reach the
    // cells through the model.
    if (role != Qt::CheckStateRole || !index.isValid() || colunas_[index.column()].dataType != grid::TipoBooleano)
        return false;
    setCellChecked(linhaGrelha(index.row()), index.column(), value.toInt() == Qt::Checked);
    return true;
}

bool FlexGrid::CellChecked(int row, int col) const
{
    const Linha* l = linha(row);
    // Heading rows and invalid columns read as unticked.
    return l && valida(col) && l->valores[col].toBool();
}

void FlexGrid::setCellChecked(int row, int col, bool marcada)
{
    Linha* l = linha(row);
    if (!l || !valida(col))
        return;
    // Only the check state is announced, since the text of a boolean column is never shown.
    l->valores[col] = marcada;
    celulaMudou(row, col, Qt::CheckStateRole);
}

QVariant FlexGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and invalid sections fall back to the base class.
    if (orientation != Qt::Horizontal || !valida(section))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        // The single caption shown is from the last fixed row. PapelCabecalhos gives the full
        // stack, top row first.
        return TextMatrix(fixas_ - 1, section);
    case grid::PapelCabecalhos: {
        QStringList legendas;
        for (int r = 0; r < fixas_; ++r)
            legendas << TextMatrix(r, section);
        return legendas;
    }
    case grid::PapelCoresCabecalhos: {
        QVariantList cores;
        for (int r = 0; r < fixas_; ++r)
            cores << HeadingForeColor(r, section);
        return cores;
    }
    case grid::PapelLinhasSemUniao: {
        QVariantList linhas;
        // Every section gets the same list, because joining is decided per heading row rather than
        // per column.
        for (int r : linhasSemUniao_)
            linhas << r;
        return linhas;
    }
    case grid::PapelAlturasCabecalhos: {
        QVariantList alturas;
        // Heights are kept in twips and converted to pixels here, with 0 meaning one line of the
        // heading's font.
        for (int r = 0; r < fixas_; ++r)
            alturas << Twips::px(HeadingRowHeight(r));
        return alturas;
    }
    case Qt::TextAlignmentRole: {
        const Qt::Alignment quebra = quebraLinhas_ ? Qt::Alignment(Qt::TextWordWrap) : Qt::Alignment();
        // General alignment without word wrap returns nothing, leaving the view's default. With
        // wrap on, it has to name an alignment for the wrap flag to go with, so it uses left and
        // vertically centred.
        if (alinhamentoFixas_ == grid::AlinhaGeral)
            return quebra ? QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter | quebra) : QVariant();
        return QVariant::fromValue(alinhamentoQt(alinhamentoFixas_, {}) | quebra);
    }
    case Qt::ForegroundRole:
        // An invalid colour returns nothing, so the view's default colour applies.
        return corFixas_.isValid() ? QVariant(corFixas_) : QVariant();
    default:
        return {};
    }
}
