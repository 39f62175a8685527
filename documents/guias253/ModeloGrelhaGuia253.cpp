/*
 * Holds a Mod.253 guide grid as a Qt table model: celulas_ keeps one QVariant per row and column,
 * rows are addressed from 1, and numeros_ maps them to guide line numbers. Side sets keyed by row
 * or by (row, column) carry each cell's extra state (consanguinity marks, negative results, saved
 * lines, pictures with hidden data, fixed display texts), and data() combines them role by role.
 * Callers write through setValor and the other setters, each of which emits dataChanged for the
 * cells it touched, while setData accepts only ticks. setNumeros rebuilds the rows and clears the
 * side state, but it keeps the drop-down lists and the current column.
 */
#include "documents/guias253/ModeloGrelhaGuia253.h"

#include "core/DateText.h"
#include "ui/basFile_Sistema.h"
#include "core/FormatoNumero.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

// The marker of the current line and the consanguinity mark, 7 by 7.
QPixmap marcador()
{
    // Built once, on the first call: a black triangle pointing right on a transparent 7 by 7
    // square.
    static const QPixmap p = [] {
        QPixmap m(7, 7);
        m.fill(Qt::transparent);
        QPainter pintor(&m);
        pintor.setBrush(Qt::black);
        pintor.setPen(Qt::NoPen);
        pintor.drawPolygon(QPolygon({QPoint(1, 0), QPoint(6, 3), QPoint(1, 6)}));
        return m;
    }();
    return p;
}

}  // namespace

// The consanguinity picture the window's legend shows too.
QPixmap ImagemRiscoGuia253()
{
    // A solid red 7 by 7 square, built once.
    static const QPixmap p = [] {
        QPixmap m(7, 7);
        m.fill(QColor(255, 0, 0));
        return m;
    }();
    return p;
}

QList<int> ModeloGrelhaGuia253::TodasAsLinhas()
{
    return Numeradas(Linhas);
}

// An n of zero or less gives an empty list; Numeradas(3) gives {1, 2, 3}.
QList<int> ModeloGrelhaGuia253::Numeradas(int n)
{
    QList<int> l;
    for (int i = 1; i <= n; ++i)
        l << i;
    return l;
}

ModeloGrelhaGuia253::ModeloGrelhaGuia253(QList<ColunaGuia253> colunas, QList<int> numeros, QObject* parent)
    : QAbstractTableModel(parent), colunas_(std::move(colunas))
{
    setNumeros(std::move(numeros));
}

void ModeloGrelhaGuia253::setNumeros(QList<int> numeros)
{
    beginResetModel();
    numeros_ = std::move(numeros);
    // Every row gets one invalid QVariant per column, so every cell starts empty.
    celulas_.assign(std::size_t(numeros_.size()), std::vector<QVariant>(std::size_t(colunas_.size())));
    riscos_.clear();
    negativos_.clear();
    gravadas_.clear();
    imagens_.clear();
    mostrados_.clear();
    // The current line goes back to 1 even when the grid is empty; colunaActual_ is kept.
    linhaActual_ = 1;
    endResetModel();
}

void ModeloGrelhaGuia253::acrescentarLinha(int numero)
{
    const int linha = linhas();
    // The new row's 0-based index is the old count, e.g. with 24 rows it goes in at index 24 and
    // is addressed as row 25.
    beginInsertRows({}, linha, linha);
    numeros_.append(numero);
    celulas_.emplace_back(std::size_t(colunas_.size()));
    endInsertRows();
}

void ModeloGrelhaGuia253::setNumeroDaLinha(int linha, int numero)
{
    if (!existe(linha))
        return;
    // Only the number changes and the cells stay; column 0 and the vertical header are repainted
    // because they show that number.
    numeros_[linha - 1] = numero;
    mudou(linha, 0);
    emit headerDataChanged(Qt::Vertical, linha - 1, linha - 1);
}

int ModeloGrelhaGuia253::coluna(const QString& chave) const
{
    // Linear search by key; with duplicate keys the first column wins.
    for (int c = 0; c < colunas_.size(); ++c) {
        if (colunas_[c].chave == chave)
            return c;
    }
    return -1;
}

QVariant ModeloGrelhaGuia253::valor(int linha, const QString& chave) const
{
    const int c = coluna(chave);
    if (c < 0 || !existe(linha))
        return {};
    return celulas_[std::size_t(linha - 1)][std::size_t(c)];
}

void ModeloGrelhaGuia253::setValor(int linha, const QString& chave, const QVariant& v)
{
    const int c = coluna(chave);
    // c <= 0 refuses column 0, the line-number column, as well as unknown keys, although valor
    // still reads column 0.
    if (c <= 0 || !existe(linha))
        return;
    celula(linha, c) = v;
    // A plain write drops any fixed text, so the cell goes back to showing its value the way its
    // column type does.
    mostrados_.remove({linha, c});
    mudou(linha, c);
}

void ModeloGrelhaGuia253::setValor(int linha, const QString& chave, const QVariant& v, const QString& mostrado)
{
    // The value is written first, which clears the old fixed text, and only then is the new text
    // stored.
    setValor(linha, chave, v);
    const int c = coluna(chave);
    if (c <= 0 || !existe(linha))
        return;
    mostrados_.insert({linha, c}, mostrado);
    mudou(linha, c);
}

QString ModeloGrelhaGuia253::texto(int linha, const QString& chave) const
{
    const int c = coluna(chave);
    return c < 0 || !existe(linha) ? QString() : textoDaCelula(linha, c);
}

QString ModeloGrelhaGuia253::textoDaCelula(int linha, int c) const
{
    const auto mostrado = mostrados_.constFind({linha, c});
    // A fixed text takes priority over the column's formatting.
    return mostrado != mostrados_.cend() ? *mostrado : mostrar(c, celulas_[std::size_t(linha - 1)][std::size_t(c)]);
}

double ModeloGrelhaGuia253::numero(int linha, const QString& chave) const
{
    // An empty or non-numeric cell reads as 0.
    return valor(linha, chave).toDouble();
}

void ModeloGrelhaGuia253::limparLinha(int linha)
{
    // The loop starts at 1 so the number column is never touched; only the risk mark goes with the
    // cells, while negative marks, the saved mark and the pictures stay.
    for (int c = 1; c < colunas_.size(); ++c) {
        celula(linha, c) = QVariant();
        mostrados_.remove({linha, c});
    }
    riscos_.remove(linha);
    emit dataChanged(index(linha - 1, 0), index(linha - 1, int(colunas_.size()) - 1));
}

void ModeloGrelhaGuia253::setLista(const QString& chave, const ListaGuia253& lista)
{
    // A list replaces any earlier list under that key and is kept even when no column has the key;
    // only an existing column is repainted.
    listas_.insert(chave, lista);
    const int c = coluna(chave);
    if (c >= 0)
        emit dataChanged(index(0, c), index(linhas() - 1, c));
}

const ListaGuia253& ModeloGrelhaGuia253::lista(const QString& chave) const
{
    // An unknown key gets a shared empty list.
    static const ListaGuia253 vazia;
    const auto i = listas_.constFind(chave);
    return i == listas_.cend() ? vazia : *i;
}

void ModeloGrelhaGuia253::setRisco(int linha, bool risco)
{
    if (risco)
        riscos_.insert(linha);
    else
        riscos_.remove(linha);
    // Only the ear-tag cell is repainted; with no Auricular column coluna gives -1 and mudou does
    // nothing.
    mudou(linha, coluna(QStringLiteral("Auricular")));
}

void ModeloGrelhaGuia253::setNegativo(int linha, const QString& chave, bool negativo)
{
    // The mark is stored under the (row, column) pair; an unknown key stores it under column -1,
    // which is never drawn.
    const QPair<int, int> celula(linha, coluna(chave));
    if (negativo)
        negativos_.insert(celula);
    else
        negativos_.remove(celula);
    mudou(linha, celula.second);
}

bool ModeloGrelhaGuia253::negativo(int linha, const QString& chave) const
{
    return negativos_.contains({linha, coluna(chave)});
}

void ModeloGrelhaGuia253::setGravada(int linha, bool gravada)
{
    if (gravada)
        gravadas_.insert(linha);
    else
        gravadas_.remove(linha);
    // The mark is stored even for a row outside the grid, but only an existing row is repainted.
    if (existe(linha))
        emit dataChanged(index(linha - 1, 0), index(linha - 1, int(colunas_.size()) - 1));
}

void ModeloGrelhaGuia253::setImagem(int linha, const QString& chave, const QPixmap& imagem, const QString& dado)
{
    const int c = coluna(chave);
    // The same rules as setValor: no picture in column 0, for an unknown key or for an absent row.
    if (c <= 0 || !existe(linha))
        return;
    imagens_.insert({linha, c}, {imagem, dado});
    mudou(linha, c);
}

QString ModeloGrelhaGuia253::dado(int linha, const QString& chave) const
{
    // A cell without a picture gives an empty text.
    return imagens_.value({linha, coluna(chave)}).second;
}

void ModeloGrelhaGuia253::setActual(int linha, int c)
{
    // The marker moves, so column 0 of both the previous and the new line is repainted.
    const int anterior = linhaActual_;
    linhaActual_ = linha;
    colunaActual_ = c;
    if (existe(anterior))
        mudou(anterior, 0);
    if (existe(linha))
        mudou(linha, 0);
    // All headings are refreshed: the current column's heading changes style, and the vertical
    // header mirrors column 0.
    emit headerDataChanged(Qt::Horizontal, 0, int(colunas_.size()) - 1);
    if (linhas() > 0)
        emit headerDataChanged(Qt::Vertical, 0, linhas() - 1);
}

QString ModeloGrelhaGuia253::mostrar(int c, const QVariant& v) const
{
    // An empty value shows as empty text whatever the column type.
    if (!v.isValid())
        return QString();
    const ColunaGuia253& col = colunas_[c];
    switch (col.tipo) {
    case ColunaGuia253::Numero:
        // Numbers use the column's picture in the default locale, e.g. "1 234,500" for a weight.
        return FormatoNumero::Formatar(v, col.formato, QLocale());
    case ColunaGuia253::Data:
        return DateText::shortDate(v.toDate());
    case ColunaGuia253::Lista:
        // The code's designation is looked up in the column's list; a code not in the list shows
        // as its number, e.g. 5 as "5", and 0 shows blank.
        for (const auto& [codigo, designacao] : lista(col.chave)) {
            if (codigo == v.toInt())
                return designacao;
        }
        return v.toInt() == 0 ? QString() : QString::number(v.toInt());
    case ColunaGuia253::Caixa:
        // Ticks show no text; their state comes through CheckStateRole.
        return QString();
    default:
        return v.toString();
    }
}

QDate ModeloGrelhaGuia253::lerData(const QString& texto)
{
    const QString t = texto.trimmed();
    // Formats are tried in order and the first valid read wins, so dashes and slashes are read day
    // first when the short format fails.
    for (const QString& formato : {basFile::FormatoDataCurta(), QStringLiteral("dd-MM-yyyy"), QStringLiteral("dd/MM/yyyy")}) {
        const QDate d = QLocale().toDate(t, formato);
        if (d.isValid())
            return d;
    }
    return {};
}

int ModeloGrelhaGuia253::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : linhas();
}

int ModeloGrelhaGuia253::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(colunas_.size());
}

QVariant ModeloGrelhaGuia253::data(const QModelIndex& i, int role) const
{
    if (!i.isValid())
        return {};
    const int linha = i.row() + 1;
    const ColunaGuia253& col = colunas_[i.column()];
    switch (role) {
    case Qt::DisplayRole:
        // The number column shows the row's guide line number, not its cell.
        return col.tipo == ColunaGuia253::Fixa ? QVariant(numeroDaLinha(linha)) : QVariant(textoDaCelula(linha, i.column()));
    case Qt::EditRole:
        // The editor gets the raw value, not the formatted text.
        return celulas_[i.row()][i.column()];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(col.alinhamento);
    case Qt::CheckStateRole:
        if (col.tipo == ColunaGuia253::Caixa)
            return celulas_[i.row()][i.column()].toBool() ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::DecorationRole:
        // One decoration per cell: the marker first, then the risk mark on the ear tag, then any
        // stored picture.
        if (col.tipo == ColunaGuia253::Fixa && linha == linhaActual_)
            return marcador();
        if (col.chave == QLatin1String("Auricular") && riscos_.contains(linha))
            return ImagemRiscoGuia253();
        if (const auto img = imagens_.constFind({linha, i.column()}); img != imagens_.cend())
            return img->first;
        return {};
    case Qt::BackgroundRole:
        // Saved lines are tinted everywhere but the number column.
        if (col.tipo != ColunaGuia253::Fixa && gravadas_.contains(linha))
            return QBrush(QGuiApplication::palette().color(QPalette::ToolTipBase));
        return {};
    case Qt::ForegroundRole:
        if (negativos_.contains({linha, i.column()}))
            return QBrush(QColor(255, 0, 0));
        return {};
    case Qt::FontRole:
        // Bold for a negative cell, and for a saved line's ear tag only when the window decides
        // what stays editable.
        if (negativos_.contains({linha, i.column()})
            || (gravadas_.contains(linha) && linhasGravadas_ == LinhasGravadas::DecideAJanela
                && col.chave == QLatin1String("Auricular"))) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    default:
        return {};
    }
}

bool ModeloGrelhaGuia253::setData(const QModelIndex& i, const QVariant& value, int role)
{
    // Only ticks are set through here; typed values pass the grid's check.
    if (!i.isValid() || role != Qt::CheckStateRole || colunas_[i.column()].tipo != ColunaGuia253::Caixa
        || !temAnimal(i.row() + 1) || fechada(i.row() + 1)
        || (podeMarcar_ && !podeMarcar_(i.row() + 1, colunas_[i.column()].chave)))
        return false;
    // Stored as a bool: Qt::Checked is true and anything else is false.
    celula(i.row() + 1, i.column()) = value.toInt() == Qt::Checked;
    mudou(i.row() + 1, i.column());
    // marcou is emitted only for ticks made through setData; setValor never emits it.
    emit marcou(i.row() + 1, colunas_[i.column()].chave);
    return true;
}

Qt::ItemFlags ModeloGrelhaGuia253::flags(const QModelIndex& i) const
{
    if (!i.isValid())
        return Qt::NoItemFlags;
    const ColunaGuia253& col = colunas_[i.column()];
    // The number column is never selectable or editable.
    if (col.tipo == ColunaGuia253::Fixa)
        return Qt::ItemIsEnabled;
    // A closed line stays selectable but can be neither edited nor ticked.
    if (fechada(i.row() + 1))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Tick columns are checkable but not editable, so their values only change through setData.
    if (col.tipo == ColunaGuia253::Caixa)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant ModeloGrelhaGuia253::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The line numbers with the marker, as the grid's fixed column shows them.
    if (orientation == Qt::Vertical && section >= 0 && section < linhas())
        return data(index(section, 0), role);
    // Rows and columns outside the grid are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= colunas_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    // Column 0 is never highlighted, even when it is the current column.
    const bool actual = section == colunaActual_ && section > 0;
    switch (role) {
    case Qt::DisplayRole:
        return colunas_[section].titulo;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ForegroundRole:
        return QBrush(actual ? QColor(0, 0, 255) : QColor(0, 0, 0));
    case Qt::FontRole: {
        QFont f;
        f.setBold(actual);
        return f;
    }
    default:
        return {};
    }
}

void ModeloGrelhaGuia253::mudou(int linha, int c)
{
    // A column of -1, from an unknown key, emits nothing.
    if (c < 0)
        return;
    const QModelIndex i = index(linha - 1, c);
    emit dataChanged(i, i);
}
