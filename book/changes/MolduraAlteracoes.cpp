/*
 * Draws the frame each change listing is printed in, on one printer whose current x and y carry
 * the position from call to call. Imprimir keeps the order the frame needs: Preparar sets the page
 * and margins, the listing's boundaries are set, then Cabecalho runs, then for each row
 * AbrirLinha, the cells, FecharLinha, the optional follow-up and the page test, and Terminar runs
 * at the end. Cabecalho and the row methods read the boundaries, so setLimites must come before
 * Cabecalho. QuebrarPagina and Terminar both close a page with the same footer.
 */
#include "book/changes/MolduraAlteracoes.h"

#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/TextoListagem.h"
#include "core/DateText.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

namespace {

constexpr int LarguraTraco = 2;  // dots
// Gap in mm from a header value to the name printed beside it.
constexpr double AfastamentoValor = 15;

const QString Arial = QStringLiteral("Arial");
const QString Times = QStringLiteral("Times New Roman");

}  // namespace

// livro_ is declared before dados_, so dados_ reads the date of the book already moved into
// livro_.
MolduraAlteracoes::MolduraAlteracoes(prn::Printer& impressora, LivroListado livro, const QString& titulo,
                                     QStringList cabecalhos)
    : p_(impressora),
      livro_(std::move(livro)),
      dados_(printouts::DadosDaEmpresa(titulo, QString(), QString(), livro_.data)),
      cabecalhos_(std::move(cabecalhos))
{
}

void MolduraAlteracoes::Preparar()
{
    p_.setOrientation(prn::Portrait);
    p_.setFont(printouts::Fonte(Arial, 8));
    p_.setDrawWidth(LarguraTraco);
    printouts::MargensListagem(topo_, esquerda_);
}

double MolduraAlteracoes::W() const
{
    return p_.ScaleWidth();
}

void MolduraAlteracoes::Imprimir(const std::function<std::vector<double>(double, double)>& limites,
                                 std::size_t linhas, const std::function<void(std::size_t)>& celulas,
                                 const std::function<void(std::size_t)>& aposLinha)
{
    Preparar();
    // The boundaries are taken after Preparar, so they get the portrait width and the listing's
    // left margin.
    setLimites(limites(esquerda_, W()));
    Cabecalho();
    for (std::size_t i = 0; i < linhas; ++i) {
        const double topo = AbrirLinha();
        celulas(i);
        FecharLinha(topo);
        // The follow-up is drawn after the row box is closed, so an observation box hangs under
        // its row.
        if (aposLinha)
            aposLinha(i);
        // The end of the page is tested only after the row and its follow-up are both drawn.
        QuebrarPagina();
    }
    Terminar(long(linhas));
}

void MolduraAlteracoes::Cabecalho()
{
    printouts::BlocoEmpresa(p_, dados_, esquerda_, topo_);
    p_.setCurrentX(esquerda_);
    // Date and page share one line: the date leaves it open, and the page number, right-aligned on
    // R, ends it.
    p_.Print(QStringLiteral("Data de Emissão: ") + DateText::shortDate(livro_.data), false);
    const QString pagina = QStringLiteral("Página: ") + QString::number(p_.Page());
    p_.setCurrentX(Mod_Geral::PosicaoDireitaX(pagina, R(), p_));
    p_.Print(pagina);
    p_.Print();

    p_.setFont(printouts::Fonte(Arial, 8.5));
    p_.setCurrentX(esquerda_);
    p_.Print(QStringLiteral("Proprietário: "), false);
    // The values of all three book lines start where the owner label ended, so they form one
    // column.
    const double xValor = p_.CurrentX();
    const auto linhaLivro = [&](const QString& valor, const QString* nome) {
        p_.setFontBold(true);
        p_.setCurrentX(xValor);
        if (nome) {
            p_.Print(valor, false);
            p_.setCurrentX(xValor + AfastamentoValor);
            p_.Print(*nome);
        } else {
            p_.Print(valor);
        }
        p_.setFontBold(false);
    };
    linhaLivro(QString::number(livro_.proprietario), &livro_.nome);
    p_.setCurrentX(esquerda_);
    p_.Print(QStringLiteral("Exploração:"), false);
    linhaLivro(livro_.exploracao, &livro_.designacao);
    p_.setCurrentX(esquerda_);
    p_.Print(QStringLiteral("Num.Livro:"), false);
    linhaLivro(livro_.livroNumero, nullptr);
    p_.Print();

    const double y0 = p_.CurrentY();
    p_.Line(esquerda_, y0, R(), y0);
    p_.setCurrentY(y0 + 0.2);
    p_.setFont(printouts::Fonte(Times, 7, false, true));
    const double topo = p_.CurrentY();
    p_.setCurrentY(topo + 0.1);
    // One heading per column, centred between boundaries k and k+1, so n headings need n + 1
    // boundaries (the parameter listing has 5 and 6); only the last heading ends the line.
    for (int k = 0; k < cabecalhos_.size(); ++k) {
        p_.setCurrentX(Mod_Geral::PosicaoCentradaX(cabecalhos_[k], X(k), X(k + 1), p_));
        p_.Print(cabecalhos_[k], k + 1 == cabecalhos_.size());
    }
    const double fundo = p_.CurrentY();
    p_.setFontItalic(false);
    p_.Line(X(0), fundo, R(), fundo);
    // The column lines run from the band's top down to its bottom rule.
    LinhasColunas(topo, fundo);
    p_.setCurrentY(fundo + 0.1);
    p_.setCurrentX(esquerda_);
}

void MolduraAlteracoes::LinhasColunas(double topo, double fundo)
{
    for (const double x : limites_)
        p_.Line(x, topo, x, fundo);
}

double MolduraAlteracoes::AbrirLinha()
{
    const double topo = p_.CurrentY();
    p_.Line(X(0), topo, R(), topo);
    p_.setCurrentY(topo + 0.1);
    return topo;
}

void MolduraAlteracoes::FecharLinha(double topo)
{
    // The last cell, printed with fim, has moved the current y below the row, and that sets the
    // box's height.
    const double fundo = p_.CurrentY();
    p_.Line(X(0), fundo, R(), fundo);
    LinhasColunas(topo, fundo);
}

void MolduraAlteracoes::QuebrarPagina()
{
    // Nothing happens until FimDaPagina reports the foot of the page; then come the footer, a new
    // page, and the header with its column band again.
    if (!printouts::FimDaPagina(p_))
        return;
    rodape();
    p_.NewPage();
    Cabecalho();
}

void MolduraAlteracoes::Terminar(long registos)
{
    // The total line goes 1 mm under the last row.
    printouts::LinhaTotal(p_, p_.CurrentY() + 1, registos, R());
    rodape();
}

void MolduraAlteracoes::rodape()
{
    // The footer ends at W - 1, the same edge the three listings give to R.
    printouts::RodapeListagem(p_, dados_, esquerda_, W() - 1, livro_.processado);
}
