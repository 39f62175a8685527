// The grid: sum rows (Subtotal) and the grouping grid's node rows (Reagrupar).

#include "controls/grid/FlexGrid.h"

#include "core/FormatoNumero.h"

#include <algorithm>

namespace {

// One entry of the list of aggregated columns: "#Key|format#Key2|format2".
struct Entrada {
    QString chave;
    QString formato;
    // Set when a '|' follows the key, even with nothing after it, so 'Qtd|' differs from 'Qtd'.
    bool temFormato = false;
};

// One leading and one trailing '#' are dropped, then each entry splits at '|'. Example:
// '#Preco|0.00#Qtd#' gives Preco with format 0.00, and Qtd with no format. An empty list gives one
// entry with an empty key.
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

// A cell's value as a number to sum: numbers as they are, texts as they
// are shown (grouped or not, or with a full stop); anything else counts 0.
double parcela(const QVariant& valor)
{
    return FormatoNumero::NumeroDoValor(valor).value_or(0);
}

}  // namespace

void FlexGrid::Reagrupar(int niveis, const QString& colunasTotais, Agregado agregado)
{
    // Redraw is switched back on only if it was on at entry, so a caller that turned it off keeps
    // it off.
    const bool proprio = redraw_;
    setRedraw(false);
    // Levels run up to Cols() - 1, so 5 levels over 3 columns become 2.
    niveis_ = std::clamp(niveis, 0, std::max(0, Cols() - 1));
    // The old nodes and sum rows go before sorting, and the Subtotal groupings are dropped along
    // with them.
    retirarNos();
    agrupamentos_.clear();
    for (int c = 0; c < Cols(); ++c)
        colunas_[c].hidden = c < niveis_;
    // ordenar fills ranks_ for the sorted data rows, and inserirNos reads ranks_ to find where a
    // group ends, so ordenar must run first.
    ordenar();
    if (niveis_ > 0) {
        inserirNos(colunasTotais, agregado);
        // Every level but the deepest opens. With 2 levels, the level-0 nodes open and the level-1
        // nodes close, which hides the data rows.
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
    // grupoCol -1 stands for the grand total; any other negative column is refused.
    if (grupoCol < -1 || grupoCol >= Cols() || !valida(totalCol))
        return;
    auto it = std::find_if(agrupamentos_.begin(), agrupamentos_.end(),
                           [&](const Agrupamento& a) { return a.coluna == grupoCol; });
    if (it == agrupamentos_.end()) {
        // The caption and colours are taken only when the grouping column is first seen. Later
        // calls for it only add sums or replace them, and a second sum on the same total column
        // replaces the first.
        agrupamentos_.push_back({grupoCol, legenda, {fundo, texto, negrito}, {}});
        it = agrupamentos_.end() - 1;
    }
    auto soma = std::find_if(it->somas.begin(), it->somas.end(), [&](const ColunaSoma& s) { return s.coluna == totalCol; });
    if (soma == it->somas.end())
        it->somas.push_back({totalCol, formato, agregado});
    else
        *soma = {totalCol, formato, agregado};
    // All sum rows are rebuilt from the data rows in their present order, and nothing is
    // re-sorted.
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
    // Repaints only the decoration of the cells, and only when redraw is on and there are rows
    // past the fixed ones.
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
    // Groupings take levels in the order Subtotal first added them. The grand total takes level -1
    // and stays open around all of them.
    std::vector<const Agrupamento*> grupos;
    const Agrupamento* geral = nullptr;
    for (const Agrupamento& a : agrupamentos_) {
        if (a.coluna < 0)
            geral = &a;
        else
            grupos.push_back(&a);
    }
    // Sum rows get abaixo, which makes recalcularVisiveis treat them as unfoldable and always
    // shown.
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
        // With no column of its own (the grand total), the label goes in the first visible column.
        // If every column is hidden, the label is left out.
        for (int c = 0; coluna < 0 && c < Cols(); ++c) {
            if (!colunas_[c].hidden)
                coluna = c;
        }
        if (coluna >= 0)
            no.valores[coluna] = QString(g.legenda).replace(QStringLiteral("%s"), a.valor);
        // Aggregates are written after the label, so an aggregate in the label's column replaces
        // it; the node rows of inserirNos do the reverse.
        for (size_t t = 0; t < g.somas.size(); ++t) {
            const double v = g.somas[t].agregado == Soma ? a.somas[t] : a.linhas;
            no.valores[g.somas[t].coluna] = FormatoNumero::Formatar(v, g.somas[t].formato);
        }
    };
    std::vector<Aberto> abertos;
    auto abrir = [&](const Agrupamento* g, int nivel, const QString& valor) {
        // For sums above their rows, an empty row is placed now at posicao and filled when its
        // group closes. For sums below, the row is made only on closing.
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
    // With a grand total open in slot 0, the group of level k sits in slot base + k.
    const size_t base = geral ? 1 : 0;
    if (geral)
        abrir(geral, -1, QString());
    std::vector<QString> anteriores(grupos.size());
    for (size_t r = 0; r < linhas_.size(); ++r) {
        Linha& l = linhas_[r];
        size_t primeiro = grupos.size();
        for (size_t k = 0; k < grupos.size(); ++k) {
            const QString valor = mostrado(l.valores[grupos[k]->coluna], grupos[k]->coluna);
            // primeiro is the outermost grouping whose shown value changed, and that grouping and
            // every inner one close and reopen. Example with Region and City: (N,A), (N,B), (S,B)
            // opens N and A; then closes A and opens B; then closes B and N and opens S and a new
            // B.
            if (primeiro == grupos.size() && (r == 0 || valor != anteriores[k]))
                primeiro = k;
            anteriores[k] = valor;
        }
        fechar(base + primeiro);
        for (size_t k = primeiro; k < grupos.size(); ++k)
            abrir(grupos[k], static_cast<int>(k), anteriores[k]);
        // Each data row counts in every open group, nested groups and the grand total included.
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
                // Contagem writes the number of data rows under the node, nested groups included.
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
            // Groups break on ranks, so values that ordenar keys as equal stay in one group even
            // when their texts differ.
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
            // The node row is placed above its rows now and filled later by fechar through
            // posicao.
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
