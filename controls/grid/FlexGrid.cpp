#include "controls/grid/FlexGrid.h"

#include "core/DateText.h"
#include "core/FormatoNumero.h"

#include <QDate>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>

#include <algorithm>
#include <functional>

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
    if (data) {
        const QDate d = lerData(valor);
        if (d.isValid())
            return {1, static_cast<double>(d.toJulianDay()), {}};
    }
    bool ok = false;
    const double n = valor.toDouble(&ok);
    if (ok)
        return {1, n, {}};
    return {2, 0, valor.toString()};
}

Qt::Alignment alinhamentoQt(int codigo, const QVariant& valor)
{
    static const Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (codigo >= 0 && codigo <= 8)
        return horizontal[codigo / 3] | vertical[codigo % 3];
    bool numero = false;
    valor.toDouble(&numero);
    return (numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// One entry of the list of aggregated columns: "#Key|format#Key2|format2".
struct Entrada {
    QString chave;
    QString formato;
    bool temFormato = false;
};

std::vector<Entrada> separarColunas(QString lista)
{
    if (lista.startsWith(u'#'))
        lista.remove(0, 1);
    if (lista.endsWith(u'#'))
        lista.chop(1);
    std::vector<Entrada> entradas;
    for (const QString& e : lista.split(u'#')) {
        const QStringList partes = e.split(u'|');
        entradas.push_back({partes[0], partes.size() > 1 ? partes[1] : QString(), partes.size() > 1});
    }
    return entradas;
}

}  // namespace

FlexGrid::FlexGrid(QObject* parent) : QAbstractTableModel(parent) {}

// --- filling -----------------------------------------------------------------

FlexGrid::Linha* FlexGrid::linha(int row)
{
    return row >= 1 && row < Rows() ? &linhas_[row - 1] : nullptr;
}

const FlexGrid::Linha* FlexGrid::linha(int row) const
{
    return row >= 1 && row < Rows() ? &linhas_[row - 1] : nullptr;
}

void FlexGrid::setRedraw(bool redraw)
{
    if (redraw == redraw_)
        return;
    redraw_ = redraw;
    if (!redraw) {
        beginResetModel();
        return;
    }
    recalcularVisiveis();
    endResetModel();
}

// A change of the rows or columns: the model is reset once, now or when
// drawing resumes.
void FlexGrid::alterar(const std::function<void()>& mudanca)
{
    if (!redraw_) {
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
    if (!redraw_)
        return;
    recalcularVisiveis();
    emit VisiveisMudaram();
}

void FlexGrid::setRows(int rows)
{
    alterar([&] {
        linhas_.resize(std::max(0, rows - 1));
        for (Linha& l : linhas_)
            l.valores.resize(colunas_.size());
    });
}

void FlexGrid::setCols(int cols)
{
    alterar([&] {
        colunas_.resize(std::max(0, cols));
        for (Linha& l : linhas_)
            l.valores.resize(colunas_.size());
    });
}

void FlexGrid::AddItem(const QVariantList& valores, const QVariant& rowData)
{
    alterar([&] {
        Linha l;
        l.valores.resize(colunas_.size());
        for (int c = 0; c < std::min<int>(valores.size(), Cols()); ++c)
            l.valores[c] = valores[c];
        l.rowData = rowData;
        linhas_.push_back(std::move(l));
    });
}

QVariant FlexGrid::Valor(int row, int col) const
{
    if (!valida(col))
        return {};
    if (row == 0)
        return colunas_[col].heading;
    const Linha* l = linha(row);
    return l ? l->valores[col] : QVariant();
}

QString FlexGrid::mostrado(const QVariant& valor, int col) const
{
    if (valor.isNull())
        return {};
    if (valor.metaType().id() == QMetaType::QDate)
        return DateText::shortDate(valor.toDate());
    const QString& formato = colunas_[col].format;
    if (!formato.isEmpty() && valor.metaType().id() != QMetaType::QString)
        return FormatoNumero::Formatar(valor, formato);
    return valor.toString();
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    if (!valida(col))
        return {};
    if (row == 0)
        return colunas_[col].heading.toString();
    const Linha* l = linha(row);
    if (!l)
        return {};
    return l->subtotal ? l->valores[col].toString() : mostrado(l->valores[col], col);
}

void FlexGrid::setTextMatrix(int row, int col, const QVariant& valor)
{
    if (!valida(col))
        return;
    if (row == 0) {
        colunas_[col].heading = valor;
        if (redraw_)
            emit headerDataChanged(Qt::Horizontal, col, col);
        return;
    }
    Linha* l = linha(row);
    if (!l)
        return;
    l->valores[col] = valor;
    if (redraw_)
        emit dataChanged(index(row - 1, col), index(row - 1, col));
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

int FlexGrid::ColIndex(const QString& key) const
{
    for (int c = 0; c < Cols(); ++c) {
        if (colunas_[c].key.compare(key, Qt::CaseInsensitive) == 0)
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

int FlexGrid::ColWidth(int col) const
{
    return valida(col) ? colunas_[col].width : 0;
}

void FlexGrid::setColWidth(int col, int twips)
{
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
    position = std::clamp(position, 0, Cols() - 1);
    if (position == col)
        return;
    auto mover = [&](auto& v) {
        auto item = std::move(v[col]);
        v.erase(v.begin() + col);
        v.insert(v.begin() + position, std::move(item));
    };
    alterar([&] {
        mover(colunas_);
        for (Linha& l : linhas_)
            mover(l.valores);
    });
}

// --- grouping ----------------------------------------------------------------

void FlexGrid::Reagrupar(int niveis, const QString& colunasTotais, Agregado agregado)
{
    const bool proprio = redraw_;
    setRedraw(false);
    niveis_ = std::clamp(niveis, 0, std::max(0, Cols() - 1));
    linhas_.erase(std::remove_if(linhas_.begin(), linhas_.end(), [](const Linha& l) { return l.subtotal; }),
                  linhas_.end());
    for (int c = 0; c < Cols(); ++c)
        colunas_[c].hidden = c < niveis_;
    ordenar();
    if (niveis_ > 0) {
        inserirNos(colunasTotais, agregado);
        Outline(niveis_ - 1);
    }
    if (proprio)
        setRedraw(true);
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

// A node row above each run of equal shown values of a level's column
// within the runs of the levels before it, then the aggregates of its rows,
// then its label in the first visible column.
void FlexGrid::inserirNos(const QString& colunasTotais, Agregado agregado)
{
    const int n = niveis_;
    struct Total {
        int coluna;
        QString formato;
    };
    std::vector<Total> totais;
    if (!colunasTotais.isEmpty()) {
        for (const Entrada& e : separarColunas(colunasTotais)) {
            const int c = ColIndex(e.chave);
            // A count without a format counts nothing; a sum without one is
            // written plainly.
            if (c < 0 || e.chave.isEmpty() || (agregado == Contagem && !e.temFormato))
                continue;
            totais.push_back({c, e.formato});
        }
    }

    std::vector<Linha> saida;
    saida.reserve(linhas_.size() * 2);
    const int cols = Cols();
    struct Aberto {
        size_t posicao;
        QString rotulo;
        std::vector<double> somas;
        int linhas = 0;
    };
    std::vector<Aberto> abertos;
    auto fechar = [&](size_t ate) {
        while (abertos.size() > ate) {
            Aberto& a = abertos.back();
            Linha& no = saida[a.posicao];
            for (size_t t = 0; t < totais.size(); ++t) {
                const double v = agregado == Soma ? a.somas[t] : a.linhas;
                no.valores[totais[t].coluna] = FormatoNumero::Formatar(v, totais[t].formato);
            }
            // The label goes in last, over any aggregate of its column.
            no.valores[n] = a.rotulo;
            abertos.pop_back();
        }
    };
    for (size_t r = 0; r < linhas_.size(); ++r) {
        Linha& l = linhas_[r];
        int primeiro = r == 0 ? 0 : n;
        for (int k = 0; k < n && primeiro == n; ++k) {
            if (ranks_[r * cols + k] != ranks_[(r - 1) * cols + k])
                primeiro = k;
        }
        fechar(static_cast<size_t>(primeiro));
        for (int k = primeiro; k < n; ++k) {
            const QString valor = mostrado(l.valores[k], k);
            Linha no;
            no.subtotal = true;
            no.nivel = k;
            no.valores.resize(colunas_.size());
            no.alinhamentoRotulo = 1;
            const QString rotulo = valor.trimmed().isEmpty() ? QStringLiteral("<indefinido>") : valor;
            abertos.push_back({saida.size(), rotulo, std::vector<double>(totais.size(), 0.0), 0});
            saida.push_back(std::move(no));
        }
        for (Aberto& a : abertos)
            ++a.linhas;
        for (size_t t = 0; agregado == Soma && t < totais.size(); ++t) {
            const double v = l.valores[totais[t].coluna].toDouble();
            for (Aberto& a : abertos)
                a.somas[t] += v;
        }
        saida.push_back(std::move(l));
    }
    fechar(0);
    linhas_ = std::move(saida);
}

bool FlexGrid::IsSubtotal(int row) const
{
    const Linha* l = linha(row);
    return l && l->subtotal;
}

int FlexGrid::RowOutlineLevel(int row) const
{
    const Linha* l = linha(row);
    if (!l)
        return 0;
    return l->subtotal ? l->nivel : niveis_;
}

void FlexGrid::setIsSubtotal(int row, bool no)
{
    if (Linha* l = linha(row)) {
        l->subtotal = no;
        mudou();
    }
}

void FlexGrid::setRowOutlineLevel(int row, int level)
{
    if (Linha* l = linha(row)) {
        l->nivel = std::max(0, level);
        mudou();
    }
}

int FlexGrid::IsCollapsed(int row) const
{
    const Linha* l = linha(row);
    return l && l->subtotal ? l->estado : Expandido;
}

int FlexGrid::GetNodeRow(int row, int which) const
{
    const Linha* l = linha(row);
    if (!l || !l->subtotal)
        return -1;
    int ultimo = -1;
    for (int r = row + 1; r < Rows(); ++r) {
        const Linha& f = linhas_[r - 1];
        if (f.subtotal && f.nivel <= l->nivel)
            break;
        if (which == PrimeiroFilho)
            return r;
        ultimo = r;
    }
    return which == UltimoFilho ? ultimo : -1;
}

void FlexGrid::RecolherNo(int row)
{
    Linha* l = linha(row);
    if (!l || !l->subtotal)
        return;
    const int primeiro = GetNodeRow(row, PrimeiroFilho);
    const int ultimo = GetNodeRow(row, UltimoFilho);
    for (int r = ultimo; primeiro >= 0 && r >= primeiro; --r) {
        if (linhas_[r - 1].subtotal)
            linhas_[r - 1].estado = Recolhido;
    }
    l->estado = Recolhido;
    mudou();
}

void FlexGrid::setIsCollapsed(int row, int estado)
{
    Linha* l = linha(row);
    if (!l || !l->subtotal)
        return;
    if (estado == Expandido) {
        l->estado = Expandido;
        mudou();
        return;
    }
    RecolherNo(row);
    l->estado = estado;
    mudou();
}

void FlexGrid::Outline(int level)
{
    for (Linha& l : linhas_) {
        if (l.subtotal)
            l.estado = level < 0 || l.nivel < level ? Expandido : Recolhido;
    }
    mudou();
}

bool FlexGrid::RowHidden(int row) const
{
    const Linha* l = linha(row);
    return l && l->oculta;
}

// A row shows when no node above it is closed; a node showing totals only
// keeps its inner nodes and hides its data rows.
void FlexGrid::recalcularVisiveis()
{
    visiveis_.clear();
    struct Pai {
        int nivel;
        int estado;
    };
    std::vector<Pai> pais;
    int recolhidos = 0;
    int soTotais = 0;
    for (size_t i = 0; i < linhas_.size(); ++i) {
        Linha& l = linhas_[i];
        if (l.subtotal) {
            while (!pais.empty() && pais.back().nivel >= l.nivel) {
                recolhidos -= pais.back().estado == Recolhido;
                soTotais -= pais.back().estado == SoTotais;
                pais.pop_back();
            }
        }
        l.oculta = recolhidos > 0 || (!l.subtotal && soTotais > 0);
        if (!l.oculta)
            visiveis_.push_back(static_cast<int>(i) + 1);
        if (l.subtotal) {
            pais.push_back({l.nivel, l.estado});
            recolhidos += l.estado == Recolhido;
            soTotais += l.estado == SoTotais;
        }
    }
}

// --- the Qt model -------------------------------------------------------------

int FlexGrid::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(linhas_.size());
}

int FlexGrid::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Cols();
}

Qt::Alignment FlexGrid::alinhamento(int row, int col) const
{
    const Linha* l = linha(row);
    if (l && l->subtotal && col == niveis_ && l->alinhamentoRotulo >= 0)
        return alinhamentoQt(l->alinhamentoRotulo, {});
    return alinhamentoQt(ColAlignment(col), Valor(row, col));
}

QVariant FlexGrid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return TextMatrix(row, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alinhamento(row, index.column()));
    case Qt::BackgroundRole:
        if (IsSubtotal(row))
            return QGuiApplication::palette().button();
        return {};
    case Qt::UserRole:
        return RowData(row);
    default:
        return {};
    }
}

QVariant FlexGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && valida(section))
        return TextMatrix(0, section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
