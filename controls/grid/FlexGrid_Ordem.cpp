// The grid: sorting the data rows.

#include "controls/grid/FlexGrid.h"

#include "core/DateText.h"
#include "core/FormatoNumero.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace {

// The order of the generic ascending sort: blanks, then numbers (dates as
// their day numbers), then text.
struct Chave {
    int tipo = 0;
    double numero = 0;
    QString texto;

    bool operator<(const Chave& o) const
    {
        if (tipo != o.tipo)
            return tipo < o.tipo;
        if (tipo == 1)
            return numero < o.numero;
        return texto < o.texto;
    }
};

QDate lerData(const QVariant& valor)
{
    if (valor.metaType().id() == QMetaType::QDate)
        return valor.toDate();
    if (valor.metaType().id() == QMetaType::QDateTime)
        return valor.toDateTime().date();
    const QString t = valor.toString().trimmed();
    QDate d = DateText::read(t);
    if (!d.isValid())
        d = QDate::fromString(t, Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    return d;
}

Chave chave(const QVariant& valor, bool data)
{
    Chave k;
    if (valor.isNull() || valor.toString().isEmpty())
        return k;
    if (data && valor.metaType().id() == QMetaType::QDateTime) {
        const QDateTime m = valor.toDateTime();
        return {1, m.date().toJulianDay() + m.time().msecsSinceStartOfDay() / 86400000.0, {}};
    }
    if (data) {
        const QDate d = lerData(valor);
        if (d.isValid())
            return {1, static_cast<double>(d.toJulianDay()), {}};
    }
    // A text is a number when it reads as one the way it is shown.
    if (const auto n = FormatoNumero::NumeroDoValor(valor))
        return {1, *n, {}};
    return {2, 0, valor.toString()};
}

}  // namespace

// Each run of data rows between two sum or node rows is sorted on its own:
// a run is a group's rows, so the sums and the folds stay true.
void FlexGrid::Sort(int col, bool ascendente)
{
    if (!valida(col))
        return;
    const bool data = colunas_[col].dataType == grid::TipoData;
    alterar([&] {
        std::vector<std::pair<Chave, Linha>> run;
        auto ordenarRun = [&](size_t fim) {
            std::stable_sort(run.begin(), run.end(), [&](const auto& a, const auto& b) {
                return ascendente ? a.first < b.first : b.first < a.first;
            });
            const size_t inicio = fim - run.size();
            for (size_t i = 0; i < run.size(); ++i)
                linhas_[inicio + i] = std::move(run[i].second);
            run.clear();
        };
        for (size_t i = 0; i < linhas_.size(); ++i) {
            if (linhas_[i].subtotal) {
                ordenarRun(i);
                continue;
            }
            run.emplace_back(chave(linhas_[i].valores[col], data), std::move(linhas_[i]));
        }
        ordenarRun(linhas_.size());
    });
}

// Each cell becomes the rank of its value in its column (equal values, equal
// ranks), each distinct value keyed once; the rows are then sorted on the
// ranks, which the node rows reuse to see where a group ends.
void FlexGrid::ordenar()
{
    const int cols = Cols();
    const size_t n = linhas_.size();
    std::vector<int> ranks(n * cols);
    for (int c = 0; c < cols; ++c) {
        const bool data = colunas_[c].dataType == grid::TipoData;
        QHash<QString, int> indice;
        std::vector<Chave> distintas;
        for (size_t r = 0; r < n; ++r) {
            const QVariant& v = linhas_[r].valores[c];
            const QString texto = v.isNull() ? QString() : v.toString();
            auto it = indice.find(texto);
            if (it == indice.end()) {
                it = indice.insert(texto, static_cast<int>(distintas.size()));
                distintas.push_back(chave(v, data));
            }
            ranks[r * cols + c] = it.value();
        }
        std::vector<int> ordem(distintas.size());
        for (size_t i = 0; i < ordem.size(); ++i)
            ordem[i] = static_cast<int>(i);
        std::sort(ordem.begin(), ordem.end(), [&](int x, int y) { return distintas[x] < distintas[y]; });
        std::vector<int> rank(distintas.size());
        for (size_t i = 0; i < ordem.size(); ++i) {
            const bool igual = i > 0 && !(distintas[ordem[i - 1]] < distintas[ordem[i]]);
            rank[ordem[i]] = igual ? rank[ordem[i - 1]] : static_cast<int>(i);
        }
        for (size_t r = 0; r < n; ++r)
            ranks[r * cols + c] = rank[ranks[r * cols + c]];
    }
    std::vector<int> ordem(n);
    for (size_t i = 0; i < n; ++i)
        ordem[i] = static_cast<int>(i);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int x, int y) {
        const int* a = &ranks[static_cast<size_t>(x) * cols];
        const int* b = &ranks[static_cast<size_t>(y) * cols];
        return std::lexicographical_compare(a, a + cols, b, b + cols);
    });
    std::vector<Linha> ordenadas;
    ordenadas.reserve(n);
    ranks_.assign(n * cols, 0);
    for (size_t i = 0; i < n; ++i) {
        ordenadas.push_back(std::move(linhas_[ordem[i]]));
        std::copy_n(&ranks[static_cast<size_t>(ordem[i]) * cols], cols, &ranks_[i * cols]);
    }
    linhas_ = std::move(ordenadas);
}
