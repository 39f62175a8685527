/*
 * Builds and prints the program's exit guide for one saved Mod.253 guide. Ler turns a Guias253 row
 * and its Guias253L lines into a Documento, doing every lookup up front. Desenhar lays one copy
 * out from top to bottom, and each block returns the y where the next one starts.
 * ImprimirGuiaSaida ties these to the numbering. A first print reserves the next number in its own
 * committed transaction before Ler runs, so Ler finds it already stored; after the printer accepts
 * the document the number and date are written again, and on failure a newly taken number is given
 * back.
 */
#include "documents/guideprint/GuiaSaida.h"

#include "core/DateText.h"
#include "core/FormatoNumero.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "data/lookups/Consulta.h"
#include "data/lookups/LeituraCampos.h"
#include "data/lookups/Mod_Data_Animais.h"
#include "data/lookups/Mod_Data_Codigos.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "data/lookups/Mod_Data_Exploracoes.h"
#include "data/lookups/Mod_Data_Guias.h"
#include "data/lookups/Mod_Data_Parceiros.h"
#include "data/lookups/Mod_Data_Proprietarios.h"
#include "data/lookups/Mod_Data_Territorio.h"
#include "data/lookups/Relogio.h"
#include "data/posting/Escrita.h"
#include "data/posting/Mod_Data_Guias253.h"
#include "documents/senderdata/DadosRemessa.h"
#include "documents/guideprint/DefinicoesFormulario.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/msg/MsgBox.h"
#include "ui/LogotipoPrograma.h"
#include "ui/Mod_Geral_Impressao.h"

#include <QImage>
#include <QLocale>

#include <cmath>

namespace GuiaSaida {

namespace {

// Left and top origin of every block, in the printer's current scale units; the table's first
// boundary, its rules and the footer line all start at X0, which is 15.
constexpr double X0 = 10 + 5, Y0 = 10;

// "#,##0.00 €" and "#,##0.000 Kg": every thousand grouped.
QString euros(double v)
{
    return FormatoNumero::Agrupado(v, 2) + QStringLiteral(" €");
}

QString quilos(double v)
{
    return FormatoNumero::Agrupado(v, 3) + QStringLiteral(" Kg");
}

// Only the weight column uses this: the default locale's decimal separator and no thousands
// separator, so 1234.5 with 3 places comes out as 1234.500, or 1234,500 under a comma locale.
QString semGrupos(double v, int casas)
{
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(v, 'f', casas);
}

QString dataCurta(const QDate& d)
{
    return DateText::shortDate(d);
}

// "####-###" for a seven-digit code, plain digits for a short one.
QString linhaPostal(qint32 cpo)
{
    // Worked example: 4715123 gives "4715-123", 4000 gives "4000", and 0 or a negative code gives
    // no digits, so the line starts with a space before the designation.
    QString codigo;
    if (cpo > 9999)
        codigo = QString::number(cpo).left(4) + "-" + QString::number(cpo).mid(4);
    else if (cpo > 0)
        codigo = QString::number(cpo);
    return codigo + " " + Mod_Data::DesignacaoCodPostal(cpo);
}

QString nomeDaCopia(int k)
{
    // k counts from 1; value() gives an empty string outside 1..4, so a fifth or later copy prints
    // no copy name.
    return QStringList{"Original", "Duplicado", "Triplicado", "Quadriplicado"}.value(k - 1);
}

void destino(Documento& d, int saiPara, qint32 prop, const QString& exp, const QString& matadouro)
{
    // saiPara picks the party: 0 is a slaughterhouse looked up by its code, while 1 is a client
    // and 2 an owner, both looked up by prop with exp as the shown code. Any other value returns
    // before the postal line, leaving every destination field empty and the label at its default.
    // Only the slaughterhouse case replaces rotuloCodigo.
    qint32 cpo = 0;
    if (saiPara == 0) {
        d.destinoCodigo = matadouro;
        d.destinoNome = Mod_Data::NomeDoMatadouro(matadouro);
        d.destinoMorada = Mod_Data::MoradaDoMatadouro(matadouro);
        d.destinoLocalidade = Mod_Data::LocalidadeDoMatadouro(matadouro);
        cpo = Mod_Data::CPODoMatadouro(matadouro);
        d.destinoContribuinte = Mod_Data::ContribuinteDoMatadouro(matadouro);
        d.rotuloCodigo = QStringLiteral("V/Código Matadouro: ");
    } else if (saiPara == 1) {
        d.destinoCodigo = exp;
        d.destinoNome = Mod_Data::NomeDoCliente(prop);
        d.destinoMorada = Mod_Data::MoradaDoCliente(prop);
        d.destinoLocalidade = Mod_Data::LocalidadeDoCliente(prop);
        cpo = Mod_Data::CPODoCliente(prop);
        d.destinoContribuinte = Mod_Data::ContribuinteDoCliente(prop);
    } else if (saiPara == 2) {
        d.destinoCodigo = exp;
        d.destinoNome = Mod_Data::NomeDoProprietario(prop);
        d.destinoMorada = Mod_Data::MoradaDoProprietario(prop);
        d.destinoLocalidade = Mod_Data::LocalidadeDoProprietario(prop);
        cpo = Mod_Data::CPODoProprietario(prop);
        d.destinoContribuinte = Mod_Data::ContribuinteDoProprietario(prop);
    } else {
        return;
    }
    d.destinoPostal = linhaPostal(cpo);
}

void fonte(prn::Printer& p, double tamanho, bool negrito = false, bool italico = false,
           const QString& nome = QStringLiteral("Arial"))
{
    p.setFont(prn::Font{nome, tamanho, negrito, italico});
}

void escrever(prn::Printer& p, const QString& texto, double x, double y, bool fimDeLinha = true)
{
    // Callers take p.CurrentY() after a call with fimDeLinha true as the y of the next line; with
    // false, several cells share one y.
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(texto, fimDeLinha);
}

QString cortado(QString texto, double largura, const prn::Printer& p)
{
    // Drops characters from the end, measuring again each time, until the text fits; no ellipsis
    // is added, and a width narrower than one character gives an empty string.
    while (!texto.isEmpty() && p.TextWidth(texto) > largura)
        texto.chop(1);
    return texto;
}

struct Colunas {
    // The 11 vertical boundaries of the 10 table columns, left to right; column i lies between
    // b[i] and b[i+1].
    double b[11];
};

Colunas colunas(double r)
{
    Colunas c;
    c.b[0] = X0;
    c.b[1] = X0 + 10;
    c.b[10] = r;
    const double larguras[] = {20, 16, 18, 25, 22, 12, 10, 20};  // b9 .. b2, from the right
    // Worked from the right edge r: b9 = r-20, b8 = r-36, b7 = r-54, b6 = r-79, b5 = r-101, b4 =
    // r-113, b3 = r-123, b2 = r-143. The auricular column, between b1 = X0+10 and b2, takes
    // whatever width is left.
    for (int i = 9, k = 0; i >= 2; --i, ++k)
        c.b[i] = c.b[i + 1] - larguras[k];
    return c;
}

// Heading, sender and title: the y where the destination block starts.
double cabecalho(prn::Printer& p, const Documento& d, int copia, double r)
{
    double tx = X0;
    // -1 means no logo was drawn; with a logo the sender lines start 5 below its bottom, and
    // without one they start just below the company name.
    double alturaLogo = -1;
    const Arranque::RegistoPersonal& e = Arranque::DadosPersonal;
    if (e.UsaLogo && !e.Logo.isEmpty()) {
        const QImage logo = QImage::fromData(e.Logo);
        // The logo is fitted into a 40 by 20 box at the origin; when it draws, the sigla and the
        // name move to its right, 5 past its width.
        QRectF caixa(X0, Y0, 40, 20);
        Mod_Geral::AjustarImagem(logo, caixa, false);
        if (!logo.isNull()) {
            p.PaintPicture(logo, caixa.left(), caixa.top(), caixa.width(), caixa.height());
            tx = X0 + caixa.width() + 5;
            alturaLogo = caixa.height();
        }
    }
    p.setCurrentY(Y0);
    if (!e.Sigla.trimmed().isEmpty()) {
        fonte(p, 14, true);
        escrever(p, e.Sigla.trimmed(), tx, p.CurrentY());
    }
    fonte(p, 11, true);
    escrever(p, e.Nome, tx, p.CurrentY());
    double y = alturaLogo >= 0 ? Y0 + alturaLogo + 5 : p.CurrentY() + 1;
    for (const LinhaRemessa& l : d.remessa) {
        fonte(p, l.tamanho, l.negrito, l.italico, l.fonte);
        escrever(p, l.texto, X0, y);
        y = p.CurrentY();
    }

    const QString titulo = QStringLiteral(" GUIA DE SAÍDA ");
    fonte(p, 12, true);
    // The title is right-aligned against r at Y0 + 10, and its left edge tl bounds the lines below
    // it, which are centred between tl and r.
    const double tl = Mod_Geral::PosicaoDireitaX(titulo, r, p);
    escrever(p, titulo, tl, Y0 + 10);
    const auto centrada = [&](const QString& texto, double yy) {
        escrever(p, texto, Mod_Geral::PosicaoCentradaX(texto, tl, r, p), yy);
    };
    fonte(p, 10, true);
    // The number is zero-padded to 8 digits, so 123 prints as 00000123.
    centrada(d.origemExp.toUpper() + " / " + QStringLiteral("%1").arg(d.numero, 8, 10, QLatin1Char('0')),
             p.CurrentY() + 2);
    centrada("Data: " + dataCurta(d.data), p.CurrentY());
    fonte(p, 7.5, false, true);
    centrada(nomeDaCopia(copia), p.CurrentY());
    centrada(d.segundaVia ? QStringLiteral("(2ª Via)") : QString(), p.CurrentY());
    // The destination block starts 6 below the copy name and second-via lines.
    return p.CurrentY() + 6;
}

// The table's top, below the destination and the reference lines.
double destinoEReferencias(prn::Printer& p, const Documento& d, double y, double r)
{
    // The destination block starts 100 to the right of X0, beside the sender lines.
    const double x = X0 + 100;
    fonte(p, 9, false, true);
    escrever(p, QStringLiteral("Remetemos a:"), x, y);
    fonte(p, 9, true);
    escrever(p, d.destinoNome, x, p.CurrentY() + 2);
    fonte(p, 9);
    // Address, locality and postal line each get their own line.
    for (const QString& l : {d.destinoMorada, d.destinoLocalidade, d.destinoPostal})
        escrever(p, l, x, p.CurrentY());
    const double y1 = p.CurrentY() + 8;
    // Both references share y1: the contributor and code part is right-aligned without ending the
    // line, then the guide reference starts at X0 on the same y.
    const QString direita = "V/Nº Contribuinte: " + d.destinoContribuinte + "     " + d.rotuloCodigo + d.destinoCodigo;
    escrever(p, direita, Mod_Geral::PosicaoDireitaX(direita, r, p), y1, false);
    escrever(p, "Guia Mod.253/DGV: " + d.guia + " de " + dataCurta(d.dtSaida), X0, y1);
    // The table top is one text line, the height of "A" in the current 9-point font, plus 5 below
    // y1, whatever the printer's current y is.
    return y1 + p.TextHeight(QStringLiteral("A")) + 5;
}

struct Totais {
    double peso = 0;
    double valor = 0;
    // precos sums each line's price per kg, so the printed mean price is unweighted: 100 kg at
    // 2.00 and 300 kg at 4.00 give 3.00, while value over weight would give 1400/400 = 3.50.
    double precos = 0;
    int linhas = 0;

    // The mean over lines, 0 when there are none, so an empty guide prints zeros instead of
    // dividing by zero.
    double media(double soma) const { return linhas ? soma / linhas : 0; }
};

Totais tabela(prn::Printer& p, const Documento& d, double yt, double r)
{
    const Colunas c = colunas(r);
    const double* b = c.b;
    p.Line(X0, yt, r, yt);
    fonte(p, 8.5, false, true);
    const QStringList titulos = {"Linha", "Auricular", "Raça", "Sexo", "Idade", "Dt.Nascimento",
                                 "Parque", "Peso", "Preço /Kg", "Preço Total"};
    for (int i = 0; i < titulos.size(); ++i)
        escrever(p, titulos[i], Mod_Geral::PosicaoCentradaX(titulos[i], b[i], b[i + 1], p), yt, i == 9);
    fonte(p, 8.5);
    p.Line(X0, p.CurrentY(), r, p.CurrentY());
    Totais t;
    for (const Linha& l : d.linhas) {
        // y stays fixed for the row: every cell except Preço Total is written without ending the
        // line, and that last cell ends it, so the next row starts below.
        const double y = p.CurrentY();
        // Each line's total is rounded to cents before it is printed and summed, so the grand
        // total equals the sum of the printed line totals.
        const double total = FormatoNumero::Arredondar(l.peso * l.precoKg, 2);
        const auto direita = [&](const QString& s, double fim) {
            escrever(p, s, Mod_Geral::PosicaoDireitaX(s, fim, p), y, false);
        };
        const auto centro = [&](const QString& s, double a, double z) {
            escrever(p, s, Mod_Geral::PosicaoCentradaX(s, a, z, p), y, false);
        };
        direita(QString::number(l.linha), b[1] - 1);
        escrever(p, l.auricular, b[1] + 1, y, false);
        // Raça and Parque are cut to their column width less 2, leaving 1 of padding on each side;
        // no other column is cut.
        escrever(p, cortado(l.raca, b[3] - b[2] - 2, p), b[2] + 1, y, false);
        centro(l.sexo, b[3], b[4]);
        direita(QString::number(l.idade), b[5] - 1);
        centro(dataCurta(l.nascimento), b[5], b[6]);
        escrever(p, cortado(l.parque, b[7] - b[6] - 2, p), b[6] + 1, y, false);
        direita(semGrupos(l.peso, 3), b[8] - 1);
        direita(euros(l.precoKg), b[9] - 1);
        const QString ultimo = euros(total);
        escrever(p, ultimo, Mod_Geral::PosicaoDireitaX(ultimo, b[10] - 1, p), y, true);
        t.peso += l.peso;
        t.valor += total;
        t.precos += l.precoKg;
        ++t.linhas;
    }
    const double yb = p.CurrentY();
    p.Line(X0, yb, r, yb);
    // Vertical rules at all 11 boundaries, from the table top down to the line under the last row;
    // they are drawn after the rows so that depth is known.
    for (double x : c.b)
        p.Line(x, yt, x, yb);
    return t;
}

void totais(prn::Printer& p, const Totais& t, double esquerda, double r)
{
    // The box starts 5 below the table; each label and value share one row, and the bold
    // right-aligned value ends the line, so y follows it.
    const double ys = p.CurrentY() + 5;
    p.Line(esquerda, ys, r, ys);
    double y = ys + 1;
    const QList<QPair<QString, QString>> linhas = {
        {"Peso Total da Guia:", quilos(t.peso)},
        {"Peso Médio da Guia:", quilos(t.media(t.peso))},
        {"Preço Médio por Kg:", euros(t.media(t.precos))},
        {"Valor Médio por Animal:", euros(t.media(t.valor))},
        {"Valor Total da Guia:", euros(t.valor)}};
    for (const auto& [rotulo, valor] : linhas) {
        fonte(p, 8.5);
        escrever(p, rotulo, esquerda + 2, y, false);
        fonte(p, 8.5, true);
        escrever(p, valor, Mod_Geral::PosicaoDireitaX(valor, r - 1, p), y);
        y = p.CurrentY();
    }
    // The plain font comes back after the last bold value, and the box closes at the y below the
    // fifth row.
    fonte(p, 8.5);
    p.Box(esquerda, ys, r, y);
}

void rodape(prn::Printer& p, double r)
{
    // The caller's font is saved here and restored at the end, so drawing the footer leaves the
    // page font as it was.
    const prn::Font antes = p.font();
    // The footer line sits 14 above the page bottom in scale units, however long the table is.
    const double y = p.ScaleHeight() - 14;
    p.Line(X0, y, r, y);
    const QImage emblema = ui::LogotipoPrograma();
    if (!emblema.isNull())
        p.PaintPicture(emblema, X0, y + 0.5, 26, 26.0 * emblema.height() / emblema.width());
    fonte(p, 6, true);
    const QString titulo = Arranque::TituloPrograma();
    // The program title is centred across the page and the fixed text is right-aligned, all on the
    // footer's y with no line end.
    escrever(p, titulo, Mod_Geral::PosicaoCentradaX(titulo, X0, r, p), y + 0.5, false);
    fonte(p, 6, false, true);
    const QString processado = QStringLiteral("Processado por Computador");
    escrever(p, processado, Mod_Geral::PosicaoDireitaX(processado, r, p), y + 0.5, false);
    p.setFont(antes);
}

}  // namespace

LinhaRemessa LerLinhaRemessa(int i)
{
    // The raw setting is kept because its second '|'-separated field, the size, is parsed again
    // below.
    const QString valor = LerIni(QStringLiteral("DadosRemessa"), "Linha_" + QString::number(i), QString());
    LinhaRemessa l;
    const auto lida = DadosRemessa::LerLinha(valor);
    // When nothing is parsed, line i falls back to the company's address, locality and postal code
    // for i of 0, 1 and 2, and to empty text for any other i, with the LinhaRemessa defaults.
    if (!lida) {
        const Arranque::RegistoPersonal& e = Arranque::DadosPersonal;
        l.texto = QStringList{e.Morada, e.Localidade, e.CodPostal}.value(i);
        return l;
    }
    l.texto = lida->texto;
    // Either decimal separator: a size written on another workstation.
    const double tamanho = DefinicoesFormulario::LerNumero(valor.section(QLatin1Char('|'), 1, 1));
    // A size that is zero or negative falls back to 9.
    l.tamanho = tamanho > 0 ? tamanho : 9;
    // A blank font name keeps the default Arial.
    if (!lida->nome.isEmpty())
        l.fonte = lida->nome;
    l.negrito = lida->negrito;
    l.italico = lida->italico;
    return l;
}

std::optional<Documento> Ler(const QString& numero, qint32 numeroNovo)
{
    // The columns are read by position below, v[0] to v[10], in this SELECT order.
    const auto c = Consulta::primeiraLinha(
        QStringLiteral("SELECT Numero, Sentido, SaiPara, DestinoMatadouro, DestinoProp, DestinoExp, OrigemProp,"
                       " OrigemExp, DtSaida, GuiaSaida, DtGuiaSaida FROM Guias253 WHERE Numero = ?"),
        {numero});
    if (!c)
        return std::nullopt;
    const QVariantList& v = *c;
    Documento d;
    d.copias = Mod_Data::CopiasGuiaSaida();
    d.guia = Leitura::textoTestado(v[0]);
    const qint32 origemProp = Leitura::longPorTexto(v[6]);
    d.origemExp = Leitura::textoTestado(v[7]);
    d.dtSaida = Leitura::data(v[8]);
    const qint32 guardado = Leitura::longPorTexto(v[9]);
    // A first print passes the number tomarNumero just stored, finds it equal and is not a second
    // via; a reprint passes 0, so any stored number marks it. Examples: stored 57 with numeroNovo
    // 57 gives an original numbered 57; stored 57 with 0 gives "(2ª Via)" numbered 57; nothing
    // stored gives numeroNovo.
    d.segundaVia = guardado != 0 && guardado != numeroNovo;
    d.numero = guardado != 0 ? guardado : numeroNovo;
    // A second via repeats the stored date, or today's date when that date is invalid; a first
    // print is dated today.
    d.data = d.segundaVia && Leitura::data(v[10]).isValid() ? Leitura::data(v[10]) : Relogio::Hoje();
    // The destination is filled only when Sentido is 1; for any other guide the block prints with
    // empty lines.
    if (Leitura::longPorTexto(v[1]) == 1)
        destino(d, Leitura::longPorTexto(v[2]), Leitura::longPorTexto(v[4]), Leitura::textoTestado(v[5]),
                Leitura::textoTestado(v[3]));
    // One sender line for each index from 0 up to DadosRemessa::Linhas.
    for (int i = 0; i < DadosRemessa::Linhas; ++i)
        d.remessa << LerLinhaRemessa(i);
    // Lines come in Linha order; breed, sex, age, birth date and park are looked up per ear tag,
    // and the park within the origin owner and holding read above.
    Consulta::cadaLinha(
        QStringLiteral("SELECT Linha, Auricular, ParqueSaida, PesoVivo, PrecoKg FROM Guias253L WHERE Numero = ?"
                       " ORDER BY Linha"),
        {numero}, [&](const db::Statement& s) {
            Linha l;
            l.linha = Leitura::longPorTexto(s.value(0));
            l.auricular = Leitura::textoTestado(s.value(1));
            l.raca = Mod_Data::DesignacaoRaca(Mod_Data::RacaDoAnimal(l.auricular));
            l.sexo = Mod_Data::SexoDoAnimal(l.auricular);
            l.idade = Mod_Data::IdadeDoAnimal(l.auricular, QStringLiteral("m"));
            l.nascimento = Mod_Data::DtNascimentoDoAnimal(l.auricular);
            l.parque = Mod_Data::DesignacaoDoParque(origemProp, d.origemExp, Leitura::longPorTexto(s.value(2)));
            l.peso = Leitura::numeroPorTexto(s.value(3));
            l.precoKg = Leitura::numeroPorTexto(s.value(4));
            d.linhas << l;
            return true;
        });
    return d;
}

void Desenhar(prn::Printer& p, const Documento& d, int copia)
{
    // Set at the start of every copy, so each page starts from the same font, line width 2 and
    // transparent text.
    fonte(p, 9);
    p.setDrawWidth(2);
    p.setFontTransparent(true);
    // r is the right edge used by every block, 1 inside the scale width.
    const double r = p.ScaleWidth() - 1;
    const double y = cabecalho(p, d, copia, r);
    const double yt = destinoEReferencias(p, d, y, r);
    const Totais t = tabela(p, d, yt, r);
    // The totals box starts 15 to the right of the Parque column's left edge b6 and runs to r.
    totais(p, t, colunas(r).b[6] + 15, r);
    rodape(p, r);
}

namespace {

// The number a first print takes, stored at once under a short write lock
// so that two workstations never print the same one; 0 for a reprint.
qint32 tomarNumero(const QString& numero)
{
    // The check and the reservation share one transaction on the posting connection and are
    // committed together.
    db::Transaction t(posting::ligacao());
    // A guide that already has a number is a reprint, so 0 is returned without taking a new one.
    if (Leitura::longPorTexto(Consulta::primeiroCampo(QStringLiteral("SELECT GuiaSaida FROM Guias253 WHERE Numero = ?"),
                                                      {numero})
                                  .value_or(QVariant()))
        != 0)
        return 0;
    const qint32 n = Mod_Data::ProximaGuiaSaida();
    // Stored with today's date and committed before printing starts; ImprimirGuiaSaida gives it
    // back if the print then fails.
    Mod_Data::GravarNumeroGuiaSaida(numero, n, Relogio::Hoje());
    t.commit();
    return n;
}

// A print that did not happen gives the number back, unless it is no longer
// the guide's.
void devolverNumero(const QString& numero, qint32 n)
{
    db::Transaction t(posting::ligacao());
    // Clears both the number and its date, so the next print of this guide is a first print again.
    posting::ligacao().execute(
        QStringLiteral("UPDATE Guias253 SET GuiaSaida = NULL, DtGuiaSaida = NULL WHERE Numero = ? AND GuiaSaida = ?"),
        {numero, n});
    t.commit();
}

}  // namespace

bool ImprimirGuiaSaida(const QString& numero, prn::Printer& p)
{
    // Checked before any number is taken, so a missing guide never reserves one.
    if (!Consulta::temLinhas(QStringLiteral("SELECT 1 FROM Guias253 WHERE Numero = ?"), {numero}))
        return false;
    QString erro;
    qint32 novo = 0;
    bool impresso = false;
    try {
        // Taken before Ler, so Ler finds the new number already stored and numbers the copies with
        // it.
        novo = tomarNumero(numero);
        const std::optional<Documento> d = Ler(numero, novo);
        if (!d)
            return false;
        // The orientation is saved here and restored after printing, whether printing ended or
        // raised prn::Error.
        const int orientacao = p.Orientation();
        p.setOrientation(prn::Portrait);
        p.setDocumentTitle("Guia de Saída " + d->guia);
        try {
            // Copies are numbered from 1, each after the first on a new page; Desenhar prints each
            // copy's name from its number.
            for (int k = 1; k <= d->copias; ++k) {
                if (k > 1)
                    p.NewPage();
                Desenhar(p, *d, k);
            }
            impresso = p.EndDoc();
        } catch (const prn::Error& e) {
            // On a print error the document is abandoned and the message kept until the end.
            p.KillDoc();
            erro = e.description();
        }
        p.setOrientation(orientacao);
        // After a print that reached the printer, the number and date are written again; a reprint
        // writes back its own number and the date it printed. A failed first print gives its new
        // number back, while a reprint has none to return.
        if (impresso) {
            db::Transaction t(posting::ligacao());
            Mod_Data::GravarNumeroGuiaSaida(numero, d->numero, d->data);
            t.commit();
        } else if (novo) {
            devolverNumero(numero, novo);
        }
    } catch (const db::Error& e) {
        // A database failure after a successful print leaves the number taken, since it is already
        // on paper; before that point, a new number is given back when possible.
        erro = e.description();
        if (novo && !impresso) {
            try {
                devolverNumero(numero, novo);
            } catch (const db::Error&) {
                // The number stays taken: a gap, never a number printed twice.
            }
        }
    }
    // The message is shown only here, after every transaction above has ended.
    if (!erro.isEmpty())
        msg::MsgBox(erro, msg::OKOnly | msg::Exclamation, "E R R O");
    return impresso;
}

}  // namespace GuiaSaida
