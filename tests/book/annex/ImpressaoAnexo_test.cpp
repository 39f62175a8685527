// The printed annex: its pages (21 rows, years, deleted lines, footer and
// model designation), its cover, the whole and one-page runs with their
// refusals, and the printer left as it was found, against a real work file
// and golden page dumps.
#include "book/printing/clsLivroExistencias.h"

#include "core/Settings.h"
#include "platform/print/PageDump.h"
#include "platform/print/Printer.h"
#include "tests/book/printing/LivroImpresso.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QFile>

namespace {

// Adds to LivroImpresso two helpers: one fills book lines together with their annex years, and one
// compares the printed pages with a golden text dump.
class AnexoImpresso : public LivroImpresso {
protected:
    // Lines de..ate of the book, each with a year in its male first class
    // and its tenth allowance.
    void linhasComAnos(int de, int ate, const QString& tabela = QStringLiteral("Livros"))
    {
        // All the inserts of one call share a single transaction, committed after the loop.
        pasta.exec("BEGIN");
        for (int i = de; i <= ate; ++i) {
            linha(i, QString("PT%1").arg(i, 10, 10, QChar('0')), {}, tabela);
            pasta.exec("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, PremiosMachos1, IndemComp10) "
                       "VALUES (?, ?, ?, ?, ?)",
                       {dono, marca(), i, 2000 + i % 20, 1990 + i % 10});
        }
        pasta.exec("COMMIT");
    }

    static void golden(const std::vector<prn::PageRecord>& p, const QString& nome)
    {
        // The golden file is looked up by name under tests/book/annex/golden with a .txt suffix.
        testfiles::compareWithGolden(prn::dumpPages(p), "tests/book/annex/golden/" + nome + ".txt");
    }
};

// Twenty-one rows fit on a page: 1 or 21 lines print one page and 22 lines print two. The footer
// of the last page names both its number and the total.
TEST_F(AnexoImpresso, PagesHoldTwentyOneRowsEach)
{
    struct Caso {
        int linhas;
        std::size_t paginas;
        const char* ultima;
    };
    for (const Caso& c : {Caso{1, 1, "Página: 1 de 1"}, Caso{21, 1, "Página: 1 de 1"}, Caso{22, 2, "Página: 2 de 2"}}) {
        SCOPED_TRACE(c.linhas);
        // Each case empties both tables first so the line counts of earlier cases do not add up.
        pasta.exec("DELETE FROM Livros");
        pasta.exec("DELETE FROM LivrosAnexo");
        linhasComAnos(1, c.linhas);
        ASSERT_TRUE(livro().ImprimirAnexo());
        ASSERT_EQ(paginas().size(), c.paginas);
        const QStringList t = textos(paginas().back());
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.ultima)));
        EXPECT_TRUE(t.contains(QStringLiteral("ANEXO AO REGISTO DE EXISTÊNCIAS E DESLOCAÇÕES DE BOVINOS")));
        EXPECT_TRUE(t.contains(marca()));
        EXPECT_EQ(impressora_->Orientation(), prn::Portrait) << "the printer is left as it was found";
        golden(paginas(), QStringLiteral("anexo_%1_linhas").arg(c.linhas));
    }
}

TEST_F(AnexoImpresso, YearsDeletedLinesAndMissingAnnexRecords)
{
    linha(1, "PT1");  // no annex record: empty years
    linha(2, "PT2", {{"LinhaEliminada", 1}});
    linha(3, "PT3");
    pasta.exec("INSERT INTO LivrosAnexo (Proprietario, Exploracao, Linha, PremiosMachos1, PremiosMachos2, PremiosVacas1, "
               "PremiosVacas10, IndemComp1, IndemComp10) VALUES (?, ?, 2, 2001, 0, 2002, 2003, 2004, 2005), "
               "(?, ?, 3, 0, 0, 0, 0, 0, 0)",
               {dono, marca(), dono, marca()});
    ASSERT_TRUE(livro().ImprimirAnexo());
    ASSERT_EQ(paginas().size(), 1u);
    const QStringList t = textos(paginas()[0]);
    for (const char* ano : {"2001", "2002", "2003", "2004", "2005"})
        EXPECT_TRUE(t.contains(ano)) << ano;
    EXPECT_FALSE(t.contains("0")) << "a year stored as 0 prints nothing";
    EXPECT_EQ(imagens(paginas()[0]), 1) << "the deleted line's mark";
    // Counts the filled boxes among the page's items; exactly one is expected with this data.
    int barras = 0;
    const std::vector<prn::PageRecord> impressas = paginas();
    for (const prn::Item& i : impressas[0].items)
        if (const auto* b = std::get_if<prn::BoxItem>(&i); b && b->fill)
            ++barras;
    EXPECT_EQ(barras, 1);
    golden(paginas(), QStringLiteral("anexo_eliminada"));
}

TEST_F(AnexoImpresso, OnePageKeepsItsNumberAndTheRangeIsInclusive)
{
    linhasComAnos(1, 50);
    clsLivroExistencias l = livro();
    ASSERT_TRUE(l.ImprimirPaginaAnexo(3, 43, 45));
    EXPECT_EQ(l.NumeroPagina(), 3);
    ASSERT_EQ(paginas().size(), 1u);
    const QStringList t = textos(paginas()[0]);
    EXPECT_TRUE(t.contains(QStringLiteral("Página: 3 de 3")));
    for (const char* n : {"43", "44", "45"})
        EXPECT_TRUE(t.contains(n)) << n;
    for (const char* n : {"42", "46"})
        EXPECT_FALSE(t.contains(n)) << n;
    golden(paginas(), QStringLiteral("anexo_pagina_3"));
}

// The cases run in order and GravarIni keeps its value, so the "no entry" case must come first.
// "0" and "x" add no designation, so the footer is the last text. "1" prints "MOD. 384/INGA" and
// "2" prints "2", within 10 units of the page's bottom.
TEST_F(AnexoImpresso, ModelDesignationFromTheSetting)
{
    linhasComAnos(1, 1);
    struct Caso {
        const char* valor;  // nullptr: no entry
        const char* texto;
        const char* ficheiro;
    };
    for (const Caso& c : {Caso{nullptr, nullptr, "ausente"}, Caso{"0", nullptr, "0"}, Caso{"x", nullptr, "x"},
                          Caso{"1", "MOD. 384/INGA", "1"}, Caso{"2", "2", "2"}}) {
        SCOPED_TRACE(c.ficheiro);
        if (c.valor)
            GravarIni("Configuracao", "ModeloINGA", c.valor);
        ASSERT_TRUE(livro().ImprimirAnexo());
        const std::vector<prn::TextItem> t = paginas()[0].texts();
        if (c.texto) {
            EXPECT_EQ(t.back().text, QString::fromUtf8(c.texto));
            EXPECT_GT(t.back().pos.y(), paginas()[0].height() - 10);
        } else {
            EXPECT_TRUE(t.back().text.startsWith("Página: "));
        }
        golden(paginas(), QStringLiteral("anexo_modelo_%1").arg(c.ficheiro));
    }
}

TEST_F(AnexoImpresso, CoverVariants)
{
    // The repeated observations are far longer than the cover's frame, and the opening date is
    // NULL. The helpers' defaults are not used for this exploration.
    pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao, Designacao, LivroNumero, LivroAnexo, Obs, "
               "LivroDtAbertura, LivroEmissor) VALUES (?, 'PTABC12', 'Monte', 'L-2', 'A-2', ?, NULL, 'Chefe')",
               {dono, QString("Observações gerais da exploração que se repetem. ").repeated(30)});
    linha(1, "PT1", {}, "Livros", dono, "PTABC12");
    GravarIni("Configuracao", "TotalPaginas", "0");
    clsLivroExistencias l = livro();
    l.Exploracao = "PTABC12";
    l.Rostos = true;
    {
        // The collector lives only inside this block; once it is gone the printer is set to Keep,
        // so the cover printed next can be inspected page by page.
        DocumentosEmPdf documentos(*impressora_, pasta.local());
        ASSERT_TRUE(l.ImprimirAnexo());
        // With Rostos set, a whole-annex run prints two documents, the cover first and then the
        // annex, each titled with the mark.
        EXPECT_EQ(documentos.titulos, (std::vector<QString>{"Rosto do Anexo PTABC12", "Anexo PTABC12"}));
    }
    impressora_->setOutput(prn::Output::Keep);
    ASSERT_TRUE(l.ImprimirRostoAnexo());
    ASSERT_EQ(paginas().size(), 1u);
    const QStringList t = textos(paginas()[0]);
    EXPECT_TRUE(t.contains("INGA"));
    EXPECT_TRUE(t.contains("APLICÁVEL AOS PRODUTORES QUE BENEFICIAM DE AJUDAS SIGC"));
    EXPECT_TRUE(t.contains("0000")) << "no opening date";
    EXPECT_FALSE(t.join("").contains("Total de Páginas")) << "TotalPaginas 0";
    // The mark's characters past the fifth box go on unboxed.
    for (const char* c : {"P", "T", "A", "B", "C", "1", "2"})
        EXPECT_TRUE(t.contains(c)) << c;
    // The observations stop at the frame's last line.
    EXPECT_LT(t.join(" ").count("repetem."), 30);
    EXPECT_EQ(impressora_->Orientation(), prn::Portrait);
    golden(paginas(), QStringLiteral("anexo_rosto"));
}

// Covers the refusals in order. An empty book with covers asks for "Ficheiro Vazio" and prints
// nothing, not even the cover. An unknown mark gives "Registo Não Existe". A page run on a book
// with no lines gives "não existe" and leaves NumeroPagina at 3. A range past the last of five
// lines gives "Ficheiro Vazio".
TEST_F(AnexoImpresso, RunsRefuseWhatIsNotThere)
{
    const QString naoExiste = QStringLiteral("O Livro seleccionado não existe em ficheiro !...");
    const QString vazio = QStringLiteral("O Livro seleccionado não tem Animais inscritos !...");
    clsLivroExistencias comRosto = livro();
    comRosto.Rostos = true;
    mensagens.expect(vazio).exactly().withTitle("Ficheiro Vazio").withStyle(msg::OKOnly | msg::Exclamation);
    EXPECT_FALSE(comRosto.ImprimirAnexo());
    EXPECT_EQ(impressora_->lastDocument().pageCount, 0) << "no cover either";
    clsLivroExistencias outra = livro();
    outra.Exploracao = "NAOHA";
    mensagens.expect(naoExiste).exactly().withTitle("Registo Não Existe");
    EXPECT_FALSE(outra.ImprimirAnexo());
    mensagens.expect(naoExiste).exactly().withTitle("Registo Não Existe");
    clsLivroExistencias pagina = livro();
    EXPECT_FALSE(pagina.ImprimirPaginaAnexo(3, 1, 21));
    EXPECT_EQ(pagina.NumeroPagina(), 3);
    linhasComAnos(1, 5);
    mensagens.expect(vazio).exactly().withTitle("Ficheiro Vazio");
    EXPECT_FALSE(livro().ImprimirPaginaAnexo(2, 22, 42));
    // A book whose lines all went to history is there when history is asked for.
    pasta.exec("DELETE FROM Livros");
    linhasComAnos(6, 8, "LivrosHST");
    mensagens.expect(naoExiste).exactly().withTitle("Registo Não Existe");
    EXPECT_FALSE(livro(false).ImprimirPaginaAnexo(1, 1, 21));
    EXPECT_TRUE(livro(true).ImprimirPaginaAnexo(1, 1, 21));
    EXPECT_TRUE(textos(paginas()[0]).contains("7"));
    // Every expected message was shown and none is left waiting.
    EXPECT_EQ(mensagens.pending(), 0);
}

TEST_F(AnexoImpresso, HistoryLinesInterleaveByLineNumber)
{
    linhasComAnos(1, 1);
    linhasComAnos(2, 2, "LivrosHST");
    linhasComAnos(3, 3);
    ASSERT_TRUE(livro(true).ImprimirAnexo());
    const QStringList t = textos(paginas()[0]);
    const auto i1 = t.indexOf("1"), i2 = t.indexOf("2"), i3 = t.indexOf("3");
    EXPECT_TRUE(i1 >= 0 && i1 < i2 && i2 < i3);
    EXPECT_TRUE(t.contains("Página: 1 de 1"));
    ASSERT_TRUE(livro(false).ImprimirAnexo());
    EXPECT_FALSE(textos(paginas()[0]).contains("2"));
}

// A PDF into a folder that does not exist makes the run fail. The run shows an error titled "E R R
// O" and leaves no file and no open document. It also puts the printer back to portrait and leaves
// no override cursor.
TEST_F(AnexoImpresso, APrinterFailureDiscardsTheDocumentAndRestoresThePrinter)
{
    linhasComAnos(1, 22);
    const QString destino = pasta.local() + "/nao-existe/anexo.pdf";
    impressora_->setOutput(prn::Output::PdfFile, destino);
    mensagens.expect("").withTitle("E R R O");
    EXPECT_FALSE(livro().ImprimirAnexo());
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_FALSE(QFile::exists(destino));
    EXPECT_FALSE(impressora_->documentOpen());
    EXPECT_EQ(impressora_->Orientation(), prn::Portrait);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
