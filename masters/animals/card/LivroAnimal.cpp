/*
 * Fills the card's movements grid with every live book line of one ear tag, drawn from the current
 * books table and its history table together and ordered by entry date, then entry document.
 * CarregarMovimentos first lays out the columns through FormatarGrelhaMovimentos. It then runs one
 * UNION ALL of two queries built by parte, whose select list follows the Campo order, so each row
 * is read by those enum values as indexes. Each row fills its owner, holding and entry cells
 * directly and hands its exit cells to preencherSaida. Redraw stays off while cells change, and at
 * the end the entry and exit column blocks get their two background colours.
 */
#include "masters/animals/card/LivroAnimal.h"

#include "core/DateText.h"
#include "masters/animals/card/CoresFicha.h"
#include "masters/animals/card/GrelhaFicha.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QDate>

namespace FichaAnimal {

namespace {

// Width of the "H" column that carries the history picture.
constexpr int larguraHistorico = 300;

// The columns read, in this order, from either book table.
enum Campo {
    // These values index the columns of each result row, so this order must match the select list
    // in parte exactly; a new column goes in both places at the same position.
    Historico, Proprietario, NomeProprietario, Exploracao, EntDataEntrada, EntDocumento, EntFornecedor,
    EntExploracao, SaiDocumento, SaiDataSaida, SaiCliente, SaiInterno, SaiExploracao, SaiMatadouro,
    MorteData, Desaparecido, MortoExploracao, NomeDono, NomeCliente
};

// The tag's live lines of one book table, with the names the cells show.
QString parte(const db::Database& DBase, const char* tabela, int historico)
{
    // Proprietarios is joined twice: p for the line's owner and d for the owner receiving an
    // internal exit.
    const QString proprietarios = DBase.qualify("Proprietarios");
    // The literal Historico (0 for Livros, 1 for LivrosHST) is what tells the two halves apart
    // after the union. The aliases on EntDataEntrada and EntDocumento name the columns that the
    // ORDER BY appended after the union sorts on. Owners and clients are both joined on
    // SaiCliente, and SaiInterno later picks one of the two names. A null LinhaEliminada counts as
    // live. Both halves use the numbered parameter ?1, so a single bind(1, …) serves both.
    return "SELECT " + QString::number(historico)
           + " AS Historico, b.Proprietario, p.Nome, b.Exploracao, b.EntDataEntrada AS EntDataEntrada,"
             " b.EntDocumento AS EntDocumento, b.EntFornecedor, b.EntExploracao, b.SaiDocumento,"
             " b.SaiDataSaida, b.SaiCliente, b.SaiInterno, b.SaiExploracao, b.SaiMatadouro, b.MorteData,"
             " b.Desaparecido, b.MortoExploracao, d.Nome, c.Nome"
             " FROM " + DBase.qualify(tabela) + " b"
           + " LEFT JOIN " + proprietarios + " p ON p.Numero = b.Proprietario"
           + " LEFT JOIN " + proprietarios + " d ON d.Numero = b.SaiCliente"
           + " LEFT JOIN " + DBase.qualify("Clientes") + " c ON c.Numero = b.SaiCliente"
           + " WHERE b.Auricular = ?1 AND coalesce(b.LinhaEliminada, 0) = 0";
}

// Stored date in short form, used where a text suffix follows it in the death column.
QString dataCurta(const QVariant& valor)
{
    return DateText::shortDate(GrelhaFicha::DataGuardada(valor).toDate());
}

// For example, name "X" and number 42 give "X [42]"; a null number shows as [0].
QString nomeNumero(const QString& nome, const QVariant& numero)
{
    return nome + " [" + QString::number(numero.toLongLong()) + "]";
}

// The guide is written for every exit. After it comes one of four shapes, in this precedence:
// missing; dead on the holding; slaughterhouse; or receiving owner or client with holding. The two
// death shapes fill only DtMorte and leave the exit date empty.
void preencherSaida(GrelhaFicha& gMov, int r, const db::Statement& linha)
{
    const auto coluna = [&gMov](const char* chave) { return gMov.ColIndex(chave); };
    gMov.setTextMatrix(r, coluna("SaiGuia"), linha.value(SaiDocumento).toString());
    // Desaparecido is tested first, so a line with both flags set shows as missing.
    if (linha.value(Desaparecido).toInt() == 1) {
        gMov.setTextMatrix(r, coluna("DtMorte"), dataCurta(linha.value(MorteData)) + " Desaparecido");
        return;
    }
    if (linha.value(MortoExploracao).toInt() == 1) {
        gMov.setTextMatrix(r, coluna("DtMorte"), dataCurta(linha.value(MorteData)) + " M.Exploração");
        return;
    }
    // DtSaida is date-typed, so the stored value goes in through DataGuardada rather than as text.
    gMov.setTextMatrix(r, coluna("DtSaida"), GrelhaFicha::DataGuardada(linha.value(SaiDataSaida)));
    const QString matadouro = linha.value(SaiMatadouro).toString();
    // A non-empty slaughterhouse ends the line, and the SaiProp and SaiExp cells stay empty.
    if (!matadouro.isEmpty()) {
        gMov.setTextMatrix(r, coluna("Matadouro"), matadouro);
        return;
    }
    // A move to another owner's holding, else an exit to a client.
    const bool interno = linha.value(SaiInterno).toInt() == 1;
    // NomeDono comes from Proprietarios and NomeCliente from Clientes; in both cases the number
    // shown is SaiCliente.
    const QString nome = linha.value(interno ? NomeDono : NomeCliente).toString();
    gMov.setTextMatrix(r, coluna("SaiProp"), nomeNumero(nome, linha.value(SaiCliente)));
    gMov.setTextMatrix(r, coluna("SaiExp"), linha.value(SaiExploracao).toString());
}

}  // namespace

// Columns are found afterwards by key through ColIndex. The background painting in
// CarregarMovimentos, however, assumes DtEntrada..EntExp and DtSaida..DtMorte stay adjacent in
// this list.
void FormatarGrelhaMovimentos(GrelhaFicha& gMov, int ColunasCongeladasMov)
{
    gMov.setRedraw(false);
    gMov.Preparar({{" ", "H", " "},
                   {"Proprietário", "Prop", "Livro"},
                   {"Exploracao", "Explora", "Livro"},
                   {"Dt.Entrada", "DtEntrada", "Entradas"},
                   {"Guia", "EntGuia", "Entradas"},
                   {"Exploração", "EntExp", "Entradas"},
                   {"Dt.Saída", "DtSaida", "Saídas"},
                   {"Guia", "SaiGuia", "Saídas"},
                   {"Proprietário", "SaiProp", "Saídas"},
                   {"Exploração", "SaiExp", "Saídas"},
                   {"Matadouro", "Matadouro", "Saídas"},
                   {"Dt.Morte", "DtMorte", "Dt.Morte"}});
    // Only the entry and exit dates are date-typed; DtMorte holds text with a suffix.
    for (const char* chave : {"DtEntrada", "DtSaida"})
        gMov.setColDataType(gMov.ColIndex(chave), grid::TipoData);
    gMov.setColAlignment(gMov.ColIndex("H"), grid::AlinhaCentro);
    gMov.setColWidth(gMov.ColIndex("H"), larguraHistorico);
    // One fixed column, the H marker, then the frozen count the card keeps.
    gMov.setFixedCols(1);
    gMov.setFrozenCols(ColunasCongeladasMov);
    gMov.setRedraw(true);
}

void CarregarMovimentos(GrelhaFicha& gMov, const db::Database& DBase, const QString& sAuricular,
                        int ColunasCongeladasMov, const QPixmap& pHistorico)
{
    // The layout is set up again on every load, before rows are appended.
    FormatarGrelhaMovimentos(gMov, ColunasCongeladasMov);
    gMov.setRedraw(false);
    // The ORDER BY follows the whole union, so current and history lines interleave by entry date,
    // with ties broken by entry document.
    db::Statement linhas(DBase.connection(), parte(DBase, "Livros", 0) + " UNION ALL " + parte(DBase, "LivrosHST", 1)
                                                 + " ORDER BY EntDataEntrada, EntDocumento");
    linhas.bind(1, sAuricular);
    const auto coluna = [&gMov](const char* chave) { return gMov.ColIndex(chave); };
    while (linhas.step()) {
        const int r = gMov.NovaLinha();
        // Only history rows get the picture; current rows leave H empty.
        if (linhas.value(Historico).toInt() == 1)
            gMov.setCellPicture(r, coluna("H"), pHistorico);
        gMov.setTextMatrix(r, coluna("Prop"),
                           nomeNumero(linhas.value(NomeProprietario).toString(), linhas.value(Proprietario)));
        gMov.setTextMatrix(r, coluna("Explora"), linhas.value(Exploracao).toString());
        gMov.setTextMatrix(r, coluna("DtEntrada"), GrelhaFicha::DataGuardada(linhas.value(EntDataEntrada)));
        gMov.setTextMatrix(r, coluna("EntGuia"), linhas.value(EntDocumento).toString());
        // No supplier: the animal was born on the holding.
        gMov.setTextMatrix(r, coluna("EntExp"), linhas.value(EntFornecedor).toLongLong() != 0
                                                    ? linhas.value(EntExploracao).toString()
                                                    : QStringLiteral("Nascim."));
        // A line with no exit document gets no exit or death cells at all.
        if (!linhas.value(SaiDocumento).toString().isEmpty())
            preencherSaida(gMov, r, linhas);
    }
    // Row 0 is the header, so more than one row means at least one data line; painting covers rows
    // 1 to the last.
    if (gMov.Rows() > 1) {
        const int ultima = gMov.Rows() - 1;
        gMov.PintarFundo(1, coluna("DtEntrada"), ultima, coluna("EntExp"), corOrigem());
        gMov.PintarFundo(1, coluna("DtSaida"), ultima, coluna("DtMorte"), corDestino());
    }
    gMov.setRedraw(true);
}

}  // namespace FichaAnimal
