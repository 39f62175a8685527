// The annex pages, the form "MOD. 384/INGA": landscape, one row per book
// line with its 22 years, 21 rows a page, each page with its heading, its
// ruled frame and its footer. One document; the caller runs it.
#include "book/printing/clsLivroExistencias.h"

#include "book/printing/CorpoLivro.h"
#include "core/Numeros.h"
#include "core/Settings.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

#include <array>

namespace CorpoAnexo {

namespace {

// 21 rows share the 138 mm grid, so each row is about 6.571 mm tall.
constexpr int RowsPorPagina = 21;
constexpr double AlturaRow = 138.0 / RowsPorPagina;
// The light grey is used for the bar struck through a deleted line.
const QColor CinzentoEliminada(192, 192, 192);

// Per-document drawing state. x holds the 25 column edges, T is the header box top, topo and fundo
// bound the current row, fundoGrelha is the grid bottom and naPagina counts the rows on this page.
struct Pagina {
    explicit Pagina(prn::Printer& impressora) : p(impressora) {}
    prn::Printer& p;
    std::array<double, 25> x{};
    QString exploracao;
    int numeroPagina = 0;
    qint32 total = 0;
    QString processado;
    QString modelo;
    QImage eliminada;
    double T = 0, topo = 0, fundo = 0, fundoGrelha = 0;
    int naPagina = 0;
};

void fonte(prn::Printer& p, double tamanho, bool negrito)
{
    p.setFontSize(tamanho);
    p.setFontBold(negrito);
}

void escrever(prn::Printer& p, const QString& t, double x, double y, bool novaLinha = false)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(t, novaLinha);
}

// Each line of the block centred across, the block centred down the band.
void bloco(prn::Printer& p, const QStringList& linhas, double a, double b, double topo, double fundo)
{
    // The joined block is measured once to centre it down the band. Printing each line with a line
    // break then moves Y down line by line.
    p.setCurrentY(Mod_Geral::PosicaoCentradaY(linhas.join(QStringLiteral("\r\n")), topo, fundo, p));
    for (const QString& l : linhas) {
        p.setCurrentX(Mod_Geral::PosicaoCentradaX(l, a, b, p));
        p.Print(l, true);
    }
}

void centradoNaBanda(prn::Printer& p, const QString& t, double a, double b, double topo, double fundo)
{
    escrever(p, t, Mod_Geral::PosicaoCentradaX(t, a, b, p), Mod_Geral::PosicaoCentradaY(t, topo, fundo, p));
}

// Example for a page width of 297: x0 = 10, x1 = 25, x2 = 39, x3 = 53, x24 = 296, x23 = 279.5. s =
// (279.5 − 53)/20 = 11.325, so the loop fills x4 to x22 and the 20th step lands on x23.
std::array<double, 25> bordas(double largura)
{
    std::array<double, 25> x{};
    x[0] = 10;
    x[1] = x[0] + 15;
    x[2] = x[1] + 14;
    x[3] = x[2] + 14;
    x[24] = largura - 1;
    x[23] = x[24] - 16.5;
    const double s = (x[23] - x[3]) / 20;
    for (int k = 4; k <= 22; ++k)
        x[std::size_t(k)] = x[std::size_t(k - 1)] + s;
    return x;
}

// Setting ModeloINGA (default "0"): 0 prints no form name, 1 prints "MOD. 384/INGA", and any other
// value is printed as written.
QString textoModelo()
{
    const QString modelo = LerIni(QStringLiteral("Configuracao"), QStringLiteral("ModeloINGA"), QStringLiteral("0"));
    const double n = Numeros::LerNumero(modelo);
    if (n == 0)
        return QString();
    if (n == 1)
        return QStringLiteral("MOD. 384/INGA");
    return modelo;
}

void cabecalho(Pagina& e)
{
    prn::Printer& p = e.p;
    const auto& x = e.x;
    fonte(p, 9, true);
    const QString titulo1 = QStringLiteral("ANEXO AO REGISTO DE EXISTÊNCIAS E DESLOCAÇÕES DE BOVINOS");
    const QString titulo2 = QStringLiteral("APLICÁVEL AOS PRODUTORES QUE BENEFICIAM DE AJUDAS SIGC");
    // The titles start 5 mm from the top. T, the header box top, lies 4 mm below the line that
    // follows the holding mark.
    escrever(p, titulo1, Mod_Geral::PosicaoCentradaX(titulo1, x[0], x[24], p), 5, true);
    escrever(p, titulo2, Mod_Geral::PosicaoCentradaX(titulo2, x[0], x[24], p), p.CurrentY());
    p.setFontBold(false);
    escrever(p, QStringLiteral("MARCA DE EXPLORAÇÃO: "), x[24] - 60, p.CurrentY());
    p.setFontBold(true);
    p.Print(e.exploracao, true);
    p.setFontBold(false);
    p.Print(QString(), true);
    fonte(p, 8, false);
    const double T = p.CurrentY() + 4;
    e.T = T;

    // Bands of the header: T to T+7 for the male prize title, T+7 to T+12 for the two classes, and
    // T+12 to T+17 for the year labels. The cow and compensation groups each span 10 columns from
    // T to T+12.
    bloco(p, {QStringLiteral("PRÉMIO BOVINOS"), QStringLiteral("MACHOS")}, x[1], x[3], T, T + 7);
    const double yClasse = Mod_Geral::PosicaoCentradaY(QStringLiteral("1ª Classe"), T + 7, T + 12, p);
    escrever(p, QStringLiteral("1ª Classe"), Mod_Geral::PosicaoCentradaX(QStringLiteral("1ª Classe"), x[1], x[2], p), yClasse);
    escrever(p, QStringLiteral("2ª Classe"), Mod_Geral::PosicaoCentradaX(QStringLiteral("2ª Classe"), x[2], x[3], p), yClasse,
             true);
    const QString ano = QStringLiteral("Ano");
    const double yAno = Mod_Geral::PosicaoCentradaY(ano, T + 12, T + 17, p);
    escrever(p, ano, Mod_Geral::PosicaoCentradaX(ano, x[1], x[2], p), yAno);
    escrever(p, ano, Mod_Geral::PosicaoCentradaX(ano, x[2], x[3], p), yAno);
    centradoNaBanda(p, QStringLiteral("PRÉMIO VACAS ALEITANTES"), x[3], x[13], T, T + 12);
    centradoNaBanda(p, QStringLiteral("INDEMNIZAÇÕES COMPENSATÓRIAS"), x[13], x[23], T, T + 12);
    bloco(p, {QStringLiteral("Sequência"), QStringLiteral("Numérica")}, x[0], x[1], T, T + 17);
    bloco(p, {QStringLiteral("Verificação"), QStringLiteral("de"), QStringLiteral("documentos")}, x[23], x[24], T,
          T + 17);
    // k from 1 to 20 labels the columns from x[3] to x[23], one "Ano" each.
    for (int k = 1; k <= 20; ++k)
        centradoNaBanda(p, ano, x[std::size_t(k + 2)], x[std::size_t(k + 3)], T + 12, T + 17);

    p.Line(x[0], T, x[24], T);
    p.Line(x[1], T + 7, x[3], T + 7);
    p.Line(x[1], T + 12, x[3], T + 12);
    p.Line(x[1], T + 17, x[3], T + 17);
    p.Line(x[3], T + 12, x[23], T + 12);
    p.Line(x[0], T + 17, x[24], T + 17);
    // Only the group edges run the full header height. x[2] starts at T+7, and the year dividers
    // start at T+12, except x[13], which is already full height.
    for (int k : {0, 1, 3, 13, 23, 24})
        p.Line(x[std::size_t(k)], T, x[std::size_t(k)], T + 17);
    p.Line(x[2], T + 7, x[2], T + 17);
    for (int k = 4; k <= 22; ++k)
        if (k != 13)
            p.Line(x[std::size_t(k)], T + 12, x[std::size_t(k)], T + 17);

    p.setFontSize(8);
    // The first row starts under the header. The grid bottom is fixed at 138 mm below the header
    // for every page.
    e.topo = T + 17;
    e.fundo = e.topo + AlturaRow;
    e.fundoGrelha = T + 17 + RowsPorPagina * AlturaRow;
    e.naPagina = 0;
}

void linha(Pagina& e, const LinhasAnexo::Linha& l)
{
    prn::Printer& p = e.p;
    const auto& x = e.x;
    p.setFontSize(7.5);
    // All texts of the row share one line, centred in the row at 7.5 pt.
    const double y = Mod_Geral::PosicaoCentradaY(QStringLiteral("A"), e.topo, e.fundo, p);
    const QString numero = QString::number(l.linha);
    escrever(p, numero, Mod_Geral::PosicaoDireitaX(numero, x[1] - 2, p), y);
    // Year i goes between x[i+1] and x[i+2]: i = 0 is the first-class column, i = 2 the first of
    // the 20 later years. An empty Ano text draws nothing.
    for (int i = 0; i < LinhasAnexo::NumeroAnos; ++i) {
        const QString ano = LinhasAnexo::Ano(l.anos[std::size_t(i)]);
        if (!ano.isEmpty())
            escrever(p, ano, Mod_Geral::PosicaoCentradaX(ano, x[std::size_t(i + 1)], x[std::size_t(i + 2)], p), y);
    }
    // The cursor is saved because Box and PaintPicture move it. It is put back before the line
    // break that ends the row.
    const double px = p.CurrentX();
    const double py = p.CurrentY();
    // A deleted line gets a 0.4 mm grey bar across x[1] to x[23] at mid-row, and the deletion mark
    // centred on that height in the sequence column.
    if (l.eliminada) {
        const double meio = e.topo + (e.fundo - e.topo) / 2;
        p.setCurrentY(meio);
        p.Box(x[1], meio - 0.2, x[23], meio + 0.2, CinzentoEliminada, true);
        p.setCurrentY(meio);
        p.PaintPicture(e.eliminada, x[0] + 1, meio - prn::Printer::PictureSize(e.eliminada).height() / 2);
    }
    p.setCurrentX(px);
    p.setCurrentY(py);
    p.Print(QString(), true);
    // Every one of the 25 column edges is ruled for this row's height.
    for (double xk : x)
        p.Line(xk, e.topo, xk, e.fundo);
    // The verification column is one tall cell down the page.
    p.Line(x[0], e.fundo, x[23], e.fundo);
}

void rodape(Pagina& e)
{
    prn::Printer& p = e.p;
    const auto& x = e.x;
    p.setCurrentX(x[0] - 2.5);
    p.setCurrentY(e.fundoGrelha);
    // The processing text is printed turned 90 degrees, starting at the grid bottom just left of
    // the frame.
    Mod_Geral::ImprimirTextoRodado(e.processado, 90, p.FontName(), 6, true, false, false, p);
    p.setCurrentY(p.ScaleHeight() - 19);
    fonte(p, 8, false);
    p.setCurrentX(x[0]);
    p.Print(QStringLiteral("Assinatura do Detentor: "), false);
    p.Print(QString(71, u'_'), false);
    // A nonzero numeroPagina_ is printed instead of the printer's page count. For example:
    // "Página: 3 de 10".
    const int n = e.numeroPagina != 0 ? e.numeroPagina : p.Page();
    const QString pagina = QStringLiteral("Página: %1 de %2").arg(n).arg(e.total);
    p.setCurrentX(Mod_Geral::PosicaoDireitaX(pagina, x[24], p));
    p.Print(pagina, true);
    // The form name is printed right-aligned, 4 mm above the page bottom, only when textoModelo
    // gave one.
    if (e.modelo.isEmpty())
        return;
    p.setCurrentX(Mod_Geral::PosicaoDireitaX(e.modelo, x[24], p));
    p.setCurrentY(p.ScaleHeight() - p.TextHeight(e.modelo) - 4);
    p.Print(e.modelo, true);
}

void fecharPagina(Pagina& e)
{
    // The closing rule runs the full width, x[0] to x[24], so it also closes the verification
    // column under the last row.
    e.p.Line(e.x[0], e.fundo, e.x[24], e.fundo);
    rodape(e);
}

}  // namespace

}  // namespace CorpoAnexo

void clsLivroExistencias::ImprimirCorpoAnexo(const std::vector<LinhasAnexo::Linha>& linhas)
{
    using namespace CorpoAnexo;
    // With no lines nothing is printed and the document is not ended.
    if (linhas.empty())
        return;
    prn::Printer& p = impressora_;
    p.setDocumentTitle(QStringLiteral("Anexo ") + Exploracao);
    p.setOrientation(prn::Landscape);
    p.setCurrentX(0);
    p.setCurrentY(0);
    p.Print(QStringLiteral(" "), true);
    p.setDrawWidth(2);
    p.setFontTransparent(true);
    prn::Font f;
    f.name = QStringLiteral("Arial");
    f.size = 8;
    f.bold = true;
    p.setFont(f);
    Pagina e(p);
    // The column edges follow the printable width after the switch to landscape.
    e.x = bordas(p.ScaleWidth());
    e.exploracao = Exploracao;
    e.numeroPagina = numeroPagina_;
    e.processado = textoProcessado();
    e.modelo = textoModelo();
    e.eliminada = CorpoLivro::ImagemEliminado();
    Mod_Geral::DefinirModoFundo(p, true);
    cabecalho(e);
    // The total is only read by the footer, so fetching it after the first heading is early
    // enough.
    e.total = TotalPaginasLivro();
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        linha(e, linhas[i]);
        ++e.naPagina;
        const bool resta = i + 1 < linhas.size();
        if (resta && e.naPagina == RowsPorPagina) {
            fecharPagina(e);
            p.NewPage();
            cabecalho(e);
        } else if (resta) {
            e.topo = e.fundo;
            e.fundo = e.topo + AlturaRow;
        }
        // Returns to 8 pt after the row's 7.5 pt.
        p.setFontSize(8);
    }
    fecharPagina(e);
    p.EndDoc();
}
