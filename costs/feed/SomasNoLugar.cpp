#include "costs/feed/SomasNoLugar.h"

#include "controls/grid/FlexGrid.h"
#include "core/FormatoNumero.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace RacaoDiaria {

namespace {

// The texts the grids write themselves ("-1234,56": a sign, digits, the
// locale's decimal point and digits) read without the locale's full
// parser, which costs more than the sums. The digits as one whole number
// and one division by a power of ten give the nearest double, as the
// parser does; any other text goes to it.
std::optional<double> numeroSimples(QStringView t, QChar pontoDecimal)
{
    constexpr int maxDigitos = 15;  // a whole number a double holds exactly
    static constexpr double potencias[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const bool negativo = !t.isEmpty() && t[0] == u'-';
    if (negativo)
        ++i;
    qint64 inteiro = 0;
    int digitos = 0;
    int decimais = -1;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++digitos > maxDigitos)
                return std::nullopt;
            inteiro = inteiro * 10 + (c - u'0');
            if (decimais >= 0)
                ++decimais;
        } else if (t[i] == pontoDecimal && decimais < 0 && digitos > 0) {
            decimais = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digitos == 0 || decimais == 0)
        return std::nullopt;
    const double v = static_cast<double>(inteiro) / potencias[std::max(decimais, 0)];
    return negativo ? -v : v;
}

}  // namespace

LeitorNumeros::LeitorNumeros(const QLocale& locale) : locale_(locale)
{
    const QString ponto = locale.decimalPoint();
    simples_ = ponto.size() == 1 && locale.zeroDigit() == u"0" && locale.negativeSign() == u"-";
    if (simples_)
        ponto_ = ponto[0];
}

std::optional<double> LeitorNumeros::ler(const QString& texto) const
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    if (simples_) {
        if (const auto v = numeroSimples(t, ponto_))
            return v;
    }
    bool ok = false;
    const double v = locale_.toDouble(t, &ok);
    if (ok)
        return v;
    return std::nullopt;
}

std::optional<double> NumeroDaCelula(const QString& texto, const QLocale& locale)
{
    return LeitorNumeros(locale).ler(texto);
}

void MostrarValor(FlexGrid& g, int row, int col, std::optional<double> valor, const QString& formato)
{
    if (valor)
        valor = FormatoNumero::Arredondar(*valor, FormatoNumero::CasasDecimais(formato));
    g.setCellData(row, col, valor ? QVariant(*valor) : QVariant());
    g.setTextMatrix(row, col, valor ? FormatoNumero::Formatar(*valor, formato) : QString());
}

std::optional<double> ValorGuardado(const FlexGrid& g, int row, int col)
{
    const QVariant v = g.CellData(row, col);
    return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

void SomarNoLugar(FlexGrid& g, const std::vector<ColunaSomada>& colunas, Origem origem)
{
    // One pass: each data row read once and added to every sum row open
    // above it; one locale and reader for the lot (making one per cell
    // costs more than the sums).
    const QLocale locale;
    const LeitorNumeros leitor(locale);
    struct Aberta {
        int row;
        int nivel;
        std::vector<double> totais;
    };
    std::vector<Aberta> abertas;
    const auto fechar = [&](int nivel) {
        while (!abertas.empty() && abertas.back().nivel >= nivel) {
            const Aberta& a = abertas.back();
            for (size_t s = 0; s < colunas.size(); ++s) {
                if (origem == Origem::Guardado)
                    MostrarValor(g, a.row, colunas[s].coluna, a.totais[s], colunas[s].formato);
                else
                    g.setTextMatrix(a.row, colunas[s].coluna,
                                    FormatoNumero::Formatar(a.totais[s], colunas[s].formato, locale));
            }
            abertas.pop_back();
        }
    };
    std::vector<double> valores(colunas.size());
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        if (g.IsSubtotal(r)) {
            const int nivel = g.RowOutlineLevel(r);
            fechar(nivel);
            abertas.push_back({r, nivel, std::vector<double>(colunas.size(), 0.0)});
            continue;
        }
        for (size_t s = 0; s < colunas.size(); ++s)
            valores[s] = (origem == Origem::Guardado ? ValorGuardado(g, r, colunas[s].coluna)
                                                     : leitor.ler(g.TextMatrix(r, colunas[s].coluna)))
                             .value_or(0);
        for (Aberta& a : abertas)
            for (size_t s = 0; s < colunas.size(); ++s)
                a.totais[s] += valores[s];
    }
    fechar(std::numeric_limits<int>::min());
}

}  // namespace RacaoDiaria
