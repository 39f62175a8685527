/*
 * A flat table model over a list of access entries. Texto formats dates and hours for display and
 * printing, the Activa column shows only a check state, and SortRole supplies ISO dates so sorting
 * follows time. Definir and Remover replace the whole list within a model reset.
 */
#include "users/register/ModeloRegisto.h"

#include "core/DateText.h"

#include <algorithm>
#include <vector>

namespace {

QString textoHora(const QTime& hora)
{
    return DateText::timeOfDay(hora);
}

}  // namespace

void ModeloRegisto::Definir(QList<RegistoAcessos::Entrada> entradas)
{
    beginResetModel();
    entradas_ = std::move(entradas);
    endResetModel();
}

// novaLinha maps each old row to its new index, or -1 if removed. For example, removing {1} from
// four rows maps 0→0, 2→1, 3→2, so seguir {1,3} returns {2}. Every index must be in range, and
// duplicates are harmless.
QList<int> ModeloRegisto::Remover(const QList<int>& linhas, const QList<int>& seguir)
{
    std::vector<int> novaLinha(entradas_.size(), 0);
    for (int linha : linhas)
        novaLinha[linha] = -1;
    QList<RegistoAcessos::Entrada> ficam;
    ficam.reserve(entradas_.size());
    for (qsizetype i = 0; i < entradas_.size(); ++i) {
        if (novaLinha[i] < 0)
            continue;
        novaLinha[i] = int(ficam.size());
        ficam.append(std::move(entradas_[i]));
    }
    // The list is rebuilt first and swapped in under one reset, so views see a single change.
    beginResetModel();
    entradas_ = std::move(ficam);
    endResetModel();
    QList<int> seguidas;
    for (int linha : seguir) {
        if (novaLinha[linha] >= 0)
            seguidas.append(novaLinha[linha]);
    }
    return seguidas;
}

// A valid parent has no children, which keeps the model a flat table.
int ModeloRegisto::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(entradas_.size());
}

int ModeloRegisto::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : Colunas;
}

// Columns that have no text, including Activa, give an empty string.
QString ModeloRegisto::Texto(int linha, int coluna) const
{
    const RegistoAcessos::Entrada& e = entradas_[linha];
    switch (coluna) {
    case DtEntrada:
        return DateText::shortDate(e.dataEntrada);
    case HrEntrada:
        return textoHora(e.horaEntrada);
    case DtSaida:
        return DateText::shortDate(e.dataSaida);
    case HrSaida:
        return textoHora(e.horaSaida);
    default:
        return QString();
    }
}

QVariant ModeloRegisto::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
    const RegistoAcessos::Entrada& e = entradas_[indice.row()];
    const int coluna = indice.column();
    switch (papel) {
    case Qt::DisplayRole:
        return coluna == Activa ? QVariant() : QVariant(Texto(indice.row(), coluna));
    case Qt::CheckStateRole:
        return coluna == Activa ? QVariant(e.activa ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    // ISO dates sort chronologically where short dates might not. Hours use the display text.
    // Columns without a case sort by row number, keeping the list order.
    case SortRole:
        switch (coluna) {
        case DtEntrada:
            return DateText::iso(e.dataEntrada);
        case HrEntrada:
            return textoHora(e.horaEntrada);
        case DtSaida:
            return DateText::iso(e.dataSaida);
        case HrSaida:
            return textoHora(e.horaSaida);
        case Activa:
            return e.activa ? 1 : 0;
        default:
            return indice.row();
        }
    default:
        return {};
    }
}

QVariant ModeloRegisto::headerData(int seccao, Qt::Orientation orientacao, int papel) const
{
    // Section 0 has no title, and value() gives an empty string for any section past the list.
    static const QStringList titulos = {QString(),          QStringLiteral("Dt.Entrada"), QStringLiteral("Hr.Entrada"),
                                        QStringLiteral("Dt.Saída"), QStringLiteral("Hr.Saída"),   QStringLiteral("Activa")};
    if (orientacao != Qt::Horizontal)
        return {};
    if (papel == Qt::DisplayRole)
        return titulos.value(seccao);
    if (papel == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}

Qt::ItemFlags ModeloRegisto::flags(const QModelIndex& indice) const
{
    // ItemIsUserCheckable is not set, so the Activa check box can't be toggled by the user.
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
