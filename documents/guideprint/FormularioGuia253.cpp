/*
 * Builds a Guia from a saved guide (Ler) or from the editor's unsaved data (DeDados), and prints
 * it onto the pre-printed Mod.253 form (Desenhar). Both builders fill the party blocks through
 * partes, by direction and kind of exit, and fill the carrier through transportador. Desenhar sets
 * the font first, because every placement measures text with the printer's current font. Pagina
 * turns the layout's offsets into page positions: x0 and y0 add the margins to the form's origin,
 * and y1 and yt are fixed distances below y0.
 */
#include "documents/guideprint/FormularioGuia253.h"

#include "core/DateText.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/posting/DadosGuias.h"
#include "platform/db/Statement.h"
#include "ui/Mod_Geral_Impressao.h"

namespace FormularioGuia253 {

namespace {

// The form's layout, in mm. Each place is relative to one of three
// reference lines: the form's origin (X0, Y0), the party blocks' line Y1
// and the top of the ear-tag boxes YT.
namespace Disposicao {
// With zero margins, y0 = 50, y1 = 75.7 and yt = 202.5 mm.
constexpr double OrigemX = 9.5, OrigemY = 50, Partes = 25.7, Caixas = 126.8;

struct Celulas {
    double x, topo, largura;
    // The number of equal cells that the width is divided into.
    int celulas;
    double altura;
};
struct Linha {
    // Used as the distance to the text's bottom edge from a reference line, not to its top.
    double x, fundo, corte;  // corte 0: never shortened
};

// Ticks: a 4 mm box, the direction's column by kind, the country's row.
constexpr double Marca = 4, MarcaX = 32, MarcaEntrada = 49, MarcaPais[] = {6, 12, 18};

constexpr Linha Certificado{138, 8.3, 0};
constexpr Celulas CertAno{138.1, 12.8, 14.6, 4, 4}, CertMes{156.5, 12.8, 7.5, 2, 4}, CertDia{167.5, 12.8, 7.4, 2, 4};

// One mark cell is 4.55 mm wide.
constexpr double CelulaMarca = 36.4 / 8;
struct Parte {
    Linha nome;
    Celulas contribuinte;
    double marcaX, marcaTopo;
    Linha endereco;
};
constexpr Parte Origem{{35, 11, 0}, {45.5, 14, 49.9, 11, 4.5}, 40.4, 20.9, {42, 31.8, 140}};
constexpr Parte Destino{{35, 44, 0}, {46.5, 46.8, 49.9, 11, 4.3}, 41.2, 54, {43.5, 64.9, 119}};
constexpr Parte Matadouro{{38.3, 77, 0}, {46.5, 80.1, 49.9, 11, 4.3}, 42.4, 86, {41, 97.7, 119}};
constexpr int MarcaOrigem = 8, Contribuinte = 11;
constexpr Celulas SaidaAno{146, 13.9, 14.8, 4, 4}, SaidaMes{164.5, 13.9, 7.4, 2, 4}, SaidaDia{175.2, 13.9, 7.4, 2, 4};

constexpr Linha Transportador{13, 109, 104}, Matricula{154, 109, 0}, Aprovacao{140, 115.8 - 0.2, 0};
constexpr Celulas TranspContribuinte{46.5, 112.1, 49.9, 11, 4.3};

constexpr double CaixaLargura = 62, CaixasAltura = 53.3;
constexpr int CaixasPorColuna = 8, CelulasCaixa = 14;
constexpr Linha Contagem{164, 60.8, 0};
}  // namespace Disposicao

namespace D = Disposicao;

class Pagina {
public:
    Pagina(prn::Printer& p, double esq, double topo) : p_(p), x0_(D::OrigemX + esq), y0_(D::OrigemY + topo) {}

    double x0() const { return x0_; }
    double y0() const { return y0_; }
    double y1() const { return y0_ + D::Partes; }
    double yt() const { return y1() + D::Caixas; }

    // A text whose line ends on fundo, cut from its end while wider than corte.
    void linha(QString texto, double x, double fundo, double corte = 0)
    {
        // The text is chopped one character at a time until its measured width fits in corte, e.g.
        // the carrier's name must fit in 104 mm.
        while (corte > 0 && !texto.isEmpty() && p_.TextWidth(texto) > corte)
            texto.chop(1);
        p_.setCurrentX(x);
        // The top is placed one text height above fundo, so the text sits on that line whatever
        // its height.
        p_.setCurrentY(fundo - p_.TextHeight(texto));
        p_.Print(texto, false);
    }
    void linha(const QString& texto, double y, const D::Linha& l, double x0)
    {
        linha(texto, x0 + l.x, y + l.fundo, l.corte);
    }

    // Centred in the rectangle, as measured by medida.
    void caixa(const QString& texto, double esq, double topo, double dir, double fundo,
               const QString& medida = QString())
    {
        // Measuring by a fixed text places every cell on the same grid and the same baseline,
        // whatever character each one holds.
        const QString m = medida.isEmpty() ? texto : medida;
        p_.setCurrentX(Mod_Geral::PosicaoCentradaX(m, esq, dir, p_));
        p_.setCurrentY(Mod_Geral::PosicaoCentradaY(m, topo, fundo, p_));
        p_.Print(texto, false);
    }

    // One character a cell; blanks leave their cell empty.
    void celulas(const QString& texto, double x, double topo, double largura, int n, double altura,
                 const QString& medida = QString())
    {
        // A character's place comes only from its index, so callers cut the text to n themselves
        // (aDireita, left(MarcaOrigem), left(CelulasCaixa)).
        const double celula = largura / n;
        for (qsizetype i = 0; i < texto.size(); ++i) {
            if (texto[i] != QLatin1Char(' '))
                caixa(texto[i], x + i * celula, topo, x + (i + 1) * celula, topo + altura, medida);
        }
    }
    void celulas(const QString& texto, const D::Celulas& c, double y)
    {
        celulas(texto, x0_ + c.x, y + c.topo, c.largura, c.celulas, c.altura);
    }

    void negrito(bool on) { p_.setFontBold(on); }

private:
    prn::Printer& p_;
    double x0_;
    double y0_;
};

QString aDireita(const QString& texto, int n)
{
    // Cuts the text to n and pads it on the left. For example, "123456789" with n = 11 gives "
    // 123456789", and the two blanks leave the first two cells empty.
    return texto.left(n).rightJustified(n, QLatin1Char(' '));
}

void data(Pagina& pg, const QDate& dia, double y, const D::Celulas& ano, const D::Celulas& mes, const D::Celulas& d)
{
    if (!dia.isValid())
        return;
    // The offsets 0, 5 and 8 take the year, month and day from the yyyy-MM-dd text.
    const QString t = DateText::iso(dia);
    pg.celulas(t.mid(0, 4), ano, y);
    pg.celulas(t.mid(5, 2), mes, y);
    pg.celulas(t.mid(8, 2), d, y);
}

void marcas(Pagina& pg, const Guia& g)
{
    // Entry guides (sentido 0) tick 49 mm further right. Any other direction uses the base column.
    const double coluna = pg.x0() + D::MarcaX + (g.sentido == 0 ? D::MarcaEntrada : 0);
    // A country outside 0..2 gives an offset of 0, so the second tick lands on the first.
    const double linhaPais = (g.pais >= 0 && g.pais <= 2) ? D::MarcaPais[g.pais] : 0;
    pg.negrito(true);
    // Draws two ticks in the same column: one on the y0 line, and the country's tick below it,
    // e.g. pais 1 puts it 12 mm lower.
    for (double topo : {pg.y0(), pg.y0() + linhaPais})
        pg.caixa(QStringLiteral("X"), coluna, topo, coluna + D::Marca, topo + D::Marca);
    pg.negrito(false);
}

void certificado(Pagina& pg, const Guia& g)
{
    // With no certificate number, its date is not printed either.
    if (g.certificado.isEmpty())
        return;
    pg.linha(g.certificado, pg.y0(), D::Certificado, pg.x0());
    data(pg, g.dtCertificado, pg.y0(), D::CertAno, D::CertMes, D::CertDia);
}

// A party: the origin's mark fills its eight cells, the others' every
// character of theirs.
void parte(Pagina& pg, const Bloco& b, const D::Parte& l, bool origem)
{
    const double y = pg.y1();
    pg.linha(b.nome, y, l.nome, pg.x0());
    pg.celulas(aDireita(b.contribuinte, D::Contribuinte), l.contribuinte, y);
    // An empty mark becomes one blank cell, so nothing is printed there.
    const QString marca = origem ? b.marca.left(D::MarcaOrigem) : (b.marca.isEmpty() ? QStringLiteral(" ") : b.marca);
    const int n = origem ? D::MarcaOrigem : int(marca.size());
    // The cells are 5 mm high, and the row's width grows with the cell count: 8 cells take 36.4
    // mm.
    pg.celulas(marca, pg.x0() + l.marcaX, y + l.marcaTopo, D::CelulaMarca * n, n, 5);
    pg.linha(b.endereco, y, l.endereco, pg.x0());
}

void transportador(Pagina& pg, const Guia& g)
{
    const double y = pg.y1();
    pg.linha(g.transpNome, y, D::Transportador, pg.x0());
    pg.linha(g.transpMatricula, y, D::Matricula, pg.x0());
    pg.celulas(aDireita(g.transpContribuinte, D::Contribuinte), D::TranspContribuinte, y);
    pg.linha(g.transpAprovacao, y, D::Aprovacao, pg.x0());
}

// Dashes where no tag or no character is: the boxes are never left blank.
void auriculares(Pagina& pg, const Guia& g)
{
    const double altura = D::CaixasAltura / D::CaixasPorColuna;
    for (int k = 0; k < Caixas; ++k) {
        // Each tag is trimmed and cut to 14 characters, then padded. For example, "PT123" prints
        // as "PT123---------".
        QString texto = g.auriculares.value(k).trimmed().left(D::CelulasCaixa);
        texto = texto.leftJustified(D::CelulasCaixa, QLatin1Char(' '));
        texto.replace(QLatin1Char(' '), QLatin1Char('-'));
        // Boxes fill column by column, with eight to a column. For example, k = 9 lands in the
        // second column, 62 mm to the right, on its second row, about 6.66 mm below yt.
        const double esq = pg.x0() + D::CaixaLargura * (k / D::CaixasPorColuna);
        const double topo = pg.yt() + (k % D::CaixasPorColuna) * altura;
        pg.celulas(texto, esq, topo, D::CaixaLargura, D::CelulasCaixa, altura, QStringLiteral("A"));
    }
    pg.negrito(true);
    // Prints the number of tags in the list, not the number of boxes drawn.
    pg.linha(QString::number(g.auriculares.size()), pg.yt(), D::Contagem, pg.x0());
    pg.negrito(false);
}

Bloco proprietario(qint32 numero, const QString& exploracao)
{
    // An owner's exploração fills the mark field of the block.
    return {Mod_Data::NomeDoProprietario(numero), Mod_Data::ContribuinteDoProprietario(numero), exploracao,
            Mod_Data::EnderecoDaExploracao(numero, exploracao)};
}

// The parties by direction and kind of exit.
void partes(Guia& g, qint32 origemProp, const QString& origemExp, qint32 destinoProp, const QString& destinoExp,
            const QString& matadouro)
{
    // An entry comes from a supplier (Fornecedor) into the owner's own exploração. Only these two
    // blocks are set.
    if (g.sentido == 0) {
        g.origem = {Mod_Data::NomeDoFornecedor(origemProp), Mod_Data::ContribuinteDoFornecedor(origemProp),
                    Mod_Data::MarcaDoFornecedor(origemProp), Mod_Data::EnderecoDoFornecedor(origemProp)};
        g.destino = proprietario(destinoProp, destinoExp);
        return;
    }
    if (g.sentido != 1) {
        // Any other direction prints no exit date, and its destination is an empty block whose
        // fields print nothing.
        g.destino = Bloco{};
        g.dtSaida = QDate();
        return;
    }
    g.origem = proprietario(origemProp, origemExp);
    // Exit kinds: 0 is a slaughterhouse, whose code also fills the mark cells; 1 is a client,
    // whose own mark is used; 2 is another owner's exploração. Any other value gives an empty
    // destination. For kind 0 the destination is left as it was.
    if (g.saiPara == 0)
        g.matadouro = Bloco{Mod_Data::NomeDoMatadouro(matadouro), Mod_Data::ContribuinteDoMatadouro(matadouro),
                            matadouro, Mod_Data::EnderecoDoMatadouro(matadouro)};
    else if (g.saiPara == 1)
        g.destino = Bloco{Mod_Data::NomeDoCliente(destinoProp), Mod_Data::ContribuinteDoCliente(destinoProp),
                          Mod_Data::MarcaDoCliente(destinoProp), Mod_Data::EnderecoDoCliente(destinoProp)};
    else if (g.saiPara == 2)
        g.destino = proprietario(destinoProp, destinoExp);
    else
        g.destino = Bloco{};
}

void transportador(Guia& g)
{
    g.transpNome = Mod_Data::NomeDoTransportador(g.transportador);
    g.transpMatricula = Mod_Data::MatriculaDoTransportador(g.transportador);
    g.transpContribuinte = Mod_Data::ContribuinteDoTransportador(g.transportador);
    g.transpAprovacao = Mod_Data::AprovacaoDoTransportador(g.transportador);
}

}  // namespace

std::optional<Guia> Ler(const QString& numero)
{
    const auto c = Consulta::primeiraLinha(
        QStringLiteral("SELECT Numero, Sentido, Pais, SaiPara, Certificado, DtCertificado, OrigemProp, OrigemExp,"
                       " DtSaida, DestinoProp, DestinoExp, DestinoMatadouro, TranspNumero FROM Guias253"
                       " WHERE Numero = ?"),
        {numero});
    // No row with that number means there is no guide to print.
    if (!c)
        return std::nullopt;
    const QVariantList& v = *c;
    Guia g;
    g.numero = Leitura::textoTestado(v[0]);
    g.sentido = Leitura::longPorTexto(v[1]);
    g.pais = Leitura::longPorTexto(v[2]);
    g.saiPara = Leitura::longPorTexto(v[3]);
    g.certificado = Leitura::textoTestado(v[4]);
    g.dtCertificado = Leitura::data(v[5]);
    g.dtSaida = Leitura::data(v[8]);
    g.transportador = Leitura::longPorTexto(v[12]);
    partes(g, Leitura::longPorTexto(v[6]), Leitura::textoTestado(v[7]), Leitura::longPorTexto(v[9]),
           Leitura::textoTestado(v[10]), Leitura::textoTestado(v[11]));
    transportador(g);
    // Lines are read in Linha order, so box k holds the k-th line's tag. Empty tags are kept and
    // print as dashes.
    Consulta::cadaLinha(QStringLiteral("SELECT Auricular FROM Guias253L WHERE Numero = ? ORDER BY Linha"), {numero},
                        [&](const db::Statement& s) {
                            g.auriculares << Leitura::textoTestado(s.value(0));
                            return true;
                        });
    return g;
}

Guia DeDados(const Mod_Data::DadosGuia253& d)
{
    Guia g;
    g.numero = d.Numero;
    g.sentido = d.Sentido;
    g.pais = d.Pais;
    g.saiPara = d.SaiPara;
    g.certificado = d.Certificado.trimmed();
    g.dtCertificado = d.DtCertificado;
    g.dtSaida = d.DtSaida;
    g.transportador = d.TranspNumero;
    // A client exit takes its destination from SaiCliente and SaiClienteMarca instead of
    // DestinoProp and DestinoExp.
    const bool cliente = d.Sentido == 1 && d.SaiPara == 1;
    partes(g, d.OrigemProp, d.OrigemExp, cliente ? d.SaiCliente : d.DestinoProp,
           cliente ? d.SaiClienteMarca : d.DestinoExp, d.DestinoMatadouro);
    transportador(g);
    for (const Mod_Data::DadosGuia253Linha& l : d.Linhas) {
        // Rows without a tag are skipped, so the filled boxes stay contiguous and the count covers
        // only real tags.
        if (!l.Auricular.isEmpty())
            g.auriculares << l.Auricular;
    }
    return g;
}

void Desenhar(prn::Printer& impressora, const Guia& g, double margemEsq, double margemTop)
{
    // The font must be set before Pagina measures any text, because widths and centring depend on
    // it.
    impressora.setFont(prn::Font{QStringLiteral("Courier New"), 9});
    Pagina pg(impressora, margemEsq, margemTop);
    marcas(pg, g);
    certificado(pg, g);
    parte(pg, g.origem, D::Origem, true);
    // The exit date is drawn on the y1 line for both directions. partes clears it only for
    // directions other than 0 and 1.
    data(pg, g.dtSaida, pg.y1(), D::SaidaAno, D::SaidaMes, D::SaidaDia);
    if (g.destino)
        parte(pg, *g.destino, D::Destino, false);
    if (g.matadouro)
        parte(pg, *g.matadouro, D::Matadouro, false);
    transportador(pg, g);
    auriculares(pg, g);
}

}  // namespace FormularioGuia253
