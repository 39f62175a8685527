// The register book's pages: 21 rows a page with their cells and marks,
// the page number out of the whole book, the refusals, the page total and
// the change-log lookup, against a real work file and golden page dumps.
#include "book/printing/clsLivroExistencias.h"

#include "book/printing/fEmiteLivros.h"

#include "core/DateText.h"
#include "core/Settings.h"
#include "data/lookups/Relogio.h"
#include "platform/print/PageDump.h"
#include "platform/print/Printer.h"
#include "tests/book/printing/LivroImpresso.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Each case starts from an empty Livros: 21 rows fill exactly one page, the 22nd opens a second,
// and the last page's footer numbers it out of the total; the printer is left in portrait after
// printing.
TEST_F(LivroImpresso, PagesHoldTwentyOneRowsAndCountTheWholeBook)
{
    struct Caso {
        int linhas;
        std::size_t paginas;
        QString ultima;
    };
    for (const Caso& c : {Caso{21, 1, "Página: 1 de 1"}, Caso{22, 2, "Página: 2 de 2"}}) {
        SCOPED_TRACE(c.linhas);
        pasta.exec("DELETE FROM Livros");
        linhasSimples(1, c.linhas);
        ASSERT_TRUE(livro().ImprimirLivro());
        ASSERT_EQ(paginas().size(), c.paginas);
        EXPECT_TRUE(textos(paginas().back()).contains(c.ultima));
        EXPECT_TRUE(textos(paginas().front()).contains("LIVRO DE REGISTO DE EXISTÊNCIAS"));
        EXPECT_EQ(impressora_->Orientation(), prn::Portrait);
    }
}

// The pages are dated by the program's clock, not the system's.
TEST_F(LivroImpresso, ThePagesCarryTheProgramsDay)
{
    // The book is built here rather than through livro(), which fixes DataImpressao, so the print
    // date has to come from Relogio.
    Relogio::Fixar(QDate(2019, 3, 4));
    linhasSimples(1, 2);
    clsLivroExistencias l(*impressora_);
    l.Proprietario = dono;
    l.Exploracao = marca();
    ASSERT_TRUE(l.ImprimirLivro());
    Relogio::Fixar(QDate());
    const QString impresso = "Processado por Computador  -  Impresso em: " + DateText::shortDate(QDate(2019, 3, 4));
    const QStringList textos = LivroImpresso::textos(paginas().front());
    EXPECT_TRUE(std::any_of(textos.begin(), textos.end(), [&](const QString& t) { return t.startsWith(impresso); }))
        << textos.join(u'\n').toStdString();
}

TEST_F(LivroImpresso, OnePageAloneKeepsItsNumberOutOfTheWholeBook)
{
    // 100 rows make 5 pages (21 × 4 = 84, the rest on a fifth); page 3 holds rows 43 to 63, and
    // printed alone it still reads 3 de 5 and shows no row from either side.
    linhasSimples(1, 100);
    ASSERT_TRUE(livro().ImprimirPaginaLivro(3, 43, 63));
    ASSERT_EQ(paginas().size(), 1u);
    const QStringList t = textos(paginas()[0]);
    EXPECT_TRUE(t.contains("Página: 3 de 5"));
    EXPECT_TRUE(t.contains("PT0000000043"));
    EXPECT_TRUE(t.contains("PT0000000063"));
    EXPECT_FALSE(t.contains("PT0000000042"));
    EXPECT_FALSE(t.contains("PT0000000064"));
}

TEST_F(LivroImpresso, RowsShowTheirCellsAndMarks)
{
    // Modelo 1 puts MOD. 160/DGV in the footer.
    GravarIni("Configuracao", "Modelo", "1");
    // Row 1 is a birth into this exploration; row 2 an exit with the animal missing; row 3 a death
    // flagged MortoExploracao; row 4 an exit of type 253 with an empty document, so its document
    // date goes unprinted; row 5 a deleted line; row 6 a plain death.
    linha(1, "PT0000000001",
          {{"DtNascimento", "2004-03-05"}, {"Sexo", "M"}, {"Raca", "CRUZADO DE CHAROLÊS E LIMOUSINE"},
           {"AuricularMae", "PT1234567890ABCD"}, {"EntDocumento", "N255"}, {"EntDocumentoData", "2004-03-06"},
           {"EntExploracao", "nascimento"}, {"Exploracao", marca()}, {"EntDataEntrada", "2004-03-05"}});
    linha(2, "PT0000000002",
          {{"EntDocumento", "G253123456"}, {"EntExploracao", "PTORIGEMMUITOLONGA99"},
           {"SaiDocumentoTipo", 255}, {"SaiDocumento", "D255"}, {"SaiDataSaida", "2024-02-28"}, {"Desaparecido", 1}});
    linha(3, "PT0000000003",
          {{"SaiDocumentoTipo", 255}, {"SaiDocumento", "D256"}, {"MorteData", "2024-04-04"},
           {"MortoExploracao", 1}});
    linha(4, "PT0000000004",
          {{"SaiDocumentoTipo", 253}, {"SaiDocumento", ""}, {"SaiDocumentoData", "2024-05-05"},
           {"SaiMatadouro", "MATADOUROS"}, {"SaiExploracao", "PTDESTINOMUITOLONGO1"},
           {"SaiDataSaida", "2024-05-06"}});
    linha(5, "PT0000000005", {{"LinhaEliminada", 1}, {"Sexo", "F"}});
    linha(6, "PT0000000006", {{"MorteData", "2024-07-01"}});
    // alteracao takes an id, a line and a key; keys match without regard to case, so SEXO marks
    // row 1, and row 4's mark comes from SaiExpDestino.
    alteracao(1, 1, "SEXO");
    alteracao(2, 5, "Sexo");
    alteracao(3, 6, "SaiExploracao");  // not a key of the page: marks nothing
    alteracao(4, 4, "SaiExpDestino");
    ASSERT_TRUE(livro().ImprimirLivro());
    ASSERT_EQ(paginas().size(), 1u);
    const QStringList t = textos(paginas()[0]);
    for (const char* esperado : {"2004-03-05", "Nascim.", "Desaparecido", "Na Exploração", "PT1234567890ABCD",
                                 "G253123456", "MOD. 160/DGV", "Página: 1 de 1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_FALSE(t.contains("2024-05-05")) << "no exit document: its date stays blank";
    EXPECT_FALSE(t.contains("CRUZADO DE CHAROLÊS E LIMOUSINE")) << "the breed is cut to its column";
    // Red corners on lines 1, 4 and 5; the blue A on 1 and 4; the red E on 5.
    EXPECT_EQ(imagens(paginas()[0]), 6);
    testfiles::compareWithGolden(prn::dumpPages(paginas()), "tests/book/printing/golden/livro_celulas.txt");
}

// LivrosColDesap picks where Desaparecido goes: 0 in column 13, 1 in 14, 2 in both, and 3 or 70000
// in neither; x 242 is taken as the border between the two columns.
TEST_F(LivroImpresso, MissingAnimalByTheColumnSetting)
{
    linha(1, "PT0000000001",
          {{"SaiDocumentoTipo", 255}, {"SaiDocumento", "D255"}, {"SaiDataSaida", "2024-02-28"}, {"Desaparecido", 1}});
    struct Caso {
        const char* valor;
        std::vector<int> colunas;
    };
    for (const Caso& c : {Caso{"0", {13}}, Caso{"1", {14}}, Caso{"2", {13, 14}}, Caso{"3", {}}, Caso{"70000", {}}}) {
        SCOPED_TRACE(c.valor);
        GravarIni("Configuracao", "LivrosColDesap", c.valor);
        ASSERT_TRUE(livro().ImprimirLivro());
        std::vector<int> colunas;
        for (const prn::TextItem& t : paginas()[0].texts())
            if (t.text == QStringLiteral("Desaparecido"))
                colunas.push_back(t.pos.x() < 242 ? 13 : 14);
        EXPECT_EQ(colunas, c.colunas);
        testfiles::compareWithGolden(prn::dumpPages(paginas()),
                                     QStringLiteral("tests/book/printing/golden/livro_desaparecido_%1.txt").arg(c.valor));
    }
}

// Modelo 0 prints no model, 1 prints MOD. 160/DGV, 2 prints its own value, and the literal MOD.
// 160/DGV prints nothing, so with no model the page number is the last text. The golden name turns
// spaces and slashes into underscores, giving livro_modelo_MOD._160_DGV.txt.
TEST_F(LivroImpresso, ModelTextInTheFooter)
{
    linhasSimples(1, 1);
    struct Caso {
        const char* valor;
        const char* texto;
    };
    for (const Caso& c : {Caso{"0", nullptr}, Caso{"1", "MOD. 160/DGV"}, Caso{"2", "2"}, Caso{"MOD. 160/DGV", nullptr}}) {
        SCOPED_TRACE(c.valor);
        GravarIni("Configuracao", "Modelo", c.valor);
        ASSERT_TRUE(livro().ImprimirLivro());
        const prn::PageRecord p = paginas()[0];
        const std::vector<prn::TextItem> t = p.texts();
        // The model is the last text of the page, near its foot.
        const prn::TextItem& ultimo = t.back();
        if (c.texto) {
            EXPECT_EQ(ultimo.text, QString::fromUtf8(c.texto));
            // The model text sits within 10 units of the page's foot.
            EXPECT_GT(ultimo.pos.y(), p.height() - 10);
        } else {
            EXPECT_TRUE(ultimo.text.startsWith("Página: "));
        }
        testfiles::compareWithGolden(prn::dumpPages(paginas()),
                                     QStringLiteral("tests/book/printing/golden/livro_modelo_%1.txt")
                                         .arg(QString::fromUtf8(c.valor).replace(u' ', u'_').replace(u'/', u'_')));
    }
}

TEST_F(LivroImpresso, APrinterErrorOnPageTwoDeliversNothing)
{
    // 22 rows so the book reaches a second page, written to a PDF inside a folder that does not
    // exist.
    linhasSimples(1, 22);
    const QString destino = pasta.local() + "/nao-existe/livro.pdf";
    impressora_->setOutput(prn::Output::PdfFile, destino);
    // One error box titled E R R O is queued as expected; pending 0 below shows it was shown.
    mensagens.expect("").withTitle("E R R O");
    EXPECT_FALSE(livro().ImprimirLivro());
    EXPECT_EQ(mensagens.pending(), 0);
    // After the failure nothing is left behind: no file, no open document, portrait restored and
    // no busy cursor.
    EXPECT_FALSE(QFile::exists(destino));
    EXPECT_FALSE(impressora_->documentOpen());
    EXPECT_EQ(impressora_->Orientation(), prn::Portrait);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LivroImpresso, TheBookAsAPdfFile)
{
    // 30 rows make two book pages; with Rostos the cover and the register are separate documents,
    // hence two files.
    linhasSimples(1, 30);
    const QString pdf = pasta.local() + "/livro.pdf";
    DocumentosEmPdf documentos(*impressora_, pasta.local());
    clsLivroExistencias l = livro();
    l.Rostos = true;
    ASSERT_TRUE(l.ImprimirLivro());
    ASSERT_EQ(documentos.ficheiros.size(), 2u);
    QString texto;
    for (const QString& f : documentos.ficheiros) {
        QProcess p;
        // The external pdftotext program reads each file back, writing its text to standard output
        // because of the - argument, and is given up to 60 seconds.
        p.start("pdftotext", {f, "-"});
        ASSERT_TRUE(p.waitForFinished(60000));
        texto += QString::fromUtf8(p.readAllStandardOutput());
    }
    EXPECT_TRUE(texto.contains("TERMO DE ABERTURA"));
    EXPECT_TRUE(texto.contains("LIVRO DE REGISTO DE EXISTÊNCIAS"));
    EXPECT_TRUE(texto.contains("Página: 2 de 2"));
}

TEST_F(LivroImpresso, EachMarkKeyMarksItsCellOnce)
{
    linha(1, "PT0000000001", {{"SaiDocumentoTipo", 253}});
    struct Caso {
        QVariant chave;
        int notas;
    };
    // Keys match without regard to case and DataMorte is a key, while SaiExploracao, MorteData and
    // a key with a trailing quote match no cell and mark nothing.
    const std::vector<Caso> casos{
        {"DTNASCIMENTO", 1}, {"sexo", 1}, {"Raca", 1}, {"AuricularMae", 1}, {"entdocumento", 1},
        {"EntDocumentoData", 1}, {"EntExploracao", 1}, {"EntDataEntrada", 1}, {"SaiDocumento", 1},
        {"SaiDocumentoData", 1}, {"SaiMatadouro", 1}, {"SAIEXPDESTINO", 1}, {"SaiDataSaida", 1}, {"DataMorte", 1},
        {"SaiExploracao", 0}, {"MorteData", 0}, {"Sexo'", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave.toString().toStdString());
        pasta.exec("DELETE FROM LivrosAlt");
        alteracao(1, 1, c.chave.toString());
        ASSERT_TRUE(livro().ImprimirLivro());
        // The cell's red corner, and the row's blue A once whatever the cells.
        EXPECT_EQ(imagens(paginas()[0]), c.notas * 2);
    }
    // Two keys of one cell still mark it once.
    pasta.exec("DELETE FROM LivrosAlt");
    // EntDocumento and EntDocumentoData share one cell, so together they still give one corner and
    // one A, 2 images.
    alteracao(1, 1, "EntDocumento");
    alteracao(2, 1, "EntDocumentoData");
    ASSERT_TRUE(livro().ImprimirLivro());
    EXPECT_EQ(imagens(paginas()[0]), 2);
}

TEST_F(LivroImpresso, DividirTextoEdgeCases)
{
    prn::Printer& p = *impressora_;
    p.setFontName("Arial");
    p.setFontSize(8);
    const double largo = 200;
    // Runs of spaces collapse and the ends are trimmed; text of spaces only gives one empty line
    // rather than none.
    EXPECT_EQ(clsLivroExistencias::DividirTexto("   ", 0, largo, p), QStringList({""}));
    EXPECT_EQ(clsLivroExistencias::DividirTexto("  Data   da  Morte ", 0, largo, p), QStringList({"Data da Morte"}));
    // The room that 197 and 212 leave breaks the heading into three lines.
    EXPECT_EQ(clsLivroExistencias::DividirTexto("Marca da Instalação de Destino", 197, 212, p),
              QStringList({"Marca da", "Instalação", "de Destino"}));
    // A word wider than the room keeps a line of its own.
    EXPECT_EQ(clsLivroExistencias::DividirTexto("a Verificação b", 0, 5, p), QStringList({"a", "Verificação", "b"}));
}

TEST_F(LivroImpresso, HistoryLinesInterleaveByLineNumber)
{
    linha(1, "PTATUAL1");
    linha(2, "PTHIST2", {}, "LivrosHST");
    linha(3, "PTATUAL3");
    ASSERT_TRUE(livro(true).ImprimirLivro());
    const QStringList t = textos(paginas()[0]);
    const auto i1 = t.indexOf("PTATUAL1"), i2 = t.indexOf("PTHIST2"), i3 = t.indexOf("PTATUAL3");
    EXPECT_TRUE(i1 >= 0 && i1 < i2 && i2 < i3);
    ASSERT_TRUE(livro(false).ImprimirLivro());
    EXPECT_FALSE(textos(paginas()[0]).contains("PTHIST2"));
}

TEST_F(LivroImpresso, RefusalsPrintNothing)
{
    // Each refusal is a message box queued on the scripted messages before the call; pending 0 at
    // the end shows every one was shown.
    const QString naoExiste = QStringLiteral("O Livro seleccionado não existe em ficheiro !...");
    const QString vazio = QStringLiteral("O Livro seleccionado não tem Animais inscritos !...");
    // No line at all: refused, not even an empty page nor the cover.
    mensagens.expect(vazio).withTitle("Ficheiro Vazio");
    clsLivroExistencias comRosto = livro();
    comRosto.Rostos = true;
    // With no rows the whole book gives Ficheiro Vazio, and with the cover ticked no page is
    // printed either.
    EXPECT_FALSE(comRosto.ImprimirLivro());
    EXPECT_EQ(impressora_->lastDocument().pageCount, 0);
    mensagens.expect(naoExiste).withTitle("Registo Não Existe");
    // A single page of a book with no rows answers Registo Não Existe instead.
    EXPECT_FALSE(livro().ImprimirPaginaLivro(1, 1, 21));
    clsLivroExistencias outra = livro();
    // A mark with no rows at all also answers Registo Não Existe.
    outra.Exploracao = QStringLiteral("NAOHA");
    mensagens.expect(naoExiste).withTitle("Registo Não Existe");
    EXPECT_FALSE(outra.ImprimirLivro());
    linhasSimples(1, 5);
    mensagens.expect(vazio).withTitle("Ficheiro Vazio");
    // Five rows fill only page 1, so page 2's range 22 to 42 is empty and refused with no page.
    EXPECT_FALSE(livro().ImprimirPaginaLivro(2, 22, 42));
    EXPECT_EQ(impressora_->lastDocument().pages.size(), 0u);
    // A book whose lines all went to history is there when history is asked for.
    pasta.exec("DELETE FROM Livros");
    linhasSimples(1, 5, "LivrosHST");
    // With history asked for, rows found only in LivrosHST are enough for the book to exist.
    EXPECT_TRUE(livro(true).ImprimirPaginaLivro(1, 1, 21));
    EXPECT_EQ(mensagens.pending(), 0);
}

// Pages are rows over 21 rounded up, history rows counted only when asked for: 20 + 2 is 1 page
// without history and 2 with, and 21 history rows alone are 0 and 1.
TEST_F(LivroImpresso, PageTotalCountsTheWholeBook)
{
    struct Caso {
        int atuais, historico;
        qint32 sem, com;
    };
    for (const Caso& c : {Caso{0, 0, 0, 0}, Caso{21, 0, 1, 1}, Caso{22, 0, 2, 2}, Caso{42, 0, 2, 2},
                          Caso{43, 0, 3, 3}, Caso{20, 2, 1, 2}, Caso{0, 21, 0, 1}}) {
        SCOPED_TRACE(QString("%1+%2").arg(c.atuais).arg(c.historico).toStdString());
        pasta.exec("DELETE FROM Livros");
        pasta.exec("DELETE FROM LivrosHST");
        linhasSimples(1, c.atuais);
        // With no history rows the range is empty and nothing is inserted.
        linhasSimples(c.atuais + 1, c.atuais + c.historico, "LivrosHST");
        EXPECT_EQ(livro(false).TotalPaginasLivro(), c.sem);
        EXPECT_EQ(livro(true).TotalPaginasLivro(), c.com);
    }
}

// Only the exact owner, mark, line and key report a change, the key compared without regard to
// case; a neighbouring line, another mark or owner, a key that is a prefix of the recorded one, or
// a key with quotes in it gives false.
TEST_F(LivroImpresso, CampoAlteradoLooksAtThatCellOnly)
{
    linha(1, "PT1");
    alteracao(1, 1, "EntDocumentoData");
    struct Caso {
        qint32 proprietario;
        QString exploracao;
        qint32 linha;
        QString chave;
        bool alterado;
    };
    for (const Caso& c : {Caso{dono, marca(), 1, "entdocumentoData", true}, Caso{dono, marca(), 2, "EntDocumentoData", false},
                          Caso{dono, "OUTRA", 1, "EntDocumentoData", false}, Caso{8, marca(), 1, "EntDocumentoData", false},
                          Caso{dono, marca(), 1, "EntDocumento", false}, Caso{dono, marca(), 1, "x' OR '1'='1", false}})
        EXPECT_EQ(clsLivroExistencias::CampoAlterado(c.proprietario, c.exploracao, c.linha, c.chave), c.alterado)
            << c.linha << c.chave.toStdString();
}

TEST_F(LivroImpresso, TotalPaginasSettingReadsOneAsYes)
{
    // With no setting written the total is printed; once written, only 1 reads as yes.
    EXPECT_TRUE(clsLivroExistencias::ImprimirTotalPaginas());
    for (const auto& [valor, esperado] : std::vector<std::pair<QString, bool>>{{"1", true}, {"0", false}, {"", false}, {"sim", false}}) {
        GravarIni("Configuracao", "TotalPaginas", valor);
        EXPECT_EQ(clsLivroExistencias::ImprimirTotalPaginas(), esperado) << valor.toStdString();
    }
}

TEST_F(LivroImpresso, DividirTextoFillsLinesGreedily)
{
    prn::Printer& p = *impressora_;
    p.setFontName("Arial");
    p.setFontSize(8);
    // Words go on a line while they fit, else a new line starts: with 10 and 25 the two words
    // part, while Matadouro stays whole with 197 and 212, and empty text still gives one empty
    // line.
    EXPECT_EQ(clsLivroExistencias::DividirTexto("Sequência Numérica", 10, 25, p), QStringList({"Sequência", "Numérica"}));
    EXPECT_EQ(clsLivroExistencias::DividirTexto("", 10, 25, p), QStringList({""}));
    EXPECT_EQ(clsLivroExistencias::DividirTexto("Matadouro", 197, 212, p), QStringList({"Matadouro"}));
}

// Runs the dialog of Imprimir, acting on it once it is shown (its set-up
// lets events run before it is).
void agirQuandoVisivel(const std::function<void(fEmiteLivros&)>& agir)
{
    // Zero-delay timers poll the top-level widgets: the first visible fEmiteLivros gets agir once
    // and polling stops; while none is visible the function queues itself again, so it keeps
    // polling for as long as no dialog shows.
    QTimer::singleShot(0, [agir] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* forma = qobject_cast<fEmiteLivros*>(w);
            if (forma && forma->isVisible()) {
                agir(*forma);
                return;
            }
        }
        agirQuandoVisivel(agir);
    });
}

// The action is queued before Imprimir, since Imprimir runs the dialog itself and the timer can
// only fire while that dialog runs.
void comDialogo(clsLivroExistencias& livro, const std::function<void(fEmiteLivros&)>& agir)
{
    agirQuandoVisivel(agir);
    livro.Imprimir();
}

// On opening, the register and its cover are ticked, everything else is not, and the two change
// sub-boxes are disabled.
TEST_F(LivroImpresso, DialogStartsWithTheRegisterAndItsCoverTicked)
{
    fEmiteLivros f;
    EXPECT_EQ(f.windowTitle(), "Emissão de Livros");
    EXPECT_TRUE(f.Livro[0]->isChecked());
    EXPECT_TRUE(f.Rosto->isChecked());
    for (QCheckBox* c : {f.Livro[1], f.cHistorico, f.cAlteracoes, f.cAlteracoesPar, f.cObs})
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(f.cAlteracoesPar->isEnabled());
    EXPECT_FALSE(f.cObs->isEnabled());
    EXPECT_TRUE(f.impressora->text().startsWith("Impressora: "));
    // The change records govern their two sub-boxes.
    f.cAlteracoes->click();
    EXPECT_TRUE(f.cAlteracoesPar->isEnabled());
    f.cObs->click();
    f.cAlteracoesPar->click();
    // Unticking the change records both clears and disables the sub-boxes, even those ticked a
    // moment before.
    f.cAlteracoes->click();
    for (QCheckBox* c : {f.cAlteracoesPar, f.cObs}) {
        EXPECT_FALSE(c->isChecked());
        EXPECT_FALSE(c->isEnabled());
    }
}

TEST_F(LivroImpresso, EmitirWithNothingToPrintOnlyBeeps)
{
    fEmiteLivros f;
    int terminou = 0;
    QObject::connect(&f, &fEmiteLivros::Terminou, [&] { ++terminou; });
    // History alone, with the register unticked, is nothing to print: one beep and no Terminou.
    f.Livro[0]->setChecked(false);
    f.cHistorico->setChecked(true);
    f.bEmitir->click();
    EXPECT_EQ(mensagens.beeps(), 1);
    EXPECT_EQ(terminou, 0);
}

TEST_F(LivroImpresso, CancelAndEscPrintNothingAndKeepTheOptions)
{
    linhasSimples(1, 3);
    // Both ways out leave the book's flags as they came in: Historico and Alteracoes stay true
    // though history was unticked in the dialog, Rostos stays false, and no page is printed.
    for (bool esc : {false, true}) {
        clsLivroExistencias l = livro(true);
        l.Alteracoes = true;
        comDialogo(l, [esc](fEmiteLivros& f) {
            f.cHistorico->setChecked(false);
            if (esc) {
                QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&f, &tecla);
            } else {
                f.bCancelar->click();
            }
        });
        EXPECT_TRUE(l.Historico);
        EXPECT_TRUE(l.Alteracoes);
        EXPECT_FALSE(l.Rostos);
        EXPECT_EQ(impressora_->lastDocument().pageCount, 0);
    }
}

TEST_F(LivroImpresso, EveryBoxTickedRunsTheDocumentsInOrder)
{
    // Three rows, a deleted history row, one registered change and one parameter change, so each
    // listing has something in it.
    linhasSimples(1, 3);
    linha(4, "PTHISTORICO", {{"LinhaEliminada", 1}}, "LivrosHST");
    alteracao(1, 2, "Sexo");
    pasta.exec("INSERT INTO ExploracoesAlt (Proprietario, Exploracao, ID, DtAlteracao, Utilizador, Campo, ValorAnt, "
               "ValorPos) VALUES (?, ?, 1, '2024-01-02 10:00:00', 'Administrador', 'Número do Livro', 'L-0', 'L-1')",
               {dono, marca()});
    clsLivroExistencias l = livro();
    {
        // This redirect lives in the block so it has put back the earlier chooser before the
        // second one below saves the chooser in place.
        DocumentosEmPdf documentos(*impressora_, pasta.local());
        comDialogo(l, [](fEmiteLivros& f) {
            for (QCheckBox* c : {f.Livro[1], f.cHistorico, f.cAlteracoes, f.cAlteracoesPar, f.cObs})
                c->click();
            f.bEmitir->click();
        });
        // Seven documents in this order: cover and register, annex cover and annex, then the
        // changed records, the parameter changes and the deleted lines.
        EXPECT_EQ(documentos.titulos,
                  (std::vector<QString>{"Rosto do Livro MT D'OURO", "Livro de Registo MT D'OURO",
                                        "Rosto do Anexo MT D'OURO", "Anexo MT D'OURO",
                                        "LISTAGEM DE REGISTOS ALTERADOS", "LISTAGEM DE ALTERAÇÕES AOS PARÂMETROS DO LIVRO",
                                        "LISTAGEM DE LINHAS ELIMINADAS"}));
    }
    EXPECT_EQ(mensagens.pending(), 0);
    // The options ticked in the dialog are written back into the book.
    EXPECT_TRUE(l.Rostos && l.Historico && l.Alteracoes && l.Observacoes);
    // Without the parameters box their listing is left out; the change
    // records alone print no book.
    DocumentosEmPdf documentos(*impressora_, pasta.local());
    comDialogo(l, [](fEmiteLivros& f) {
        f.Livro[0]->click();
        f.cHistorico->click();
        f.cAlteracoes->click();
        f.bEmitir->click();
    });
    EXPECT_EQ(documentos.titulos,
              (std::vector<QString>{"LISTAGEM DE REGISTOS ALTERADOS", "LISTAGEM DE LINHAS ELIMINADAS"}));
    EXPECT_EQ(mensagens.pending(), 0);
}

}  // namespace
