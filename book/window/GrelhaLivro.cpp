/*
 * Builds and paints the book grid over a FlexGrid model that the constructor hands to the
 * GrelhaFlex view. FormatarGrelha has to run before rows are added: it writes the three heading
 * rows from the cabecalhos table, gives each column its key, alignment and type, and fills
 * colunas_, which every later call reads through Coluna. AdicionarLinha appends one row at a time,
 * colouring it with colorirLinha and placing the change and deleted marks. A row's state lives in
 * the grid itself: the letter in the hidden Estado column for Eliminada, and the row's data for
 * Historico, which AplicarCores reads again when the colours change.
 */
#include "book/window/GrelhaLivro.h"

#include "book/window/ImagensLivro.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "controls/grid/PrintableGrid.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QHeaderView>

using LinhasLivro::Chave;

namespace {

// One column's three heading lines, top to bottom, and the alignment of its cells.
struct Cabecalho {
    LinhasLivro::Coluna coluna;
    const char* linhas[3];
    int alinhamento;
};

// Heading texts repeated down a column fill its whole heading.
const Cabecalho cabecalhos[] = {
    {LinhasLivro::Estado, {" ", " ", " "}, grid::AlinhaGeral},
    {LinhasLivro::Pagina, {"Pág", "Pág", "Pág"}, grid::AlinhaGeral},
    {LinhasLivro::Linha, {"Num.", "Num.", "Num."}, grid::AlinhaDireita},
    {LinhasLivro::Marcacao, {"M.", "M.", "M."}, grid::AlinhaCentro},
    {LinhasLivro::Auricular,
     {"Nº de Indentificação do Bovino", "Nº de Indentificação do Bovino", "Nº de Indentificação do Bovino"},
     grid::AlinhaEsquerda},
    {LinhasLivro::DtNascimento,
     {"Data de Nascimento Ano/Mês/Dia", "Data de Nascimento Ano/Mês/Dia", "Data de Nascimento Ano/Mês/Dia"},
     grid::AlinhaCentro},
    {LinhasLivro::Sexo, {"Sexo", "Sexo", "Sexo"}, grid::AlinhaCentro},
    {LinhasLivro::Raca, {"Raça", "Raça", "Raça"}, grid::AlinhaEsquerda},
    {LinhasLivro::AuricularMae,
     {"Nº de Indentificação da Mãe", "Nº de Indentificação da Mãe", "Nº de Indentificação da Mãe"},
     grid::AlinhaEsquerda},
    {LinhasLivro::EntDocumento, {"ENTRADAS", "Documento", "Número"}, grid::AlinhaEsquerda},
    {LinhasLivro::EntDocumentoData, {"ENTRADAS", "Documento", "Dt.Emissão"}, grid::AlinhaCentro},
    {LinhasLivro::EntExpOrigem,
     {"ENTRADAS", "Marca da Instalação de Origem", "Marca da Instalação de Origem"},
     grid::AlinhaEsquerda},
    {LinhasLivro::EntDataEntrada, {"ENTRADAS", "Data da Entrada", "Data da Entrada"}, grid::AlinhaCentro},
    {LinhasLivro::SaiDocumento, {"SAÍDAS", "Documento", "Número"}, grid::AlinhaEsquerda},
    {LinhasLivro::SaiDocumentoData, {"SAÍDAS", "Documento", "Dt.Emissão"}, grid::AlinhaCentro},
    {LinhasLivro::SaiMatadouro, {"SAÍDAS", "Destino", "Matadouro"}, grid::AlinhaEsquerda},
    {LinhasLivro::SaiExpDestino, {"SAÍDAS", "Destino", "Marca da Instalação de Destino"}, grid::AlinhaEsquerda},
    {LinhasLivro::SaiDataSaida, {"SAÍDAS", "Data de Saída", "Data de Saída"}, grid::AlinhaCentro},
    {LinhasLivro::DataMorte, {"Data da Morte", "Data da Morte", "Data da Morte"}, grid::AlinhaCentro},
};

// Codes of a picture's place in its cell.
constexpr int esquerdaCentro = 1;
constexpr int direitaTopo = 6;

// The page column's width, set only when paging turns on.
constexpr int larguraPagina = 450;

}  // namespace

GrelhaLivro::GrelhaLivro(GrelhaFlex* vista) : vista_(vista), flex_(new FlexGrid(vista))
{
    vista_->setModel(flex_);
    // Until FormatarGrelha runs, Coluna gives -1 for every key.
    colunas_.fill(-1);
}

int GrelhaLivro::Coluna(LinhasLivro::Coluna coluna) const
{
    return colunas_[coluna];
}

int GrelhaLivro::LinhasDados() const
{
    return flex_->Rows() - flex_->FixedRows();
}

void GrelhaLivro::FormatarGrelha(const CoresLivro& cores)
{
    // Redraw stays off until the layout is whole, and is turned back on below.
    flex_->setRedraw(false);
    flex_->setFixedRows(LinhasFixas);
    // Setting the row count to the heading rows drops every data row, leaving an empty grid.
    flex_->setRows(LinhasFixas);
    flex_->setCols(LinhasLivro::NumeroColunas);
    flex_->setRow(0);
    for (const Cabecalho& c : cabecalhos) {
        for (int r = 0; r < LinhasFixas; ++r)
            flex_->setTextMatrix(r, c.coluna, QString::fromUtf8(c.linhas[r]));
        flex_->setColKey(c.coluna, Chave(c.coluna));
        flex_->setColAlignment(c.coluna, c.alinhamento);
        // Only Marcacao is a boolean column, so it alone draws check boxes.
        flex_->setColDataType(c.coluna, c.coluna == LinhasLivro::Marcacao ? grid::TipoBooleano : 0);
        flex_->setColHidden(c.coluna, false);
    }
    for (int c = 0; c < LinhasLivro::NumeroColunas; ++c)
        colunas_[c] = flex_->ColIndex(Chave(LinhasLivro::Coluna(c)));
    flex_->setFixedAlignment(grid::AlinhaCentro);
    flex_->setWordWrap(true);
    // The bottom heading row holds captions of up to three lines.
    flex_->setHeadingRowHeight(LinhasFixas - 1, QFontMetrics(flex_->Fonte()).height() * Twips::porPixel * 3 + 100);
    QFont negrito = flex_->Fonte();
    negrito.setBold(true);
    auto largura = [this](const QString& t) { return flex_->LarguraTexto(t) + 100; };
    flex_->setColWidth(LinhasLivro::Estado, 200);
    flex_->setColWidth(LinhasLivro::Linha, largura("999999"));
    // Measured in the bold font, so the ear tag still fits when CorAuricularBold is on.
    flex_->setColWidth(LinhasLivro::Auricular,
                       QFontMetrics(negrito).horizontalAdvance(QStringLiteral("PT12345678901")) * 15 + 100);
    flex_->setColWidth(LinhasLivro::DtNascimento, largura(QStringLiteral("  Dia/Mês/Ano  ")));
    flex_->setColWidth(LinhasLivro::Sexo, largura(QStringLiteral("Sexo")));
    flex_->setColWidth(LinhasLivro::Raca, largura(QStringLiteral("CRUZADO CARNE")));
    flex_->setColWidth(LinhasLivro::AuricularMae, largura(QStringLiteral("PT3456789012")));
    flex_->setColWidth(LinhasLivro::Marcacao, largura(QStringLiteral("M.")));
    // Pagina and Marcacao are shown later by PaginarGrelha and Marcacao; Estado stays hidden and
    // only holds each row's state letter.
    for (auto c : {LinhasLivro::Estado, LinhasLivro::Pagina, LinhasLivro::Marcacao})
        flex_->setColHidden(c, true);
    // The page number shows once per page.
    flex_->setMergeCol(LinhasLivro::Pagina, true);
    flex_->setRedraw(true);
    // Read-only until marking mode turns editing on.
    vista_->setEditavel(false);
    vista_->setFrozenCols(ColunasFixas);
    vista_->horizontalHeader()->setStretchLastSection(true);
    QPalette p = vista_->palette();
    p.setColor(QPalette::Highlight, cores.CorSeleccao.cor());
    // Selected rows keep the normal text colour over the CorSeleccao background.
    p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
    vista_->setPalette(p);
    // The frozen columns' view gets the same palette, or its part of a selected row would show
    // another colour.
    vista_->vistaFixa()->setPalette(p);
}

void GrelhaLivro::AdicionarLinha(const LinhasLivro::LinhaLivro& linha, int colunaDesaparecidos,
                                 const QStringList& camposAlterados, const CoresLivro& cores)
{
    const std::vector<QString> celulas = LinhasLivro::Celulas(linha, colunaDesaparecidos);
    QVariantList valores;
    valores.reserve(LinhasLivro::NumeroColunas);
    for (const QString& c : celulas)
        valores << c;
    // The mark's check box starts unchecked, whatever Celulas put there.
    valores[LinhasLivro::Marcacao] = false;
    // The history flag is kept as the row's data; Historico reads it back.
    flex_->AddItem(valores, linha.Historico);
    const int row = flex_->Rows() - 1;
    // Called after AddItem, because colorirLinha reads the history flag from the row's data.
    colorirLinha(row, cores);
    bool marcada = false;
    for (const QString& campo : camposAlterados) {
        // The log's field name becomes a column key, with the row's origin-holding text passed
        // along; a field that maps to no column is skipped.
        const QString chave = LinhasLivro::ColunaDoCampo(campo, celulas[LinhasLivro::EntExpOrigem]);
        if (chave.isEmpty())
            continue;
        // ColIndex gives -1 for an unknown key, which MarcarCelula ignores; the line still counts
        // as marked.
        MarcarCelula(row, flex_->ColIndex(chave));
        marcada = true;
    }
    if (marcada)
        MarcarLinha(row);
    // This runs after MarcarLinha, so a deleted line with changes ends with "E" and the deleted
    // picture in place of the changed ones.
    if (linha.LinhaEliminada) {
        flex_->setCellsFontStrikethru(row, Coluna(LinhasLivro::Auricular), row, flex_->Cols() - 1, true);
        const int cLinha = Coluna(LinhasLivro::Linha);
        flex_->setCellPicture(row, cLinha, ImagensLivro::LinhaEliminada());
        flex_->setCellPictureAlignment(row, cLinha, esquerdaCentro);
        flex_->setTextMatrix(row, Coluna(LinhasLivro::Estado), QStringLiteral("E"));
    }
}

void GrelhaLivro::colorirLinha(int row, const CoresLivro& cores)
{
    // Each block is painted as one range, from its first to its last column.
    flex_->setCellsBackColor(row, Coluna(LinhasLivro::EntDocumento), row, Coluna(LinhasLivro::EntDataEntrada),
                             cores.CorEntradas.cor());
    flex_->setCellsBackColor(row, Coluna(LinhasLivro::SaiDocumento), row, Coluna(LinhasLivro::SaiDataSaida),
                             cores.CorSaidas.cor());
    const int cAuricular = Coluna(LinhasLivro::Auricular);
    flex_->setCellForeColor(row, cAuricular, cores.CorAuricular.cor());
    flex_->setCellFontBold(row, cAuricular, cores.CorAuricularBold);
    // History rows get CorHistorico on every column after the frozen ones.
    if (Historico(row))
        flex_->setCellsForeColor(row, ColunasFixas, row, flex_->Cols() - 1, cores.CorHistorico.cor());
}

void GrelhaLivro::MarcarCelula(int row, int col)
{
    if (col < 0)
        return;
    flex_->setCellPicture(row, col, ImagensLivro::CelulaAlterada());
    flex_->setCellPictureAlignment(row, col, direitaTopo);
}

void GrelhaLivro::MarcarLinha(int row)
{
    // A deleted line keeps its "E" and its picture.
    if (Eliminada(row))
        return;
    const int cLinha = Coluna(LinhasLivro::Linha);
    flex_->setCellPicture(row, cLinha, ImagensLivro::LinhaAlterada());
    flex_->setCellPictureAlignment(row, cLinha, esquerdaCentro);
    flex_->setTextMatrix(row, Coluna(LinhasLivro::Estado), QStringLiteral("A"));
}

bool GrelhaLivro::Eliminada(int row) const
{
    return flex_->TextMatrix(row, Coluna(LinhasLivro::Estado)).compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
}

bool GrelhaLivro::Historico(int row) const
{
    // A row added without data reads false.
    return flex_->RowData(row).toBool();
}

void GrelhaLivro::PaginarGrelha(bool paginar, int porPagina)
{
    // Cell by cell: a reset of the model would lose the current line.
    const int cPagina = Coluna(LinhasLivro::Pagina);
    if (paginar) {
        // Data row i is on page i / porPagina + 1; with 20 a page, rows 0 to 19 are page 1 and row
        // 20 starts page 2.
        for (int r = LinhasFixas; r < flex_->Rows(); ++r)
            flex_->setTextMatrix(r, cPagina, QString::number((r - LinhasFixas) / porPagina + 1));
        flex_->setCellsForeColor(LinhasFixas, cPagina, flex_->Rows() - 1, cPagina, Qt::blue);
        flex_->setColWidth(cPagina, larguraPagina);
    }
    flex_->setColHidden(cPagina, !paginar);
}

void GrelhaLivro::Marcacao(bool ligada)
{
    flex_->setColHidden(Coluna(LinhasLivro::Marcacao), !ligada);
    vista_->setEditavel(ligada);
    // Editing selects cells; the book still reads as whole lines.
    vista_->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void GrelhaLivro::AplicarCores(const CoresLivro& cores)
{
    for (int r = LinhasFixas; r < flex_->Rows(); ++r)
        colorirLinha(r, cores);
    QPalette p = vista_->palette();
    p.setColor(QPalette::Highlight, cores.CorSeleccao.cor());
    // HighlightedText is left as FormatarGrelha set it.
    vista_->setPalette(p);
    vista_->vistaFixa()->setPalette(p);
}
