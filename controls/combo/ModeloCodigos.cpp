/*
 * Holds a query's column names and rows in memory as a read-only table model. It finds the first
 * row whose code column matches a number, or a text compared without case. daConsulta runs the
 * statement once and builds the model. indice builds a sorted vector per column and kind on the
 * first lookup of that kind, then keeps it. The rows never change after construction, so the
 * vector stays valid. primeira binary-searches it.
 */
#include "controls/combo/ModeloCodigos.h"

#include "platform/db/Statement.h"

#include <algorithm>

// Per code column: the rows sorted by their number and by their folded text,
// each stable so that equal codes keep the query's order.
struct ModeloCodigos::Indice {
    std::vector<std::pair<qint64, int>> numeros;
    std::vector<std::pair<QString, int>> textos;
    bool numerosProntos = false;
    bool textosProntos = false;
};

ModeloCodigos::ModeloCodigos(QStringList colunas, std::vector<QVariantList> linhas, QObject* parent)
    : QAbstractTableModel(parent), colunas_(std::move(colunas)), linhas_(std::move(linhas))
{
    // One empty slot per column; the index itself is only built when that column is first
    // searched.
    indices_.resize(colunas_.size());
}

ModeloCodigos::~ModeloCodigos() = default;

std::unique_ptr<ModeloCodigos> ModeloCodigos::daConsulta(db::Connection& ligacao, const QString& sql,
                                                         const QVariantList& valores)
{
    db::Statement consulta(ligacao, sql);
    consulta.bindAll(valores);
    QStringList colunas;
    for (int c = 0; c < consulta.columnCount(); ++c)
        colunas.append(consulta.columnName(c));
    std::vector<QVariantList> linhas;
    while (consulta.step()) {
        QVariantList linha;
        linha.reserve(colunas.size());
        for (int c = 0; c < colunas.size(); ++c)
            linha.append(consulta.value(c));
        linhas.push_back(std::move(linha));
    }
    return std::make_unique<ModeloCodigos>(std::move(colunas), std::move(linhas));
}

int ModeloCodigos::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int ModeloCodigos::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(colunas_.size());
}

QVariant ModeloCodigos::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QVariant& v = linhas_[index.row()][index.column()];
    // A null cell reads as an empty string for display and edit; valor, by contrast, hands back
    // the stored value as it is.
    return v.isNull() ? QVariant(QString()) : v;
}

QVariant ModeloCodigos::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < colunas_.size())
        return colunas_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

int ModeloCodigos::coluna(const QString& campo) const
{
    for (int c = 0; c < colunas_.size(); ++c) {
        if (colunas_[c].compare(campo, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

QVariant ModeloCodigos::valor(int linha, int coluna) const
{
    if (linha < 0 || linha >= rowCount() || coluna < 0 || coluna >= columnCount())
        return {};
    return linhas_[linha][coluna];
}

const ModeloCodigos::Indice& ModeloCodigos::indice(int coluna, bool numeros) const
{
    auto& slot = indices_[coluna];
    if (!slot)
        slot = std::make_unique<Indice>();
    auto ordenar = [](auto& pares) {
        // The pairs are pushed in row order and the sort is stable, so equal keys stay in
        // ascending row order and lower_bound finds the earliest row: code 7 at rows 2 and 4 sorts
        // as (7,2),(7,4) and the lookup gives 2.
        std::stable_sort(pares.begin(), pares.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    if (numeros && !slot->numerosProntos) {
        for (int r = 0; r < rowCount(); ++r) {
            bool ok = false;
            // A value that does not convert to a whole number gets no entry, so a numeric lookup
            // can never land on it.
            const qint64 n = linhas_[r][coluna].toLongLong(&ok);
            if (ok)
                slot->numeros.emplace_back(n, r);
        }
        ordenar(slot->numeros);
        slot->numerosProntos = true;
    }
    if (!numeros && !slot->textosProntos) {
        for (int r = 0; r < rowCount(); ++r) {
            const QVariant& v = linhas_[r][coluna];
            if (!v.isNull())
                slot->textos.emplace_back(v.toString().toCaseFolded(), r);
        }
        ordenar(slot->textos);
        slot->textosProntos = true;
    }
    return *slot;
}

namespace {

template <typename Chave>
int primeira(const std::vector<std::pair<Chave, int>>& ordenados, const Chave& chave)
{
    const auto it = std::lower_bound(ordenados.begin(), ordenados.end(), chave,
                                     [](const auto& par, const Chave& k) { return par.first < k; });
    // lower_bound gives the first pair whose key is not less than the one sought; it only counts
    // as a match when the key is equal, otherwise -1.
    return it != ordenados.end() && it->first == chave ? it->second : -1;
}

}  // namespace

int ModeloCodigos::linhaDoNumero(int coluna, qint64 numero) const
{
    if (coluna < 0 || coluna >= columnCount())
        return -1;
    return primeira(indice(coluna, true).numeros, numero);
}

int ModeloCodigos::linhaDoTexto(int coluna, const QString& texto) const
{
    if (coluna < 0 || coluna >= columnCount())
        return -1;
    return primeira(indice(coluna, false).textos, texto.toCaseFolded());
}
