/*
 * Runs the register book's page loop and holds the helpers shared by the row steps. Imprimir sets
 * the printer to landscape and builds the three marks. For each page, abrirPagina reads the change
 * log for that page's line range and draws the heading. Each line then gets its cells and its
 * marks and rules. A full or final page closes with its bottom rule and footer. MarcarSeAlterado
 * puts the note mark in a cell's corner using the change set read for the page.
 */
#include "book/printing/CorpoLivro.h"

#include "controls/printouts/TextoListagem.h"
#include "data/lookups/Consulta.h"
#include "platform/db/Statement.h"
#include "platform/print/Printer.h"
#include "ui/Mod_Geral_Impressao.h"

#include <QPainter>

namespace CorpoLivro {

namespace {

// A 96-dpi bitmap from rows of '#' (ink) and '.' (white).
QImage bitmap(std::initializer_list<const char*> linhas, QColor tinta)
{
    // The width comes from the first row, so every row must be at least that long. 3780 dots per
    // metre is 96 dpi.
    const int altura = int(linhas.size());
    const int largura = int(std::strlen(*linhas.begin()));
    QImage img(largura, altura, QImage::Format_RGB32);
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    int y = 0;
    for (const char* linha : linhas) {
        for (int x = 0; x < largura; ++x)
            img.setPixelColor(x, y, linha[x] == '#' ? tinta : QColor(Qt::white));
        ++y;
    }
    return img;
}

// The changes logged for the lines of the page, read once.
void lerAlteracoes(Estado& e, qint32 primeira, qint32 ultima)
{
    e.alteracoes.clear();
    Consulta::cadaLinha(QStringLiteral("SELECT Linha, Campo FROM LivrosAlt WHERE Proprietario = ? AND Exploracao = ? "
                                       "AND Linha BETWEEN ? AND ?"),
                        {e.proprietario, e.exploracao, primeira, ultima}, [&](const db::Statement& s) {
                            e.alteracoes.insert(s.value(0).toString() + u'|' + s.value(1).toString().toLower());
                            return true;
                        });
}

void abrirPagina(Estado& e, const std::vector<Linha>& linhas, std::size_t i)
{
    // fim is the index of the page's last line. For example, i = 21 with 30 lines gives min(30,
    // 42) − 1 = 29. The range is taken from the line numbers at those two indices.
    const std::size_t fim = std::min(linhas.size(), i + LinhasPorPagina) - 1;
    lerAlteracoes(e, linhas[i].numero, linhas[fim].numero);
    // The heading takes the page's first line for its holding mark.
    Cabecalho(e, linhas[i]);
}

void fecharPagina(Estado& e)
{
    e.p.Line(X[0], e.fundoLinha, X[15], e.fundoLinha);
    Rodape(e);
}

}  // namespace

QImage ImagemNota()
{
    return bitmap({".###", "..##", "...#", "...."}, QColor(255, 0, 0));
}

QImage ImagemAlterado()
{
    return bitmap({".........", "..#####..", ".##...##.", ".##...##.", ".#######.", ".#######.", ".##...##.",
                   ".##...##.", ".##...##.", "........."},
                  QColor(0, 0, 255));
}

QImage ImagemEliminado()
{
    return bitmap({".........", ".#######.", ".#######.", ".##......", ".######..", ".######..", ".##......",
                   ".#######.", ".#######.", "........."},
                  QColor(255, 0, 0));
}

void Imprimir(Estado& e, const std::vector<Linha>& linhas)
{
    prn::Printer& p = e.p;
    p.setOrientation(prn::Landscape);
    p.setCurrentX(0);
    p.setCurrentY(0);
    p.Print(QStringLiteral(" "));
    p.setDrawWidth(2);
    p.setFontTransparent(true);
    prn::Font f;
    f.name = QStringLiteral("Arial");
    f.size = 8;
    f.bold = true;
    p.setFont(f);
    // This is twice the 2-pixel draw width in mm. It insets the note mark from the cell's rules.
    e.dobroLarguraX = 2 * p.PixelsToMm(2);
    e.dobroLarguraY = e.dobroLarguraX;
    Mod_Geral::DefinirModoFundo(p, true);
    e.nota = ImagemNota();
    e.alterado = ImagemAlterado();
    e.eliminado = ImagemEliminado();
    // The first page is opened before the loop, which reads linhas[0]. Imprimir needs at least one
    // line.
    abrirPagina(e, linhas, 0);
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        CelulasLinha(e, linhas[i]);
        MarcasERegras(e, linhas[i]);
        ++e.naPagina;
        // The last line stops the loop before the page-full check. For example, exactly 21 lines
        // gives one page and no empty second page.
        if (i + 1 == linhas.size())
            break;
        if (e.naPagina == LinhasPorPagina) {
            fecharPagina(e);
            p.NewPage();
            abrirPagina(e, linhas, i + 1);
        } else {
            // Otherwise the next row starts where this one ended.
            e.topoLinha = e.fundoLinha;
            e.fundoLinha = e.topoLinha + AlturaLinha;
        }
    }
    fecharPagina(e);
}

void MarcarSeAlterado(Estado& e, const Linha& l, int coluna, std::initializer_list<const char*> chaves)
{
    bool alterado = false;
    for (const char* chave : chaves)
        alterado = alterado || e.alteracoes.contains(QString::number(l.numero) + u'|' + QString::fromLatin1(chave).toLower());
    if (!alterado)
        return;
    // The note is drawn at two-thirds of its size, in the cell's top-right corner. The cursor is
    // put back so the cell's text position is unchanged.
    const QSizeF tamanho = prn::Printer::PictureSize(e.nota) / 1.5;
    const double x = e.p.CurrentX();
    const double y = e.p.CurrentY();
    e.p.PaintPicture(e.nota, X[coluna] - tamanho.width() - e.dobroLarguraX, e.topoLinha + e.dobroLarguraY,
                     tamanho.width(), tamanho.height());
    e.p.setCurrentX(x);
    e.p.setCurrentY(y);
    e.linhaAlterada = true;
}

QString Cortado(const prn::Printer& p, const QString& texto, double largura)
{
    return printouts::Encurtar(texto, largura, p, printouts::Paragem::QuandoVazio);
}

void Texto(prn::Printer& p, const QString& texto, double x, double y)
{
    p.setCurrentX(x);
    p.setCurrentY(y);
    // The text prints without a line break, so the cursor stays on the same line.
    p.Print(texto, false);
}

}  // namespace CorpoLivro
