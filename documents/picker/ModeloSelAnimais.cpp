/*
 * Table model behind the picker grid, holding every animal of a reading with one mark each but
 * reporting only the first mostradas_ as rows. Receber takes a reading with nothing shown, Mostrar
 * reveals rows in one insertion, and LargarOcultos drops what a stopped reading never showed.
 * Marking, counting, Marcados and sort work on the shown rows only. sort reorders the vectors
 * themselves, so marks move with their animals, and it remaps persistent indexes. Comprimento
 * estimates text lengths from the values so column fitting need not format every cell.
 */
#include "documents/picker/ModeloSelAnimais.h"

#include "core/DateText.h"
#include "core/FormatoNumero.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>

namespace {

// Every text column orders this way, so "pt1" and "PT1" compare equal.
int compararTexto(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

// Only operator< is needed: -1, 1, or 0 when neither value is less.
template <typename T>
int compararValor(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The mark picture: a tick drawn in the cell's font, centred.
const QString tique = QStringLiteral("\u2714");

// The length of the number's text.
qsizetype algarismos(qint64 n)
{
    qsizetype k = n < 0 ? 2 : 1;
    for (n = n < 0 ? -(n / 10) : n / 10; n > 0; n /= 10)
        ++k;
    return k;
}

}  // namespace

void ModeloSelAnimais::Limpar()
{
    // An empty reading leaves no animals, no marks and no rows.
    Receber({});
}

void ModeloSelAnimais::Receber(std::vector<AnimalSeleccao> animais)
{
    // A reset rather than removals, because every row and mark is replaced at once.
    beginResetModel();
    animais_ = std::move(animais);
    marcas_.assign(animais_.size(), 0);
    mostradas_ = 0;
    endResetModel();
}

void ModeloSelAnimais::Mostrar(int animais)
{
    // Asking past the taken count shows them all, and asking for fewer than are shown changes
    // nothing. For example, with 1 shown and 250 taken, Mostrar(250) inserts rows 1 to 249 in one
    // go.
    animais = std::min(animais, static_cast<int>(animais_.size()));
    if (animais <= mostradas_)
        return;
    beginInsertRows({}, mostradas_, animais - 1);
    mostradas_ = animais;
    endInsertRows();
}

void ModeloSelAnimais::LargarOcultos()
{
    // After a stopped reading the hidden animals and their marks go, so the vectors again hold
    // exactly the shown rows.
    animais_.resize(static_cast<size_t>(mostradas_));
    marcas_.resize(static_cast<size_t>(mostradas_));
}

void ModeloSelAnimais::Alternar(int linha)
{
    // A mark of 0 becomes marked and any other value becomes unmarked.
    Marcar(linha, marcas_.at(linha) == 0);
}

void ModeloSelAnimais::Marcar(int linha, bool marcar)
{
    marcas_.at(linha) = marcar ? 1 : 0;
    // Only the mark cell changes, because its tick is the only text that depends on the mark.
    emit dataChanged(index(linha, Seleccao), index(linha, Seleccao));
}

void ModeloSelAnimais::MarcarTodas(bool marcar)
{
    // Hidden rows are left alone, and a Receber has already set their marks to 0.
    std::fill(marcas_.begin(), marcas_.begin() + mostradas_, marcar ? 1 : 0);
    if (mostradas_ > 0)
        emit dataChanged(index(0, Seleccao), index(mostradas_ - 1, Seleccao));
}

int ModeloSelAnimais::ContarMarcados() const
{
    // Only a mark of exactly 1 counts, which matches Marcados and the tick.
    return static_cast<int>(std::count(marcas_.begin(), marcas_.begin() + mostradas_, 1));
}

QStringList ModeloSelAnimais::Marcados() const
{
    QStringList marcados;
    for (int linha = 0; linha < mostradas_; ++linha)
        if (marcas_[linha] == 1)
            marcados.append(animais_[linha].Auricular.trimmed());
    return marcados;
}

QString ModeloSelAnimais::Texto(int linha, int coluna) const
{
    const AnimalSeleccao& a = animais_.at(linha);
    switch (coluna) {
    // A marked row shows the tick as text; no check-state role is used.
    case Seleccao: return marcas_[linha] == 1 ? tique : QString();
    case Auricular: return a.Auricular;
    case NumLinha: return QString::number(a.NumLinha);
    case NumCasa: return a.NumCasa;
    case Sexo: return a.Sexo;
    case DtNascimento: return DateText::shortDate(a.DtNascimento);
    case Idade: return QString::number(a.Idade);
    // Three decimals always, the same form that Comprimento counts for this column.
    case Peso: return FormatoNumero::Formatar(a.Peso, QStringLiteral("0.000"));
    case Raca: return a.Raca;
    case Sigla: return a.Sigla;
    case Chip: return a.Chip;
    case Parque: return a.Parque;
    default: return QString();
    }
}

qsizetype ModeloSelAnimais::Comprimento(int linha, int coluna) const
{
    const AnimalSeleccao& a = animais_.at(linha);
    switch (coluna) {
    case Auricular: return a.Auricular.size();
    case NumLinha: return algarismos(a.NumLinha);
    case NumCasa: return a.NumCasa.size();
    case Sexo: return a.Sexo.size();
    // Numeric dates differ only in a day or month written with one digit.
    case DtNascimento:
        // Day 15 and month 3 give 9, and day 5 with month 3 gives 8. An invalid date shows no
        // text, so it counts 0.
        return a.DtNascimento.isValid() ? 8 + (a.DtNascimento.day() > 9) + (a.DtNascimento.month() > 9) : 0;
    case Idade: return algarismos(a.Idade);
    // Three decimals after the whole part, rounded.
    case Peso: return algarismos(static_cast<qint64>(std::abs(a.Peso) + 0.0005)) + 4 + (a.Peso <= -0.0005);
    case Raca: return a.Raca.size();
    case Sigla: return a.Sigla.size();
    case Chip: return a.Chip.size();
    case Parque: return a.Parque.size();
    // The mark column and any other column are measured on their text.
    default: return Texto(linha, coluna).size();
    }
}

int ModeloSelAnimais::rowCount(const QModelIndex& pai) const
{
    // Only shown rows count, and as a flat table no index has child rows.
    return pai.isValid() ? 0 : mostradas_;
}

int ModeloSelAnimais::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : Colunas;
}

QVariant ModeloSelAnimais::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
    // Only display text and alignment are given, so cells are never editable or checkable.
    if (papel == Qt::DisplayRole)
        return Texto(indice.row(), indice.column());
    if (papel == Qt::TextAlignmentRole) {
        switch (indice.column()) {
        case Seleccao: return int(Qt::AlignCenter);
        case NumLinha:
        case Idade:
        case Peso: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    return {};
}

QVariant ModeloSelAnimais::headerData(int seccao, Qt::Orientation orientacao, int papel) const
{
    // Titles are in Coluna order, so a section number indexes this list directly.
    static const QStringList titulos = {"S.",    "Auricular", "Num.Linha", "Num.Casa",       "Sexo",         "Dt.Nascimento",
                                        "Idade", "Peso",      "Raça",      "Sigla/Tatuagem", "Chip Electr.", "Parque"};
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && seccao >= 0 && seccao < titulos.size())
        return titulos.at(seccao);
    if (orientacao == Qt::Horizontal && papel == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // Vertical headers and other roles fall back to the base class.
    return QAbstractTableModel::headerData(seccao, orientacao, papel);
}

int ModeloSelAnimais::comparar(int a, int b, int coluna) const
{
    const AnimalSeleccao& x = animais_[a];
    const AnimalSeleccao& y = animais_[b];
    switch (coluna) {
    case Seleccao: return compararValor(marcas_[a], marcas_[b]);
    case NumLinha: return compararValor(x.NumLinha, y.NumLinha);
    case DtNascimento:
        // Invalid dates take the smallest value, so they come first ascending and last descending.
        return compararValor(x.DtNascimento.isValid() ? x.DtNascimento.toJulianDay() : std::numeric_limits<qint64>::min(),
                             y.DtNascimento.isValid() ? y.DtNascimento.toJulianDay() : std::numeric_limits<qint64>::min());
    case Idade: return compararValor(x.Idade, y.Idade);
    case Peso: return compararValor(x.Peso, y.Peso);
    case Auricular: return compararTexto(x.Auricular, y.Auricular);
    case NumCasa: return compararTexto(x.NumCasa, y.NumCasa);
    case Sexo: return compararTexto(x.Sexo, y.Sexo);
    case Raca: return compararTexto(x.Raca, y.Raca);
    case Sigla: return compararTexto(x.Sigla, y.Sigla);
    case Chip: return compararTexto(x.Chip, y.Chip);
    case Parque: return compararTexto(x.Parque, y.Parque);
    default: return 0;
    }
}

void ModeloSelAnimais::sort(int coluna, Qt::SortOrder ordem)
{
    // An out-of-range column, such as -1 from a cleared indicator, leaves the order as it is.
    if (coluna < 0 || coluna >= Colunas)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are captured before anything moves, so they can be mapped to new rows
    // afterwards.
    const QModelIndexList antes = persistentIndexList();
    std::vector<int> posicao(static_cast<size_t>(mostradas_));
    std::iota(posicao.begin(), posicao.end(), 0);
    // Stable, so equal keys keep their current order and the previous sort acts as a secondary
    // key. Descending tests c > 0 instead of reversing, so ties keep their order there too.
    std::stable_sort(posicao.begin(), posicao.end(), [&](int a, int b) {
        const int c = comparar(a, b, coluna);
        return ordem == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    // The rows not shown yet stay after the shown ones, in their order.
    std::vector<AnimalSeleccao> animais;
    animais.reserve(animais_.size());
    std::vector<int> marcas;
    marcas.reserve(marcas_.size());
    std::vector<int> novaPosicao(posicao.size());
    for (size_t i = 0; i < posicao.size(); ++i) {
        // novaPosicao maps each old row to its new one. For example, posicao {2,0,1} gives
        // novaPosicao {1,2,0}.
        novaPosicao[posicao[i]] = static_cast<int>(i);
        animais.push_back(std::move(animais_[posicao[i]]));
        marcas.push_back(marcas_[posicao[i]]);
    }
    std::move(animais_.begin() + mostradas_, animais_.end(), std::back_inserter(animais));
    marcas.insert(marcas.end(), marcas_.begin() + mostradas_, marcas_.end());
    animais_ = std::move(animais);
    marcas_ = std::move(marcas);
    QModelIndexList depois;
    for (const QModelIndex& i : antes)
        depois.append(index(novaPosicao[i.row()], i.column()));
    changePersistentIndexList(antes, depois);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
