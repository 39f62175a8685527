// The listing of marked lines: headings wrapped to their columns, 21 rows a
// page with the page number at the foot, one page even without marks, the
// printer's orientation put back, and the rows' cells (birth, missing and
// dead animals, exits, cut texts) against golden page dumps.
#include "book/window/ListagemMarcacoes.h"

#include "book/window/GrelhaLivro.h"
#include "controls/grid/FlexGrid.h"
#include "controls/grid/GrelhaFlex.h"
#include "core/Settings.h"
#include "data/lookups/Mod_Data_Configuracao.h"
#include "platform/print/PageDump.h"
#include "platform/print/Printer.h"
#include "tests/support/ImpressoraTeste.h"
#include "tests/book/window/LivroFixture.h"
#include "tests/support/TestFiles.h"

#include <memory>

namespace {

// Each test gets its own test printer, built after LivroFixture::SetUp has written the owner and
// holding and dropped before LivroFixture::TearDown, so the last document and the orientation
// never pass from one test to the next.
class ListagemMarcacoes_ : public LivroFixture {
protected:
    void SetUp() override
    {
        LivroFixture::SetUp();
        impressoras_.emplace();
    }
    void TearDown() override
    {
        impressoras_.reset();
        LivroFixture::TearDown();
    }

    // The book loaded into its grid, the rows of those lines marked.
    std::vector<prn::PageRecord> listar(const QList<int>& marcadas)
    {
        // Builds the grid the book window shows, loads every line that LinhasLivro::Leitura yields
        // for the fixture's book, then marks rows by line number.
        GrelhaFlex vista;
        GrelhaLivro grelha(&vista);
        grelha.FormatarGrelha(CoresLivro());
        LinhasLivro::Leitura leitura(dono, marca(), false);
        LinhasLivro::LinhaLivro l;
        while (leitura.Proxima(l))
            grelha.AdicionarLinha(l, Mod_Data::ColunaDesaparecidos(), {}, CoresLivro());
        // Rows from LinhasFixas down are data rows. Each row's Linha cell gives its line number,
        // so a row is checked only if that number is in marcadas; an empty list leaves every row
        // unchecked.
        for (int r = GrelhaLivro::LinhasFixas; r < grelha.flex()->Rows(); ++r) {
            const int numero = grelha.flex()->TextMatrix(r, grelha.Coluna(LinhasLivro::Linha)).toInt();
            grelha.flex()->setCellChecked(r, grelha.Coluna(LinhasLivro::Marcacao), marcadas.contains(numero));
        }
        // Only the pages of the printer's last document are returned, so each call replaces what
        // an earlier call in the same test printed.
        EXPECT_TRUE(ListagemMarcacoes::ListarMarcacoes(*grelha.flex(), dono, marca(), impressora()));
        return impressora().lastDocument().pages;
    }

    // Gives the page's texts in the order texts() holds them, so tests can look for a caption
    // anywhere on the page.
    static QStringList textos(const prn::PageRecord& pagina)
    {
        QStringList t;
        for (const prn::TextItem& i : pagina.texts())
            t << i.text;
        return t;
    }

    // Valid only between SetUp and TearDown, while the optional holds a printer.
    prn::Printer& impressora() { return impressoras_->impressora(); }

    std::optional<ImpressoraTeste> impressoras_;
};

TEST_F(ListagemMarcacoes_, HeadingsBreakAtBlanksToFitTheirColumn)
{
    prn::Printer& p = impressora();
    p.setFontName("Arial");
    p.setFontSize(8);
    // With this font, captions are split only at blanks. A single word wider than the room stays
    // whole, as the fourth case shows, and an empty caption still gives one empty line.
    EXPECT_EQ(ListagemMarcacoes::DividirEmLinhas("Marca da Instalação de Destino", 212, 227, p),
              QStringList({"Marca da", "Instalação", "de Destino"}));
    EXPECT_EQ(ListagemMarcacoes::DividirEmLinhas("Matadouro", 197, 212, p), QStringList({"Matadouro"}));
    EXPECT_EQ(ListagemMarcacoes::DividirEmLinhas("", 0, 15, p), QStringList({""}));
    EXPECT_EQ(ListagemMarcacoes::DividirEmLinhas("Indentificaçãoprolongada de", 0, 15, p),
              QStringList({"Indentificaçãoprolongada", "de"}));
}

TEST_F(ListagemMarcacoes_, TwentyOneRowsAPageAndNoEmptyLastPage)
{
    pasta.exec("BEGIN");
    // The 43 inserts share one transaction and are committed together.
    for (int i = 1; i <= 43; ++i)
        linha(i, QString("PT%1").arg(i));
    pasta.exec("COMMIT");
    struct Caso {
        int marcadas;
        int paginas;
    };
    // At 21 rows a page: 21 marks fit one page, 22 need two, 42 still two, and 43 three. Zero
    // marks still print one page, with headings and page number but no rows.
    for (const Caso c : {Caso{0, 1}, Caso{1, 1}, Caso{21, 1}, Caso{22, 2}, Caso{42, 2}, Caso{43, 3}}) {
        QList<int> marcadas;
        for (int i = 1; i <= c.marcadas; ++i)
            marcadas << i;
        const auto paginas = listar(marcadas);
        ASSERT_EQ(int(paginas.size()), c.paginas) << c.marcadas;
        for (int n = 0; n < c.paginas; ++n) {
            const QStringList t = textos(paginas[n]);
            EXPECT_TRUE(t.contains("Página: " + QString::number(n + 1))) << c.marcadas;
            EXPECT_TRUE(t.contains("LISTAGEM DE LINHAS DO LIVRO DE REGISTO DE"));
            // Every page prints in landscape, yet after each listing the printer reports portrait
            // again. That is checked once per case, so a listing can't leave the next one in
            // landscape.
            EXPECT_EQ(paginas[n].orientation(), prn::Landscape);
        }
        EXPECT_EQ(impressora().Orientation(), prn::Portrait);
    }
}

TEST_F(ListagemMarcacoes_, RowsAsOnTheBookPage)
{
    GravarIni("Configuracao", "LivrosColDesap", "1");
    // The first four lines give the cases the page must show: a birth, a missing animal, an animal
    // dead on the holding, and an exit to a slaughterhouse with a blank document number.
    linha(1, "PT0000000001",
          {{"DtNascimento", "2020-01-02"}, {"Sexo", "F"}, {"Raca", "CRUZADO DE CARNE MUITO LONGO"},
           {"AuricularMae", "PT0000000999"}, {"EntDocumentoTipo", 255}, {"EntDocumento", "N-1"},
           {"EntDocumentoData", "2020-01-05"}, {"EntDataEntrada", "2020-01-02"}, {"EntExploracao", "Nasc."}});
    linha(2, "PT0000000002",
          {{"EntDocumentoTipo", 253}, {"EntDocumento", "G253"}, {"EntExploracao", "PTORIGEM1"},
           {"SaiDocumentoTipo", 255}, {"SaiDocumento", "D255"}, {"SaiDocumentoData", "2024-03-01"},
           {"SaiDataSaida", "2024-02-28"}, {"Desaparecido", 1}});
    linha(3, "PT0000000003",
          {{"SaiDocumentoTipo", 255}, {"SaiDocumento", "D256"}, {"MorteData", "2024-04-04"},
           {"SaiDataSaida", "2024-04-04"}, {"MortoExploracao", 1}});
    linha(4, "PT0000000004",
          {{"SaiDocumentoTipo", 253}, {"SaiDocumento", "   "}, {"SaiDocumentoData", "2024-05-05"},
           {"SaiMatadouro", "MATADOURO CENTRAL"}, {"SaiExploracao", "PTDESTINO"}, {"SaiDataSaida", "2024-05-06"}});
    pasta.exec("BEGIN");
    // Eighteen plain lines bring the book to 22, one row past a page, so marking all of them gives
    // two pages.
    for (int i = 5; i <= 22; ++i)
        linha(i, QString("PT%1").arg(i, 10, 10, QChar('0')), {{"SaiDocumentoTipo", 253}, {"SaiDocumento", "S"}});
    pasta.exec("COMMIT");
    QList<int> todas;
    for (int i = 1; i <= 22; ++i)
        todas << i;
    const auto paginas = listar(todas);
    ASSERT_EQ(paginas.size(), 2u);
    const QStringList t = textos(paginas[0]);
    EXPECT_TRUE(t.contains("Nascim."));
    EXPECT_TRUE(t.contains("Desaparecido"));
    EXPECT_TRUE(t.contains("Na Exploração"));
    EXPECT_FALSE(t.contains("MATADOURO CENTRAL"));
    // The dumps of both pages must match the golden file. The second check prints with nothing
    // marked and compares its single page with its own golden file.
    testfiles::compareWithGolden(prn::dumpPages(paginas), "tests/book/window/golden/marcacoes_22.txt");
    testfiles::compareWithGolden(prn::dumpPages(listar({})), "tests/book/window/golden/marcacoes_nenhuma.txt");
}

}  // namespace
