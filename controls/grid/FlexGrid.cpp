/*
 * Table model behind the program's grid. The fixed rows are heading values kept per column; the
 * other rows are Linha records with values and row data. Each column carries a key, format, type,
 * alignment, width and flags. Row and column changes go through alterar, which resets the model
 * once. setRedraw(false) opens a reset that only setRedraw(true) closes, so the two must be paired
 * before views see the rows again. Row numbers passed in count the fixed rows first.
 */
#include "controls/grid/FlexGrid.h"

#include "core/DateText.h"
#include "core/FormatoNumero.h"

#include <algorithm>
#include <functional>

FlexGrid::FlexGrid(QObject* parent) : QAbstractTableModel(parent) {}

// --- filling -----------------------------------------------------------------

FlexGrid::Linha* FlexGrid::linha(int row)
{
    // With 2 fixed rows, row 2 is linhas_[0]; heading rows and rows past the end give null.
    return row >= fixas_ && row < Rows() ? &linhas_[row - fixas_] : nullptr;
}

const FlexGrid::Linha* FlexGrid::linha(int row) const
{
    return row >= fixas_ && row < Rows() ? &linhas_[row - fixas_] : nullptr;
}

void FlexGrid::setRedraw(bool redraw)
{
    if (redraw == redraw_)
        return;
    redraw_ = redraw;
    if (!redraw) {
        // The reset opened here stays open until drawing resumes, so every change in between
        // reaches views as one reset.
        beginResetModel();
        return;
    }
    // The visible rows are recalculated before the reset closes, so views re-read a complete
    // state.
    recalcularVisiveis();
    endResetModel();
}

// A change of the rows or columns: the model is reset once, now or when
// drawing resumes.
void FlexGrid::alterar(const std::function<void()>& mudanca)
{
    if (!redraw_) {
        // With redraw off the reset is already open from setRedraw(false), so the change is simply
        // made.
        mudanca();
        return;
    }
    beginResetModel();
    mudanca();
    recalcularVisiveis();
    endResetModel();
}

// A change of the outline only: the data rows stay, the open ones change.
void FlexGrid::mudou()
{
    // Nothing is announced with redraw off; setRedraw(true) recalculates the visible rows anyway.
    if (!redraw_)
        return;
    recalcularVisiveis();
    emit VisiveisMudaram();
}

// Only the rows added get their cells: the others have them already, and
// a host growing the grid a row at a time stays linear.
void FlexGrid::setRows(int rows)
{
    const size_t linhas = static_cast<size_t>(std::max(0, rows - fixas_));
    // For example, 2 fixed rows and 3 data rows with setRows(6) append 1 row by insertion;
    // shrinking, or any change while redraw is off, goes through alterar.
    if (redraw_ && linhas > linhas_.size()) {
        acrescentarLinhas(linhas - linhas_.size());
        return;
    }
    alterar([&] {
        const size_t antes = linhas_.size();
        // A count at or below the fixed rows leaves no data rows; the fixed rows are untouched.
        linhas_.resize(static_cast<size_t>(std::max(0, rows - fixas_)));
        for (size_t i = antes; i < linhas_.size(); ++i)
            linhas_[i].valores.resize(colunas_.size());
    });
}

// Rows added at the end leave the others as they were: the model grows by
// an insertion rather than a reset, and the open rows by the new ones, which
// show unless the outline is closed where the grid ends.
void FlexGrid::acrescentarLinhas(size_t n)
{
    const int primeira = static_cast<int>(linhas_.size());
    // The model's rows are the data rows only, so the new ones start at the old size of linhas_.
    beginInsertRows({}, primeira, primeira + static_cast<int>(n) - 1);
    linhas_.resize(linhas_.size() + n);
    for (size_t i = static_cast<size_t>(primeira); i < linhas_.size(); ++i) {
        linhas_[i].valores.resize(colunas_.size());
        // While fimFechado_ is set the new rows are hidden and kept out of visiveis_, and
        // VisiveisMudaram is raised after the insertion.
        linhas_[i].oculta = fimFechado_;
        if (!fimFechado_)
            visiveis_.push_back(linhaGrelha(static_cast<int>(i)));
    }
    endInsertRows();
    if (fimFechado_)
        emit VisiveisMudaram();
}

void FlexGrid::setCols(int cols)
{
    alterar([&] {
        colunas_.resize(std::max(0, cols));
        for (Coluna& c : colunas_)
            c.headings.resize(fixas_);
        for (Linha& l : linhas_)
            l.valores.resize(colunas_.size());
    });
}

void FlexGrid::setFixedRows(int rows)
{
    // At least one fixed row is always kept.
    rows = std::max(1, rows);
    if (rows == fixas_)
        return;
    alterar([&] {
        fixas_ = rows;
        for (Coluna& c : colunas_)
            c.headings.resize(fixas_);
    });
}

void FlexGrid::AddItem(const QVariantList& valores, const QVariant& rowData)
{
    alterar([&] {
        Linha l;
        l.valores.resize(colunas_.size());
        // Values beyond the column count are dropped; columns without a value stay null.
        for (int c = 0; c < std::min<int>(valores.size(), Cols()); ++c)
            l.valores[c] = valores[c];
        l.rowData = rowData;
        linhas_.push_back(std::move(l));
    });
}

void FlexGrid::RemoveItem(int row)
{
    if (row < fixas_ || row >= Rows())
        return;
    alterar([&] {
        linhas_.erase(linhas_.begin() + (row - fixas_));
        // The current row is pulled back to the last row when the removal leaves it past the end.
        if (row_ >= Rows())
            row_ = Rows() - 1;
    });
}

QVariant FlexGrid::Valor(int row, int col) const
{
    if (!valida(col))
        return {};
    if (row >= 0 && row < fixas_)
        return colunas_[col].headings[row];
    const Linha* l = linha(row);
    return l ? l->valores[col] : QVariant();
}

QString FlexGrid::mostrado(const QVariant& valor, int col) const
{
    if (valor.isNull())
        return {};
    // Dates and date-times use the shared date text whatever the column's format; the format only
    // applies to values that are not strings.
    if (valor.metaType().id() == QMetaType::QDate)
        return DateText::shortDate(valor.toDate());
    if (valor.metaType().id() == QMetaType::QDateTime)
        return DateText::generalDate(valor.toDateTime());
    const QString& formato = colunas_[col].format;
    if (!formato.isEmpty() && valor.metaType().id() != QMetaType::QString)
        return FormatoNumero::Formatar(valor, formato);
    return valor.toString();
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (!valida(col))
        return {};
    if (row >= 0 && row < fixas_)
        return colunas_[col].headings[row].toString();
    const Linha* l = linha(row);
    if (!l)
        return {};
    // Subtotal rows show their stored value as plain text; other rows go through mostrado.
    return l->subtotal ? l->valores[col].toString() : mostrado(l->valores[col], col);
}

void FlexGrid::setTextMatrix(int row, int col, const QVariant& valor)
{
    if (!valida(col))
        return;
    if (row >= 0 && row < fixas_) {
        colunas_[col].headings[row] = valor;
        // Heading changes go out as header changes, cell changes as data changes at the row's
        // model position.
        if (redraw_)
            emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    Linha* l = linha(row);
    if (!l)
        return;
    l->valores[col] = valor;
    if (redraw_)
        emit dataChanged(index(linhaModelo(row), col), index(linhaModelo(row), col));
}

QString FlexGrid::ColKey(int col) const
{
    return valida(col) ? colunas_[col].key : QString();
}

void FlexGrid::setColKey(int col, const QString& key)
{
    if (valida(col))
        colunas_[col].key = key;
}

// Hosts look a column up for every cell they write: keys of another length
// are passed over before any character is folded.
int FlexGrid::ColIndex(const QString& key) const
{
    for (int c = 0; c < Cols(); ++c) {
        const QString& chave = colunas_[c].key;
        // For example, "Qtd" is never folded against "Quantidade" because the lengths differ;
        // equal-length keys compare without case, and the first match wins.
        if (chave.size() == key.size() && chave.compare(key, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QString FlexGrid::ColFormat(int col) const
{
    return valida(col) ? colunas_[col].format : QString();
}

void FlexGrid::setColFormat(int col, const QString& format)
{
    if (valida(col))
        colunas_[col].format = format;
}

int FlexGrid::ColDataType(int col) const
{
    return valida(col) ? colunas_[col].dataType : 0;
}

void FlexGrid::setColDataType(int col, int type)
{
    if (valida(col))
        colunas_[col].dataType = type;
}

int FlexGrid::ColAlignment(int col) const
{
    return valida(col) ? colunas_[col].alignment : grid::AlinhaGeral;
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (valida(col))
        colunas_[col].alignment = alignment;
}

bool FlexGrid::ColHidden(int col) const
{
    return valida(col) && colunas_[col].hidden;
}

void FlexGrid::setColHidden(int col, bool hidden)
{
    if (valida(col) && colunas_[col].hidden != hidden) {
        colunas_[col].hidden = hidden;
        if (redraw_)
            emit headerDataChanged(Qt::Horizontal, col, col);
    }
}

bool FlexGrid::MergeCol(int col) const
{
    return valida(col) && colunas_[col].merge;
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    if (valida(col))
        colunas_[col].merge = merge;
}

int FlexGrid::ColWidth(int col) const
{
    return valida(col) ? colunas_[col].width : 0;
}

void FlexGrid::setColWidth(int col, int twips)
{
    // A negative width is stored as 0.
    if (valida(col))
        colunas_[col].width = std::max(0, twips);
}

QVariant FlexGrid::RowData(int row) const
{
    const Linha* l = linha(row);
    return l ? l->rowData : QVariant();
}

void FlexGrid::setRowData(int row, const QVariant& data)
{
    if (Linha* l = linha(row))
        l->rowData = data;
}

void FlexGrid::setColPosition(int col, int position)
{
    if (!valida(col))
        return;
    // The target is clamped into range: with 5 columns, moving column 1 to 9 moves it to 4.
    position = std::clamp(position, 0, Cols() - 1);
    if (position == col)
        return;
    auto mover = [&](auto& v) {
        auto item = std::move(v[col]);
        v.erase(v.begin() + col);
        v.insert(v.begin() + position, std::move(item));
    };
    // A cell's extras, the sum columns and the outline column follow it.
    auto novaPosicao = [&](int c) {
        if (c == col)
            return position;
        // For example, moving column 1 to 3 shifts columns 2 and 3 to 1 and 2, puts column 1 at 3,
        // and leaves the rest.
        if (col < position && c > col && c <= position)
            return c - 1;
        if (position < col && c >= position && c < col)
            return c + 1;
        return c;
    };
    auto reordenar = [&](auto& entradas) {
        for (auto& par : entradas)
            par.first = novaPosicao(par.first);
        // After renumbering, the entries are sorted by column again so they stay in column order.
        std::sort(entradas.begin(), entradas.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    alterar([&] {
        mover(colunas_);
        for (Linha& l : linhas_) {
            mover(l.valores);
            reordenar(l.extras);
            reordenar(l.dados);
        }
        for (Agrupamento& a : agrupamentos_) {
            // Negative group and outline columns are left as they are.
            if (a.coluna >= 0)
                a.coluna = novaPosicao(a.coluna);
            for (ColunaSoma& soma : a.somas)
                soma.coluna = novaPosicao(soma.coluna);
        }
        if (colunaArvore_ >= 0)
            colunaArvore_ = novaPosicao(colunaArvore_);
    });
}

void FlexGrid::setFixedAlignment(int alignment)
{
    alinhamentoFixas_ = alignment;
    if (redraw_ && Cols() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, Cols() - 1);
}

void FlexGrid::setWordWrap(bool quebra)
{
    quebraLinhas_ = quebra;
    if (redraw_ && Cols() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, Cols() - 1);
}

int FlexGrid::HeadingRowHeight(int row) const
{
    return row >= 0 && row < int(alturasFixas_.size()) ? alturasFixas_[std::size_t(row)] : 0;
}

void FlexGrid::setHeadingRowHeight(int row, int twips)
{
    if (row < 0 || row >= fixas_)
        return;
    // The height table grows to the fixed row count on the first set, with unset rows reading 0;
    // HeadingRowHeight gives 0 for rows outside it.
    alturasFixas_.resize(std::size_t(fixas_), 0);
    alturasFixas_[std::size_t(row)] = twips;
    if (redraw_ && Cols() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, Cols() - 1);
}

void FlexGrid::setForeColorFixed(const QColor& cor)
{
    corFixas_ = cor;
    if (redraw_ && Cols() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, Cols() - 1);
}

QColor FlexGrid::HeadingForeColor(int row, int col) const
{
    if (!valida(col) || row < 0 || row >= static_cast<int>(colunas_[col].headingColors.size()))
        return {};
    return colunas_[col].headingColors[row];
}

void FlexGrid::setHeadingForeColors(const std::function<QColor(int row, int col)>& cor)
{
    for (int c = 0; c < Cols(); ++c) {
        // Every column gets one colour per fixed row from the callback; CoresCabecalhoMudaram is
        // raised even while redraw is off.
        colunas_[c].headingColors.resize(fixas_);
        for (int r = 0; r < fixas_; ++r)
            colunas_[c].headingColors[r] = cor(r, c);
    }
    emit CoresCabecalhoMudaram();
}

bool FlexGrid::MergeRow(int row) const
{
    // A row merges unless linhasSemUniao_ lists it, so every row merges by default.
    return std::find(linhasSemUniao_.begin(), linhasSemUniao_.end(), row) == linhasSemUniao_.end();
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    // Setting the current value again changes nothing, so a row is never listed twice.
    if (MergeRow(row) == merge)
        return;
    if (merge)
        std::erase(linhasSemUniao_, row);
    else
        linhasSemUniao_.push_back(row);
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, Cols() - 1));
}
