#include "masters/animals/card/GrelhaFicha.h"

#include "platform/db/Statement.h"

#include <QDateTime>
#include <QFontMetrics>

#include <algorithm>

namespace {

// Twips per pixel at the 96 dots per inch the card is drawn for.
constexpr int twipsPorPixel = 15;
// Room for the cell's border and padding beside the text.
constexpr int margemTwips = 120;

}  // namespace

GrelhaFicha::GrelhaFicha(QObject* parent) : FlexGrid(parent) {}

void GrelhaFicha::Preparar(std::initializer_list<Coluna> colunas)
{
    setRows(1);
    setCols(0);
    setCols(static_cast<int>(colunas.size()));
    extras_.clear();
    grupos_.clear();
    int c = 0;
    for (const Coluna& coluna : colunas) {
        setTextMatrix(0, c, QString::fromUtf8(coluna.legenda));
        setColKey(c, QString::fromUtf8(coluna.chave));
        if (coluna.grupo)
            setColGrupo(c, QString::fromUtf8(coluna.grupo));
        ++c;
    }
    fixedCols_ = 0;
    frozenCols_ = 0;
    setRow(0);
}

int GrelhaFicha::NovaLinha()
{
    AddItem({});
    return Rows() - 1;
}

QString GrelhaFicha::ColGrupo(int col) const
{
    const auto it = grupos_.find(col);
    return it == grupos_.end() ? QString() : it->second;
}

void GrelhaFicha::setColGrupo(int col, const QString& grupo)
{
    grupos_[col] = grupo;
}

bool GrelhaFicha::TemGrupos() const
{
    return !grupos_.empty();
}

void GrelhaFicha::PintarFundo(int row1, int col1, int row2, int col2, const QColor& cor)
{
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c)
            extras_[{r, c}].fundo = cor;
    if (Redraw() && row2 >= 1)
        emit dataChanged(index(std::max(row1, 1) - 1, col1), index(row2 - 1, col2), {Qt::BackgroundRole});
}

QColor GrelhaFicha::CellBackColor(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e ? e->fundo : QColor();
}

void GrelhaFicha::setCellPicture(int row, int col, const QPixmap& imagem)
{
    extras_[{row, col}].imagem = imagem;
}

QPixmap GrelhaFicha::CellPicture(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e ? e->imagem : QPixmap();
}

void GrelhaFicha::setCellData(int row, int col, const QVariant& valor)
{
    extras_[{row, col}].dado = valor;
}

QVariant GrelhaFicha::CellData(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e ? e->dado : QVariant();
}

int GrelhaFicha::LarguraTexto(const QString& texto) const
{
    return QFontMetrics(fonte_).horizontalAdvance(texto) * twipsPorPixel;
}

void GrelhaFicha::AutoSize(int col1, int col2)
{
    for (int c = std::max(col1, 0); c <= std::min(col2, Cols() - 1); ++c) {
        int largura = LarguraTexto(TextMatrix(0, c));
        for (int r = 1; r < Rows(); ++r)
            largura = std::max(largura, LarguraTexto(TextMatrix(r, c)));
        setColWidth(c, largura + margemTwips);
    }
}

QVariant GrelhaFicha::DataGuardada(const QVariant& guardado)
{
    const QDate dia = db::textToDateTime(guardado.toString()).date();
    return dia.isValid() ? QVariant(dia) : QVariant();
}

const GrelhaFicha::Extra* GrelhaFicha::extra(int row, int col) const
{
    const auto it = extras_.find({row, col});
    return it == extras_.end() ? nullptr : &it->second;
}

QVariant GrelhaFicha::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && (role == Qt::BackgroundRole || role == Qt::DecorationRole)) {
        const Extra* e = extra(index.row() + 1, index.column());
        if (e && role == Qt::BackgroundRole && e->fundo.isValid())
            return e->fundo;
        if (e && role == Qt::DecorationRole && !e->imagem.isNull())
            return e->imagem;
    }
    return FlexGrid::data(index, role);
}

QVariant GrelhaFicha::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == PapelGrupo)
            return ColGrupo(section);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    return FlexGrid::headerData(section, orientation, role);
}
