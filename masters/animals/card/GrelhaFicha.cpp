/*
 * Implements the card's grid model over FlexGrid. Preparar rebuilds the layout and NovaLinha
 * appends rows. A column-to-group map feeds headerData, which answers the group role and the
 * two-line header role from it and leaves every other request to FlexGrid. PintarFundo colours a
 * range cell by cell.
 */
#include "masters/animals/card/GrelhaFicha.h"

#include "controls/grid/Papeis.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QStringList>

GrelhaFicha::GrelhaFicha(QObject* parent) : FlexGrid(parent) {}

void GrelhaFicha::Preparar(std::initializer_list<Coluna> colunas)
{
    setRows(1);
    // Dropping to zero columns before setting the count makes every column new instead of reusing
    // earlier ones.
    setCols(0);
    setCols(static_cast<int>(colunas.size()));
    // Cleared, so a layout without groups reports TemGrupos as false.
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
    // AddItem appends at the end. Example: right after Preparar, Rows is 1, so the first call
    // returns 1.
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
            setCellBackColor(r, c, cor);
}

QVariant GrelhaFicha::DataGuardada(const QVariant& guardado)
{
    // Only the date part of the parsed text is kept; text that yields no valid date gives a null
    // value.
    const QDate dia = db::textToDateTime(guardado.toString()).date();
    return dia.isValid() ? QVariant(dia) : QVariant();
}

QVariant GrelhaFicha::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == PapelGrupo)
            return ColGrupo(section);
        // Two heading lines are given only when some column has a group; a column without one gets
        // an empty upper line.
        if (role == grid::PapelCabecalhos && TemGrupos())
            return QStringList{ColGrupo(section), TextMatrix(0, section)};
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    return FlexGrid::headerData(section, orientation, role);
}
