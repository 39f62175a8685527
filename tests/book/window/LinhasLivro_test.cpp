// The book lines as the grid writes them (missing and dead animals by the
// setting, births on the holding), their reading with the history lines
// from a real work file, the change-log columns, the one-field lookups of a
// line, the page of a grid row and the deleted-line reason.
#include "book/window/LinhasLivro.h"

#include "controls/grid/FlexGrid.h"
#include "core/DateText.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/PastaGerada.h"

#include <QDate>

#include <memory>

namespace {

using LinhasLivro::Celulas;
using LinhasLivro::Coluna;

// Base line for the cell tests: number 12, a birth date stored with a time and a lower-case sex.
// It has both an exit date (2024-05-06) and a death date (2024-05-01), so each case shows which of
// the two dates a cell takes.
LinhasLivro::LinhaLivro linhaBase()
{
    LinhasLivro::LinhaLivro l;
    l.Linha = 12;
    l.Auricular = "PT123";
    l.DtNascimento = "2020-03-04 00:00:00";
    l.Sexo = "m";
    l.Raca = "Alentejana";
    l.SaiDataSaida = "2024-05-06";
    l.MorteData = "2024-05-01";
    return l;
}

// The second argument of Celulas is the setting that decides where the missing and dead marks go.
TEST(LinhasLivroCelulas, MissingAndDeadAnimalsFollowTheSetting)
{
    struct Caso {
        int coluna;
        bool desaparecido;
        bool morto;
        QString saida;
        QString morte;
    };
    // For a missing animal the mark follows the exit date. Setting 0 puts "2024-05-06
    // Desaparecido" in the exit cell only, 1 moves it to the death cell and empties the exit cell,
    // 2 writes it in both, and 5 leaves both plain dates. A death on the holding puts the death
    // date and " Na Exploração" in the death cell, and leaves the exit cell empty, under 0 as
    // under 1.
    const Caso casos[] = {
        {0, true, false, "2024-05-06 Desaparecido", ""},
        {1, true, false, "", "2024-05-06 Desaparecido"},
        {2, true, false, "2024-05-06 Desaparecido", "2024-05-06 Desaparecido"},
        {5, true, false, "2024-05-06", "2024-05-01"},
        {1, false, true, "", "2024-05-01 Na Exploração"},
        {0, false, true, "", "2024-05-01 Na Exploração"},
        {1, false, false, "2024-05-06", "2024-05-01"},
    };
    for (const Caso& c : casos) {
        LinhasLivro::LinhaLivro l = linhaBase();
        l.Desaparecido = c.desaparecido;
        l.MortoExploracao = c.morto;
        const auto celulas = Celulas(l, c.coluna);
        EXPECT_EQ(celulas[LinhasLivro::SaiDataSaida], c.saida) << c.coluna << c.desaparecido << c.morto;
        EXPECT_EQ(celulas[LinhasLivro::DataMorte], c.morte) << c.coluna << c.desaparecido << c.morto;
    }
    // Without an exit date the mark keeps its leading blank.
    LinhasLivro::LinhaLivro l = linhaBase();
    l.SaiDataSaida = QVariant();
    l.Desaparecido = true;
    EXPECT_EQ(Celulas(l, 1)[LinhasLivro::DataMorte], " Desaparecido");
}

TEST(LinhasLivroCelulas, ABirthOnTheHoldingIsAnOriginWithoutSupplier)
{
    struct Caso {
        QVariant fornecedor;
        QString origem;
        QString mostrado;
    };
    // With no supplier, 0 or null, an origin of "Nasc." or "nascimento" shows as a birth on the
    // holding. A supplier of 15, another origin, or "NAS" keeps the stored text.
    const Caso casos[] = {
        {0, "Nasc.", "Nasc.Exploração"},
        {QVariant(), "nascimento", "Nasc.Exploração"},
        {15, "Nasc.", "Nasc."},
        {0, "PTAB12", "PTAB12"},
        {0, "NAS", "NAS"},
    };
    for (const Caso& c : casos) {
        LinhasLivro::LinhaLivro l = linhaBase();
        l.EntFornecedor = c.fornecedor;
        l.EntExploracao = c.origem;
        EXPECT_EQ(Celulas(l, 1)[LinhasLivro::EntExpOrigem], c.mostrado) << c.origem.toStdString();
    }
    // The other cells of the base line: the time is dropped from the birth date, the sex is
    // upper-cased and the line number becomes text.
    const auto celulas = Celulas(linhaBase(), 1);
    EXPECT_EQ(celulas[LinhasLivro::DtNascimento], "2020-03-04");
    EXPECT_EQ(celulas[LinhasLivro::Sexo], "M");
    EXPECT_EQ(celulas[LinhasLivro::Linha], "12");
}

// Fixture for the tests that read and write the work file through LivroFixture's helpers.
class LinhasLivroFicheiro : public LivroFixture {};

// Every form a date is stored in, and what is not a date, as the cells show them.
TEST(LinhasLivroCelulas, ADateShowsAsYearMonthDayWhateverItsStoredForm)
{
    struct Caso {
        QVariant guardado;
        const char* mostrado;
    };
    // Times are dropped, even 01:30 on a day the clocks skip it, and a fractional second.
    // Surrounding blanks are trimmed, a year before 1000 keeps four digits, and a QDate works as
    // text does. An impossible day such as 30 February, a day-first text, a word, an empty text
    // and a null all give the empty text.
    const Caso casos[] = {
        {QString("2024-05-06"), "2024-05-06"},
        {QString("2020-03-04 00:00:00"), "2020-03-04"},
        {QString("2021-03-28 01:30:00"), "2021-03-28"},  // an hour the clocks skip
        {QString("2019-12-31 23:59:59.500"), "2019-12-31"},
        {QString(" 2022-07-08 "), "2022-07-08"},
        {QString("0999-01-02"), "0999-01-02"},
        {QDate(1998, 2, 3), "1998-02-03"},
        {QString("2021-02-30"), ""},
        {QString("06-05-2024"), ""},
        {QString("abc"), ""},
        {QString(""), ""},
        {QVariant(), ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LinhasLivro::DataAnoMesDia(c.guardado), QString::fromLatin1(c.mostrado)) << c.guardado.toString().toStdString();
}

// Texts close to the shown form, which the reading must not pass through
// unchecked: each shows as the date it reads as, written anew.
TEST(LinhasLivroCelulas, ATextNearlyInTheShownFormShowsAsTheDateItReadsAs)
{
    // The expected text comes from db::textToDate put back through DateText::iso. The test
    // therefore holds DataAnoMesDia to that reader for every case rather than to fixed outputs.
    const char16_t* const textos[] = {
        u"2024-05-06", u"9999-12-31", u"0001-01-01", u"0000-01-01", u"2024-13-01", u"2023-02-29",
        u"2024--5-06", u"2024-5-06 ", u"2024/05/06", u"\uff12\uff10\uff12\uff14-05-06", u"2024-05-0\u0661",
    };
    for (const char16_t* t : textos) {
        const QString texto = QString::fromUtf16(t);
        EXPECT_EQ(LinhasLivro::DataAnoMesDia(texto), DateText::iso(db::textToDate(texto))) << texto.toStdString();
    }
}

TEST_F(LinhasLivroFicheiro, HistoryLinesSitAmongTheCurrentOnesByNumber)
{
    linha(1, "PTA", {{"Sexo", "F"}, {"SaiMatadouro", "M1"}});
    linha(3, "PTC", {{"LinhaEliminada", 1}, {"SaiExploracao", "DEST"}});
    linha(2, "PTB", {{"Sexo", "M"}, {"EntDocumento", "G-9"}, {"SaiDataSaida", "2023-01-02"}}, "LivrosHST");
    linha(9, "PTX", {}, "Livros", dono, "OUTRA");

    LinhasLivro::Leitura semHistorico(dono, marca(), false);
    EXPECT_EQ(semHistorico.Total(), 2);
    LinhasLivro::Leitura leitura(dono, marca(), true);
    ASSERT_EQ(leitura.Total(), 3);
    LinhasLivro::LinhaLivro l;
    QStringList lidas;
    while (leitura.Proxima(l)) {
        lidas << QString("%1 %2 %3 %4 %5").arg(l.Linha).arg(l.Auricular.toString(), l.Sexo.toString())
                     .arg(l.Historico).arg(l.LinhaEliminada);
        if (l.Linha == 2) {
            EXPECT_EQ(l.EntDocumento.toString(), "G-9");
            EXPECT_EQ(LinhasLivro::DataAnoMesDia(l.SaiDataSaida), "2023-01-02");
        }
        if (l.Linha == 3) {
            EXPECT_EQ(l.SaiExploracao.toString(), "DEST");
        }
    }
    EXPECT_EQ(lidas, QStringList({"1 PTA F 0 0", "2 PTB M 1 0", "3 PTC  0 1"}));
}

// The count a load shows progress against, on the generator's holdings (a
// mark in other case and an unknown one too), with and without history:
// as many as the lines the load reads, counted as the union of both books.
TEST(LinhasLivroGerada, TheTotalIsTheCountOfTheLinesRead)
{
    // A work file generated with the small preset; its history must not be empty, or the history
    // path would go untested.
    PastaGerada pasta(gerador::Predefinicao::Pequena);
    ASSERT_GT(pasta.valor("SELECT COUNT(*) FROM LivrosHST").toInt(), 0);
    // UNION drops repeats, so each owner and holding pair from either table appears once.
    QStringList exploracoes = pasta.linhas("SELECT Proprietario, Exploracao FROM Livros UNION "
                                           "SELECT Proprietario, Exploracao FROM LivrosHST");
    ASSERT_GT(exploracoes.size(), 1);
    const QStringList primeira = exploracoes.front().split('|');
    // Two more keys are added: the first holding's mark in lower case, and a mark no row uses. For
    // each, the expected count is whatever the SQL equality matches.
    exploracoes << primeira[0] + '|' + primeira[1].toLower() << primeira[0] + QStringLiteral("|NENHUMA");
    // Numbered parameters let both halves of the UNION ALL bind the same owner and mark. %1 fills
    // the constant Historico column and %2 the table.
    const QString linhas = QStringLiteral("SELECT Linha, %1 AS Historico FROM %2 WHERE Proprietario = ?1 AND "
                                          "Exploracao = ?2");
    for (const QString& e : exploracoes) {
        const QStringList chave = e.split('|');
        const qint32 dono = chave[0].toInt();
        for (const bool historico : {false, true}) {
            SCOPED_TRACE(testing::Message() << e.toStdString() << " " << historico);
            QString lidas = linhas.arg(0).arg("Livros");
            if (historico)
                lidas += " UNION ALL " + linhas.arg(1).arg("LivrosHST");
            // UNION ALL keeps every row, so the expected count adds the book's lines and the
            // history's lines for the key.
            const int esperadas = pasta.valor("SELECT COUNT(*) FROM (" + lidas + ")", {dono, chave[1]}).toInt();
            LinhasLivro::Leitura leitura(dono, chave[1], historico);
            EXPECT_EQ(leitura.Total(), esperadas);
            LinhasLivro::LinhaLivro l;
            int n = 0;
            // The read must yield as many lines as Total promised.
            while (leitura.Proxima(l))
                ++n;
            EXPECT_EQ(n, esperadas);
        }
    }
}

TEST_F(LinhasLivroFicheiro, AChangeLogFieldMarksItsColumnInAnyCase)
{
    struct Caso {
        QString campo;
        QString origem;
        QString coluna;
    };
    // Field names match in any case. EntExploracao marks the origin column, while EntExpOrigem,
    // the column's own name, marks nothing. Entry-document fields mark nothing when the origin is
    // a birth on the holding, but mark EntDocumento for another origin. Obs marks nothing.
    const Caso casos[] = {
        {"DATAMORTE", "PTAB", "DataMorte"},
        {"datamorte", "PTAB", "DataMorte"},
        {"EntExploracao", "PTAB", "EntExpOrigem"},
        {"EntExpOrigem", "PTAB", ""},
        {"entdocumento", "Nasc.Exploração", ""},
        {"EntDocumentoData", "Nasc.Exploração", ""},
        {"entdocumento", "PTAB", "EntDocumento"},
        {"saiexpdestino", "PTAB", "SaiExpDestino"},
        {"SaiMatadouro", "PTAB", "SaiMatadouro"},
        {"Sexo", "PTAB", "Sexo"},
        {"raca", "PTAB", "Raca"},
        {"auricularmae", "PTAB", "AuricularMae"},
        {"Auricular", "PTAB", "Auricular"},
        {"dtnascimento", "PTAB", "DtNascimento"},
        {"Obs", "PTAB", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LinhasLivro::ColunaDoCampo(c.campo, c.origem), c.coluna) << c.campo.toStdString() << " " << c.origem.toStdString();

    alteracao(1, 4, "Sexo");
    alteracao(2, 4, "sexo");
    alteracao(3, 5, "DataMorte");
    // Fields are grouped by the second value passed to alteracao, each group keeping the spellings
    // as logged. That gives two groups: 4 with Sexo and sexo, and 5 with DataMorte.
    const auto campos = LinhasLivro::CamposAlterados(dono, marca());
    ASSERT_EQ(campos.size(), 2u);
    EXPECT_EQ(campos.at(4), QStringList({"Sexo", "sexo"}));
    EXPECT_EQ(campos.at(5), QStringList({"DataMorte"}));
}

TEST_F(LinhasLivroFicheiro, OneFieldLookupsOfALine)
{
    linha(1, "PTA",
          {{"Desaparecido", 1}, {"MortoExploracao", 0}, {"SaiDataSaida", "2024-02-03 00:00:00"},
           {"EntDocumentoTipo", 253}, {"SaiDocumentoTipo", 255}, {"LinhaEliminadaMotivo", "Erro d'escrita"}});
    // Desaparecido stored as -1 counts as missing, just as 1 does.
    linha(2, "PTB", {{"Desaparecido", -1}, {"MortoExploracao", 1}, {"MorteData", "2024-04-05"}});
    linha(3, "PTC");
    const QString m = marca();
    EXPECT_TRUE(LinhasLivro::AnimalDesaparecido(dono, m, 1));
    EXPECT_TRUE(LinhasLivro::AnimalDesaparecido(dono, m, 2));
    EXPECT_FALSE(LinhasLivro::AnimalDesaparecido(dono, m, 3));
    // A line number with no row gives false, the empty text or 0, depending on the lookup.
    EXPECT_FALSE(LinhasLivro::AnimalDesaparecido(dono, m, 99));
    EXPECT_FALSE(LinhasLivro::AnimalMortoNaExploracao(dono, m, 1));
    EXPECT_TRUE(LinhasLivro::AnimalMortoNaExploracao(dono, m, 2));
    // The exit date stored with a time comes back as the date alone.
    EXPECT_EQ(LinhasLivro::DataSaidaDaLinha(dono, m, 1), "2024-02-03");
    EXPECT_EQ(LinhasLivro::DataSaidaDaLinha(dono, m, 3), "");
    EXPECT_EQ(LinhasLivro::DataMorteDaLinha(dono, m, 2), "2024-04-05");
    EXPECT_EQ(LinhasLivro::DataMorteDaLinha(dono, m, 99), "");
    EXPECT_EQ(LinhasLivro::TipoDocumentoEntrada(dono, m, 1), 253);
    EXPECT_EQ(LinhasLivro::TipoDocumentoEntrada(dono, m, 3), 0);
    EXPECT_EQ(LinhasLivro::TipoDocumentoSaida(dono, m, 1), 255);
    EXPECT_EQ(LinhasLivro::TipoDocumentoSaida(dono, m, 99), 0);
    EXPECT_EQ(LinhasLivro::MotivoEliminacaoDaLinha(dono, m, 1), "Erro d'escrita");
    EXPECT_EQ(LinhasLivro::MotivoEliminacaoDaLinha(dono, m, 3), "");
    // The same line number of another holding is not this one.
    EXPECT_FALSE(LinhasLivro::AnimalDesaparecido(dono, "MT D", 1));
}

TEST_F(LinhasLivroFicheiro, AGuideIsFoundInTheBookOrElseInItsHistory)
{
    linha(1, "PTA", {{"EntDocumentoTipo", 253}, {"EntDocumento", "E1"}, {"SaiDocumentoTipo", 999}});
    linha(2, "PTB", {{"SaiDocumentoTipo", 376}, {"SaiDocumento", "S2 "}}, "LivrosHST");
    const LinhasLivro::Documento entrada = LinhasLivro::DocumentoDaLinha(dono, marca(), 1, false);
    EXPECT_EQ(entrada.tipo, 253);
    EXPECT_EQ(entrada.numero, "E1");
    // An exit type of 999 comes back as stored.
    EXPECT_EQ(LinhasLivro::DocumentoDaLinha(dono, marca(), 1, true).tipo, 999);
    const LinhasLivro::Documento saida = LinhasLivro::DocumentoDaLinha(dono, marca(), 2, true);
    EXPECT_EQ(saida.tipo, 376);
    // The number keeps its trailing blank.
    EXPECT_EQ(saida.numero, "S2 ");
    EXPECT_EQ(LinhasLivro::DocumentoDaLinha(dono, marca(), 3, true).tipo, 0);
}

TEST_F(LinhasLivroFicheiro, TheReasonIsStoredOnADeletedCurrentLineOnly)
{
    linha(1, "PTA", {{"LinhaEliminada", 1}});
    linha(2, "PTB");
    linha(3, "PTC", {{"LinhaEliminada", 1}}, "LivrosHST");
    EXPECT_EQ(LinhasLivro::GravarMotivoEliminacao(dono, marca(), 1, "Guia d'outro dono"), 1);
    EXPECT_EQ(LinhasLivro::MotivoEliminacaoDaLinha(dono, marca(), 1), "Guia d'outro dono");
    EXPECT_EQ(LinhasLivro::GravarMotivoEliminacao(dono, marca(), 2, "x"), 0);
    EXPECT_EQ(LinhasLivro::GravarMotivoEliminacao(dono, marca(), 3, "x"), 0);
    EXPECT_TRUE(valor("SELECT LinhaEliminadaMotivo FROM LivrosHST WHERE Linha = 3").isNull());
    // An empty reason is stored as the empty text.
    EXPECT_EQ(LinhasLivro::GravarMotivoEliminacao(dono, marca(), 1, ""), 1);
    EXPECT_EQ(valor("SELECT LinhaEliminadaMotivo IS NULL FROM Livros WHERE Linha = 1").toInt(), 0);
}

// A grid of n data rows numbered from 101, paged 21 a page as the paging does.
std::unique_ptr<FlexGrid> grelhaPaginada(int n)
{
    auto grelha = std::make_unique<FlexGrid>();
    FlexGrid& g = *grelha;
    // There are three heading rows, so data row k sits at grid row 2 + k, which the test uses when
    // it calls PaginaDaLinha.
    g.setFixedRows(3);
    g.setCols(LinhasLivro::NumeroColunas);
    for (int c = 0; c < LinhasLivro::NumeroColunas; ++c)
        g.setColKey(c, LinhasLivro::Chave(static_cast<Coluna>(c)));
    // Only the heading rows exist before AddItem appends the data rows.
    g.setRows(3);
    for (int i = 0; i < n; ++i) {
        QVariantList v;
        for (int c = 0; c < LinhasLivro::NumeroColunas; ++c)
            v << QString();
        // Only the line number and the page are filled; every other cell stays empty.
        v[LinhasLivro::Linha] = QString::number(101 + i);
        v[LinhasLivro::Pagina] = QString::number(i / 21 + 1);
        g.AddItem(v);
    }
    return grelha;
}

TEST(LinhasLivroPaginas, ThePageOfARowRunsFromItsFirstToItsLastRow)
{
    struct Caso {
        int linhas;
        int dado;  // 1-based data row
        int pagina;
        int primeira;
        int ultima;
    };
    const Caso casos[] = {
        {45, 1, 1, 101, 121},  {45, 21, 1, 101, 121}, {45, 22, 2, 122, 142}, {45, 42, 2, 122, 142},
        {45, 43, 3, 143, 145}, {45, 45, 3, 143, 145}, {22, 22, 2, 122, 122},
    };
    for (const Caso& c : casos) {
        const auto g = grelhaPaginada(c.linhas);
        // The grid row is 2 + dado because rows 0 to 2 are headings.
        const LinhasLivro::IntervaloPagina p = LinhasLivro::PaginaDaLinha(*g, 2 + c.dado);
        EXPECT_EQ(p.pagina, c.pagina) << c.dado;
        EXPECT_EQ(p.primeira, c.primeira) << c.dado;
        EXPECT_EQ(p.ultima, c.ultima) << c.dado;
    }
}

}  // namespace
