/*
 * Prints a saved Mod.255 declaration onto its form. Ler gathers the header row, the owner's and
 * holding's details, the first birth line and every non-birth line with a tag into a Declaracao,
 * and LerAgente reads the agent from the settings. Desenhar sets the font and lets Pagina place
 * each field in four blocks: the birth, the holding and owner, the agent, and the occurrence rows.
 * Pagina measures every position in millimetres from the form's origin plus the margins passed to
 * Desenhar.
 */
#include "documents/guias255b/FormularioGuia255b.h"

#include "core/DateText.h"
#include "core/FormatoNumero.h"
#include "core/Numeros.h"
#include "core/Settings.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Mod_Data_Territorio.h"
#include "platform/db/Statement.h"
#include "ui/Mod_Geral_Impressao.h"

namespace FormularioGuia255b {

namespace {

// OrigemX and OrigemY are the form's origin. Celula is the width of a one-character box, and
// CelulaCodigo that of a code box.
constexpr double OrigemX = 26.5, OrigemY = 45, Celula = 5, CelulaCodigo = 4.5;
// Block D's first row top and each row's height: row i spans 174.8 + 5i to 179.8 + 5i, so the
// third row lies between 184.8 and 189.8.
constexpr double PrimeiraLinhaD = 174.8, AlturaLinhaD = 5;

class Pagina {
public:
    // Both origins include the margins, so every relative position moves with them.
    Pagina(prn::Printer& p, double esq, double topo) : p_(p), x0_(OrigemX + esq), y0_(OrigemY + topo) {}

    void negrito(bool on) { p_.setFontBold(on); }

    // The text at x with its bottom on the line (or centred between topo
    // and fundo when a row is given).
    void em(const QString& t, double x, double fundo, double topo = -1)
    {
        p_.setCurrentX(x);
        // x is absolute here, since relativo and the other helpers add x0_; fundo and topo are
        // relative to y0_.
        p_.setCurrentY(topo < 0 ? y0_ + fundo - p_.TextHeight(t)
                                : Mod_Geral::PosicaoCentradaY(t, y0_ + topo, y0_ + fundo, p_));
        p_.Print(t, false);
    }

    void relativo(const QString& t, double x, double fundo) { em(t, x0_ + x, fundo); }

    // One character a 5 mm cell from x, each centred in its cell.
    void celulas(const QString& t, double x, double fundo, double topo = -1)
    {
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QString c = t.mid(i, 1);
            // Cell i spans x + 5i to x + 5(i+1): "AB" from 28.5 centres A on 28.5–33.5 and B on
            // 33.5–38.5.
            em(c, Mod_Geral::PosicaoCentradaX(c, x0_ + x + Celula * i, x0_ + x + Celula * (i + 1), p_), fundo, topo);
        }
    }

    // The country letters from x1, the rest from x2.
    void auricular(const QString& t, double x1, double x2, double fundo, double topo = -1)
    {
        // A tag shorter than two characters leaves the second part empty.
        celulas(t.left(2), x1, fundo, topo);
        celulas(t.mid(2), x2, fundo, topo);
    }

    // Cut from its end while wider than right - left.
    void ajustado(QString t, double esq, double dir, double fundo)
    {
        // Characters are removed one at a time from the end; text that cannot fit even one
        // character prints nothing.
        while (!t.isEmpty() && p_.TextWidth(t) > dir - esq)
            t.chop(1);
        if (!t.isEmpty())
            relativo(t, esq, fundo);
    }

    // "X" centred in the box; with topo < 0, its bottom on fundo.
    void marca(double esq, double dir, double topo, double fundo)
    {
        const QString x = QStringLiteral("X");
        p_.setCurrentX(Mod_Geral::PosicaoCentradaX(x, x0_ + esq, x0_ + dir, p_));
        p_.setCurrentY(topo < 0 ? y0_ + fundo - p_.TextHeight(x)
                                : Mod_Geral::PosicaoCentradaY(x, y0_ + topo, y0_ + fundo, p_));
        p_.Print(x, false);
    }

    void codigo(qint32 n, double x, double fundo)
    {
        const QString t = QString::number(n);
        em(t, Mod_Geral::PosicaoCentradaX(t, x0_ + x, x0_ + x + CelulaCodigo, p_), fundo);
    }

    void data(const QDate& d, double x, double fundo, double topo = -1)
    {
        // An invalid date prints nothing. A valid one loses its dashes and fills one cell per
        // digit.
        if (d.isValid())
            celulas(DateText::iso(d).remove(u'-'), x, fundo, topo);
    }

    void aDireita(const QString& t, double dir, double fundo)
    {
        em(t, Mod_Geral::PosicaoDireitaX(t, x0_ + dir, p_), fundo);
    }

    // Words on line 1 from esq1, the first that does not fit moves to line
    // 2 from esq2 unchecked, the next that does not fit there ends it.
    void dividido(const QString& t, double esq1, double fundo1, double esq2, double fundo2, double dir)
    {
        // A single height, that of "A", sets the line for every word, so all words share one
        // bottom.
        const double altura = p_.TextHeight(QStringLiteral("A"));
        double x = x0_ + esq1;
        double y = y0_ + fundo1 - altura;
        bool segunda = false;
        for (const QString& palavra : t.split(QLatin1Char(' '))) {
            const bool cabe = x + p_.TextWidth(palavra) <= x0_ + dir;
            if (!cabe && segunda)
                return;
            if (!cabe) {
                segunda = true;
                x = x0_ + esq2;
                y = y0_ + fundo2 - altura;
            }
            p_.setCurrentX(x);
            p_.setCurrentY(y);
            // Each word takes a trailing space, and x advances by its width including that space,
            // so the next word's fit test includes the gap.
            p_.Print(palavra + QLatin1Char(' '), false);
            x += p_.TextWidth(palavra + QLatin1Char(' '));
        }
    }

private:
    prn::Printer& p_;
    double x0_;
    double y0_;
};

// 38.46 -> "385": the weight to one decimal, its digits without the point.
QString digitosPeso(double peso)
{
    // The C locale fixes the decimal separator as '.', which the removal below relies on.
    const QString t = FormatoNumero::Formatar(peso, QStringLiteral("0.0"), QLocale::c());
    return QString(t).remove(QLatin1Char('.'));
}

void blocoA(Pagina& pg, const Nascimento& n)
{
    pg.negrito(true);
    // Block A's top box is marked whenever a birth is drawn.
    pg.marca(40.5, 44.3, 0, 3.8);
    pg.auricular(n.auricular, 28.5, 43.5, 20);
    // Only the first letter counts, in either case; any other sex marks neither box.
    const QString sexo = n.sexo.left(1).toUpper();
    if (sexo == QLatin1String("M"))
        pg.marca(8.8, 13.3, -1, 27);
    else if (sexo == QLatin1String("F"))
        pg.marca(15.8, 20.3, -1, 27);
    pg.data(n.dtNascimento, 53.8, 27);
    // Weight, birth type and calving type print only when positive, so a stored 0 leaves their
    // cells blank.
    if (n.peso > 0)
        pg.celulas(digitosPeso(n.peso), 9, 34);
    if (n.tipoNascimento > 0)
        pg.codigo(n.tipoNascimento, 55.5, 34);
    if (n.tipoParto > 0)
        pg.codigo(n.tipoParto, 83, 34);
    // Breed, colour and notes are plain and cut to their space, while the tags and codes are bold.
    pg.negrito(false);
    pg.ajustado(n.raca.trimmed(), 8.2, 49, 41);
    pg.ajustado(n.cor.trimmed(), 57, 94, 41);
    pg.ajustado(n.obs.trimmed(), 23.2, 94, 48);
    pg.negrito(true);
    pg.auricular(n.mae.trimmed(), 16, 28.5, 55);
    pg.auricular(n.pai.trimmed(), 16, 28.5, 62);
    // The donor tag is printed only together with the marked TE box.
    if (n.te) {
        pg.marca(6, 10.3, 65, 69.4);
        pg.auricular(n.dadora.trimmed(), 28.5, 43.5, 69);
    }
}

void blocoB(Pagina& pg, const Declaracao& d)
{
    pg.negrito(true);
    pg.celulas(d.exploracao, 129, 20);
    pg.negrito(false);
    // The designation starts after its label at 129 and continues on the next line from 100.
    pg.dividido(d.designacao.trimmed(), 129, 27, 100, 34, 173);
    pg.ajustado(d.localProducao.trimmed(), 108, 173, 41);
    pg.ajustado(d.concelho.trimmed(), 113, 173, 48);
    pg.negrito(true);
    pg.celulas(d.contribuinte.trimmed(), 125.3, 62);
    pg.negrito(false);
    pg.ajustado(d.nome.trimmed(), 109, 173, 69);
    pg.ajustado(d.morada.trimmed(), 120, 173, 76);
    if (d.codPostal > 0) {
        // A code of 1234567 prints "1234" ending at 134 and "567" starting at 138. With code 0,
        // neither part nor the place name is printed.
        const QString cp = QString::number(d.codPostal);
        pg.aDireita(cp.left(4), 134, 83);
        pg.relativo(cp.mid(4), 138, 83);
        pg.ajustado(d.localidade.trimmed(), 147.5, 173, 83);
    }
    pg.negrito(true);
    pg.data(d.dtEmissao, 127.5, 90);
    pg.negrito(false);
}

void blocoC(Pagina& pg, const Agente& a)
{
    pg.ajustado(a.codigo.trimmed(), 11, 64, 117);
    pg.ajustado(a.nome.trimmed(), 9.5, 64, 123);
    pg.negrito(true);
    constexpr double caixas[][2] = {{20, 27.8}, {31, 39}, {42, 50}, {53.2, 63.8}};
    // organizacao 0 to 3 marks one of four boxes; -1 (LerAgente's default) or any other value
    // marks none.
    if (a.organizacao >= 0 && a.organizacao <= 3)
        pg.marca(caixas[a.organizacao][0], caixas[a.organizacao][1], 128, 131.2);
    pg.data(a.dtIdentificacao, 0.5, 143);
}

void blocoD(Pagina& pg, const QList<Ocorrencia>& ocorrencias)
{
    pg.negrito(true);
    // The block's top box is marked only when there is at least one occurrence.
    if (!ocorrencias.isEmpty())
        pg.marca(88.3, 92.1, 0, 3.8);
    constexpr double caixas[][2] = {{115.2, 122.2}, {123.5, 130.5}, {136, 152}, {157, 173}};
    double topo = PrimeiraLinhaD;
    for (const Ocorrencia& o : ocorrencias) {
        const double fundo = topo + AlturaLinhaD;
        pg.auricular(o.auricular, 0.5, 15.5, fundo, topo);
        pg.data(o.dtOcorrencia, 70.8, fundo, topo);
        // A code from 0 to 3 marks its column's box. Any other code leaves the row without a mark,
        // though the tag and date are still printed.
        if (o.ocorrencia >= 0 && o.ocorrencia <= 3)
            pg.marca(caixas[o.ocorrencia][0], caixas[o.ocorrencia][1], topo, fundo);
        // Each row starts where the last one ended, so the rows keep going down the page with the
        // list.
        topo = fundo;
    }
}

}  // namespace

std::optional<Declaracao> Ler(const QString& numero)
{
    const auto c = Consulta::primeiraLinha(
        QStringLiteral("SELECT Numero, DtEmissao, Proprietario, Exploracao FROM Guias255 WHERE Numero = ?"), {numero});
    // No header row gives nothing.
    if (!c)
        return std::nullopt;
    const QVariantList& v = *c;
    Declaracao d;
    d.numero = Leitura::textoTestado(v[0]);
    d.dtEmissao = Leitura::data(v[1]);
    const qint32 proprietario = Leitura::longPorTexto(v[2]);
    d.exploracao = Leitura::textoTestado(v[3]);
    d.designacao = Mod_Data::DesignacaoDaExploracao(proprietario, d.exploracao);
    d.localProducao = Mod_Data::LocProducaoDaExploracao(proprietario, d.exploracao);
    d.concelho = Mod_Data::ConcelhoDaExploracao(proprietario, d.exploracao);
    d.contribuinte = Mod_Data::ContribuinteDoProprietario(proprietario);
    d.nome = Mod_Data::NomeDoProprietario(proprietario);
    d.morada = Mod_Data::MoradaDoProprietario(proprietario);
    d.codPostal = Mod_Data::CPODoProprietario(proprietario);
    if (d.codPostal > 0)
        d.localidade = Mod_Data::DesignacaoCodPostal(d.codPostal);
    bool temLinhas = false;
    Consulta::cadaLinha(
        QStringLiteral("SELECT TipoMovimento, Auricular, Sexo, DtNascimento, Peso, TipoNascimento, TipoParto, Raca, Cor,"
                       " Obs, AuricularMae, AuricularPai, TE, Dadora, DtOcorrencia, Ocorrencia FROM Guias255L"
                       " WHERE Numero = ? ORDER BY Linha"),
        {numero}, [&](const db::Statement& s) {
            temLinhas = true;
            const QString auricular = Leitura::textoTestado(s.value(1));
            // Lines come in Linha order. TipoMovimento 0 is a birth, and only the first birth is
            // kept; later ones are dropped.
            if (Leitura::longPorTexto(s.value(0)) == 0) {
                if (!d.nascimento)
                    d.nascimento = Nascimento{auricular,
                                              Leitura::textoTestado(s.value(2)),
                                              Leitura::data(s.value(3)),
                                              Leitura::numeroPorTexto(s.value(4)),
                                              Leitura::longPorTexto(s.value(5)),
                                              Leitura::longPorTexto(s.value(6)),
                                              Mod_Data::DesignacaoRaca(qint16(Leitura::longPorTexto(s.value(7)))),
                                              Mod_Data::DesignacaoCor(qint16(Leitura::longPorTexto(s.value(8)))),
                                              Leitura::textoTestado(s.value(9)),
                                              Leitura::textoTestado(s.value(10)),
                                              Leitura::textoTestado(s.value(11)),
                                              Leitura::longPorTexto(s.value(12)) > 0,
                                              Leitura::textoTestado(s.value(13))};
            } else if (!auricular.isEmpty()) {
                d.ocorrencias << Ocorrencia{auricular, Leitura::data(s.value(14)), Leitura::longPorTexto(s.value(15))};
            }
            return true;
        });
    // A header with no lines also gives nothing, unlike ExisteCabecalho, which needs only the
    // header.
    if (!temLinhas)
        return std::nullopt;
    return d;
}

bool ExisteCabecalho(const QString& numero)
{
    return Consulta::primeiroCampo(QStringLiteral("SELECT 1 FROM Guias255 WHERE Numero = ?"), {numero}).has_value();
}

Agente LerAgente(const QString& seccao)
{
    Agente a;
    a.codigo = LerSetting(seccao, QStringLiteral("AgenteCodigo"), QString()).trimmed();
    a.nome = LerSetting(seccao, QStringLiteral("AgenteNome"), QString()).trimmed();
    a.organizacao = Numeros::ArredondarLong(
                        Numeros::LerNumero(LerSetting(seccao, QStringLiteral("AgenteOrganizacao"), QStringLiteral("-1"))))
                        .value_or(-1);
    a.dtIdentificacao = DateText::read(LerSetting(seccao, QStringLiteral("AgenteDtIdentificacao"), QString()));
    return a;
}

void Desenhar(prn::Printer& impressora, const Declaracao& d, const std::optional<Agente>& agente, double margemEsq,
              double margemTop)
{
    // The font is set before any text is measured, since every position depends on text widths and
    // heights.
    impressora.setFont(prn::Font{QStringLiteral("Arial"), 9});
    Pagina pg(impressora, margemEsq, margemTop);
    pg.negrito(false);
    // The birth and agent blocks are optional. Blocks B and D are always drawn, and D has no rows
    // when the list is empty.
    if (d.nascimento)
        blocoA(pg, *d.nascimento);
    blocoB(pg, d);
    if (agente)
        blocoC(pg, *agente);
    blocoD(pg, d.ocorrencias);
    pg.negrito(false);
}

}  // namespace FormularioGuia255b
