/*
 * Prints the weighings grid as a boxed table. Listagem sets up the column boundaries once, then
 * prints row by row. When the next line would reach the footer, it closes the current table,
 * prints the footer, starts a new page and repeats the header. The header, table top and table
 * bottom share the positions kept in its fields.
 */
#include "herd/pesagens/ImprimirListagemPesagens.h"

#include "controls/grid/FlexGrid.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/TextoListagem.h"
#include "core/DateText.h"
#include "core/FormatoNumero.h"
#include "core/Mod_Geral_Texto.h"
#include "data/lookups/Relogio.h"
#include "herd/pesagens/GrelhaPesagens.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

#include <QCoreApplication>
#include <QRectF>

#include <array>

namespace ImprimirListagemPesagens {

namespace {

enum class Lugar { Inicio, Centro, Fim };

// One printed column: where its text sits, whether the grid's raw number is formatted, and whether
// a flag in the grid makes it bold.
struct Coluna {
    const char* titulo;
    const char* chave;
    double largura;     // 0: up to the right end
    double corte;       // room the text is cut to, less than the width; 0: never cut
    Lugar lugar;
    bool numero;
    bool assinalavel;   // bold when the grid flags it
};

// Widths run left to right from the margin. The last column's width is not used, because its right
// edge is the paper's right edge.
const std::array<Coluna, 11> colunas = {{
    {"Auricular", "Auricular", 25, 2, Lugar::Inicio, false, false},
    {"Num.Casa", "NumCasa", 15, 2, Lugar::Inicio, false, false},
    {"Dt.Nascim.", "DtNascimento", 20, 2, Lugar::Centro, false, false},
    {"Idade", "Idade", 10, 1, Lugar::Fim, false, false},
    {"Sexo", "Sexo", 7, 2, Lugar::Centro, false, false},
    {"Dt.Pesagem", "DtPesagem", 20, 2, Lugar::Centro, false, false},
    {"Peso", "Peso", 15, 0, Lugar::Fim, true, false},
    {"Cresc.", "Crescimento", 15, 0, Lugar::Fim, true, false},
    {"Peso Calc.", "PesoCalc", 15, 0, Lugar::Fim, true, true},
    {"Dt.Prev.Peso", "DtSaida", 20, 2, Lugar::Centro, false, true},
    {"Peso Prev.Data", "PesoData", 0, 0, Lugar::Fim, true, false},
}};

class Listagem {
public:
    // The two target lines are built once and reused on every page; the weight shows with three
    // decimals.
    Listagem(const FlexGrid& g, double pesoAlvo, const QDate& dtSaida, prn::Printer& p)
        : g_(g), p_(p), dados_(printouts::DadosDaEmpresa(QStringLiteral("Listagem de Pesagens e Previsões"), {}, {},
                                                          Relogio::Hoje()))
    {
        alvo_ = "Peso de Saída: " + FormatoNumero::Formatar(pesoAlvo, QStringLiteral("0.000")) + " Kg";
        dataAlvo_ = "Data de Saída: " + DateText::shortDate(dtSaida);
    }

    void Imprimir(bool apenasComPesagens)
    {
        p_.setDocumentTitle(dados_.titulo);
        p_.setFont(printouts::Fonte(QStringLiteral("Arial"), 8));
        p_.setDrawWidth(2);
        printouts::MargensListagem(t_, l_);
        // b_ holds the 12 vertical boundaries. With left margin l, the widths 25, 15, 20, 10, 7,
        // 20, 15, 15, 15 and 20 put b_[1] at l+25, b_[2] at l+40 and so on, up to b_[10] at l+162.
        // b_[11] is the right edge.
        b_[0] = l_;
        for (std::size_t i = 0; i + 1 < colunas.size(); ++i)
            b_[i + 1] = b_[i] + colunas[i].largura;
        b_[11] = p_.ScaleWidth() - 1;
        Mod_Geral::DefinirModoFundo(p_, true);
        cabecalho();
        qint32 registos = 0;
        // Hidden rows are skipped only when apenasComPesagens is true; otherwise they print and
        // are counted like the rest.
        for (int row = g_.FixedRows(); row < g_.Rows(); ++row) {
            if (apenasComPesagens && g_.RowHidden(row))
                continue;
            ++registos;
            linha(row);
            // Lets the application handle its events between rows while a long listing prints.
            QCoreApplication::processEvents();
            // The footer line is drawn 14 above the page bottom, so a row must end at least 15
            // above it. Otherwise the table is closed and the page is changed after the row just
            // printed.
            if (p_.CurrentY() + p_.TextHeight(QStringLiteral("A")) >= p_.ScaleHeight() - 15) {
                fecharTabela();
                rodape();
                p_.NewPage();
                cabecalho();
            }
        }
        // The last page closes its table before the total, which is printed just below the bottom
        // line recorded here.
        fecharTabela();
        total(registos);
        rodape();
        p_.EndDoc();
    }

private:
    double r() const { return b_[11]; }

    // Inicio starts 1 inside the left boundary, Fim ends 1 inside the right one, and Centro
    // centres between the two. The text stays on the current line until the bare Print() after the
    // last column.
    void imprimirEm(const QString& texto, double x1, double x2, Lugar lugar)
    {
        switch (lugar) {
        case Lugar::Inicio:
            p_.setCurrentX(x1 + 1);
            break;
        case Lugar::Centro:
            p_.setCurrentX(Mod_Geral::PosicaoCentradaX(texto, x1, x2, p_));
            break;
        case Lugar::Fim:
            p_.setCurrentX(Mod_Geral::PosicaoDireitaX(texto, x2 - 1, p_));
            break;
        }
        p_.Print(texto, false);
    }

    void cabecalho()
    {
        p_.setCurrentX(0);
        p_.setCurrentY(0);
        p_.Print(QStringLiteral(" "));
        p_.setDrawWidth(2);

        // The logo is fitted into a 30 by 20 box at the top-left margin, and the company name then
        // starts 2 to its right.
        QRectF logo(l_, t_, 30, 20);
        const bool comLogo = !dados_.logoEmpresa.isNull();
        if (comLogo) {
            Mod_Geral::AjustarImagem(dados_.logoEmpresa, logo, false);
            p_.PaintPicture(dados_.logoEmpresa, logo.left(), logo.top(), logo.width(), logo.height());
        }
        p_.setFont(printouts::Fonte(QStringLiteral("Arial"), 11, true));
        p_.setCurrentX(comLogo ? logo.right() + 2 : l_);
        p_.setCurrentY(t_);
        p_.Print(dados_.empresa.trimmed());
        p_.setFont(printouts::Fonte(QStringLiteral("Arial"), 12, true, true));
        p_.Print();
        p_.setCurrentX(Mod_Geral::PosicaoCentradaX(dados_.titulo, l_, p_.ScaleWidth(), p_));
        p_.Print(dados_.titulo);
        // Moves below a logo that is taller than the name and title, so the date line does not
        // print over it.
        if (comLogo && p_.CurrentY() < logo.bottom() + 2)
            p_.setCurrentY(logo.bottom() + 2);

        p_.setFont(printouts::Fonte(QStringLiteral("Arial"), 7));
        p_.setCurrentX(l_);
        p_.Print("Data: " + DateText::shortDate(dados_.data), false);
        const QString pagina = "Página: " + QString::number(p_.Page());
        p_.setCurrentX(Mod_Geral::PosicaoDireitaX(pagina, r(), p_));
        p_.Print(pagina);
        p_.Print();
        p_.setFontSize(8.5);
        for (const QString& alvo : {alvo_, dataAlvo_}) {
            p_.setCurrentX(l_);
            p_.Print(alvo);
        }
        p_.setFontSize(7);

        // The table's top is kept so fecharTabela can draw the vertical lines from here down to
        // the page's last row.
        topo_ = p_.CurrentY();
        p_.Line(l_, topo_, r(), topo_);
        p_.setCurrentY(topo_ + 0.2);
        p_.setFont(printouts::Fonte(QStringLiteral("Times New Roman"), 9, false, true));
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            // Titles are shortened to fit their column, less 1.
            const QString titulo = printouts::Encurtar(QString::fromUtf8(colunas[i].titulo), b_[i + 1] - b_[i] - 1,
                                                       p_, printouts::Paragem::QuandoVazio);
            imprimirEm(titulo, b_[i], b_[i + 1], Lugar::Centro);
        }
        p_.Print();
        p_.setFontItalic(false);
        const double y = p_.CurrentY();
        p_.Line(l_, y, r(), y);
        p_.setCurrentY(y + 0.1);
        p_.setCurrentX(l_);
    }

    void linha(int row)
    {
        for (std::size_t i = 0; i < colunas.size(); ++i) {
            const Coluna& c = colunas[i];
            // The column is looked up by key, so a column the user moved in the grid still prints
            // in this table's order.
            const int col = g_.ColIndex(QString::fromLatin1(c.chave));
            // Numbers are formatted from the stored value with the grid's weight format; the other
            // columns print the text the grid shows.
            QString texto = c.numero ? FormatoNumero::Formatar(g_.Valor(row, col),
                                                               QString::fromLatin1(GrelhaPesagens::FormatoPeso))
                                     : g_.TextMatrix(row, col);
            // The cut leaves room inside the column: Auricular, 25 wide with corte 2, is cut to
            // 23.
            if (c.corte > 0)
                texto = printouts::Encurtar(texto, b_[i + 1] - b_[i] - c.corte, p_, printouts::Paragem::QuandoVazio);
            // Bold marks a flagged forecast: only the two flaggable columns, and only when their
            // cell carries a picture.
            const bool negrito = c.assinalavel && !g_.CellPicture(row, col).isNull();
            p_.setFontBold(negrito);
            imprimirEm(texto, b_[i], b_[i + 1], c.lugar);
            p_.setFontBold(false);
        }
        p_.Print();
    }

    // Boxes the current page's table with the bottom line and one vertical line for each of the 12
    // boundaries.
    void fecharTabela()
    {
        const double fundo = p_.CurrentY();
        p_.Line(l_, fundo, r(), fundo);
        for (const double x : b_)
            p_.Line(x, topo_, x, fundo);
        fundo_ = fundo;
    }

    void total(qint32 registos)
    {
        p_.setCurrentY(fundo_ + 1);
        const QString rotulo = QStringLiteral("Total de Registos Listados: ");
        // The label ends 15 before the right edge and the count ends 1 before it, so the count
        // sits in the space left between them.
        p_.setCurrentX(Mod_Geral::PosicaoDireitaX(rotulo, r() - 15, p_));
        p_.Print(rotulo, false);
        p_.setFontBold(true);
        const QString numero = QString::number(registos);
        p_.setCurrentX(Mod_Geral::PosicaoDireitaX(numero, r() - 1, p_));
        p_.Print(numero);
        p_.setFontBold(false);
    }

    // The font size and italic state are saved and restored, so the table's font carries on after
    // a page break.
    void rodape()
    {
        const double tamanho = p_.FontSize();
        const bool italico = p_.FontItalic();
        const double y = p_.ScaleHeight() - 14;
        p_.Line(l_, y, r(), y);
        const double y0 = y + 0.5;
        const QImage& logo = dados_.logoPrograma;
        // The program logo is 26 wide, and its height keeps its proportions: a 200 by 100 image
        // prints 13 high. A zero width is never divided by.
        if (!logo.isNull() && logo.width() > 0)
            p_.PaintPicture(logo, l_, y0, 26, 26.0 * logo.height() / logo.width());
        p_.setCurrentY(y0);
        p_.setFontSize(6);
        p_.setFontBold(true);
        p_.setFontItalic(false);
        const double direita = p_.ScaleWidth() - 1;
        p_.setCurrentX(Mod_Geral::PosicaoCentradaX(dados_.tituloPrograma, l_, direita, p_));
        p_.Print(dados_.tituloPrograma, false);
        p_.setFontBold(false);
        p_.setFontItalic(true);
        const QString processado = QStringLiteral("Processado por Computador");
        p_.setCurrentX(Mod_Geral::PosicaoDireitaX(processado, direita, p_));
        p_.Print(processado);
        p_.setFontSize(tamanho);
        p_.setFontItalic(italico);
    }

    const FlexGrid& g_;
    prn::Printer& p_;
    printouts::DadosCabecalho dados_;
    QString alvo_;
    QString dataAlvo_;
    double t_ = 0;
    double l_ = 0;
    std::array<double, 12> b_{};
    double topo_ = 0;
    double fundo_ = 0;
};

}  // namespace

void Imprimir(const FlexGrid& grelha, double pesoAlvo, const QDate& dtSaida, bool bApenasComPesagens,
              prn::Printer& impressora)
{
    // Returns before anything is printed when no printer is found.
    if (!Mod_Impressora::ExisteImpressora(false, impressora))
        return;
    printouts::ExecucaoListagem execucao(impressora, true);
    // A new Listagem is built on each run, so the boundaries and page positions start fresh.
    execucao.Imprimir([&] { Listagem(grelha, pesoAlvo, dtSaida, impressora).Imprimir(bApenasComPesagens); });
}

}  // namespace ImprimirListagemPesagens
