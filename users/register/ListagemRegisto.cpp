/*
 * Prints the access register window's rows. Imprimir copies each row's shown texts and active flag
 * and puts the progress bar in the printer panel. It runs ImprimirLinhas inside an
 * ExecucaoListagem, then removes the bar. ImprimirLinhas sets up a PaginaListagem with a callback
 * that prints the five column titles, sizes the columns and prints one centred row per line,
 * reporting progress.
 */
#include "users/register/ListagemRegisto.h"

#include "ui/Mod_Geral_Controlos.h"
#include "ui/Mod_Geral_Impressao.h"
#include "controls/printouts/ExecucaoListagem.h"
#include "controls/printouts/Mod_Impressora.h"
#include "controls/printouts/PaginaListagem.h"
#include "users/register/fTbUsersReg.h"
#include "data/lookups/Relogio.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStatusBar>

namespace ListagemRegisto {

namespace {

// The fifth column gets the rest of the page. For example, with R() at 200 and a margin of 10, it
// is 200 - 10 - 140 = 50 mm.
constexpr double larguraFixa = 35;  // mm, the first four columns
const QString titulo = QStringLiteral("REGISTO DE ACESSOS");
const QString fonteTabela = QStringLiteral("Times New Roman");

// Centres the text between the column's edges. The last column of a row ends the line.
void centrado(prn::Printer& impressora, printouts::PaginaListagem& pagina, int coluna, const QString& texto,
              bool fimLinha)
{
    impressora.setCurrentX(Mod_Geral::PosicaoCentradaX(texto, pagina.X1(coluna), pagina.X2(coluna), impressora));
    impressora.Print(texto, fimLinha);
}

void linhaTabela(prn::Printer& impressora, printouts::PaginaListagem& pagina, const QStringList& textos)
{
    for (int c = 0; c < textos.size(); ++c)
        centrado(impressora, pagina, c, textos[c], c == textos.size() - 1);
}

}  // namespace

void ImprimirLinhas(prn::Printer& impressora, const QString& utilizador, const QList<Linha>& linhas, const QDate& data,
                    const std::function<void(int)>& progresso)
{
    double topo = 0, esquerda = 0;
    printouts::MargensListagem(topo, esquerda);
    impressora.setOrientation(prn::Portrait);
    impressora.setDocumentTitle(titulo);
    impressora.setDrawWidth(2);
    Mod_Geral::DefinirModoFundo(impressora, true);
    printouts::PaginaListagem pagina(
        impressora,
        printouts::DadosDaEmpresa(titulo, QStringLiteral("Utilizador: ") + utilizador.trimmed(), QString(), data),
        printouts::FonteTabela{fonteTabela, 7}, esquerda, topo, [&impressora](printouts::PaginaListagem& p) {
            linhaTabela(impressora, p,
                        {QStringLiteral("Data Entrada"), QStringLiteral("Hora Entrada"), QStringLiteral("Data Saída"),
                         QStringLiteral("Hora Saida"), QStringLiteral("Activo")});
        });
    pagina.setMoldura({.linhaAposObs = 7});
    const double resto = pagina.R() - esquerda - 4 * larguraFixa;
    pagina.EscalaColunas({larguraFixa, larguraFixa, larguraFixa, larguraFixa, resto}, {false, false, false, false, false});
    pagina.AbrirPagina();
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const Linha& l = linhas[i];
        linhaTabela(impressora, pagina,
                    {l.dtEntrada, l.hrEntrada, l.dtSaida, l.hrSaida, l.activa ? QStringLiteral("Sim") : QString()});
        // The page is consulted after every row, so a page break can fall between any two rows.
        pagina.QuebrarPagina();
        // Integer percentages: with 3 rows this reports 33, 66 and 100. With no rows the loop
        // never divides, and the final call still reports 100.
        progresso(int((i + 1) * 100 / linhas.size()));
    }
    pagina.Terminar(long(linhas.size()));
    progresso(100);
    impressora.EndDoc();
}

void Imprimir(fTbUsersReg& janela, prn::Printer& impressora)
{
    // Returns silently when a listing is already running or no printer exists. A declined
    // confirmation also stops before anything is gathered.
    if (printouts::ListagemEmCurso() || !Mod_Impressora::ExisteImpressora(false, impressora))
        return;
    if (!printouts::ConfirmaEmissao())
        return;
    QList<Linha> linhas;
    // Rows are taken in the window's current order and as its displayed text, so the printout
    // follows its sorting.
    for (int r = 0; r < janela.Linhas(); ++r)
        linhas.append({janela.Texto(r, ModeloRegisto::DtEntrada), janela.Texto(r, ModeloRegisto::HrEntrada),
                       janela.Texto(r, ModeloRegisto::DtSaida), janela.Texto(r, ModeloRegisto::HrSaida),
                       janela.EntradaDaLinha(r).activa});
    janela.Fita->setValue(0);
    Mod_Geral::ColocarNoPainel(janela.Fita, janela.Estado, janela.pImpressora, QFrame::Sunken, true);
    {
        printouts::ExecucaoListagem execucao(impressora, true);
        execucao.Imprimir([&] {
            ImprimirLinhas(impressora, janela.Utilizador->text(), linhas, Relogio::Hoje(), [&janela](int v) { janela.Fita->setValue(v); });
        });
    }
    Mod_Geral::ColocarNoPainel(janela.Fita, janela.Estado, janela.pImpressora, QFrame::Sunken, false);
    janela.Fita->setValue(0);
}

void Imprimir(fTbUsersReg& janela)
{
    Imprimir(janela, prn::currentPrinter());
}

}  // namespace ListagemRegisto
