#include "masters/owners/RelatorioEfectivos.h"

#include "core/DateText.h"
#include "ui/LogotipoPrograma.h"
#include "ui/Mod_Geral_Impressao.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Mod_Data_Territorio.h"

#include <QRectF>

namespace RelatorioEfectivos {

namespace {

// Fill colour of each section band's box.
const QColor corBanda(0xF0, 0xF0, 0xF0);  // button face

QString codigoPostal(qint32 codigo)
{
    // Zero means no postal code, so the line stays blank instead of showing a formatted zero.
    if (codigo == 0)
        return QString();
    return FormatoNumero::Formatar(codigo, QStringLiteral("0000-000")) + QStringLiteral("  ")
           + Mod_Data::DesignacaoCodPostal(codigo);
}

// The page being written: margins, right edge, and the pieces of a line.
class Pagina {
public:
    // L and T are the margins; R is the last usable x; F is the footer rule, 14 units above the
    // bottom of the page. All are in the printer's scale.
    Pagina(prn::Printer& p, double l, double t) : p_(p), L(l), T(t), R(p.ScaleWidth() - 1), F(p.ScaleHeight() - 14) {}

    // Underline and strikethrough are always turned off, so these styles never carry over from
    // earlier printing.
    void fonte(const QString& nome, double tamanho, bool negrito = false, bool italico = false)
    {
        prn::Font f = p_.font();
        f.name = nome;
        f.size = tamanho;
        f.bold = negrito;
        f.italic = italico;
        f.underline = false;
        f.strikethrough = false;
        p_.setFont(f);
    }
    void arial(double tamanho, bool negrito = false, bool italico = false)
    {
        fonte(QStringLiteral("Arial"), tamanho, negrito, italico);
    }
    // A segment of the current line; regular or bold Arial 9.
    void segmento(const QString& texto, bool negrito)
    {
        // Printing with false continues the current line, so segments chain left to right until
        // fimDeLinha ends the line.
        p_.setFontBold(negrito);
        p_.Print(texto, false);
    }
    void rotulo(const QString& texto)
    {
        p_.setCurrentX(L);
        segmento(texto, false);
    }
    void valorEm(double x, const QString& valor)
    {
        p_.setCurrentX(x);
        segmento(valor, true);
    }
    // Bold is reset before the line ends, so the next label starts in regular type.
    void fimDeLinha()
    {
        p_.setFontBold(false);
        p_.Print();
    }
    // Measures in regular Arial 9, the labels' font, and leaves that font set for the caller.
    double largura(const QString& texto)
    {
        arial(9);
        return p_.TextWidth(texto);
    }

    // Draws a filled box from the left margin to R, one text height plus 1 tall, with the title
    // centred in it. The next line starts 2 units below the box, back in Arial 9.
    void banda(const QString& titulo)
    {
        arial(10, true, true);
        const double topo = p_.CurrentY();
        const double fundo = topo + p_.TextHeight(titulo) + 1;
        p_.Box(L, topo, R, fundo, corBanda, true);
        p_.setCurrentX(Mod_Geral::PosicaoCentradaX(titulo, L, R, p_));
        p_.setCurrentY(Mod_Geral::PosicaoCentradaY(titulo, topo, fundo, p_));
        p_.Print(titulo, false);
        p_.setCurrentY(fundo + 2);
        arial(9);
    }

    prn::Printer& p_;
    const double L, T, R, F;
};

void cabecalho(Pagina& pg, const QDate& hoje)
{
    prn::Printer& p = pg.p_;
    const Arranque::RegistoPersonal& empresa = Arranque::DadosPersonal;
    QImage logo;
    // A logo that fails to decode is replaced by the program's own logo; with UsaLogo off, no logo
    // is drawn at all.
    if (empresa.UsaLogo) {
        logo = QImage::fromData(empresa.Logo);
        if (logo.isNull())
            logo = ui::LogotipoPrograma();
    }
    bool comLogo = false;
    if (!logo.isNull()) {
        // The logo is fitted into a 30 by 20 box at the top-left margin; the company name then
        // starts 35 units in, clear of it.
        QRectF caixa(pg.L, pg.T, 30, 20);
        Mod_Geral::AjustarImagem(logo, caixa, false);
        p.PaintPicture(logo, caixa.x(), caixa.y(), caixa.width(), caixa.height());
        comLogo = true;
    }
    pg.arial(12, true);
    // The height of one Arial 12 line sets the title's place, two such lines below the top margin.
    const double linha12 = p.TextHeight(QStringLiteral("A"));
    p.setCurrentX(comLogo ? pg.L + 35 : pg.L);
    p.setCurrentY(pg.T);
    p.Print(empresa.Nome);
    p.Print();

    const QString titulo = QStringLiteral("RELATÓRIO DE EFECTIVOS");
    pg.arial(11, true, true);
    p.setCurrentX(Mod_Geral::PosicaoCentradaX(titulo, pg.L, pg.R, p));
    p.setCurrentY(pg.T + 2 * linha12);
    p.Print(titulo);

    pg.arial(7);
    p.setCurrentX(pg.L);
    // The date sits at T + 20, level with the bottom edge of the logo box.
    p.setCurrentY(pg.T + 20);
    p.Print(QStringLiteral("Data: ") + DateText::shortDate(hoje));

    pg.arial(9);
    p.Print();
    p.Print();
    Mod_Geral::DefinirModoFundo(p, true);
}

void parteProprietario(Pagina& pg, qint32 n)
{
    using namespace Mod_Data;
    // c1 is the width of the longest label, measured before the band changes the font. Every value
    // starts there, so all values line up.
    const double c1 = pg.L + pg.largura(QStringLiteral("Contribuinte: "));
    pg.banda(QStringLiteral("Proprietário"));
    pg.rotulo(QStringLiteral("Nome: "));
    // Owner 0 stands for the whole file.
    pg.valorEm(c1, n == 0 ? QStringLiteral("<Todos>") : NomeDoProprietario(n));
    pg.fimDeLinha();
    pg.rotulo(QStringLiteral("Contribuinte: "));
    pg.valorEm(c1, ContribuinteDoProprietario(n));
    // The B.I. follows the taxpayer number on the same line, 10 units to the right of where that
    // value ended.
    pg.p_.setCurrentX(pg.p_.CurrentX() + 10);
    pg.segmento(QStringLiteral("B.I.: "), false);
    pg.segmento(BIDoProprietario(n), true);
    pg.fimDeLinha();
    const QList<QPair<QString, QString>> linhas = {
        {QStringLiteral("Morada: "), MoradaDoProprietario(n)},
        {QStringLiteral("Localidade: "), LocalidadeDoProprietario(n)},
        {QStringLiteral("Cod.Postal: "), codigoPostal(CPODoProprietario(n))},
    };
    for (const auto& [rotulo, valor] : linhas) {
        pg.rotulo(rotulo);
        pg.valorEm(c1, valor);
        pg.fimDeLinha();
    }
    pg.rotulo(QStringLiteral("Telefones: "));
    pg.valorEm(c1, TelefonesDoProprietario(n));
    const QString fax = FaxDoProprietario(n);
    // Fax and mobile are added only when they are not blank, so an owner without them shows just
    // the phones.
    if (!fax.trimmed().isEmpty()) {
        pg.segmento(QStringLiteral("   Fax: "), false);
        pg.segmento(fax, true);
    }
    const QString movel = MovelDoProprietario(n);
    if (!movel.trimmed().isEmpty()) {
        pg.segmento(QStringLiteral("   Telemóvel: "), false);
        pg.segmento(movel, true);
    }
    pg.fimDeLinha();
    // The first call ends the phones line; the second leaves a blank line before the next band.
    pg.fimDeLinha();
}

void parteExploracao(Pagina& pg, qint32 n, const QString& m)
{
    using namespace Mod_Data;
    const double c2 = pg.L + pg.largura(QStringLiteral("Identificação: "));
    pg.banda(QStringLiteral("Exploração"));
    pg.rotulo(QStringLiteral("Identificação: "));
    // A blank mark stands for every holding. Otherwise the line shows the mark in upper case,
    // three spaces and the holding's designation.
    pg.valorEm(c2, m.trimmed().isEmpty() ? QStringLiteral("<Todas>")
                                         : m.toUpper() + QStringLiteral("   ") + DesignacaoDaExploracao(n, m));
    pg.fimDeLinha();
    // The holding's postal code comes as text and is converted with toInt. Text that is not a
    // number gives 0, which prints a blank line.
    const QList<QPair<QString, QString>> linhas = {
        {QStringLiteral("Morada:"), MoradaDaExploracao(n, m)},
        {QStringLiteral("Localidade:"), LocalidadeDaExploracao(n, m)},
        {QStringLiteral("Cod.Postal:"), codigoPostal(CodPostalDaExploracao(n, m).toInt())},
        {QStringLiteral("Localização: "), DescricaoTerritorio(n, m)},
    };
    for (const auto& [rotulo, valor] : linhas) {
        pg.rotulo(rotulo);
        pg.valorEm(c2, valor);
        pg.fimDeLinha();
    }
    // From here the values follow their labels directly rather than starting at c2, because these
    // labels are longer than that column.
    pg.rotulo(QStringLiteral("Local de Produção: "));
    pg.segmento(LocProducaoDaExploracao(n, m), true);
    pg.fimDeLinha();
    pg.rotulo(QStringLiteral("Início de Actividade: "));
    pg.segmento(DateText::shortDate(InicioDaExploracao(n, m)), true);
    pg.segmento(QStringLiteral("   Mod.256: "), false);
    pg.segmento(Mod256DaExploracao(n, m), true);
    pg.fimDeLinha();
    pg.rotulo(QStringLiteral("Livro de Existências: "));
    pg.segmento(LivroNumeroDaExploracao(n, m), true);
    pg.segmento(QStringLiteral("  Dt.Abertura: "), false);
    pg.segmento(DateText::shortDate(DtAberturaLivro(n, m)), true);
    pg.segmento(QStringLiteral("  Livro Anexo: "), false);
    pg.segmento(LivroAnexoDaExploracao(n, m), false);
    pg.fimDeLinha();
    pg.fimDeLinha();
}

void parteParque(Pagina& pg, qint32 n, const QString& m, qint32 p)
{
    using namespace Mod_Data;
    const double c3 = pg.L + pg.largura(QStringLiteral("Responsável: "));
    pg.banda(QStringLiteral("Parque"));
    // Pen 0 stands for every pen. Otherwise the name is followed by the number in brackets: pen 3
    // named X prints "X (3)".
    const QList<QPair<QString, QString>> linhas = {
        {QStringLiteral("Designação: "),
         p == 0 ? QStringLiteral("<Todos>") : DesignacaoDoParque(n, m, p) + QStringLiteral(" (%1)").arg(p)},
        {QStringLiteral("Localização: "), LocalizacaoDoParque(n, m, p)},
        {QStringLiteral("Responsável: "), ResponsavelDoParque(n, m, p)},
        {QStringLiteral("Telefone: "), TelefoneDoParque(n, m, p)},
    };
    for (const auto& [rotulo, valor] : linhas) {
        pg.rotulo(rotulo);
        pg.valorEm(c3, valor);
        pg.fimDeLinha();
    }
    pg.fimDeLinha();
}

void parteEstatisticas(Pagina& pg, const TextosPainel& t)
{
    prn::Printer& p = pg.p_;
    pg.banda(QStringLiteral("Estatísticas"));
    const double M = p.CurrentY();
    // A 30-wide label column, then four 25-wide columns for Leite, Carne, Misto and Totais; x[5]
    // is the grid's right edge.
    const double x[] = {pg.L, pg.L + 30, pg.L + 55, pg.L + 80, pg.L + 105, pg.L + 130};
    // Row height is one Arial 9 line plus 1. The grid has four rows: headings, Machos, Fêmeas and
    // Totais.
    const double h = p.TextHeight(QStringLiteral("A")) + 1;

    pg.arial(9, false, true);
    const QString cabecalhos[] = {QStringLiteral("Leite"), QStringLiteral("Carne"), QStringLiteral("Misto"),
                                  QStringLiteral("Totais")};
    for (int c = 0; c < 4; ++c) {
        // Heading c is centred between x[c+1] and x[c+2], the bounds of value column c.
        p.setCurrentX(Mod_Geral::PosicaoCentradaX(cabecalhos[c], x[c + 1], x[c + 2], p));
        p.setCurrentY(Mod_Geral::PosicaoCentradaY(cabecalhos[c], M, M + h, p));
        p.Print(cabecalhos[c], false);
    }
    struct Linha {
        QString rotulo;
        QString valores[4];
        bool negrito[4];
    };
    const Linha linhas[] = {
        {QStringLiteral("Machos"), {t.TotMachosL, t.TotMachosC, t.TotMachosM, t.TotMachos}, {false, false, false, true}},
        {QStringLiteral("Fêmeas"), {t.TotFemeasL, t.TotFemeasC, t.TotFemeasM, t.TotFemeas}, {false, false, false, true}},
        {QStringLiteral("Totais"), {t.TotAnimaisL, t.TotAnimaisC, t.TotAnimaisM, t.TotAnimais}, {true, true, true, true}},
    };
    // Row k, from 1 to 3, spans M + k*h to M + (k+1)*h, below heading row 0. The label is
    // vertically centred in that band.
    for (int k = 1; k <= 3; ++k) {
        const Linha& l = linhas[k - 1];
        pg.arial(9, false, true);
        const double y = Mod_Geral::PosicaoCentradaY(l.rotulo, M + k * h, M + (k + 1) * h, p);
        p.setCurrentX(x[0] + 1);
        p.setCurrentY(y);
        p.Print(l.rotulo, false);
        for (int c = 0; c < 4; ++c) {
            pg.arial(9, l.negrito[c]);
            // Values are right-aligned 1 unit inside their column's right edge, x[c+2]. The Totais
            // column and the whole Totais row are bold.
            p.setCurrentX(Mod_Geral::PosicaoDireitaX(l.valores[c], x[c + 2] - 1, p));
            p.setCurrentY(y);
            p.Print(l.valores[c], false);
        }
    }
    const QColor preto(Qt::black);
    // Five horizontal rules, from M to M + 4h, and six vertical ones, one at each x, close the
    // 4-row by 5-column grid over the text.
    for (int k = 0; k <= 4; ++k)
        p.Line(x[0], M + k * h, x[5], M + k * h, preto);
    for (double xi : x)
        p.Line(xi, M, xi, M + 4 * h, preto);

    pg.arial(9);
    p.setCurrentX(pg.L);
    // Printing inside the grid never advanced the line, so the position is moved below the grid by
    // hand before the totals.
    p.setCurrentY(M + 4 * h);
    p.Print();
    pg.rotulo(QStringLiteral("Valor Total Estimado: "));
    pg.segmento(t.TotValor, true);
    pg.fimDeLinha();
    pg.rotulo(QStringLiteral("Área Total (ha): "));
    pg.segmento(t.AreaTotal, true);
    pg.fimDeLinha();
}

void rodape(Pagina& pg)
{
    prn::Printer& p = pg.p_;
    // The footer is anchored at F, however long the body is. The program's name is centred and the
    // note right-aligned in the same 4-unit strip below the rule.
    p.Line(pg.L, pg.F, pg.R, pg.F, QColor(Qt::black));
    const QString programa = QStringLiteral("HXR - Manadix");
    const QString processado = QStringLiteral("Processado por Computador");
    pg.fonte(QStringLiteral("Times New Roman"), 7);
    p.setCurrentX(Mod_Geral::PosicaoCentradaX(programa, pg.L, pg.R, p));
    p.setCurrentY(Mod_Geral::PosicaoCentradaY(programa, pg.F + 1, pg.F + 5, p));
    p.Print(programa, false);
    p.setFontItalic(true);
    p.setCurrentX(Mod_Geral::PosicaoDireitaX(processado, pg.R, p));
    p.setCurrentY(Mod_Geral::PosicaoCentradaY(processado, pg.F + 1, pg.F + 5, p));
    p.Print(processado, false);
}

}  // namespace

QString DescricaoTerritorio(qint32 nProprietario, const QString& sExploracao)
{
    // Only the first matching row is used; when none matches, the result is empty.
    const auto linha = Consulta::primeiraLinha(
        QStringLiteral("SELECT Distrito, Concelho, Freguesia FROM Exploracoes WHERE Proprietario = ? AND Exploracao = ?"),
        {nProprietario, sExploracao});
    if (!linha)
        return QString();
    const auto d = static_cast<qint16>(Leitura::numeroGuardado(linha->at(0)));
    const auto c = static_cast<qint16>(Leitura::numeroGuardado(linha->at(1)));
    const auto p = static_cast<qint16>(Leitura::numeroGuardado(linha->at(2)));
    // Example: district 3 with municipality 0 prints "(3)" and the district name only. The parish
    // is never looked at when the municipality is 0, even if p > 0.
    QString texto = QStringLiteral("(%1)").arg(d) + Mod_Data::DescricaoDistrito(d);
    if (c > 0) {
        texto += QStringLiteral(" / (%1)").arg(c) + Mod_Data::DescricaoConcelho(d, c);
        if (p > 0)
            texto += QStringLiteral(" / (%1)").arg(p) + Mod_Data::DescricaoFreguesia(d, c, p);
    }
    return texto;
}

bool ImprimirRelatorioEfectivos(qint32 nProprietario, const QString& sExploracao, qint32 nParque,
                                const TextosPainel& painel, prn::Printer& impressora, const QDate& hoje)
{
    if (!Mod_Impressora::ExisteImpressora(false, impressora))
        return false;
    printouts::ExecucaoListagem execucao(impressora, false);
    // The lambda draws the whole page, and ExecucaoListagem runs it and returns its outcome.
    return execucao.Imprimir([&] {
        impressora.setOrientation(prn::Portrait);
        double L = 0;
        double T = 0;
        // Margins are read at print time, so a change in the settings applies to the next report.
        Mod_Impressora::LerMargensImpressao(L, T);
        Pagina pg(impressora, L, T);
        pg.arial(9);
        impressora.setCurrentX(0);
        impressora.setCurrentY(0);
        impressora.Print(QStringLiteral(" "));
        // A draw width of 2 applies to every line and box drawn afterwards: the bands, the table
        // grid and the footer rule.
        impressora.setDrawWidth(2);
        cabecalho(pg, hoje);
        parteProprietario(pg, nProprietario);
        parteExploracao(pg, nProprietario, sExploracao);
        parteParque(pg, nProprietario, sExploracao, nParque);
        parteEstatisticas(pg, painel);
        rodape(pg);
        // The document is ended inside the run, so the single page goes out before Imprimir
        // returns.
        impressora.EndDoc();
    });
}

}  // namespace RelatorioEfectivos
