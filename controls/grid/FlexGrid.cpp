#include "controls/grid/FlexGrid.h"

#include "controls/grid/CabecalhoGrelha.h"
#include "controls/grid/MarcaNo.h"
#include "controls/grid/Papeis.h"
#include "core/DateText.h"
#include "core/FormatoNumero.h"
#include "ui/Twips.h"

#include <QBrush>
#include <QDate>
#include <QFontMetrics>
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
    if (data && valor.metaType().id() == QMetaType::QDateTime) {
        const QDateTime m = valor.toDateTime();
        return {1, m.date().toJulianDay() + m.time().msecsSinceStartOfDay() / 86400000.0, {}};
    }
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

// Twips per pixel at the 96 dots per inch the grids are drawn for, and the
// room for a cell's border and padding beside its text.
constexpr int twipsPorPixel = 15;
constexpr int margemTwips = 120;

// A cell's value as a number to sum: numbers as they are, texts read in the
// user's locale or with a full stop; anything else counts 0.
double parcela(const QVariant& valor)
{
    if (valor.metaType().id() != QMetaType::QString)
        return valor.toDouble();
    const QString t = valor.toString().trimmed();
    bool ok = false;
    double n = QLocale().toDouble(t, &ok);
    if (!ok)
        n = QLocale::c().toDouble(t, &ok);
    return ok ? n : 0;
}

}  // namespace

FlexGrid::FlexGrid(QObject* parent) : QAbstractTableModel(parent) {}

// --- filling -----------------------------------------------------------------

FlexGrid::Linha* FlexGrid::linha(int row)
{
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

// Only the rows added get their cells: the others have them already, and
// a host growing the grid a row at a time stays linear.
void FlexGrid::setRows(int rows)
{
    const size_t linhas = static_cast<size_t>(std::max(0, rows - fixas_));
    if (redraw_ && linhas > linhas_.size()) {
        acrescentarLinhas(linhas - linhas_.size());
        return;
    }
    alterar([&] {
        const size_t antes = linhas_.size();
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
    beginInsertRows({}, primeira, primeira + static_cast<int>(n) - 1);
    linhas_.resize(linhas_.size() + n);
    for (size_t i = static_cast<size_t>(primeira); i < linhas_.size(); ++i) {
        linhas_[i].valores.resize(colunas_.size());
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
    return l->subtotal ? l->valores[col].toString() : mostrado(l->valores[col], col);
}

void FlexGrid::setTextMatrix(int row, int col, const QVariant& valor)
{
    if (!valida(col))
        return;
    if (row >= 0 && row < fixas_) {
        colunas_[col].headings[row] = valor;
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
    // A cell's extras, the sum columns and the outline column follow it.
    auto novaPosicao = [&](int c) {
        if (c == col)
            return position;
        if (col < position && c > col && c <= position)
            return c - 1;
        if (position < col && c >= position && c < col)
            return c + 1;
        return c;
    };
    alterar([&] {
        mover(colunas_);
        for (Linha& l : linhas_) {
            mover(l.valores);
            std::map<int, Extra> extras;
            for (auto& [c, e] : l.extras)
                extras[novaPosicao(c)] = std::move(e);
            l.extras = std::move(extras);
        }
        for (Agrupamento& a : agrupamentos_) {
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
        colunas_[c].headingColors.resize(fixas_);
        for (int r = 0; r < fixas_; ++r)
            colunas_[c].headingColors[r] = cor(r, c);
    }
    emit CoresCabecalhoMudaram();
}

// --- cells beyond their value ---------------------------------------------------

const FlexGrid::Extra* FlexGrid::extra(int row, int col) const
{
    const Linha* l = linha(row);
    if (!l || l->extras.empty())
        return nullptr;
    const auto it = l->extras.find(col);
    return it == l->extras.end() ? nullptr : &it->second;
}

FlexGrid::Extra* FlexGrid::extraPara(int row, int col)
{
    Linha* l = linha(row);
    return l && valida(col) ? &l->extras[col] : nullptr;
}

void FlexGrid::celulaMudou(int row, int col, int role)
{
    if (redraw_ && linha(row))
        emit dataChanged(index(linhaModelo(row), col), index(linhaModelo(row), col), {role});
}

QVariant FlexGrid::CellData(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e ? e->dado : QVariant();
}

void FlexGrid::setCellData(int row, int col, const QVariant& valor)
{
    if (Extra* e = extraPara(row, col))
        e->dado = valor;
}

QPixmap FlexGrid::CellPicture(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e ? e->imagem : QPixmap();
}

void FlexGrid::setCellPicture(int row, int col, const QPixmap& imagem)
{
    if (Extra* e = extraPara(row, col)) {
        e->imagem = imagem;
        celulaMudou(row, col, Qt::DecorationRole);
    }
}

int FlexGrid::CellPictureAlignment(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e && e->alinhamentoImagem >= 0 ? e->alinhamentoImagem : grid::AlinhaEsquerda;
}

void FlexGrid::setCellPictureAlignment(int row, int col, int alignment)
{
    if (Extra* e = extraPara(row, col)) {
        e->alinhamentoImagem = alignment;
        celulaMudou(row, col, grid::PapelAlinhamentoImagem);
    }
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e ? e->fundo : QColor();
}

void FlexGrid::setCellBackColor(int row, int col, const QColor& cor)
{
    if (Extra* e = extraPara(row, col)) {
        e->fundo = cor;
        celulaMudou(row, col, Qt::BackgroundRole);
    }
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e ? e->texto : QColor();
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& cor)
{
    if (Extra* e = extraPara(row, col)) {
        e->texto = cor;
        celulaMudou(row, col, Qt::ForegroundRole);
    }
}

bool FlexGrid::CellFontBold(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e && e->negrito;
}

void FlexGrid::setCellFontBold(int row, int col, bool negrito)
{
    if (Extra* e = extraPara(row, col)) {
        e->negrito = negrito;
        celulaMudou(row, col, Qt::FontRole);
    }
}

bool FlexGrid::CellFontStrikethru(int row, int col) const
{
    const Extra* e = extra(row, col);
    return e && e->riscado;
}

void FlexGrid::setCellFontStrikethru(int row, int col, bool riscado)
{
    if (Extra* e = extraPara(row, col)) {
        e->riscado = riscado;
        celulaMudou(row, col, Qt::FontRole);
    }
}

// --- widths from the contents ---------------------------------------------------

int FlexGrid::LarguraTexto(const QString& texto) const
{
    return QFontMetrics(fonte_).horizontalAdvance(texto) * twipsPorPixel;
}

// Shaping a text costs far more than finding it again: a grid of numbers
// repeats its texts, so each distinct text is measured once a call. A
// caption merged over several columns (a band) is left out: it widens none
// of them.
void FlexGrid::AutoSize(int col1, int col2, int extraTwips)
{
    const QFontMetrics medida(fonte_);
    const std::vector<std::vector<bool>> emBanda = celulasEmBanda();
    QHash<QString, int> larguras;
    for (int c = std::max(col1, 0); c <= std::min(col2, Cols() - 1); ++c) {
        int largura = 0;
        for (int r = 0; r < Rows(); ++r) {
            const QString texto = TextMatrix(r, c);
            if (texto.isEmpty() || (r < fixas_ && emBanda[r][c]))
                continue;
            auto it = larguras.constFind(texto);
            if (it == larguras.constEnd())
                it = larguras.insert(texto, medida.horizontalAdvance(texto) * twipsPorPixel);
            largura = std::max(largura, it.value());
        }
        setColWidth(c, largura + margemTwips + extraTwips);
    }
}

// The heading cells whose caption the heading draws over more than one
// column, by fixed row and column.
std::vector<std::vector<bool>> FlexGrid::celulasEmBanda() const
{
    std::vector<QStringList> legendas(colunas_.size());
    for (int c = 0; c < Cols(); ++c) {
        for (int r = 0; r < fixas_; ++r)
            legendas[c] << TextMatrix(r, c);
    }
    std::vector<std::vector<bool>> emBanda(fixas_, std::vector<bool>(colunas_.size(), false));
    for (const CabecalhoGrelha::Bloco& b : CabecalhoGrelha::Blocos(legendas, linhasSemUniao_)) {
        for (int r = b.linha; b.ultima > b.primeira && r < b.linha + b.linhas; ++r) {
            for (int c = b.primeira; c <= b.ultima; ++c)
                emBanda[r][c] = true;
        }
    }
    return emBanda;
}

// --- sorting -----------------------------------------------------------------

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

// --- grouping ----------------------------------------------------------------

void FlexGrid::Reagrupar(int niveis, const QString& colunasTotais, Agregado agregado)
{
    const bool proprio = redraw_;
    setRedraw(false);
    niveis_ = std::clamp(niveis, 0, std::max(0, Cols() - 1));
    retirarNos();
    agrupamentos_.clear();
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

void FlexGrid::retirarNos()
{
    linhas_.erase(std::remove_if(linhas_.begin(), linhas_.end(), [](const Linha& l) { return l.subtotal; }),
                  linhas_.end());
}

// --- sum rows ----------------------------------------------------------------

void FlexGrid::Subtotal(Agregado agregado, int grupoCol, int totalCol, const QString& formato, const QColor& fundo,
                        const QColor& texto, bool negrito, const QString& legenda)
{
    if (grupoCol < -1 || grupoCol >= Cols() || !valida(totalCol))
        return;
    auto it = std::find_if(agrupamentos_.begin(), agrupamentos_.end(),
                           [&](const Agrupamento& a) { return a.coluna == grupoCol; });
    if (it == agrupamentos_.end()) {
        agrupamentos_.push_back({grupoCol, legenda, {fundo, texto, negrito}, {}});
        it = agrupamentos_.end() - 1;
    }
    auto soma = std::find_if(it->somas.begin(), it->somas.end(), [&](const ColunaSoma& s) { return s.coluna == totalCol; });
    if (soma == it->somas.end())
        it->somas.push_back({totalCol, formato, agregado});
    else
        *soma = {totalCol, formato, agregado};
    alterar([&] { construirSubtotais(); });
}

void FlexGrid::LimparSubtotais()
{
    agrupamentos_.clear();
    alterar([&] { retirarNos(); });
}

void FlexGrid::setOutlineCol(int col)
{
    colunaArvore_ = valida(col) ? col : -1;
    if (redraw_ && Rows() > fixas_)
        emit dataChanged(index(0, 0), index(rowCount() - 1, Cols() - 1), {Qt::DecorationRole});
}

// The data rows in their order, a sum row per run of every grouping (a run
// of an inner grouping ends where an outer one does) above or below it,
// the grand total above or below everything.
void FlexGrid::construirSubtotais()
{
    retirarNos();
    niveis_ = 0;
    std::vector<const Agrupamento*> grupos;
    const Agrupamento* geral = nullptr;
    for (const Agrupamento& a : agrupamentos_) {
        if (a.coluna < 0)
            geral = &a;
        else
            grupos.push_back(&a);
    }
    const bool abaixo = posicaoSubtotal_ == Abaixo;
    struct Aberto {
        const Agrupamento* agrupamento;
        int nivel;
        QString valor;
        std::vector<double> somas;
        int linhas = 0;
        size_t posicao = 0;  // where its row goes (above) or is
    };
    std::vector<Linha> saida;
    saida.reserve(linhas_.size() + linhas_.size() / 4 + 1);
    auto novoNo = [&](const Aberto& a) {
        Linha no;
        no.subtotal = true;
        no.abaixo = abaixo;
        no.nivel = a.nivel;
        no.aspecto = a.agrupamento->aspecto;
        no.valores.resize(colunas_.size());
        return no;
    };
    auto preencher = [&](Linha& no, const Aberto& a) {
        const Agrupamento& g = *a.agrupamento;
        int coluna = g.coluna;
        for (int c = 0; coluna < 0 && c < Cols(); ++c) {
            if (!colunas_[c].hidden)
                coluna = c;
        }
        if (coluna >= 0)
            no.valores[coluna] = QString(g.legenda).replace(QStringLiteral("%s"), a.valor);
        for (size_t t = 0; t < g.somas.size(); ++t) {
            const double v = g.somas[t].agregado == Soma ? a.somas[t] : a.linhas;
            no.valores[g.somas[t].coluna] = FormatoNumero::Formatar(v, g.somas[t].formato);
        }
    };
    std::vector<Aberto> abertos;
    auto abrir = [&](const Agrupamento* g, int nivel, const QString& valor) {
        abertos.push_back({g, nivel, valor, std::vector<double>(g->somas.size(), 0.0), 0, saida.size()});
        if (!abaixo)
            saida.push_back(novoNo(abertos.back()));
    };
    auto fechar = [&](size_t ate) {
        while (abertos.size() > ate) {
            const Aberto& a = abertos.back();
            if (abaixo) {
                saida.push_back(novoNo(a));
                preencher(saida.back(), a);
            } else {
                preencher(saida[a.posicao], a);
            }
            abertos.pop_back();
        }
    };
    const size_t base = geral ? 1 : 0;
    if (geral)
        abrir(geral, -1, QString());
    std::vector<QString> anteriores(grupos.size());
    for (size_t r = 0; r < linhas_.size(); ++r) {
        Linha& l = linhas_[r];
        size_t primeiro = grupos.size();
        for (size_t k = 0; k < grupos.size(); ++k) {
            const QString valor = mostrado(l.valores[grupos[k]->coluna], grupos[k]->coluna);
            if (primeiro == grupos.size() && (r == 0 || valor != anteriores[k]))
                primeiro = k;
            anteriores[k] = valor;
        }
        fechar(base + primeiro);
        for (size_t k = primeiro; k < grupos.size(); ++k)
            abrir(grupos[k], static_cast<int>(k), anteriores[k]);
        for (Aberto& a : abertos) {
            ++a.linhas;
            for (size_t t = 0; t < a.agrupamento->somas.size(); ++t)
                a.somas[t] += parcela(l.valores[a.agrupamento->somas[t].coluna]);
        }
        saida.push_back(std::move(l));
    }
    fechar(0);
    linhas_ = std::move(saida);
    niveis_ = static_cast<int>(grupos.size());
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
        const Linha& f = linhas_[linhaModelo(r)];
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
    if (!l || !l->subtotal || l->abaixo)
        return;
    const int primeiro = GetNodeRow(row, PrimeiroFilho);
    const int ultimo = GetNodeRow(row, UltimoFilho);
    for (int r = ultimo; primeiro >= 0 && r >= primeiro; --r) {
        if (linhas_[linhaModelo(r)].subtotal)
            linhas_[linhaModelo(r)].estado = Recolhido;
    }
    l->estado = Recolhido;
    mudou();
}

bool FlexGrid::PodeRecolher(int row) const
{
    const Linha* l = linha(row);
    return l && l->subtotal && !l->abaixo;
}

// Only the node's own state: the nodes inside it keep theirs, so that
// opening it again shows it as it was.
void FlexGrid::setIsCollapsed(int row, int estado)
{
    Linha* l = linha(row);
    if (!l || !l->subtotal || l->abaixo || l->estado == estado)
        return;
    l->estado = estado;
    mudou();
}

void FlexGrid::Outline(int level)
{
    for (Linha& l : linhas_) {
        if (l.subtotal && !l.abaixo)
            l.estado = level < 0 || l.nivel < level ? Expandido : Recolhido;
    }
    mudou();
}

bool FlexGrid::RowHidden(int row) const
{
    const Linha* l = linha(row);
    return l && l->oculta;
}

void FlexGrid::setRowHidden(int row, bool hidden)
{
    Linha* l = linha(row);
    if (!l || l->escondida == hidden)
        return;
    l->escondida = hidden;
    mudou();
}

// A row shows when no node above it is closed; a node showing totals only
// keeps its inner nodes and hides its data rows. Sum rows below their groups
// never fold and always show.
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
        if (l.abaixo) {
            l.oculta = l.escondida;
            if (!l.oculta)
                visiveis_.push_back(linhaGrelha(static_cast<int>(i)));
            continue;
        }
        if (l.subtotal) {
            while (!pais.empty() && pais.back().nivel >= l.nivel) {
                recolhidos -= pais.back().estado == Recolhido;
                soTotais -= pais.back().estado == SoTotais;
                pais.pop_back();
            }
        }
        l.oculta = l.escondida || recolhidos > 0 || (!l.subtotal && soTotais > 0);
        if (!l.oculta)
            visiveis_.push_back(linhaGrelha(static_cast<int>(i)));
        if (l.subtotal) {
            pais.push_back({l.nivel, l.estado});
            recolhidos += l.estado == Recolhido;
            soTotais += l.estado == SoTotais;
        }
    }
    fimFechado_ = recolhidos > 0 || soTotais > 0;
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
    const int row = linhaGrelha(index.row());
    const int col = index.column();
    const Linha& l = linhas_[index.row()];
    const Extra* e = extra(row, col);
    switch (role) {
    case Qt::DisplayRole:
        if (colunas_[col].dataType == grid::TipoBooleano)
            return {};
        if (colunas_[col].merge && row > fixas_ && TextMatrix(row - 1, col) == TextMatrix(row, col))
            return QString();
        return TextMatrix(row, col);
    case Qt::CheckStateRole:
        if (colunas_[col].dataType != grid::TipoBooleano || l.subtotal)
            return {};
        return l.valores[col].toBool() ? Qt::Checked : Qt::Unchecked;
    case Qt::EditRole:
        return l.valores[col];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alinhamento(row, col));
    case Qt::BackgroundRole:
        if (e && e->fundo.isValid())
            return e->fundo;
        if (l.subtotal)
            return l.aspecto.fundo.isValid() ? QBrush(l.aspecto.fundo) : QGuiApplication::palette().button();
        return {};
    case Qt::ForegroundRole:
        if (e && e->texto.isValid())
            return e->texto;
        if (l.subtotal && l.aspecto.texto.isValid())
            return l.aspecto.texto;
        return {};
    case Qt::FontRole: {
        const bool negrito = (e && e->negrito) || (l.subtotal && l.aspecto.negrito);
        const bool riscado = e && e->riscado;
        if (!negrito && !riscado)
            return {};
        QFont f = fonte_;
        f.setBold(negrito);
        f.setStrikeOut(riscado);
        return f;
    }
    case Qt::DecorationRole:
        if (e && !e->imagem.isNull())
            return e->imagem;
        if (col == colunaArvore_ && l.subtotal && !l.abaixo)
            return grid::MarcaNo(l.estado == Expandido);
        return {};
    case grid::PapelAlinhamentoImagem:
        return CellPictureAlignment(row, col);
    case Qt::UserRole:
        return RowData(row);
    default:
        return {};
    }
}

Qt::ItemFlags FlexGrid::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (editavel_ && index.isValid() && (!linhas_[index.row()].subtotal || nosEditaveis_)) {
        f |= colunas_[index.column()].dataType == grid::TipoBooleano ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return f;
}

bool FlexGrid::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || colunas_[index.column()].dataType != grid::TipoBooleano)
        return false;
    setCellChecked(linhaGrelha(index.row()), index.column(), value.toInt() == Qt::Checked);
    return true;
}

bool FlexGrid::CellChecked(int row, int col) const
{
    const Linha* l = linha(row);
    return l && valida(col) && l->valores[col].toBool();
}

void FlexGrid::setCellChecked(int row, int col, bool marcada)
{
    Linha* l = linha(row);
    if (!l || !valida(col))
        return;
    l->valores[col] = marcada;
    celulaMudou(row, col, Qt::CheckStateRole);
}

bool FlexGrid::MergeRow(int row) const
{
    return std::find(linhasSemUniao_.begin(), linhasSemUniao_.end(), row) == linhasSemUniao_.end();
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    if (MergeRow(row) == merge)
        return;
    if (merge)
        std::erase(linhasSemUniao_, row);
    else
        linhasSemUniao_.push_back(row);
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, Cols() - 1));
}

QVariant FlexGrid::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !valida(section))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return TextMatrix(fixas_ - 1, section);
    case grid::PapelCabecalhos: {
        QStringList legendas;
        for (int r = 0; r < fixas_; ++r)
            legendas << TextMatrix(r, section);
        return legendas;
    }
    case grid::PapelCoresCabecalhos: {
        QVariantList cores;
        for (int r = 0; r < fixas_; ++r)
            cores << HeadingForeColor(r, section);
        return cores;
    }
    case grid::PapelLinhasSemUniao: {
        QVariantList linhas;
        for (int r : linhasSemUniao_)
            linhas << r;
        return linhas;
    }
    case grid::PapelAlturasCabecalhos: {
        QVariantList alturas;
        for (int r = 0; r < fixas_; ++r)
            alturas << Twips::px(HeadingRowHeight(r));
        return alturas;
    }
    case Qt::TextAlignmentRole: {
        const Qt::Alignment quebra = quebraLinhas_ ? Qt::Alignment(Qt::TextWordWrap) : Qt::Alignment();
        if (alinhamentoFixas_ == grid::AlinhaGeral)
            return quebra ? QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter | quebra) : QVariant();
        return QVariant::fromValue(alinhamentoQt(alinhamentoFixas_, {}) | quebra);
    }
    case Qt::ForegroundRole:
        return corFixas_.isValid() ? QVariant(corFixas_) : QVariant();
    default:
        return {};
    }
}
