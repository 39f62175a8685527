/*
 * Draws the page frame of the paged listings in the order they need it: AbrirPagina prints the
 * header block and column headings and records the table's top, the caller prints each row and
 * calls QuebrarPagina after it, and Terminar closes the last page. The boundaries in x_ built by
 * EscalaColunas are read both by callers placing cell text and by linhasColunas for the vertical
 * rules, so EscalaColunas must run before AbrirPagina. The free functions are the blocks other
 * listings draw alike, and each leaves the font in a known state (Arial 7 after the header block).
 */
#include "controls/printouts/PaginaListagem.h"

#include "core/DateText.h"
#include "ui/Mod_Geral_Impressao.h"
#include "controls/printouts/TextoListagem.h"


#include <numeric>
#include <utility>

namespace printouts {

namespace {

constexpr int LarguraTraco = 2;       // dots
constexpr double LogoLargura = 30;    // company logo box
constexpr double LogoAltura = 20;
constexpr double RodapeLogo = 26;     // program logo width
// Used by FimDaPagina.
constexpr double LimiteRodape = 15;   // page-break limit above the bottom
// Distance of the footer rule above the page's foot.
constexpr double TopoRodape = 14;

const QString Arial = QStringLiteral("Arial");

}  // namespace

PaginaListagem::PaginaListagem(prn::Printer& impressora, DadosCabecalho dados, FonteTabela fonte, double esquerda,
                               double topo, Cabecalhos cabecalhos)
    : impressora_(impressora),
      dados_(std::move(dados)),
      fonte_(std::move(fonte)),
      esquerda_(esquerda),
      topo_(topo),
      cabecalhos_(std::move(cabecalhos))
{
}

// Example: widths {1000, 500, 500}, middle hidden, L 15, ScaleWidth 210: sum 1500, room 194,
// boundaries 15, 144.33, 144.33, 209; the hidden column gets zero width. ocultas must be at least
// as long as larguras.
void PaginaListagem::EscalaColunas(const std::vector<double>& larguras, const std::vector<bool>& ocultas)
{
    const std::size_t n = larguras.size();
    double soma = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (!ocultas[i])
            soma += larguras[i];
    const double tabela = impressora_.ScaleWidth() - esquerda_ - 1;
    visiveis_.assign(n, false);
    x_.assign(n + 1, esquerda_);
    for (std::size_t i = 0; i < n; ++i) {
        visiveis_[i] = !ocultas[i] && soma > 0;
        x_[i + 1] = x_[i] + (visiveis_[i] ? larguras[i] * tabela / soma : 0.0);
    }
    // The last boundary is set to R so that rounding cannot leave it short of the rules drawn to
    // R.
    if (n > 0)
        x_[n] = R();
}

void PaginaListagem::AbrirPagina()
{
    cabecalho();
    topoTabela_ = impressora_.CurrentY();
    impressora_.Line(esquerda_, topoTabela_, R(), topoTabela_);
    // A 0.2 mm gap below the top rule before the headings.
    impressora_.setCurrentY(topoTabela_ + 0.2);
    impressora_.setFont(Fonte(fonte_.nome, fonte_.tamanho, false, true));
    if (cabecalhos_)
        cabecalhos_(*this);
    // The headings print without ending their line; this Print ends it unless the headings handle
    // their own lines.
    if (!moldura_.cabecalhoProprio)
        impressora_.Print();
    impressora_.setFontItalic(false);
    const double y = impressora_.CurrentY();
    impressora_.Line(esquerda_, y, R(), y);
    // With own headings the column lines start under the heading rule, through the body only.
    if (moldura_.cabecalhoProprio)
        topoTabela_ = y;
    impressora_.setCurrentY(y + 0.1);
    // The first body row starts at L.
    impressora_.setCurrentX(esquerda_);
}

void PaginaListagem::cabecalho()
{
    BlocoEmpresa(impressora_, dados_, esquerda_, topo_, moldura_.tituloQuebrado);
    linhaData();
    observacao();
}

void PaginaListagem::linhaData()
{
    impressora_.setCurrentX(esquerda_);
    // Print with false keeps the line open, so the date, the centred sort text and the page number
    // share one line; Page() counts up after NewPage.
    impressora_.Print(QStringLiteral("Data: ") + DateText::shortDate(dados_.data), false);
    if (!dados_.ordenacao.isEmpty()) {
        const QString ordem = QStringLiteral("ORDENAÇÃO POR ") + dados_.ordenacao.toUpper();
        impressora_.setCurrentX(Mod_Geral::PosicaoCentradaX(ordem, esquerda_, R(), impressora_));
        impressora_.Print(ordem, false);
    }
    const QString pagina = QStringLiteral("Página: ") + QString::number(impressora_.Page());
    impressora_.setCurrentX(Mod_Geral::PosicaoDireitaX(pagina, R(), impressora_));
    impressora_.Print(pagina);
    // An empty line between the date line and the observation or table.
    impressora_.Print();
}

// Every line of the observation starts at L: the origin moves there while
// it prints.
void PaginaListagem::observacao()
{
    const QString obs = dados_.obs.trimmed();
    if (obs.isEmpty())
        return;
    // The observation is in 8.5 points; afterwards the origin is reset to 0 and the size to 7,
    // whatever size the extra empty line used.
    impressora_.setFontSize(8.5);
    impressora_.setOriginX(esquerda_);
    impressora_.setCurrentX(0);
    impressora_.Print(obs);
    if (moldura_.linhaAposObs) {
        impressora_.setFontSize(*moldura_.linhaAposObs);
        impressora_.Print();
    }
    impressora_.setOriginX(0);
    impressora_.setFontSize(7);
}

void PaginaListagem::QuebrarPagina()
{
    // Nothing happens until the next row would reach the footer zone.
    if (!FimDaPagina(impressora_))
        return;
    // The closing rule and column lines go on the full page before the footer and NewPage, and the
    // header is then redrawn on the new one.
    fecharTabela();
    rodape();
    impressora_.NewPage();
    AbrirPagina();
}

void PaginaListagem::Terminar(long registos)
{
    fecharTabela();
    // Only the last page gets the totals line.
    totais(registos);
    rodape();
}

void PaginaListagem::fecharTabela()
{
    // Recorded so that the column lines span from topoTabela_ down to this rule.
    fundoTabela_ = impressora_.CurrentY();
    impressora_.Line(esquerda_, fundoTabela_, R(), fundoTabela_);
    linhasColunas();
}

void PaginaListagem::linhasColunas()
{
    for (const double x : x_)
        impressora_.Line(x, topoTabela_, x, fundoTabela_);
}

void PaginaListagem::totais(long registos)
{
    // The totals line sits 1 mm below the closing rule.
    LinhaTotal(impressora_, fundoTabela_ + 1, registos, R());
}

void PaginaListagem::rodape()
{
    RodapeListagem(impressora_, dados_, esquerda_, R(), QStringLiteral("Processado por Computador"));
}

namespace {

// The title centred between L and the page's width or, wrapped at blanks,
// each line centred between the text's start and R.
void tituloListagem(prn::Printer& impressora, const QString& titulo, double esquerda, double inicioTexto,
                    bool quebrado)
{
    if (!quebrado) {
        // Unwrapped, the title is centred between L and the full page width, not R.
        impressora.setCurrentX(Mod_Geral::PosicaoCentradaX(titulo, esquerda, impressora.ScaleWidth(), impressora));
        impressora.Print(titulo);
        return;
    }
    const double direita = impressora.ScaleWidth() - 1;
    const QString linhas =
        Mod_Geral::QuebrarTexto(titulo, direita - inicioTexto, impressora.ScaleWidth() - inicioTexto, impressora);
    // The wrapped text comes back as lines joined by "\r\n", each printed and centred on its own.
    for (const QString& linha : linhas.split(QStringLiteral("\r\n"))) {
        impressora.setCurrentX(Mod_Geral::PosicaoCentradaX(linha, inicioTexto, direita, impressora));
        impressora.Print(linha);
    }
}

}  // namespace

void BlocoEmpresa(prn::Printer& impressora, const DadosCabecalho& dados, double esquerda, double topo,
                  bool tituloQuebrado)
{
    impressora.setCurrentX(0);
    impressora.setCurrentY(0);
    impressora.Print(QStringLiteral(" "));
    impressora.setDrawWidth(LarguraTraco);

    impressora.setFont(Fonte(Arial, 11, true, false));
    double inicioTexto = esquerda;
    std::optional<double> sobLogo;
    // The logo is fitted into a 30 by 20 box at (L, top); the name then starts 2 mm right of the
    // fitted box and the text below must clear 2 mm under it.
    if (!dados.logoEmpresa.isNull()) {
        QRectF caixa(esquerda, topo, LogoLargura, LogoAltura);
        Mod_Geral::AjustarImagem(dados.logoEmpresa, caixa, false);
        impressora.PaintPicture(dados.logoEmpresa, caixa.left(), caixa.top(), caixa.width(), caixa.height());
        inicioTexto = caixa.left() + caixa.width() + 2;
        sobLogo = topo + caixa.height() + 2;
    }
    impressora.setCurrentX(inicioTexto);
    impressora.setCurrentY(topo);
    impressora.Print(dados.empresa.trimmed());

    impressora.setFontSize(12);
    impressora.setFontItalic(true);
    impressora.Print();
    tituloListagem(impressora, dados.titulo, esquerda, inicioTexto, tituloQuebrado);

    impressora.setFont(Fonte(Arial, 7));
    // When the title ends above the logo's bottom, Y moves down so the date line does not run into
    // the logo.
    if (sobLogo && *sobLogo > impressora.CurrentY())
        impressora.setCurrentY(*sobLogo);
}

bool FimDaPagina(const prn::Printer& impressora)
{
    // Example: ScaleHeight 297, text height 4: Y 270 gives 274 < 282 and stays; Y 279 gives 283 >=
    // 282 and breaks.
    return impressora.CurrentY() + impressora.TextHeight(QStringLiteral("A")) >= impressora.ScaleHeight() - LimiteRodape;
}

void LinhaTotal(prn::Printer& impressora, double y, long registos, double direita)
{
    impressora.setCurrentY(y);
    const QString rotulo = QStringLiteral("Total de Registos Listados: ");
    // The label ends 15 mm left of R and the count ends 1 mm left of R, so the count is
    // right-aligned under that edge.
    impressora.setCurrentX(Mod_Geral::PosicaoDireitaX(rotulo, direita - 15, impressora));
    impressora.Print(rotulo, false);
    impressora.setFontBold(true);
    const QString numero = QString::number(registos);
    impressora.setCurrentX(Mod_Geral::PosicaoDireitaX(numero, direita - 1, impressora));
    impressora.Print(numero);
    impressora.setFontBold(false);
}

void RodapeListagem(prn::Printer& impressora, const DadosCabecalho& dados, double esquerda, double direita,
                    const QString& processado)
{
    // The footer is placed from the page's height, not from the current Y, so it lands in the same
    // spot on every page.
    const double altura = impressora.ScaleHeight();
    impressora.Line(esquerda, altura - TopoRodape, direita, altura - TopoRodape);
    const double y0 = altura - TopoRodape + 0.5;
    const QImage& logo = dados.logoPrograma;
    // The width check avoids dividing by zero; a 200 by 100 picture is drawn 26 mm wide and 13 mm
    // high.
    if (!logo.isNull() && logo.width() > 0)
        impressora.PaintPicture(logo, esquerda, y0, RodapeLogo, RodapeLogo * logo.height() / logo.width());
    impressora.setCurrentY(y0);

    // Size and italic are restored afterwards so the caller's font carries on; bold is left off.
    const double tamanho = impressora.FontSize();
    const bool italico = impressora.FontItalic();
    impressora.setFontSize(6);
    impressora.setFontBold(true);
    impressora.setFontItalic(false);
    impressora.setCurrentX(Mod_Geral::PosicaoCentradaX(dados.tituloPrograma, esquerda, direita, impressora));
    impressora.Print(dados.tituloPrograma, false);
    impressora.setFontItalic(true);
    impressora.setFontBold(false);
    impressora.setCurrentX(Mod_Geral::PosicaoDireitaX(processado, direita, impressora));
    impressora.Print(processado);
    impressora.setFontSize(tamanho);
    impressora.setFontItalic(italico);
}

}  // namespace printouts
