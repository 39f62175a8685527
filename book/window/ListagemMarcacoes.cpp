/*
 * Prints, in landscape, a ruled listing of the book lines ticked in the grid's Marcacao column, 21
 * rows per page. Most cells come from the grid, while document types, the missing and
 * died-on-holding flags and their dates come from the database. ListarMarcacoes checks for a
 * printer, switches to landscape, runs a Listagem and restores the orientation even when printing
 * throws. Listagem counts the ticked rows, prints the heading, then one ruled row per ticked line,
 * then the footer; fim closes each row and starts a new page after 21 rows while ticked rows
 * remain. DividirEmLinhas word-wraps heading texts to a column's width.
 */
#include "book/window/ListagemMarcacoes.h"

#include "book/window/LinhasLivro.h"
#include "controls/grid/FlexGrid.h"
#include "controls/printouts/Mod_Impressora.h"
#include "core/DateText.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

#include <QDate>

namespace ListagemMarcacoes {

namespace {

using LinhasLivro::Coluna;

// Widths of the 15 printed columns. The constructor turns them into 16 edges in x_, starting at
// 10, so column n spans x_[n-1] to x_[n].
constexpr double larguras[15] = {15, 33, 18, 9, 20, 28, 17, 15, 15, 17, 15, 15, 15, 15, 15};
constexpr int linhasPorPagina = 21;
// The row area is 138 units high, so each of the 21 rows is 138 / 21, about 6.57 units (altura_).
constexpr double alturaLinhas = 138;

struct Cabecalho {
    const char* texto;
    int banda;  // 1: from y1, 2: from y2, 3: from y3
};
// Heading texts in column order. banda picks the ruled line each text is centred down from, so the
// columns under ENTRADAS, SAÍDAS and Destino start lower.
const Cabecalho cabecalhos[15] = {
    {"Sequência Numérica", 1},
    {"Nº de Identificação do Bovino", 1},
    {"Data de Nascimento Ano/Mês/Dia", 1},
    {"Sexo", 1},
    {"Raça", 1},
    {"Nº de identificação da mãe", 1},
    {"Documento nº/ data de emissão", 2},
    {"Marca da Instalação de Origem", 2},
    {"Data da entrada", 2},
    {"Documento nº/ data da emissão", 2},
    {"Matadouro", 3},
    {"Marca da Instalação de Destino", 3},
    {"Data de Saída", 2},
    {"Data da Morte", 1},
    {"Verificação do Documento", 1},
};

class Listagem {
public:
    Listagem(const FlexGrid& g, qint32 proprietario, const QString& exploracao, prn::Printer& p)
        : g_(g), proprietario_(proprietario), exploracao_(exploracao), p_(p)
    {
        x_[0] = 10;
        for (int n = 1; n <= 15; ++n)
            x_[n] = x_[n - 1] + larguras[n - 1];
    }

    void imprimir();

private:
    // Cells are found by column key, not by position, so moving a grid column does not change what
    // is printed.
    QString celula(int row, Coluna c) const { return g_.TextMatrix(row, g_.ColIndex(LinhasLivro::Chave(c))); }
    void cabecalho();
    void rodape();
    void linha(int row);
    void fim();
    void texto(const QString& t, double x, double y)
    {
        p_.setCurrentX(x);
        p_.setCurrentY(y);
        p_.Print(t, false);
    }
    double centrado(const QString& t, int n) const { return Mod_Geral::PosicaoCentradaX(t, x_[n - 1], x_[n], p_); }
    // topo and fundo place the upper and lower of two stacked texts in the current row, each 0.5
    // inside the row's edge. fundo subtracts the height of the text it is given.
    double topo() const { return topo_ + 0.5; }
    double fundo(const QString& t) const { return topo_ + altura_ - p_.TextHeight(t) - 0.5; }
    // Drops characters from the end until the text fits the column width less 2. The result is ""
    // when not even one character fits.
    QString cortado(QString t, int n) const
    {
        while (!t.isEmpty() && p_.TextWidth(t) > x_[n] - x_[n - 1] - 2)
            t.chop(1);
        return t;
    }
    // A date over a small label, in column n.
    void dataComRotulo(const QString& data, const QString& rotulo, int n);

    const FlexGrid& g_;
    qint32 proprietario_;
    QString exploracao_;
    prn::Printer& p_;
    double x_[16];
    double y1_ = 0;
    // yb_ is the bottom of the heading block, where the rows start; topo_ is the top of the row
    // being printed.
    double yb_ = 0;
    double topo_ = 0;
    double altura_ = alturaLinhas / linhasPorPagina;
    double linhaTexto_ = 0;
    int naPagina_ = 0;
    // impressas_ counts the rows printed and marcadas_ the ticked rows, counted before printing;
    // fim compares them to decide on a new page.
    int impressas_ = 0;
    int marcadas_ = 0;
};

void Listagem::imprimir()
{
    p_.setCurrentX(0);
    p_.setCurrentY(0);
    p_.Print(QStringLiteral(" "));
    p_.setDrawWidth(2);
    prn::Font f;
    f.name = QStringLiteral("Arial");
    p_.setFont(f);
    // Ticked rows are counted before printing so that fim knows, after a full page, whether
    // another page is needed.
    const int cMarca = g_.ColIndex(LinhasLivro::Chave(LinhasLivro::Marcacao));
    for (int r = g_.FixedRows(); r < g_.Rows(); ++r)
        marcadas_ += g_.CellChecked(r, cMarca) ? 1 : 0;
    Mod_Geral::DefinirModoFundo(p_, true);
    cabecalho();
    for (int r = g_.FixedRows(); r < g_.Rows(); ++r) {
        if (g_.CellChecked(r, cMarca))
            linha(r);
    }
    // Closes the last row with a full-width rule, because fim draws each row's bottom only up to
    // x_[14].
    p_.Line(x_[0], topo_ + altura_, x_[15], topo_ + altura_);
    rodape();
}

void Listagem::cabecalho()
{
    p_.setFontSize(9);
    p_.setFontBold(true);
    p_.setCurrentY(5);
    const QString titulo1 = QStringLiteral("LISTAGEM DE LINHAS DO LIVRO DE REGISTO DE");
    const QString titulo2 = QStringLiteral("EXISTÊNCIAS E DESLOCAÇÕES DE BOVINOS");
    p_.setCurrentX(Mod_Geral::PosicaoCentradaX(titulo1, x_[0], x_[15], p_));
    p_.Print(titulo1);
    p_.setCurrentX(Mod_Geral::PosicaoCentradaX(titulo2, x_[0], x_[15], p_));
    p_.Print(titulo2, false);
    p_.setFontBold(false);
    p_.setCurrentX(x_[15] - 60);
    p_.Print(QStringLiteral("MARCA DE EXPLORAÇÃO: "), false);
    p_.setFontBold(true);
    p_.Print(exploracao_);
    p_.setFontBold(false);
    p_.Print();
    p_.setFontSize(8);
    // y1_ is wherever printing stopped after the title lines; all heading bands hang from it.
    y1_ = p_.CurrentY();
    p_.Line(x_[0], y1_, x_[15], y1_);
    auto grupo = [this](const QString& t, double y, int de, int ate) {
        texto(t, Mod_Geral::PosicaoCentradaX(t, x_[de], x_[ate], p_), Mod_Geral::PosicaoCentradaY(t, y, y + 5, p_));
    };
    // ENTRADAS is centred over edges 6–9 and SAÍDAS over edges 9–13. The rule under them, at y1_ +
    // 5, starts band 2.
    grupo(QStringLiteral("ENTRADAS"), y1_, 6, 9);
    grupo(QStringLiteral("SAÍDAS"), y1_, 9, 13);
    p_.Line(x_[6], y1_ + 5, x_[13], y1_ + 5);
    const double y2 = y1_ + 5;
    grupo(QStringLiteral("Destino"), y2, 10, 12);
    p_.Line(x_[10], y2 + 5, x_[12], y2 + 5);
    const double y3 = y2 + 5;
    // Every column heading ends at yb_, 12 units below band 3.
    yb_ = y3 + 12;
    const double bandas[4] = {0, y1_, y2, y3};
    for (int n = 1; n <= 15; ++n) {
        const QStringList linhas =
            DividirEmLinhas(QString::fromUtf8(cabecalhos[n - 1].texto), x_[n - 1], x_[n], p_);
        // The wrapped lines are centred as one block between the column's band line and yb_.
        p_.setCurrentY(Mod_Geral::PosicaoCentradaY(linhas.join(u'\n'), bandas[cabecalhos[n - 1].banda], yb_, p_));
        for (const QString& l : linhas) {
            p_.setCurrentX(Mod_Geral::PosicaoCentradaX(l.trimmed(), x_[n - 1], x_[n], p_));
            p_.Print(l.trimmed());
        }
    }
    // The heading block's ruling, and the row area opened.
    p_.Line(x_[0], yb_, x_[15], yb_);
    // desde gives the band each vertical edge starts from. Edges 0–6, 9 and 13–15 run from y1,
    // edges 7, 8, 10 and 12 from y2, and edge 11 from y3, inside Destino.
    const int desde[16] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 1, 2, 3, 2, 1, 1, 1};
    for (int n = 0; n <= 15; ++n)
        p_.Line(x_[n], bandas[desde[n]], x_[n], yb_);
    p_.setFontSize(8);
    // Rows start right under the heading, and the per-page row count is reset for fim.
    topo_ = yb_;
    naPagina_ = 0;
}

void Listagem::rodape()
{
    p_.setCurrentX(x_[0] - 2.5);
    // The rotated text starts just left of the first edge, at the bottom of the full row area,
    // whether or not the page is full.
    p_.setCurrentY(yb_ + alturaLinhas);
    Mod_Geral::ImprimirTextoRodado(QStringLiteral("Processado por Computador"), 90, QStringLiteral("Arial"), 6, true,
                                   false, false, p_);
    // The signature line sits 19 units above the bottom of the printable height, and the page
    // number is right-aligned on the last edge.
    p_.setCurrentY(p_.ScaleHeight() - 19);
    p_.setFontSize(8);
    p_.setCurrentX(x_[0]);
    p_.Print(QStringLiteral("Assinatura do Detentor: ") + QString(71, u'_'), false);
    const QString pagina = QStringLiteral("Página: ") + QString::number(p_.Page());
    p_.setCurrentX(Mod_Geral::PosicaoDireitaX(pagina, x_[15], p_));
    p_.Print(pagina);
}

void Listagem::dataComRotulo(const QString& data, const QString& rotulo, int n)
{
    const double tamanho = p_.FontSize();
    p_.setFontSize(7.5);
    texto(data, centrado(data, n), topo());
    p_.setFontSize(6);
    texto(rotulo, centrado(rotulo, n), fundo(QStringLiteral("A")));
    // Restores the font size and the row's text line, so that cells printed later in the same row
    // are not moved.
    p_.setFontSize(tamanho);
    p_.setCurrentY(linhaTexto_);
}

void Listagem::linha(int row)
{
    p_.setFontSize(7.5);
    // linhaTexto_ centres one line of text in the row. y is used for single-line cells, and
    // topo/fundo for stacked pairs.
    linhaTexto_ = Mod_Geral::PosicaoCentradaY(QStringLiteral("A"), topo_, topo_ + altura_, p_);
    // The book line number read from the grid keys every database lookup below.
    const qint32 numero = LinhasLivro::Inteiro(celula(row, LinhasLivro::Linha));
    const double y = linhaTexto_;
    const QString num = celula(row, LinhasLivro::Linha);
    texto(num, Mod_Geral::PosicaoDireitaX(num, x_[1] - 2, p_), y);
    p_.setFontBold(true);
    texto(celula(row, LinhasLivro::Auricular), x_[1] + 1, y);
    p_.setFontBold(false);
    const QString t = celula(row, LinhasLivro::DtNascimento);
    // Celulas writes yyyy-MM-dd; other text falls back to DateText::read, and the result is always
    // rendered by DateText::iso.
    QDate nascimento = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!nascimento.isValid())
        nascimento = DateText::read(t);
    const QString dn = DateText::iso(nascimento);
    texto(dn, centrado(dn, 3), y);
    const QString sexo = celula(row, LinhasLivro::Sexo);
    texto(sexo, centrado(sexo, 4), y);
    texto(cortado(celula(row, LinhasLivro::Raca), 5), x_[4] + 1, y);
    texto(celula(row, LinhasLivro::AuricularMae), x_[5] + 1, y);
    const qint32 tipoEntrada = LinhasLivro::TipoDocumentoEntrada(proprietario_, exploracao_, numero);
    texto(celula(row, LinhasLivro::EntDocumento), x_[6] + 1, topo());
    const QString dataEnt = celula(row, LinhasLivro::EntDocumentoData);
    texto(dataEnt, Mod_Geral::PosicaoDireitaX(dataEnt, x_[7] - 1, p_), fundo(QStringLiteral("A")));
    // For entry document type 255, "Nascim." is printed over the holding's own mark instead of the
    // origin cell.
    if (tipoEntrada == 255) {
        texto(cortado(QStringLiteral("Nascim."), 8), x_[7] + 1, topo());
        texto(exploracao_, x_[7] + 1, fundo(exploracao_));
    } else {
        texto(celula(row, LinhasLivro::EntExpOrigem), x_[7] + 1, y);
    }
    const QString entrada = celula(row, LinhasLivro::EntDataEntrada);
    texto(entrada, centrado(entrada, 9), y);
    const QString saida = celula(row, LinhasLivro::SaiDocumento);
    // The exit document and its date are printed only when the document cell is not blank.
    if (!saida.trimmed().isEmpty()) {
        texto(saida, x_[9] + 1, topo());
        const QString dataSai = celula(row, LinhasLivro::SaiDocumentoData);
        texto(dataSai, Mod_Geral::PosicaoDireitaX(dataSai, x_[10] - 1, p_), fundo(QStringLiteral("A")));
    }
    texto(cortado(celula(row, LinhasLivro::SaiMatadouro).trimmed(), 11), x_[10] + 1, y);
    texto(cortado(celula(row, LinhasLivro::SaiExpDestino).trimmed(), 12), x_[11] + 1, y);
    const qint32 tipoSaida = LinhasLivro::TipoDocumentoSaida(proprietario_, exploracao_, numero);
    // For any exit type other than 255, the grid's exit and death cells print as they are. For 255
    // they are rebuilt from the database, each date above a small label.
    if (tipoSaida != 255) {
        const QString dataSaida = celula(row, LinhasLivro::SaiDataSaida);
        const QString morte = celula(row, LinhasLivro::DataMorte);
        texto(dataSaida, centrado(dataSaida, 13), y);
        texto(morte, centrado(morte, 14), y);
    } else {
        if (LinhasLivro::AnimalDesaparecido(proprietario_, exploracao_, numero)) {
            // The same setting Celulas takes: 0 puts the label under the exit column, 1 under the
            // death column, 2 under both.
            const int coluna = Mod_Data::ColunaDesaparecidos();
            const QString data = LinhasLivro::DataSaidaDaLinha(proprietario_, exploracao_, numero);
            if (coluna == 0 || coluna == 2)
                dataComRotulo(data, QStringLiteral("Desaparecido"), 13);
            if (coluna == 1 || coluna == 2)
                dataComRotulo(data, QStringLiteral("Desaparecido"), 14);
        }
        if (LinhasLivro::AnimalMortoNaExploracao(proprietario_, exploracao_, numero))
            dataComRotulo(LinhasLivro::DataMorteDaLinha(proprietario_, exploracao_, numero),
                          QStringLiteral("Na Exploração"), 14);
    }
    fim();
}

void Listagem::fim()
{
    const double base = topo_ + altura_;
    for (int n = 0; n <= 15; ++n)
        p_.Line(x_[n], topo_, x_[n], base);
    // Each row's bottom rule stops at x_[14]; a full-width rule is drawn only when a page ends.
    p_.Line(x_[0], base, x_[14], base);
    ++naPagina_;
    ++impressas_;
    // After the 21st row on a page, a new page starts only if ticked rows remain; the closing rule
    // and footer of the last page come from imprimir. Example: 45 ticked rows give pages of 21, 21
    // and 3 rows.
    if (naPagina_ == linhasPorPagina && impressas_ < marcadas_) {
        p_.Line(x_[0], base, x_[15], base);
        rodape();
        p_.NewPage();
        cabecalho();
    } else if (impressas_ < marcadas_) {
        topo_ = base;
    }
    p_.setFontSize(8);
}

}  // namespace

QStringList DividirEmLinhas(const QString& texto, double x1, double x2, const prn::Printer& p)
{
    // Starts with one empty line. Each space-separated word joins the last line when the line, a
    // space and the word fit in x2 - x1; otherwise it starts a new line. A word wider than the
    // column still gets a line of its own, unbroken.
    QStringList linhas{QString()};
    const double disponivel = x2 - x1;
    for (const QString& palavra : texto.split(u' ')) {
        QString& ultima = linhas.last();
        if (disponivel >= p.TextWidth(ultima) + p.TextWidth(QStringLiteral(" ")) + p.TextWidth(palavra)) {
            ultima = (ultima + u' ' + palavra).trimmed();
            continue;
        }
        // Because the last line is still empty for the first word, no blank first line is produced
        // even when that word does not fit.
        if (!ultima.isEmpty())
            linhas.append(QString());
        linhas.last() = palavra.trimmed();
    }
    return linhas;
}

bool ListarMarcacoes(const FlexGrid& grelha, qint32 proprietario, const QString& exploracao, prn::Printer& p)
{
    // With no printer, returns false without printing anything.
    if (!Mod_Impressora::ExisteImpressora(false, p))
        return false;
    // The caller's orientation is restored on both paths. On a throw, an open document is killed
    // before the exception is rethrown.
    const int orientacao = p.Orientation();
    p.setOrientation(prn::Landscape);
    try {
        Listagem(grelha, proprietario, exploracao, p).imprimir();
        p.EndDoc();
    } catch (...) {
        if (p.documentOpen())
            p.KillDoc();
        p.setOrientation(orientacao);
        throw;
    }
    p.setOrientation(orientacao);
    return true;
}

}  // namespace ListagemMarcacoes
