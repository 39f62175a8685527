/*
 * Draws the heading at the top of each register-book page. It prints two centred titles and the
 * holding's mark, then a ruled header box whose 15 column headings sit in three bands: the top of
 * the box, the band under ENTRADAS/SAÍDAS, and the band under Destino. Column titles are broken to
 * fit their columns on the first call, kept in e.titulos and reused on later pages. It ends by
 * setting the first row's position, the grid bottom and the row counter in Estado for the page
 * loop.
 */
#include "book/printing/CorpoLivro.h"
#include "book/printing/clsLivroExistencias.h"

#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

namespace CorpoLivro {

namespace {

// Each value indexes bandas in Cabecalho. Topo starts at the box top, Grupo 5 mm lower and Destino
// 10 mm lower, and a heading is centred between its band's start and the box bottom.
enum Banda { Topo, Grupo, Destino };

struct Coluna {
    const char* titulo;
    Banda banda;
};
// Entry k-1 is column k, which lies between X[k-1] and X[k].
const Coluna colunas[15] = {
    {"Sequência Numérica", Topo},
    {"Nº de Identificação do Bovino", Topo},
    {"Data de Nascimento Ano/Mês/Dia", Topo},
    {"Sexo", Topo},
    {"Raça", Topo},
    {"Nº de identificação da mãe", Topo},
    {"Documento nº/ data de emissão", Grupo},
    {"Marca da Instalação de Origem", Grupo},
    {"Data da entrada", Grupo},
    {"Documento nº/ data da emissão", Grupo},
    {"Matadouro", Destino},
    {"Marca da Instalação de Destino", Destino},
    {"Data de Saída", Grupo},
    {"Data da Morte", Topo},
    {"Verificação do Documento", Topo},
};
// The headings in the order they are drawn.
constexpr int ordem[15] = {12, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15};
// Where each vertical line of the box starts.
constexpr Banda verticais[16] = {Topo, Topo, Topo, Topo,  Topo,    Topo,  Topo, Grupo,
                                 Grupo, Topo, Grupo, Destino, Grupo, Topo, Topo, Topo};

// Centres t both across and down the rectangle given by the four edges.
void centrado(prn::Printer& p, const QString& t, double esquerda, double direita, double topo, double fundo)
{
    Texto(p, t, Mod_Geral::PosicaoCentradaX(t, esquerda, direita, p), Mod_Geral::PosicaoCentradaY(t, topo, fundo, p));
}

}  // namespace

void Cabecalho(Estado& e, const Linha& primeira)
{
    prn::Printer& p = e.p;
    p.setFontBold(true);
    p.setFontSize(9);
    p.setCurrentY(MargemTopo);
    const QString titulo1 = QStringLiteral("LIVRO DE REGISTO DE EXISTÊNCIAS");
    const QString titulo2 = QStringLiteral("E DESLOCAÇÕES DE BOVINOS");
    p.setCurrentX(Mod_Geral::PosicaoCentradaX(titulo1, X[0], X[15], p));
    p.Print(titulo1);
    p.setCurrentX(Mod_Geral::PosicaoCentradaX(titulo2, X[0], X[15], p));
    p.Print(titulo2, false);
    p.setFontBold(false);
    p.setCurrentX(X[15] - 60);
    p.Print(QStringLiteral("MARCA DE EXPLORAÇÃO: "), false);
    p.setFontBold(true);
    p.Print(primeira.exploracao);
    p.setFontBold(false);
    p.Print();
    p.setFontSize(8);
    const double topo = p.CurrentY();
    // Example: with topo = 20 the bands start at 20, 25 and 30, and the box bottom is at 42.
    const double bandas[3] = {topo, topo + 5, topo + 10};
    const double fundo = topo + 22;
    p.Line(X[0], topo, X[15], topo);
    centrado(p, QStringLiteral("ENTRADAS"), X[6], X[9], topo, bandas[Grupo]);
    centrado(p, QStringLiteral("SAÍDAS"), X[9], X[13], topo, bandas[Grupo]);
    p.Line(X[6], bandas[Grupo], X[13], bandas[Grupo]);
    centrado(p, QStringLiteral("Destino"), X[10], X[12], bandas[Grupo], bandas[Destino]);
    p.Line(X[10], bandas[Destino], X[12], bandas[Destino]);
    // Cabecalho runs once per page, so the titles are only broken the first time, while titulos is
    // empty.
    if (e.titulos.empty())
        for (int k = 1; k <= 15; ++k)
            e.titulos.push_back(
                clsLivroExistencias::DividirTexto(QString::fromUtf8(colunas[k - 1].titulo), X[k - 1], X[k], p));
    // Each heading is centred down as one block, from its band's start to the box bottom. Each of
    // its lines is trimmed and centred across its column.
    for (int k : ordem) {
        const QStringList& linhas = e.titulos[std::size_t(k - 1)];
        p.setCurrentY(Mod_Geral::PosicaoCentradaY(linhas.join(u'\n'), bandas[colunas[k - 1].banda], fundo, p));
        for (const QString& l : linhas) {
            p.setCurrentX(Mod_Geral::PosicaoCentradaX(l.trimmed(), X[k - 1], X[k], p));
            p.Print(l.trimmed());
        }
    }
    p.Line(X[0], fundo, X[15], fundo);
    // Each vertical rule starts at the band its column edge belongs to. For example, X[7] between
    // the two ENTRADAS columns starts at Grupo, so it stops under the ENTRADAS rule.
    for (int k = 0; k <= 15; ++k)
        p.Line(X[k], bandas[verticais[k]], X[k], fundo);
    p.setFontSize(8);
    // The first row runs from the box bottom down AlturaLinha (138/21 ≈ 6.57 mm), and the grid
    // ends 138 mm below the box.
    e.topoLinha = fundo;
    e.fundoLinha = fundo + AlturaLinha;
    e.fundoGrelha = fundo + AlturaGrelha;
    e.naPagina = 0;
}

}  // namespace CorpoLivro
