/*
 * Prints a grouped grid page by page. Executar first reads the grid and group count from the
 * grouping control, if one was set. It then either shows the printer window instead of printing or
 * runs imprimir in a listing execution. imprimir lays the columns out once and prints the header.
 * It then walks the rows after the fixed ones, sending subtotal rows to subtotal and the rest to
 * detalhe, and checks for a page break after each row; a break closes the page with the closing
 * line and footer and reprints the header. The row methods share run state: topoBanda_ and
 * fundoBanda_ bound the current band, fundoNivel_ holds each level's last subtotal bottom for the
 * connectors, and subtotalPendente_ makes the next detail row rule itself off.
 */
#include "controls/printouts/clsImprimirGrelhaGrupos.h"

#include "core/DateText.h"
#include "ui/LogotipoPrograma.h"
#include "ui/Mod_Geral_Impressao.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaGrupos.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/TextoListagem.h"
#include "controls/printouts/fImpressora.h"
#include "core/ProgramState.h"
#include "data/lookups/Relogio.h"


#include <algorithm>

namespace {

constexpr int LarguraMinimaTwips = 220;  // a column this narrow or less is not printed
constexpr double Indentacao = 4;         // mm per level
// This is the radius of each connector's end dot. The legend puts the dot's centre this far left
// of its box, so the dot touches the box.
constexpr double RaioPonto = 0.35;
const QColor CorBotao(0xF0, 0xF0, 0xF0);  // the legend boxes, as button faces
const QString Arial = QStringLiteral("Arial");

}  // namespace

clsImprimirGrelhaGrupos::clsImprimirGrelhaGrupos(prn::Printer& impressora, QObject* parent)
    : QObject(parent), impressora_(impressora)
{
}

void clsImprimirGrelhaGrupos::setGrelhaGrupos(const GrelhaGrupos* grelha)
{
    // Only the pointer is kept; its grid and group count are read when Executar runs.
    controlo_ = grelha;
}

void clsImprimirGrelhaGrupos::setGrelhaGrupos(const grid::PrintableGrid* flexGrid, int grupos)
{
    // Clearing the control keeps Executar from replacing this grid with the control's.
    controlo_ = nullptr;
    grelha_ = flexGrid;
    grupos_ = grupos;
}

void clsImprimirGrelhaGrupos::Executar()
{
    // A control, when set, overrides any grid and count given through the other overload.
    if (controlo_) {
        grelha_ = controlo_->FlexGrid();
        grupos_ = controlo_->Grupos();
    }
    if (printouts::ListagemEmCurso() || !grelha_)
        return;
    // With this set, the printer window is shown and nothing is printed.
    if (shellImpressora_) {
        fImpressora janela(nullptr, impressora_);
        janela.exec();
        return;
    }
    if (!Mod_Impressora::ExisteImpressora(false, impressora_))
        return;
    printouts::ExecucaoListagem execucao(impressora_, false);
    execucao.Imprimir([this] { imprimir(); });
}

void clsImprimirGrelhaGrupos::imprimir()
{
    logoEmpresa_ = printouts::LogoEmpresa();
    logoPrograma_ = ui::LogotipoPrograma();
    impressora_.setDocumentTitle(titulo_);
    Mod_Geral::DefinirModoFundo(impressora_, true);
    impressora_.setDrawWidth(2);
    Mod_Geral::LerMargens(topo_, esquerda_);
    // This is half of the 2-pixel line width, in mm. The table's right rule is drawn at ScaleWidth
    // less this, so the whole line stays on the page.
    p_ = impressora_.PixelsToMm(2) / 2;
    dispor();
    // There is one slot per grouping level; a negative count gives none.
    fundoNivel_.assign(std::size_t(std::max(grupos_, 0)), 0.0);
    subtotalPendente_ = false;

    const int linhas = grelha_->rows();
    emit Progresso(0, linhas);
    cabecalho();
    // Hidden rows print nothing but still go through the page-break check and the progress signal.
    for (int r = grelha_->fixedRows(); r < linhas; ++r) {
        if (!grelha_->rowHidden(r)) {
            if (grelha_->rowIsSubtotal(r))
                subtotal(r);
            else
                detalhe(r);
        }
        quebrarPagina();
        // For example, row 25 of 50 reports 50.
        emit Progresso(double(r) * 100 / linhas, linhas);
    }
    // The last page gets its closing line and footer here; the loop only closes pages that break.
    linhaFecho();
    rodape();
    emit Progresso(100, linhas);
    impressora_.EndDoc();
}

// The printed columns share the table's width U = W - L in the grid's
// proportions.
void clsImprimirGrelhaGrupos::dispor()
{
    colunas_.clear();
    double soma = 0;
    std::vector<int> impressas;
    // Hidden columns and those of 220 twips or less take no share. For example, widths 1000 and
    // 3000 twips over a 200 mm table give 50 mm and 150 mm.
    for (int c = 0; c < grelha_->columns(); ++c) {
        if (!grelha_->columnHidden(c) && grelha_->columnWidthTwips(c) > LarguraMinimaTwips) {
            impressas.push_back(c);
            soma += grelha_->columnWidthTwips(c);
        }
    }
    // No right margin is kept: the table runs from L to the page's full width.
    const double largura = impressora_.ScaleWidth() - esquerda_;
    for (const int c : impressas) {
        clsColunasGrelhaGrupos coluna;
        coluna.Titulo = grelha_->text(0, c);
        coluna.ChaveColuna = grelha_->columnKey(c);
        // Each column starts where the previous one ends, so the columns tile the table without
        // gaps.
        coluna.Esquerda = colunas_.empty() ? float(esquerda_) : colunas_.back().Direita;
        coluna.Direita = coluna.Esquerda + float(grelha_->columnWidthTwips(c) / soma * largura);
        colunas_.push_back(coluna);
    }
}

double clsImprimirGrelhaGrupos::direitaTabela() const
{
    return impressora_.ScaleWidth() - p_;
}

double clsImprimirGrelhaGrupos::alturaA() const
{
    return impressora_.TextHeight(QStringLiteral("A"));
}

void clsImprimirGrelhaGrupos::cabecalho()
{
    impressora_.setFont(printouts::Fonte(Arial, 12, true));
    impressora_.setCurrentX(-10);
    impressora_.setCurrentY(-10);
    impressora_.Print(QStringLiteral(" "));
    Mod_Geral::DefinirModoFundo(impressora_, true);

    double inicioNome = esquerda_;
    std::optional<double> fundoLogo;
    // The logo prints only when it is loaded and the company data asks for it. It is fitted into a
    // 30 × 20 mm box at the margins, and the name then starts 2 mm past it.
    if (!logoEmpresa_.isNull() && Arranque::DadosPersonal.UsaLogo) {
        QRectF caixa(esquerda_, topo_, 30, 20);
        Mod_Geral::AjustarImagem(logoEmpresa_, caixa, false);
        impressora_.PaintPicture(logoEmpresa_, caixa.left(), caixa.top(), caixa.width(), caixa.height());
        inicioNome = caixa.left() + caixa.width() + 2;
        fundoLogo = topo_ + caixa.height() + 2;
    }
    impressora_.setCurrentX(inicioNome);
    impressora_.setCurrentY(topo_);
    impressora_.Print(Arranque::DadosPersonal.Nome.trimmed());

    impressora_.setFontSize(11);
    impressora_.Print();
    // A blank or all-space title prints LISTAGEM.
    const QString titulo = titulo_.trimmed().isEmpty() ? QStringLiteral("LISTAGEM") : titulo_;
    impressora_.setCurrentX(
        Mod_Geral::PosicaoCentradaX(titulo, esquerda_, impressora_.ScaleWidth() - 1, impressora_));
    impressora_.Print(titulo);

    impressora_.setFontSize(7.5);
    impressora_.setFontBold(false);
    // When the logo reaches lower than the name and title, the date line starts 2 mm below the
    // logo.
    if (fundoLogo && *fundoLogo > impressora_.CurrentY())
        impressora_.setCurrentY(*fundoLogo);
    impressora_.setCurrentX(esquerda_);
    impressora_.Print(QStringLiteral("Data de Impressão: ")
                          + DateText::shortDate(data_.isValid() ? data_ : Relogio::Hoje()),
                      false);
    const QString pagina = QStringLiteral("Página: ") + QString::number(impressora_.Page());
    impressora_.setCurrentX(Mod_Geral::PosicaoDireitaX(pagina, impressora_.ScaleWidth(), impressora_));
    impressora_.Print(pagina);
    impressora_.Print();

    legenda();
    titulosColunas();
}

// The legend of the levels stands at the left, the observation beside it
// from the same top; the table starts under the lower of the two.
void clsImprimirGrelhaGrupos::legenda()
{
    impressora_.setFontSize(8);
    impressora_.setFontItalic(true);
    const double topoLegenda = impressora_.CurrentY();
    double fundoCabecalho = topoLegenda;
    impressora_.setFontBold(true);
    double xObs = esquerda_;
    if (grupos_ > 0) {
        for (int g = 0; g < grupos_; ++g) {
            // Level g's caption is the heading of grid column g, so the grouping columns must lead
            // the grid.
            const QString texto = grelha_->text(0, g);
            // Each box is its caption's width plus 2 mm, at least 20 mm, and is indented 4 mm per
            // level; level 2 starts at L + 8.
            const double w = std::max(impressora_.TextWidth(texto) + 2, 20.0);
            const double y1 = impressora_.CurrentY();
            const double y2 = y1 + alturaA();
            const double x1 = esquerda_ + Indentacao * g;
            const double x2 = x1 + w;
            impressora_.Box(x1, y1, x2, y2, CorBotao, true);
            impressora_.Box(x1, y1, x2, y2, QColor(Qt::black));
            impressora_.setCurrentX(x1 + 1);
            impressora_.setCurrentY(Mod_Geral::PosicaoCentradaY(texto, y1, y2, impressora_));
            impressora_.Print(texto);
            if (g > 0) {
                const double m = y1 + (y2 - y1) / 2;
                // Every level after the first is joined to the box above: the connector runs from
                // this box's top, which is where the previous box ends, down to its middle.
                conector(x1, y1, m, x1 - RaioPonto);
            }
            impressora_.setCurrentY(y2);
            // The observation starts 5 mm past the last level's box, not the widest one.
            xObs = x2 + 5;
        }
        impressora_.Print();
        fundoCabecalho = impressora_.CurrentY();
    }
    impressora_.setFontItalic(false);
    impressora_.setFontBold(false);

    if (!obs_.isEmpty()) {
        // With the origin moved, X 0 is xObs. The origin is reset afterwards so later coordinates
        // stay absolute.
        impressora_.setOriginX(xObs);
        impressora_.setCurrentX(0);
        impressora_.setCurrentY(topoLegenda);
        impressora_.setFontBold(obsFontBold_);
        impressora_.setFontSize(obsFontSize_ > 0 ? obsFontSize_ : 8);
        impressora_.setFontItalic(false);
        impressora_.Print(obs_);
        impressora_.Print();
        impressora_.setOriginX(0);
        fundoCabecalho = std::max(fundoCabecalho, impressora_.CurrentY());
    }
    impressora_.setCurrentY(fundoCabecalho);
}

// The dotted connector from the parent level down to the middle of a row,
// then across to its start, and the dot at its end.
void clsImprimirGrelhaGrupos::conector(double x, double deY, double m, double xPonto)
{
    // The pen and fill settings are saved and put back, so the dotted style and the black fill
    // never reach later drawing.
    const int largura = impressora_.DrawWidth();
    const prn::LineStyle estilo = impressora_.DrawStyle();
    impressora_.setDrawWidth(1);
    impressora_.setDrawStyle(prn::LineStyle::Dot);
    // The vertical part runs 2 mm left of x, from deY down to the row's middle m; the horizontal
    // part then runs to x.
    impressora_.Line(x - 2, deY, x - 2, m);
    impressora_.Line(x - 2, m, x, m);
    impressora_.setDrawWidth(largura);
    impressora_.setDrawStyle(estilo);
    const prn::FillPattern padrao = impressora_.FillStyle();
    const QColor cor = impressora_.FillColor();
    impressora_.setFillStyle(prn::FillPattern::Solid);
    impressora_.setFillColor(Qt::black);
    impressora_.Circle(xPonto, m, RaioPonto, QColor(Qt::black));
    impressora_.setFillStyle(padrao);
    impressora_.setFillColor(cor);
}

void clsImprimirGrelhaGrupos::titulosColunas()
{
    impressora_.setFont(printouts::Fonte(Arial, 8.5, false, true));
    double y = impressora_.CurrentY();
    impressora_.Line(esquerda_, y, direitaTabela(), y);
    topoBanda_ = y;
    // Headings start 0.1 mm below the rule, so the text clears it.
    impressora_.setCurrentY(y + 0.1);
    for (const clsColunasGrelhaGrupos& coluna : colunas_) {
        const QString titulo = printouts::Encurtar(coluna.Titulo, coluna.Direita - coluna.Esquerda - 2, impressora_,
                                                   printouts::Paragem::QuandoEmBranco);
        impressora_.setCurrentX(Mod_Geral::PosicaoCentradaX(titulo, coluna.Esquerda, coluna.Direita, impressora_));
        impressora_.Print(titulo, false);
    }
    impressora_.Print();
    y = impressora_.CurrentY();
    impressora_.Line(esquerda_, y, direitaTabela(), y);
    fundoBanda_ = y;
    linhasColunas();
    impressora_.setCurrentY(y);
    impressora_.setFontItalic(false);
    // Every level restarts at the heading band's bottom, so a page's first nested subtotal
    // connects from the headings and not from a row on the previous page.
    std::fill(fundoNivel_.begin(), fundoNivel_.end(), y);
}

void clsImprimirGrelhaGrupos::linhasColunas()
{
    for (const clsColunasGrelhaGrupos& coluna : colunas_)
        impressora_.Line(coluna.Esquerda, topoBanda_, coluna.Esquerda, fundoBanda_);
    impressora_.Line(direitaTabela(), topoBanda_, direitaTabela(), fundoBanda_);
}

// Without a printable column the frame spans L to W.
double clsImprimirGrelhaGrupos::primeiraEsquerda() const
{
    return colunas_.empty() ? esquerda_ : colunas_.front().Esquerda;
}

double clsImprimirGrelhaGrupos::ultimaDireita() const
{
    return colunas_.empty() ? impressora_.ScaleWidth() : colunas_.back().Direita;
}

QString clsImprimirGrelhaGrupos::celula(int row, const clsColunasGrelhaGrupos& coluna) const
{
    // Columns are found by key on each use; a key the grid no longer has gives an empty cell.
    const int c = grelha_->columnIndex(coluna.ChaveColuna);
    return c < 0 ? QString() : grelha_->text(row, c);
}

// A level outside 0 .. G - 1 prints at the nearest one.
int clsImprimirGrelhaGrupos::nivel(int row) const
{
    return std::clamp(grelha_->rowOutlineLevel(row), 0, std::max(grupos_ - 1, 0));
}

void clsImprimirGrelhaGrupos::subtotal(int row)
{
    impressora_.setFontBold(true);
    subtotalPendente_ = true;
    const double topo = impressora_.CurrentY();
    const int k = nivel(row);
    for (std::size_t j = 0; j < colunas_.size(); ++j) {
        const QString texto = celula(row, colunas_[j]);
        if (!fundoNivel_.empty())
            fundoNivel_[std::size_t(k)] = topo + alturaA();
        double x1 = colunas_[j].Esquerda;
        if (j == 0) {
            // The first column is indented 4 mm per level; level 2 starts 8 mm in. A nested level
            // connects from its parent's last subtotal bottom to this row's middle.
            x1 += Indentacao * k;
            if (k > 0) {
                const double m = topo + alturaA() / 2;
                conector(x1, fundoNivel_[std::size_t(k - 1)], m, x1);
                // CurrentY goes back to the row's top after drawing, so the row's text prints at
                // the right height.
                impressora_.setCurrentY(topo);
            } else if (imprimirLinhas_) {
                impressora_.Line(primeiraEsquerda(), topo, ultimaDireita(), topo);
                impressora_.setCurrentY(topo);
            }
        }
        // The group's caption may run over the empty cells after it.
        double x2 = colunas_[j].Direita;
        if (j == 0)
            for (std::size_t seguinte = 1; seguinte < colunas_.size() && celula(row, colunas_[seguinte]).isEmpty(); ++seguinte)
                x2 = colunas_[seguinte].Direita;
        // The first column is always placed left. Other columns end 1 mm short of their right edge
        // when the text reads as a number or a date; anything else starts at x1 + 1.
        const bool aDireita = j > 0 && (printouts::LeNumero(texto) || printouts::LeData(texto));
        impressora_.setCurrentX(aDireita ? Mod_Geral::PosicaoDireitaX(texto, x2 - 1, impressora_) : x1 + 1);
        impressora_.Print(texto, false);
    }
    impressora_.Print();
    // Subtotal rows get only the table's outer vertical rules, from the row's top to its bottom.
    fundoBanda_ = impressora_.CurrentY();
    impressora_.Line(primeiraEsquerda(), topo, primeiraEsquerda(), fundoBanda_);
    impressora_.Line(direitaTabela(), topo, direitaTabela(), fundoBanda_);
    impressora_.setCurrentY(fundoBanda_);
    impressora_.setFontBold(false);
}

void clsImprimirGrelhaGrupos::detalhe(int row)
{
    // The first detail row after a subtotal draws a rule across its top, when lines are on.
    if (subtotalPendente_) {
        if (imprimirLinhas_) {
            const double y = impressora_.CurrentY();
            impressora_.Line(primeiraEsquerda(), y, ultimaDireita(), y);
            impressora_.setCurrentY(y);
        }
        subtotalPendente_ = false;
    }
    topoBanda_ = impressora_.CurrentY();
    // Detail rows indent their first column to the deepest level; with three levels that is 8 mm.
    const double recuo = grupos_ >= 1 ? Indentacao * (grupos_ - 1) : 0;
    for (std::size_t j = 0; j < colunas_.size(); ++j) {
        const int c = grelha_->columnIndex(colunas_[j].ChaveColuna);
        QString texto = c < 0 ? QString() : grelha_->text(row, c);
        const double x1 = colunas_[j].Esquerda + (j == 0 ? recuo : 0);
        const double x2 = colunas_[j].Direita;
        const bool numero = printouts::LeNumero(texto);
        const std::optional<QDate> data = printouts::LeData(texto);
        if (c >= 0 && grelha_->columnDataType(c) == grid::TipoData) {
            // A date too wide for its column switches to the dashed short-year form and is never
            // cut. Other text that is not a number is cut to the column's width less 2 mm; numbers
            // are never cut.
            if (data && impressora_.TextWidth(texto) > x2 - x1)
                texto = DateText::dashedShortYear(*data);
        } else if (!numero) {
            texto = printouts::Encurtar(texto, x2 - x1 - 2, impressora_, printouts::Paragem::QuandoEmBranco);
        }
        const int alinhamento = c < 0 ? grid::AlinhaEsquerda : grelha_->columnAlignment(c);
        double x = x1 + 1;
        // General alignment puts numbers and dates right and everything else left; an unknown
        // column prints at the left.
        if (alinhamento == grid::AlinhaCentro)
            x = Mod_Geral::PosicaoCentradaX(texto, x1, x2, impressora_);
        else if (alinhamento == grid::AlinhaDireita || (alinhamento == grid::AlinhaGeral && (numero || data)))
            x = Mod_Geral::PosicaoDireitaX(texto, x2 - 1, impressora_);
        impressora_.setCurrentX(x);
        impressora_.Print(texto, false);
    }
    impressora_.Print();
    fundoBanda_ = impressora_.CurrentY();
    // A rule is drawn under the last detail row before a subtotal. The next row is checked even
    // when it is hidden.
    const bool antesDeSubtotal = row + 1 < grelha_->rows() && grelha_->rowIsSubtotal(row + 1);
    if (antesDeSubtotal && imprimirLinhas_)
        impressora_.Line(primeiraEsquerda(), fundoBanda_, ultimaDireita() - p_, fundoBanda_);
    if (imprimirLinhas_) {
        linhasColunas();
    } else {
        impressora_.Line(primeiraEsquerda(), topoBanda_, primeiraEsquerda(), fundoBanda_);
        impressora_.Line(direitaTabela(), topoBanda_, direitaTabela(), fundoBanda_);
    }
    impressora_.setCurrentY(fundoBanda_);
}

void clsImprimirGrelhaGrupos::quebrarPagina()
{
    // A break comes once a row ends within 15 mm plus one text line of the page's bottom, above
    // the footer rule at 14 mm. For example, with a 297 mm page and 3 mm text, it comes at Y 279
    // or lower.
    if (impressora_.CurrentY() < impressora_.ScaleHeight() - 15 - alturaA())
        return;
    linhaFecho();
    rodape();
    impressora_.NewPage();
    cabecalho();
}

void clsImprimirGrelhaGrupos::linhaFecho()
{
    // The closing line runs along the bottom of the last band printed.
    impressora_.Line(primeiraEsquerda(), fundoBanda_, ultimaDireita() - p_, fundoBanda_);
}

void clsImprimirGrelhaGrupos::rodape()
{
    const double altura = impressora_.ScaleHeight();
    const double largura = impressora_.ScaleWidth();
    // The footer rule lies 14 mm above the page's bottom, with the program's logo fitted into a 25
    // × 6 mm box just under it.
    impressora_.Line(esquerda_, altura - 14, direitaTabela(), altura - 14);
    const double y0 = altura - 13.5;
    if (!logoPrograma_.isNull()) {
        QRectF caixa(esquerda_, y0, 25, 6);
        Mod_Geral::AjustarImagem(logoPrograma_, caixa, false);
        impressora_.PaintPicture(logoPrograma_, caixa.left(), caixa.top(), caixa.width(), caixa.height());
    }
    impressora_.setCurrentY(y0);

    // The font is restored after the footer, except bold, which is always cleared.
    const prn::Font guardada = impressora_.font();
    impressora_.setFont(printouts::Fonte(QStringLiteral("Times New Roman"), 6, true));
    const QString programa = QStringLiteral("HXR - Manadix");
    impressora_.setCurrentX(Mod_Geral::PosicaoCentradaX(programa, esquerda_, largura - 1, impressora_));
    impressora_.Print(programa, false);
    impressora_.setFontItalic(true);
    impressora_.setFontBold(false);
    const QString processado = QStringLiteral("Processado por Computador");
    impressora_.setCurrentX(Mod_Geral::PosicaoDireitaX(processado, largura - 1, impressora_));
    impressora_.Print(processado);
    impressora_.setFontName(guardada.name);
    impressora_.setFontSize(guardada.size);
    impressora_.setFontItalic(guardada.italic);
    impressora_.setFontBold(false);
}
