#include "documents/picker/ModeloSelAnimais.h"

#include "ui/basFile_Sistema.h"
#include "core/FormatoNumero.h"

#include <algorithm>
#include <limits>

namespace {

int compararTexto(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

template <typename T>
int compararValor(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// The mark picture: a tick drawn in the cell's font, centred.
const QString tique = QStringLiteral("\u2714");

}  // namespace

void ModeloSelAnimais::Limpar()
{
    beginResetModel();
    linhas_.clear();
    endResetModel();
}

void ModeloSelAnimais::Acrescentar(std::vector<AnimalSeleccao>& animais)
{
    if (animais.empty())
        return;
    const int linha = rowCount();
    beginInsertRows({}, linha, linha + static_cast<int>(animais.size()) - 1);
    linhas_.reserve(linhas_.size() + animais.size());
    for (AnimalSeleccao& a : animais)
        linhas_.push_back({std::move(a), 0});
    animais.clear();
    endInsertRows();
}

void ModeloSelAnimais::Alternar(int linha)
{
    Marcar(linha, linhas_.at(linha).marca == 0);
}

void ModeloSelAnimais::Marcar(int linha, bool marcar)
{
    linhas_.at(linha).marca = marcar ? 1 : 0;
    emit dataChanged(index(linha, Seleccao), index(linha, Seleccao));
}

void ModeloSelAnimais::MarcarTodas(bool marcar)
{
    for (Linha& l : linhas_)
        l.marca = marcar ? 1 : 0;
    if (!linhas_.empty())
        emit dataChanged(index(0, Seleccao), index(rowCount() - 1, Seleccao));
}

int ModeloSelAnimais::ContarMarcados() const
{
    return static_cast<int>(std::count_if(linhas_.begin(), linhas_.end(), [](const Linha& l) { return l.marca == 1; }));
}

QStringList ModeloSelAnimais::Marcados() const
{
    QStringList marcados;
    for (const Linha& l : linhas_)
        if (l.marca == 1)
            marcados.append(l.animal.Auricular.trimmed());
    return marcados;
}

QString ModeloSelAnimais::Texto(int linha, int coluna) const
{
    const Linha& l = linhas_.at(linha);
    const AnimalSeleccao& a = l.animal;
    switch (coluna) {
    case Seleccao: return l.marca == 1 ? tique : QString();
    case Auricular: return a.Auricular;
    case NumLinha: return QString::number(a.NumLinha);
    case NumCasa: return a.NumCasa;
    case Sexo: return a.Sexo;
    case DtNascimento: return a.DtNascimento.isValid() ? a.DtNascimento.toString(basFile::FormatoDataCurta()) : QString();
    case Idade: return QString::number(a.Idade);
    case Peso: return FormatoNumero::Formatar(a.Peso, QStringLiteral("0.000"));
    case Raca: return a.Raca;
    case Sigla: return a.Sigla;
    case Chip: return a.Chip;
    case Parque: return a.Parque;
    default: return QString();
    }
}

int ModeloSelAnimais::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloSelAnimais::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : Colunas;
}

QVariant ModeloSelAnimais::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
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
    static const QStringList titulos = {"S.",    "Auricular", "Num.Linha", "Num.Casa",       "Sexo",         "Dt.Nascimento",
                                        "Idade", "Peso",      "Raça",      "Sigla/Tatuagem", "Chip Electr.", "Parque"};
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && seccao >= 0 && seccao < titulos.size())
        return titulos.at(seccao);
    if (orientacao == Qt::Horizontal && papel == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return QAbstractTableModel::headerData(seccao, orientacao, papel);
}

int ModeloSelAnimais::comparar(const Linha& a, const Linha& b, int coluna)
{
    const AnimalSeleccao& x = a.animal;
    const AnimalSeleccao& y = b.animal;
    switch (coluna) {
    case Seleccao: return compararValor(a.marca, b.marca);
    case NumLinha: return compararValor(x.NumLinha, y.NumLinha);
    case DtNascimento:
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
    if (coluna < 0 || coluna >= Colunas)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList antes = persistentIndexList();
    std::vector<int> posicao(linhas_.size());
    for (size_t i = 0; i < posicao.size(); ++i)
        posicao[i] = static_cast<int>(i);
    std::stable_sort(posicao.begin(), posicao.end(), [&](int a, int b) {
        const int c = comparar(linhas_[a], linhas_[b], coluna);
        return ordem == Qt::AscendingOrder ? c < 0 : c > 0;
    });
    std::vector<Linha> ordenadas;
    ordenadas.reserve(linhas_.size());
    std::vector<int> novaPosicao(linhas_.size());
    for (size_t i = 0; i < posicao.size(); ++i) {
        novaPosicao[posicao[i]] = static_cast<int>(i);
        ordenadas.push_back(std::move(linhas_[posicao[i]]));
    }
    linhas_ = std::move(ordenadas);
    QModelIndexList depois;
    for (const QModelIndex& i : antes)
        depois.append(index(novaPosicao[i.row()], i.column()));
    changePersistentIndexList(antes, depois);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
