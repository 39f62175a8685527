/*
 * Draws a book cover from the top of the page down. Imprimir sets portrait orientation, the
 * default pen and font, then runs the model's heading, its centred titles and the holder block.
 * Each later section is placed from the y the previous one returns, in the order livro,
 * observacoes, termo, assinatura, so a taller observations frame pushes the term and signature
 * lower. The helpers leave the font they set in place, so each section sets its own font before
 * printing. altura is the exception: it measures a font and then restores the one in use.
 */
#include "book/printing/RostoLivro.h"

#include "core/Mod_Geral_Datas.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

namespace RostoLivro {

namespace {

constexpr double Y0 = 8;
constexpr double XL = 28;
// The right edge is 28 + 165 = 193, and titles and rules span XL to XR.
constexpr double XR = XL + 165;
constexpr double PassoTitular = 7.8;
constexpr double PassoLivro = 10;
// Each character box is 3.5 wide, so the nine taxpayer boxes cover 31.5.
constexpr double LarguraCaixa = 3.5;
constexpr double XObservacoes = XL + 3;
constexpr double LimiteObservacoes = XR - 5;
// This is the frame's minimum height. Wrapping stops once a new line starts at or below yT + 41.
constexpr double AlturaObservacoes = 41;
constexpr double XTermo = XL + 25;
constexpr double XAssinatura = XL + 61;
constexpr double LarguraAssinatura = 70;

const QString Arial = QStringLiteral("Arial");
const QString Times = QStringLiteral("Times New Roman");

void fonte(prn::Printer& p, const QString& nome, double tamanho, bool negrito)
{
    p.setFontName(nome);
    p.setFontSize(tamanho);
    p.setFontBold(negrito);
}

// Measures a capital letter's height in the given font, then puts the caller's font back.
double altura(prn::Printer& p, const QString& nome, double tamanho, bool negrito)
{
    const prn::Font antes = p.font();
    fonte(p, nome, tamanho, negrito);
    const double h = p.TextHeight(QStringLiteral("A"));
    p.setFont(antes);
    return h;
}

void em(prn::Printer& p, double x, double y)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
}

// With novaLinha false, CurrentX is left just past the text, where the callers continue printing.
void texto(prn::Printer& p, const QString& t, double x, double y, bool novaLinha = false)
{
    em(p, x, y);
    p.Print(t, novaLinha);
}

void centrado(prn::Printer& p, const QString& t, double a, double b, double y, bool novaLinha = false)
{
    texto(p, t, Mod_Geral::PosicaoCentradaX(t, a, b, p), y, novaLinha);
}

void cabecalhoDGV(prn::Printer& p)
{
    // The heading's text starts at 193 − 22 = 171. The two rules just left of it are drawn at pen
    // width 7, and the pen is then reset to Imprimir's width of 2.
    const double x = XR - 22;
    fonte(p, Arial, 10, true);
    texto(p, QStringLiteral("DGV"), x, Y0 + 2.5, true);
    p.setFontBold(false);
    for (const char* linha : {"Direcção-Geral", "de Veterinária"})
        texto(p, QString::fromUtf8(linha), x, p.CurrentY(), true);
    p.setDrawWidth(7);
    p.Line(x - 2, Y0, x - 2, Y0 + 16);
    p.Line(x - 3, Y0, x - 3, Y0 + 16);
    p.setDrawWidth(2);
}

void cabecalhoINGA(prn::Printer& p)
{
    // Same layout as cabecalhoDGV, with a smaller font and one more line.
    const double x = XR - 22;
    fonte(p, Arial, 8.5, true);
    texto(p, QStringLiteral("INGA"), x, Y0 + 1.5, true);
    p.setFontBold(false);
    for (const char* linha : {"Varevezuv Ividoziv", "de Intervenção", "e Garantia Agrícola"})
        texto(p, QString::fromUtf8(linha), x, p.CurrentY(), true);
    p.setDrawWidth(7);
    p.Line(x - 2, Y0, x - 2, Y0 + 16);
    p.Line(x - 3, Y0, x - 3, Y0 + 16);
    p.setDrawWidth(2);
}

// A label and its value underlined to the right margin, the value's line
// standing on the label's.
void linhaSublinhada(prn::Printer& p, const QString& rotulo, const QString& valor, double y)
{
    fonte(p, Arial, 7.5, false);
    texto(p, rotulo, XL, y);
    const double xv = p.CurrentX() + 1;
    // The underline is placed one 7.5-point regular letter height below y, which is the label's
    // bottom.
    const double ySublinhado = y + p.TextHeight(QStringLiteral("A"));
    Mod_Geral::DefinirModoFundo(p, true);
    // The 9-point bold value is raised by the difference in letter height between 7.5 bold and 9
    // bold, so its bottom sits level with the label's.
    const double yv = y + altura(p, Arial, 7.5, true) - altura(p, Arial, 9, true);
    fonte(p, Arial, 9, true);
    texto(p, valor, xv, yv);
    p.setDrawWidth(3);
    // The underline runs from the value's start to the right margin, at pen width 3, and the pen
    // then goes back to 2.
    p.Line(xv, ySublinhado, XR, ySublinhado);
    p.setDrawWidth(2);
}

struct CampoCaixas {
    const char* rotulo;
    double x;
    int caixas;
};

// A label, n boxes, and m characters centred one to a box (past the boxes
// they go on at the same step, unboxed).
void caixas(prn::Printer& p, const CampoCaixas& c, int caracteres, const QString& valor, double y, double topo,
            double fundo)
{
    fonte(p, Arial, 7.5, false);
    texto(p, QString::fromUtf8(c.rotulo), c.x, y);
    // Box i spans x0 + (i − 1) × 3.5 to x0 + i × 3.5, where x0 is 0.7 past the end of the label.
    const double x0 = p.CurrentX() + 0.7;
    for (int i = 1; i <= c.caixas; ++i)
        p.Box(x0 + (i - 1) * LarguraCaixa, topo, x0 + i * LarguraCaixa, fundo);
    Mod_Geral::DefinirModoFundo(p, true);
    fonte(p, Arial, 9, true);
    // Characters beyond valor's length give an empty mid and are skipped. For example, divisao
    // gets 7 boxes but only 6 characters, so the seventh box stays empty.
    for (int i = 1; i <= caracteres; ++i) {
        const QString ch = valor.mid(i - 1, 1);
        if (!ch.isEmpty())
            centrado(p, ch, x0 + (i - 1) * LarguraCaixa, x0 + i * LarguraCaixa, topo + 0.5);
    }
    // Puts the label font back for the next field on the row.
    fonte(p, Arial, 7.5, false);
}

void titular(prn::Printer& p, const Modelo& m, const Dados& d)
{
    const double y1 = m.yTitular;
    linhaSublinhada(p, QStringLiteral("Nome do detentor:"), d.nome, y1);
    linhaSublinhada(p, QStringLiteral("Morada:"), d.morada, y1 + PassoTitular);
    const double y3 = y1 + 2 * PassoTitular;
    // The boxes run from 1.5 above the row to one label-height below it. For the register model,
    // y3 is 45.5 + 15.6 = 61.1.
    const double topo = y3 - 1.5;
    const double fundo = y3 + altura(p, Arial, 7.5, false);
    caixas(p, {"Nº de Contribuinte:", XL, 9}, 9, d.contribuinte, y3, topo, fundo);
    caixas(p, {"Código Divisão Administrativa:", XL + 57, 7}, 6, d.divisao, y3, topo, fundo);
    // The mark gets 5 boxes but prints all of its characters, so a sixth character goes on
    // unboxed.
    caixas(p, {"Marca de exploração:", XL + 121, 5}, int(d.exploracao.size()), d.exploracao, y3, topo, fundo);
}

void rotuloValor(prn::Printer& p, const QString& rotulo, const QString& valor, double x, double y)
{
    fonte(p, Arial, 9, false);
    texto(p, rotulo, x, y);
    p.setFontBold(true);
    p.Print(valor, false);
    p.setFontBold(false);
}

double livro(prn::Printer& p, const Modelo& m, const Dados& d)
{
    // The first book-number row is one PassoLivro below the boxed row: 61.1 + 10 = 71.1 for the
    // register model. The function returns the last row's y, 91.1.
    const double y = m.yTitular + 2 * PassoTitular + PassoLivro;
    rotuloValor(p, QStringLiteral("NÚMERO DO LIVRO: "), d.livroNumero, XL, y);
    rotuloValor(p, QStringLiteral("NÚMERO DO LIVRO ANEXO: "), d.livroAnexo, XL + 80, y);
    rotuloValor(p, QStringLiteral("DIRECÇÃO REGIONAL DE AGRICULTURA DE: "), d.regiao, XL, y + PassoLivro);
    rotuloValor(p, QStringLiteral("NÚMERO DA AUTORIZAÇÃO DA DRA PARA INFORMATIZAR: "), d.autorizacao, XL,
                y + 2 * PassoLivro);
    return y + 2 * PassoLivro;
}

// The words at 157 mm a line; what reaches the frame's last line is left
// out. Returns the frame's bottom.
double observacoes(prn::Printer& p, const QString& obs, double yUltima)
{
    fonte(p, Times, 11.5, true);
    // The title sits 20 below the last book-number row, and the frame's top rule goes at the line
    // after it.
    centrado(p, QStringLiteral("OBSERVAÇÕES"), XL, XR, yUltima + 20, true);
    fonte(p, Arial, 9, false);
    const double yT = p.CurrentY();
    p.Line(XL, yT, XR, yT);
    em(p, XObservacoes, yT + 1);
    // An empty text gives no words at all, rather than one empty word.
    const QStringList palavras = obs.isEmpty() ? QStringList() : obs.split(u' ');
    for (const QString& palavra : palavras) {
        // The width test uses the word without its trailing space. A word that does not fit starts
        // a new line at XObservacoes.
        if (p.CurrentX() + p.TextWidth(palavra) > LimiteObservacoes) {
            p.Print();
            if (p.CurrentY() >= yT + AlturaObservacoes)
                break;
            p.setCurrentX(XObservacoes);
        }
        p.Print(palavra + u' ', false);
    }
    // Ends the last line, so the frame's bottom is below any text that was printed.
    p.Print();
    // The frame is at least 41 tall, and taller only when the text ended lower.
    const double yB = std::max(p.CurrentY(), yT + AlturaObservacoes);
    p.Line(XL, yT, XL, yB);
    p.Line(XR, yT, XR, yB);
    p.Line(XL, yB, XR, yB);
    return yB;
}

// A blank of the term: its line, its value centred over it in bold; the
// text goes on after it.
void lacuna(prn::Printer& p, const QString& valor, double largura, double yA, double h)
{
    const double a = p.CurrentX();
    // The blank's line is drawn at yA + h, the bottom of the text. The cursor is then put back at
    // yA, just past the blank, so the sentence continues on the same line.
    p.Line(a, yA + h, a + largura, yA + h);
    p.setFontBold(true);
    centrado(p, valor, a, a + largura, yA);
    p.setFontBold(false);
    p.setCurrentX(a + largura);
    p.setCurrentY(yA);
}

double termo(prn::Printer& p, const Modelo& m, const Dados& d, double yB)
{
    fonte(p, Times, 11.5, true);
    centrado(p, QStringLiteral("TERMO DE ABERTURA"), XL, XR, yB + 20, true);
    fonte(p, Times, 9, false);
    // The date line is 15 below the line after the title.
    const double yA = p.CurrentY() + 15;
    const double h = p.TextHeight(QStringLiteral("A"));
    // An invalid opening date fills the blanks with "00", an empty month and "0000".
    const DataTermo data = PartesData(d.abertura);
    texto(p, QStringLiteral("       Aos "), XTermo, yA);
    lacuna(p, data.dia, 18, yA, h);
    p.Print(QStringLiteral(" dias do mês de "), false);
    lacuna(p, data.mes, 39, yA, h);
    p.Print(QStringLiteral(" de "), false);
    lacuna(p, data.ano, 17, yA, h);
    double y = yA + 11;
    // The sentences start 11 below the date line, each one 1.5 below where the previous one's
    // newline left off.
    for (const QString& frase : m.frasesTermo) {
        texto(p, frase, XTermo, y, true);
        y = p.CurrentY() + 1.5;
    }
    // Returns the date line's y, not the last sentence's, so the signature sits 33 below the date
    // however many sentences the model has.
    return yA;
}

// The issuer after "O ", the lines for post and name. Returns the y of
// "(Nome)".
double assinatura(prn::Printer& p, const Dados& d, double yA)
{
    const double yS = yA + 33;
    texto(p, QStringLiteral("O "), XAssinatura, yS);
    const double s = p.CurrentX();
    // An empty or all-space issuer leaves only "O " before the post line.
    if (!d.emissor.trimmed().isEmpty()) {
        p.setFontBold(true);
        texto(p, d.emissor, s + 1, yS);
        p.setFontBold(false);
    }
    const double yL1 = yS + p.TextHeight(QStringLiteral("A"));
    // The "(Cargo)" line is at the bottom of "O "'s text, and the "(Nome)" line is 19.5 below it.
    const double yL2 = yL1 + 19.5;
    for (const auto& [y, legenda] : {std::pair{yL1, "(Cargo)"}, std::pair{yL2, "(Nome)"}}) {
        p.Line(s, y, s + LarguraAssinatura, y);
        p.setFontSize(7);
        centrado(p, QString::fromLatin1(legenda), s, s + LarguraAssinatura, y + 1);
        p.setFontSize(9);
    }
    // This is the y of the "(Nome)" caption.
    return yL2 + 1;
}

}  // namespace

Modelo ModeloRegisto()
{
    return Modelo{cabecalhoDGV,
                  {QStringLiteral("REGISTO DE EXISTÊNCIAS E DESLOCAÇÕES DE BOVINOS")},
                  45.5,
                  {QStringLiteral("é aberto o presente livro de \"Registo de existências e deslocações de bovinos\".")}};
}

Modelo ModeloAnexo()
{
    return Modelo{cabecalhoINGA,
                  {QStringLiteral("ANEXO AO REGISTO DE EXISTÊNCIAS E DESLOCAÇÕES DE BOVINOS"),
                   QStringLiteral("APLICÁVEL AOS PRODUTORES QUE BENEFICIAM DE AJUDAS SIGC")},
                  48.5,
                  {QStringLiteral("   é aberto o presente livro  \"Anexo ao registo de existências e deslocações de  bovinos"),
                   QStringLiteral("   aplicável aos Produtores que beneficiam de ajudas SIGC\"")}};
}

DataTermo PartesData(const QDate& data)
{
    if (!data.isValid())
        return {QStringLiteral("00"), QString(), QStringLiteral("0000")};
    // The day and year are zero-padded, so day 5 gives "05" and year 987 gives "0987". The month
    // is the name from NomeMes.
    return {QStringLiteral("%1").arg(data.day(), 2, 10, QChar(u'0')), Mod_Geral::NomeMes(qint16(data.month())),
            QStringLiteral("%1").arg(data.year(), 4, 10, QChar(u'0'))};
}

void Imprimir(prn::Printer& p, const Modelo& modelo, const Dados& d)
{
    p.setOrientation(prn::Portrait);
    em(p, 0, 0);
    p.Print(QStringLiteral(" "));
    p.setDrawWidth(2);
    // Transparent font fill means text does not blank out the lines and boxes drawn under it.
    p.setFontTransparent(true);
    prn::Font inicial;
    inicial.name = Times;
    inicial.size = 11;
    inicial.bold = true;
    p.setFont(inicial);

    modelo.cabecalho(p);
    fonte(p, Times, 11.5, true);
    // The first title goes at y 30, and each following one at the CurrentY the previous one's
    // newline left.
    double y = 30;
    for (const QString& titulo : modelo.titulos) {
        centrado(p, titulo, XL, XR, y, true);
        y = p.CurrentY();
    }
    titular(p, modelo, d);
    const double yB = observacoes(p, d.observacoes, livro(p, modelo, d));
    double yRodape = assinatura(p, d, termo(p, modelo, d, yB));
    // When a page total is set, it is printed right-aligned at XR, two of its text heights above
    // the bottom edge. The processing line then starts there instead of at "(Nome)".
    if (d.totalPaginas) {
        p.setFontItalic(true);
        const QString total = QStringLiteral("Total de Páginas do Livro (excluindo esta): %1").arg(*d.totalPaginas);
        yRodape = p.ScaleHeight() - 2 * p.TextHeight(total);
        texto(p, total, XR - p.TextWidth(total), yRodape);
        p.setFontItalic(false);
    }
    em(p, XL - 4, yRodape);
    // The processing text is printed turned 90°, starting 4 to the left of XL.
    Mod_Geral::ImprimirTextoRodado(d.processado, 90, Times, 7, true, false, false, p);
    p.Print();
}

}  // namespace RostoLivro
