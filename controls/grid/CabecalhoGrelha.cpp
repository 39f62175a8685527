/*
 * Draws a multi-row grid heading on top of QHeaderView. Each section paints only its bottom
 * caption. paintEvent then gathers every column's captions, lets Blocos work out the merged
 * rectangles, and paints them over the sections at the row tops that topos gives. Captions, row
 * heights, per-row colours, rows that never merge, alignment, colour and font all come from the
 * model's header data. The heading-wide values are read from column 0.
 */
#include "controls/grid/CabecalhoGrelha.h"

#include "controls/grid/Papeis.h"

#include <QPainter>

#include <algorithm>

CabecalhoGrelha::CabecalhoGrelha(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::AlignCenter);
}

std::vector<CabecalhoGrelha::Bloco> CabecalhoGrelha::Blocos(const std::vector<QStringList>& colunas,
                                                            const std::vector<int>& semUniao)
{
    const int n = static_cast<int>(colunas.size());
    int linhas = 0;
    for (const QStringList& c : colunas)
        linhas = std::max(linhas, static_cast<int>(c.size()));
    auto texto = [&](int linha, int coluna) { return linha < colunas[coluna].size() ? colunas[coluna][linha] : QString(); };
    auto acimaIguais = [&](int linha, int a, int b) {
        for (int k = 0; k < linha; ++k)
            if (texto(k, a) != texto(k, b))
                return false;
        return true;
    };
    // coberto marks cells already claimed by a block growing down from a higher row, so that no
    // second block is made for them.
    std::vector<std::vector<bool>> coberto(linhas, std::vector<bool>(n, false));
    std::vector<Bloco> blocos;
    for (int linha = 0; linha < linhas; ++linha) {
        // A row listed in semUniao only loses the merge across; its captions can still merge
        // downward.
        const bool junta = std::find(semUniao.begin(), semUniao.end(), linha) == semUniao.end();
        for (int c = 0; c < n;) {
            const QString t = texto(linha, c);
            int fim = c;
            // The run stops at an empty caption, a covered cell, or a neighbour whose captions
            // above differ, so a block never spans two parents. With columns {"A","x"} and
            // {"A","x"} both rows merge across; with {"A","x"} and {"B","x"} neither does.
            while (junta && fim + 1 < n && !t.isEmpty() && texto(linha, fim + 1) == t && acimaIguais(linha, c, fim + 1)
                   && !coberto[linha][fim + 1])
                ++fim;
            // A covered cell already belongs to a block from a higher row and gets none of its
            // own.
            if (coberto[linha][c]) {
                c = fim + 1;
                continue;
            }
            int abaixo = linha + 1;
            auto igualAbaixo = [&](int k) {
                for (int x = c; x <= fim; ++x)
                    if (texto(k, x) != t)
                        return false;
                // An empty caption never reaches down; a non-empty one needs every column of the
                // run to repeat it in the lower row.
                return !t.isEmpty();
            };
            while (abaixo < linhas && igualAbaixo(abaixo)) {
                for (int x = c; x <= fim; ++x)
                    coberto[abaixo][x] = true;
                ++abaixo;
            }
            // For example, a caption "Peso" alone in column 2 on both rows of a two-row heading
            // gives {2, 2, 0, 2, "Peso"}.
            blocos.push_back({c, fim, linha, abaixo - linha, t});
            c = fim + 1;
        }
    }
    return blocos;
}

QStringList CabecalhoGrelha::legendas(int coluna) const
{
    if (!model())
        return {};
    const QVariant v = model()->headerData(coluna, Qt::Horizontal, grid::PapelCabecalhos);
    // Without the captions role the heading has one row, holding the ordinary display caption.
    return v.isValid() ? v.toStringList() : QStringList{model()->headerData(coluna, Qt::Horizontal).toString()};
}

int CabecalhoGrelha::linhasFixas() const
{
    // Column 0 decides how many heading rows there are; at least one, even with no columns.
    return count() > 0 ? std::max<int>(1, legendas(0).size()) : 1;
}

std::vector<int> CabecalhoGrelha::topos() const
{
    const int umaLinha = QHeaderView::sizeHint().height();
    const QVariantList dadas =
        model() && count() > 0 ? model()->headerData(0, Qt::Horizontal, grid::PapelAlturasCabecalhos).toList()
                               : QVariantList();
    std::vector<int> t{0};
    for (int r = 0; r < linhasFixas(); ++r) {
        const int altura = dadas.value(r).toInt();
        // A row with no positive height from the model takes QHeaderView's one-line height. For
        // example, heights [40] with two rows and a 20-pixel line give tops 0, 40, 60.
        t.push_back(t.back() + (altura > 0 ? altura : umaLinha));
    }
    return t;
}

QSize CabecalhoGrelha::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    s.setHeight(topos().back());
    return s;
}

// Each section draws its own bottom caption (with the sort mark) so that
// Qt's sizing and hit tests stay as they are; the merged blocks go over it.
void CabecalhoGrelha::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const int linhas = linhasFixas();
    // acima is the top of the last heading row, so a section paints only inside the bottom row.
    const int acima = topos()[std::size_t(linhas - 1)];
    const QRect baixo(rect.left(), rect.top() + acima, rect.width(), rect.height() - acima);
    desenhar(painter, baixo, legendas(logicalIndex).value(linhas - 1), logicalIndex, linhas - 1, true);
}

void CabecalhoGrelha::paintEvent(QPaintEvent* event)
{
    QHeaderView::paintEvent(event);
    if (!model() || count() == 0)
        return;
    std::vector<QStringList> colunas;
    for (int c = 0; c < count(); ++c)
        colunas.push_back(legendas(c));
    const int linhas = linhasFixas();
    const std::vector<int> t = topos();
    QPainter painter(viewport());
    std::vector<int> semUniao;
    for (const QVariant& v : model()->headerData(0, Qt::Horizontal, grid::PapelLinhasSemUniao).toList())
        semUniao.push_back(v.toInt());
    for (const Bloco& b : Blocos(colunas, semUniao)) {
        if (b.linha + b.linhas == linhas && b.linhas == 1 && b.primeira == b.ultima)
            continue;  // a plain bottom caption: its section drew it
        // The span is measured over visible sections only; a block whose columns are all hidden is
        // not drawn.
        int esquerda = -1;
        int direita = -1;
        for (int k = b.primeira; k <= b.ultima; ++k) {
            if (isSectionHidden(k))
                continue;
            const int x = sectionViewportPosition(k);
            esquerda = esquerda < 0 ? x : std::min(esquerda, x);
            direita = std::max(direita, x + sectionSize(k));
        }
        if (esquerda < 0)
            continue;
        const bool fundo = b.linha + b.linhas == linhas;
        const int topo = t[std::size_t(b.linha)];
        // A block ending in the bottom row stretches to the viewport's foot, so a merged bottom
        // caption covers the single ones its sections painted.
        const int fim = fundo ? viewport()->height() : t[std::size_t(b.linha + b.linhas)];
        // The sort mark is allowed only for a bottom block of a single column.
        desenhar(&painter, QRect(esquerda, topo, direita - esquerda, fim - topo), b.texto, b.primeira, b.linha,
                 fundo && b.primeira == b.ultima);
    }
}

void CabecalhoGrelha::desenhar(QPainter* painter, const QRect& rect, const QString& legenda, int coluna, int linha,
                               bool ultimaLinha) const
{
    QStyleOptionHeader opcao;
    initStyleOption(&opcao);
    opcao.rect = rect;
    opcao.text = legenda;
    opcao.section = coluna;
    const QVariant alinhamento = model() ? model()->headerData(coluna, Qt::Horizontal, Qt::TextAlignmentRole) : QVariant();
    opcao.textAlignment = alinhamento.isValid() ? Qt::Alignment(alinhamento.toInt()) : defaultAlignment();
    const QVariant cor = model() ? model()->headerData(coluna, Qt::Horizontal, Qt::ForegroundRole) : QVariant();
    if (cor.canConvert<QBrush>())
        opcao.palette.setBrush(QPalette::ButtonText, cor.value<QBrush>());
    // A per-row colour from the model's list overrides the column's foreground brush for that
    // heading row only.
    const QColor daLegenda =
        model() ? model()->headerData(coluna, Qt::Horizontal, grid::PapelCoresCabecalhos).toList().value(linha).value<QColor>()
                : QColor();
    if (daLegenda.isValid())
        opcao.palette.setColor(QPalette::ButtonText, daLegenda);
    const QVariant fonte = model() ? model()->headerData(coluna, Qt::Horizontal, Qt::FontRole) : QVariant();
    if (ultimaLinha && isSortIndicatorShown() && sortIndicatorSection() == coluna)
        opcao.sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                         : QStyleOptionHeader::SortUp;
    painter->save();
    // The clip keeps a block's text and frame inside its own rectangle.
    painter->setClipRect(rect);
    if (fonte.canConvert<QFont>())
        painter->setFont(fonte.value<QFont>());
    style()->drawControl(QStyle::CE_Header, &opcao, painter, this);
    painter->restore();
}
