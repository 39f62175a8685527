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
constexpr double LimiteRodape = 15;   // page-break limit above the bottom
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
    if (n > 0)
        x_[n] = R();
}

void PaginaListagem::AbrirPagina()
{
    cabecalho();
    topoTabela_ = impressora_.CurrentY();
    impressora_.Line(esquerda_, topoTabela_, R(), topoTabela_);
    impressora_.setCurrentY(topoTabela_ + 0.2);
    impressora_.setFont(Fonte(fonte_.nome, fonte_.tamanho, false, true));
    if (cabecalhos_)
        cabecalhos_(*this);
    if (!moldura_.cabecalhoProprio)
        impressora_.Print();
    impressora_.setFontItalic(false);
    const double y = impressora_.CurrentY();
    impressora_.Line(esquerda_, y, R(), y);
    if (moldura_.cabecalhoProprio)
        topoTabela_ = y;
    impressora_.setCurrentY(y + 0.1);
    impressora_.setCurrentX(esquerda_);
}

void PaginaListagem::cabecalho()
{
    impressora_.setCurrentX(0);
    impressora_.setCurrentY(0);
    impressora_.Print(QStringLiteral(" "));
    impressora_.setDrawWidth(LarguraTraco);

    impressora_.setFont(Fonte(Arial, 11, true, false));
    double inicioTexto = esquerda_;
    std::optional<double> sobLogo;
    if (!dados_.logoEmpresa.isNull()) {
        QRectF caixa(esquerda_, topo_, LogoLargura, LogoAltura);
        Mod_Geral::AjustarImagem(dados_.logoEmpresa, caixa, false);
        impressora_.PaintPicture(dados_.logoEmpresa, caixa.left(), caixa.top(), caixa.width(), caixa.height());
        inicioTexto = caixa.left() + caixa.width() + 2;
        sobLogo = topo_ + caixa.height() + 2;
    }
    impressora_.setCurrentX(inicioTexto);
    impressora_.setCurrentY(topo_);
    impressora_.Print(dados_.empresa.trimmed());

    impressora_.setFontSize(12);
    impressora_.setFontItalic(true);
    impressora_.Print();
    titulo(inicioTexto);

    impressora_.setFont(Fonte(Arial, 7));
    if (sobLogo && *sobLogo > impressora_.CurrentY())
        impressora_.setCurrentY(*sobLogo);
    linhaData();
    observacao();
}

void PaginaListagem::titulo(double inicioTexto)
{
    if (!moldura_.tituloQuebrado) {
        impressora_.setCurrentX(
            Mod_Geral::PosicaoCentradaX(dados_.titulo, esquerda_, impressora_.ScaleWidth(), impressora_));
        impressora_.Print(dados_.titulo);
        return;
    }
    const QString linhas = Mod_Geral::QuebrarTexto(dados_.titulo, R() - inicioTexto,
                                                   impressora_.ScaleWidth() - inicioTexto, impressora_);
    for (const QString& linha : linhas.split(QStringLiteral("\r\n"))) {
        impressora_.setCurrentX(Mod_Geral::PosicaoCentradaX(linha, inicioTexto, R(), impressora_));
        impressora_.Print(linha);
    }
}

void PaginaListagem::linhaData()
{
    impressora_.setCurrentX(esquerda_);
    impressora_.Print(QStringLiteral("Data: ") + DateText::shortDate(dados_.data), false);
    if (!dados_.ordenacao.isEmpty()) {
        const QString ordem = QStringLiteral("ORDENAÇÃO POR ") + dados_.ordenacao.toUpper();
        impressora_.setCurrentX(Mod_Geral::PosicaoCentradaX(ordem, esquerda_, R(), impressora_));
        impressora_.Print(ordem, false);
    }
    const QString pagina = QStringLiteral("Página: ") + QString::number(impressora_.Page());
    impressora_.setCurrentX(Mod_Geral::PosicaoDireitaX(pagina, R(), impressora_));
    impressora_.Print(pagina);
    impressora_.Print();
}

// Every line of the observation starts at L: the origin moves there while
// it prints.
void PaginaListagem::observacao()
{
    const QString obs = dados_.obs.trimmed();
    if (obs.isEmpty())
        return;
    impressora_.setFontSize(8.5);
    impressora_.setOriginX(esquerda_);
    impressora_.setCurrentX(0);
    impressora_.Print(obs);
    if (moldura_.linhaAposObs)
        impressora_.Print();
    impressora_.setOriginX(0);
    impressora_.setFontSize(7);
}

void PaginaListagem::QuebrarPagina()
{
    const double limite = impressora_.ScaleHeight() - LimiteRodape;
    if (impressora_.CurrentY() + impressora_.TextHeight(QStringLiteral("A")) < limite)
        return;
    fecharTabela();
    rodape();
    impressora_.NewPage();
    AbrirPagina();
}

void PaginaListagem::Terminar(long registos)
{
    fecharTabela();
    totais(registos);
    rodape();
}

void PaginaListagem::fecharTabela()
{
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
    impressora_.setCurrentY(fundoTabela_ + 1);
    const QString rotulo = QStringLiteral("Total de Registos Listados: ");
    impressora_.setCurrentX(Mod_Geral::PosicaoDireitaX(rotulo, R() - 15, impressora_));
    impressora_.Print(rotulo, false);
    impressora_.setFontBold(true);
    const QString numero = QString::number(registos);
    impressora_.setCurrentX(Mod_Geral::PosicaoDireitaX(numero, R() - 1, impressora_));
    impressora_.Print(numero);
    impressora_.setFontBold(false);
}

void PaginaListagem::rodape()
{
    const double altura = impressora_.ScaleHeight();
    impressora_.Line(esquerda_, altura - TopoRodape, R(), altura - TopoRodape);
    const double y0 = altura - TopoRodape + 0.5;
    const QImage& logo = dados_.logoPrograma;
    if (!logo.isNull() && logo.width() > 0)
        impressora_.PaintPicture(logo, esquerda_, y0, RodapeLogo, RodapeLogo * logo.height() / logo.width());
    impressora_.setCurrentY(y0);

    const double tamanho = impressora_.FontSize();
    const bool italico = impressora_.FontItalic();
    impressora_.setFontSize(6);
    impressora_.setFontBold(true);
    impressora_.setFontItalic(false);
    impressora_.setCurrentX(Mod_Geral::PosicaoCentradaX(dados_.tituloPrograma, esquerda_, R(), impressora_));
    impressora_.Print(dados_.tituloPrograma, false);
    impressora_.setFontItalic(true);
    impressora_.setFontBold(false);
    const QString processado = QStringLiteral("Processado por Computador");
    impressora_.setCurrentX(Mod_Geral::PosicaoDireitaX(processado, R(), impressora_));
    impressora_.Print(processado);
    impressora_.setFontSize(tamanho);
    impressora_.setFontItalic(italico);
}

}  // namespace printouts
