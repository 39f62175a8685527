// The book's change listings: their rows and goldens from small fixtures,
// the shared frame's rules as tables, the selection on a real work file, and
// failures that must deliver nothing.
#include "book/changes/ListagensAlteracoes.h"

#include "book/changes/MolduraAlteracoes.h"
#include "core/ProgramState.h"
#include "core/DateText.h"
#include "core/Settings.h"
#include "platform/db/Schema.h"
#include "platform/print/PageDump.h"
#include "tests/book/printing/LivroImpresso.h"
#include "tests/support/TestFiles.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QProcess>

#include <functional>
#include <optional>

namespace {

// Fixture that seeds parameter changes and deleted lines for the owner `dono` and can run
// `MolduraAlteracoes` alone on the fixture's printer, so each listing's rows, layout and failures
// can be checked against recorded pages.
class ListagensLivro : public LivroImpresso {
protected:
    // Inserts one row into ExploracoesAlt for `dono` and the given mark, which defaults to
    // `marca()`. The QVariant arguments let a test store nulls. `id` is passed explicitly because
    // rows with the same moment are expected to come back ordered by ID.
    void parametro(qint32 id, const QVariant& momento, const QVariant& utilizador, const QVariant& campo,
                   const QVariant& anterior, const QVariant& posterior, const QString& exploracao = marca())
    {
        pasta.exec("INSERT INTO ExploracoesAlt (Proprietario, Exploracao, ID, DtAlteracao, Utilizador, Campo, "
                   "ValorAnt, ValorPos) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {dono, exploracao, id, momento, utilizador, campo, anterior, posterior});
    }

    // Writes book line `numero` with animal "PT<numero>" (3 gives "PT3") flagged LinhaEliminada =
    // 1, with the given date, control date, user and reason. `tabela` lets a test put the line in
    // LivrosHST instead of Livros.
    void eliminada(qint32 numero, const QVariant& momento, const QVariant& controlo, const QVariant& utilizador,
                   const QVariant& motivo, const QString& tabela = QStringLiteral("Livros"))
    {
        linha(numero, QString("PT%1").arg(numero),
              {{"LinhaEliminada", 1}, {"LinhaEliminadaDt", momento}, {"DtControlo", controlo},
               {"LinhaEliminadaUser", utilizador}, {"LinhaEliminadaMotivo", motivo}},
              tabela);
    }

    // Runs the frame over n rows of one text each.
    std::vector<prn::PageRecord> moldura(int n)
    {
        // The issue date is fixed at 2024-06-30, so the "Data de Emissão" text can be looked up
        // exactly in FrameMargins.
        LivroListado l;
        l.proprietario = dono;
        l.exploracao = marca();
        l.data = QDate(2024, 6, 30);
        MolduraAlteracoes m(*impressora_, l, "TITULO", {"A", "B"});
        // The limits lambda gives three boundaries: the left edge, a fixed 100, and width − 1.
        // FrameMargins relies on the 100 to tell column rules from full-width rules. Each row is
        // printed one unit right of the first boundary as "linha <i+1>", so rows can be counted by
        // the prefix "linha ".
        m.Imprimir([](double esquerda, double largura) { return std::vector<double>{esquerda, 100, largura - 1}; },
                   std::size_t(n), [&](std::size_t i) {
                       impressora_->setCurrentX(m.X(0) + 1);
                       impressora_->Print(QStringLiteral("linha %1").arg(i + 1));
                   });
        // The document is ended before the recorded pages are read back.
        impressora_->EndDoc();
        return paginas();
    }

    static int contar(const prn::PageRecord& p, const QString& prefixo)
    {
        int n = 0;
        for (const prn::TextItem& t : p.texts())
            n += t.text.startsWith(prefixo) ? 1 : 0;
        return n;
    }

    // Returns the first text item equal to `t`, or nullptr. The items are copied into a static
    // vector so the pointer outlives the call, but the next call reassigns that vector. Each
    // pointer must therefore be used before `texto` is called again.
    static const prn::TextItem* texto(const prn::PageRecord& p, const QString& t)
    {
        static std::vector<prn::TextItem> textos;
        textos = p.texts();
        for (const prn::TextItem& i : textos)
            if (i.text == t)
                return &i;
        return nullptr;
    }
};

TEST_F(ListagensLivro, ParameterChangesGolden)
{
    // Rows: IDs 1 and 2 share a moment, ID 3 is dated only, and ID 4 belongs to mark "OUTRA", so
    // the read must return three rows.
    parametro(2, "2024-03-04 10:20:30", "Administrador", "Número do Livro", "L-0", "L-1");
    parametro(1, "2024-03-04 10:20:30", "MARIA MADALENA SOUSA", "Direcção Regional de Agricultura",
              QVariant(), QVariant());
    parametro(3, "2024-01-01", QVariant(),
              "Emissor da Autorização de Informatização do Livro de Registo de Existências e Deslocações de Bovinos",
              "Um valor anterior bem mais comprido do que a sua coluna", "x");
    parametro(4, QVariant(), "Outro", "Campo", "a", "b", "OUTRA");
    // The expected order is by moment, then by ID. ID 3 (2024-01-01) comes first, then ID 1 with
    // its null previous value read as "", then ID 2.
    const auto linhas = ListagensAlteracoes::LerAlteracoesParametros(dono, marca());
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_FALSE(linhas[0].momento.isValid() && linhas[0].momento.date().year() != 2024);
    EXPECT_EQ(linhas[1].anterior, "") << "same moment: by ID";
    EXPECT_EQ(linhas[2].campo, "Número do Livro");
    ASSERT_TRUE(livro().ListarAlteracoesParametros());
    ASSERT_EQ(paginas().size(), 1u);
    const prn::PageRecord p = paginas().at(0);
    EXPECT_EQ(p.orientation(), prn::Portrait);
    // A date-only moment is listed as midnight with the full DataHora format.
    EXPECT_NE(texto(p, ListagensAlteracoes::DataHora(QDateTime(QDate(2024, 1, 1), QTime(0, 0)))), nullptr);
    EXPECT_NE(texto(p, "Um valor anterior bem mais comprido do que a sua coluna"), nullptr) << "values run over";
    EXPECT_EQ(contar(p, "Emissor da Autorização"), 1);
    EXPECT_EQ(texto(p, linhas[0].campo), nullptr) << "the field is cut";
    EXPECT_EQ(texto(p, "MARIA MADALENA SOUSA"), nullptr) << "the user is cut";
    testfiles::compareWithGolden(prn::dumpPages(paginas()), "tests/book/changes/golden/parametros.txt");
}

TEST_F(ListagensLivro, DeletedLinesGoldenWithHistoryInterleaved)
{
    eliminada(3, "2024-05-06 07:08:09", "2024-05-06", "Administrador", "Linha repetida por engano");
    eliminada(1, QVariant(), "2023-02-03", QVariant(), QVariant());
    eliminada(2, QVariant(), QVariant(), "", "Um motivo tão comprido que nunca caberia na coluna das observações "
                                             "desta listagem, nem mesmo com a folha ao baixo", "LivrosHST");
    linha(4, "PTVIVA");
    ASSERT_TRUE(livro(true).ListarLinhasEliminadas());
    const prn::PageRecord p = paginas().at(0);
    for (const QString& t : {ListagensAlteracoes::DataHora(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))),
                             DateText::shortDate(QDate(2023, 2, 3)), QStringLiteral("????"),
                             QStringLiteral("Linha repetida por engano")})
        EXPECT_NE(texto(p, t), nullptr) << t.toStdString();
    const auto linhas = ListagensAlteracoes::LerLinhasEliminadas(dono, marca(), true);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[1].linha, 2);
    testfiles::compareWithGolden(prn::dumpPages(paginas()), "tests/book/changes/golden/eliminadas.txt");
    EXPECT_EQ(ListagensAlteracoes::LerLinhasEliminadas(dono, marca(), false).size(), 2u);
}

TEST_F(ListagensLivro, AlteredRecordsGoldenWithAndWithoutObservations)
{
    alteracao(2, 5, "saidatasaida", "2024-02-03 04:05:06", "");
    alteracao(1, 5, "SaiDocumento", "2024-02-03 04:05:06",
              "Uma observação comprida que ocupa três linhas na caixa das observações, porque a caixa tem a largura "
              "das colunas da data, dos valores e do utilizador, e o texto continua ainda mais além, até chegar à "
              "terceira linha da caixa, onde por fim acaba sem mais nada que dizer sobre a alteração feita a esta linha do "
              "livro de registo");
    alteracao(3, 1, "DtNascimento", "2024-02-01", QVariant());
    // The same rows are printed with observations off and then on. Each pass builds a fresh book
    // and checks its own golden file.
    for (bool observacoes : {false, true}) {
        SCOPED_TRACE(observacoes);
        clsLivroExistencias l = livro();
        l.Observacoes = observacoes;
        ASSERT_TRUE(l.ListarRegistosAlterados());
        const prn::PageRecord p = paginas().at(0);
        EXPECT_EQ(contar(p, "Observações:"), observacoes ? 3 : 0);
        testfiles::compareWithGolden(prn::dumpPages(paginas()),
                                     observacoes ? "tests/book/changes/golden/alterados_observacoes.txt"
                                                 : "tests/book/changes/golden/alterados.txt");
    }
    const auto linhas = ListagensAlteracoes::LerRegistosAlterados(dono, marca());
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].linha, 1);
    EXPECT_EQ(linhas[1].campo, "SaiDocumento") << "one line's changes by ID";
}

TEST_F(ListagensLivro, BoundariesInTheirOrder)
{
    // The last boundary of each listing is width − 1, here 199 for 200. For parameters the column
    // widths from 15 are 25, 25, 74, 30 and 30.
    EXPECT_EQ(ListagensAlteracoes::LimitesParametros(15, 200), (std::vector<double>{15, 40, 65, 139, 169, 199}));
    EXPECT_EQ(ListagensAlteracoes::LimitesEliminadas(15, 200), (std::vector<double>{15, 27, 62, 92, 199}));
    EXPECT_EQ(ListagensAlteracoes::LimitesAlterados(15, 200), (std::vector<double>{15, 27, 67, 102, 138, 174, 199}));
    // An invalid moment yields an empty string; otherwise the short date is followed by "
    // hh:mm:ss".
    EXPECT_EQ(ListagensAlteracoes::DataHora(QDateTime()), "");
    EXPECT_EQ(ListagensAlteracoes::DataHora(QDateTime(QDate(2024, 1, 2), QTime(0, 0))),
              DateText::shortDate(QDate(2024, 1, 2)) + " 00:00:00");
}

TEST_F(ListagensLivro, FrameMargins)
{
    // Each case holds the top and left margin texts written to the settings (null means none are
    // written) and the margins expected in effect.
    struct Caso {
        const char* topo;
        const char* esquerda;
        double t, l;
    };
    std::optional<double> abaixoDoTopo;
    // Missing, zero and unparsable margins all fall back to top 10 and left 15. The missing case
    // must run first because the settings written by later cases stay in place.
    for (const Caso& c : {Caso{nullptr, nullptr, 10, 15}, Caso{"00", "00", 10, 15}, Caso{"x", "x", 10, 15},
                          Caso{"12", "25", 12, 25}}) {
        SCOPED_TRACE(c.esquerda ? c.esquerda : "missing");
        if (c.topo) {
            GravarIni("Configuracao", "MargemTop", c.topo);
            GravarIni("Configuracao", "MargemEsq", c.esquerda);
        }
        const prn::PageRecord p = moldura(1).at(0);
        const prn::TextItem* data = texto(p, "Data de Emissão: " + DateText::shortDate(QDate(2024, 6, 30)));
        ASSERT_NE(data, nullptr);
        // The issue date starts exactly at the left margin.
        EXPECT_DOUBLE_EQ(data->pos.x(), c.l);
        // The title stands as far under the top margin whatever the margin.
        const prn::TextItem* titulo = texto(p, "TITULO");
        ASSERT_NE(titulo, nullptr);
        // The first case fixes the title's offset below the top margin, and every later case must
        // match it.
        if (!abaixoDoTopo)
            abaixoDoTopo = titulo->pos.y() - c.t;
        EXPECT_NEAR(titulo->pos.y() - c.t, *abaixoDoTopo, 1e-9);
        const prn::TextItem* pagina = texto(p, "Página: 1");
        ASSERT_NE(pagina, nullptr);
        impressora_->setFont(pagina->font);
        // The page number is right-aligned so that its text ends at width − 1.
        EXPECT_NEAR(pagina->pos.x() + impressora_->TextWidth("Página: 1"), p.width() - 1, 1e-6);
        // Each horizontal rule either spans from the left margin to width − 1 or starts at the
        // limits lambda's boundary 100.
        for (const prn::Item& i : p.items)
            if (const auto* l = std::get_if<prn::LineItem>(&i); l && l->from.y() == l->to.y())
                EXPECT_TRUE(l->from.x() == c.l && l->to.x() == p.width() - 1 || l->from.x() == 100);
    }
}

TEST_F(ListagensLivro, FrameCompanyLogoKeepsItsProportions)
{
    Arranque::RegistoPersonal antes = Arranque::DadosPersonal;
    struct Caso {
        QSize tamanho;
        QSizeF caixa;
        double xNome;
    };
    // Both cases agree with scaling into a 30 by 20 box. 40×20 scales by 0.75 to 30×15 and 20×40
    // by 0.5 to 10×20. The name then starts 2 past the picture: 15+30+2 = 47 and 15+10+2 = 27.
    for (const Caso& c : {Caso{{40, 20}, {30, 15}, 15 + 32}, Caso{{20, 40}, {10, 20}, 15 + 12}}) {
        // A solid image is encoded to PNG bytes because the Logo field holds encoded data, not
        // pixels.
        QImage logo(c.tamanho, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        logo.save(&b, "PNG");
        Arranque::DadosPersonal.UsaLogo = true;
        Arranque::DadosPersonal.Logo = png;
        Arranque::DadosPersonal.Nome = "Empresa";
        const prn::PageRecord p = moldura(1).at(0);
        // The logo is expected as the second recorded item on the page.
        const auto* figura = std::get_if<prn::PictureItem>(&p.items.at(1));
        ASSERT_NE(figura, nullptr);
        EXPECT_NEAR(figura->rect.width(), c.caixa.width(), 1e-6);
        EXPECT_NEAR(figura->rect.height(), c.caixa.height(), 1e-6);
        const prn::TextItem* nome = texto(p, "Empresa");
        ASSERT_NE(nome, nullptr);
        EXPECT_NEAR(nome->pos.x(), c.xNome, 1e-6);
    }
    Arranque::DadosPersonal = antes;
}

TEST_F(ListagensLivro, FramePageBreakTotalAndFooter)
{
    // Rows a first page holds, read from a long run.
    const std::vector<prn::PageRecord> longa = moldura(200);
    ASSERT_GT(longa.size(), 2u);
    for (std::size_t i = 0; i < longa.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(texto(longa[i], QStringLiteral("Página: %1").arg(i + 1)), nullptr);
        const double rodape = longa[i].height() - 14;
        bool regra = false;
        for (const prn::Item& it : longa[i].items)
            if (const auto* l = std::get_if<prn::LineItem>(&it))
                regra = regra || (l->from.y() == rodape && l->to.y() == rodape);
        EXPECT_TRUE(regra);
    }
    // The first page's row count measures page capacity instead of hard-coding it.
    const int porPagina = contar(longa[0], "linha ");
    // A last row that fills the page puts the total under the next page's header.
    const std::vector<prn::PageRecord> cheia = moldura(porPagina);
    ASSERT_EQ(cheia.size(), 2u);
    EXPECT_EQ(contar(cheia[1], "linha "), 0);
    EXPECT_EQ(contar(cheia[1], "Total de Registos Listados: "), 1);
    EXPECT_EQ(contar(cheia[0], "Total de Registos Listados: "), 0);
    const std::vector<prn::PageRecord> menos = moldura(porPagina - 1);
    ASSERT_EQ(menos.size(), 1u);
    EXPECT_NE(texto(menos[0], QString::number(porPagina - 1)), nullptr);
}

TEST_F(ListagensLivro, FrameBreaksAtTheLimitItself)
{
    LivroListado l;
    MolduraAlteracoes m(*impressora_, l, "T", {"A"});
    // Preparar, setLimites and Cabecalho are called in this order before QuebrarPagina, which is
    // how the frame sets up its first page.
    m.Preparar();
    m.setLimites({m.L(), m.W() - 1});
    m.Cabecalho();
    prn::Printer& p = *impressora_;
    // Example of the break rule: at y = limite − 0.01 the page stays, while y = limite and
    // anything past it start a new page, each break adding one to Page().
    const double limite = p.ScaleHeight() - 15 - p.TextHeight("A");
    int pagina = 1;
    for (const auto& [y, quebra] : std::vector<std::pair<double, bool>>{{limite - 0.01, false}, {limite, true},
                                                                         {limite + 0.01, true}}) {
        SCOPED_TRACE(y);
        p.setCurrentY(y);
        m.QuebrarPagina();
        pagina += quebra ? 1 : 0;
        EXPECT_EQ(p.Page(), pagina);
    }
    // The test document is discarded rather than ended.
    p.KillDoc();
}

TEST_F(ListagensLivro, SelectionOnTheWorkFile)
{
    // The mark with an apostrophe selects its own rows only.
    pasta.exec("INSERT INTO Exploracoes (Proprietario, Exploracao) VALUES (?, 'MT D'), (?, 'MT D''OURO2')",
               {dono, dono});
    for (const QString& outra : {QStringLiteral("MT D"), QStringLiteral("MT D'OURO2")}) {
        // IDs and line numbers come from each mark's length: "MT D" (4) gives 104, 94 and 204, and
        // "MT D'OURO2" (10) gives 110, 100 and 210. Each row is then moved to that mark.
        alteracao(100 + int(outra.size()), 7, "Sexo");
        pasta.exec("UPDATE LivrosAlt SET Exploracao = ? WHERE ID = ?", {outra, 100 + int(outra.size())});
        eliminada(90 + int(outra.size()), QVariant(), QVariant(), "x", "y");
        pasta.exec("UPDATE Livros SET Exploracao = ? WHERE Linha = ?", {outra, 90 + int(outra.size())});
        parametro(200 + int(outra.size()), "2024-01-01", "u", "c", "a", "b", outra);
    }
    EXPECT_TRUE(ListagensAlteracoes::LerRegistosAlterados(dono, marca()).empty());
    EXPECT_TRUE(ListagensAlteracoes::LerLinhasEliminadas(dono, marca(), true).empty());
    EXPECT_TRUE(ListagensAlteracoes::LerAlteracoesParametros(dono, marca()).empty());
    // Nothing to list: no document, no message.
    {
        // DocumentosEmPdf records the title of every document delivered while it exists. With
        // nothing to list, every call must still succeed and no title may be recorded.
        DocumentosEmPdf documentos(*impressora_, pasta.local());
        clsLivroExistencias l = livro(true);
        EXPECT_TRUE(l.ListarRegistosAlterados() && l.ListarAlteracoesParametros() && l.ListarLinhasEliminadas());
        EXPECT_TRUE(l.ImprimirPaginaAlteracoes(1, 1, 21));
        EXPECT_TRUE(documentos.titulos.empty());
    }
    // A page's range, both ends included; the page number plays no part.
    alteracao(1, 20, "Sexo");
    alteracao(2, 21, "Raca");
    alteracao(3, 22, "Raca");
    eliminada(21, QVariant(), QVariant(), "u", "m");
    eliminada(22, QVariant(), QVariant(), "u", "m", "LivrosHST");
    struct Caso {
        qint32 primeiro, ultimo;
        std::size_t alterados, eliminadas;
    };
    for (const Caso& c : {Caso{21, 21, 1, 1}, Caso{1, 21, 2, 1}, Caso{22, 42, 1, 1}, Caso{23, 42, 0, 0}}) {
        SCOPED_TRACE(c.primeiro);
        EXPECT_EQ(ListagensAlteracoes::LerRegistosAlterados(dono, marca(), std::pair{c.primeiro, c.ultimo}).size(),
                  c.alterados);
        EXPECT_EQ(ListagensAlteracoes::LerLinhasEliminadas(dono, marca(), true, std::pair{c.primeiro, c.ultimo}).size(),
                  c.eliminadas);
    }
    std::vector<std::vector<QString>> porPagina;
    for (int nPagina : {1, 7}) {
        DocumentosEmPdf documentos(*impressora_, pasta.local());
        clsLivroExistencias l = livro(false);
        EXPECT_TRUE(l.ImprimirPaginaAlteracoes(nPagina, 21, 21));
        porPagina.push_back(documentos.titulos);
    }
    EXPECT_EQ(porPagina[0], porPagina[1]);
    EXPECT_EQ(porPagina[0], (std::vector<QString>{"LISTAGEM DE REGISTOS ALTERADOS", "LISTAGEM DE LINHAS ELIMINADAS"}));
    // Altered records without an annulled line in range: one document.
    {
        DocumentosEmPdf documentos(*impressora_, pasta.local());
        EXPECT_TRUE(livro(false).ImprimirPaginaAlteracoes(1, 22, 42));
        EXPECT_EQ(documentos.titulos, (std::vector<QString>{"LISTAGEM DE REGISTOS ALTERADOS"}));
    }
    // The whole book without parameter changes: two documents.
    DocumentosEmPdf documentos(*impressora_, pasta.local());
    clsLivroExistencias l = livro(false);
    // The parameter changes seeded earlier belong to other marks, so only two documents are
    // delivered.
    EXPECT_TRUE(l.ListarRegistosAlterados() && l.ListarAlteracoesParametros() && l.ListarLinhasEliminadas());
    EXPECT_EQ(documentos.titulos,
              (std::vector<QString>{"LISTAGEM DE REGISTOS ALTERADOS", "LISTAGEM DE LINHAS ELIMINADAS"}));
}

TEST_F(ListagensLivro, WithoutAPrinterOneWarningPerListingWithRows)
{
    alteracao(1, 1, "Sexo");
    eliminada(2, QVariant(), QVariant(), "u", "m");
    // An empty device catalogue is installed only while the printer is created and then put back.
    // The new printer thus has no default device, while the rest of the fixture is unaffected.
    prn::FixedDeviceCatalogue nenhuma({}, QString());
    prn::DeviceCatalogue* guardado = prn::setDeviceCatalogue(&nenhuma);
    auto semImpressora = std::make_unique<prn::Printer>();
    prn::setDeviceCatalogue(guardado);
    clsLivroExistencias l(*semImpressora);
    l.Proprietario = dono;
    l.Exploracao = marca();
    // Two warnings are expected, one each for altered records and deleted lines. The parameter
    // listing has no rows and must stay silent.
    for (int i = 0; i < 2; ++i)
        mensagens.expect("Não existe impressora Pré-Definida para").withTitle("Impressora");
    EXPECT_TRUE(l.ListarRegistosAlterados() && l.ListarAlteracoesParametros() && l.ListarLinhasEliminadas());
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_EQ(semImpressora->lastDocument().pageCount, 0);
}

TEST_F(ListagensLivro, AnOldHistoryTableWithoutTheReason)
{
    // Dropping the reason column from LivrosHST checks that reading still works. The history row
    // then gets an empty reason, while the Livros row keeps its own.
    db::dropField(Arranque::DBase(), "LivrosHST", "LinhaEliminadaMotivo");
    eliminada(1, QVariant(), QVariant(), "u", "Motivo actual");
    linha(2, "PTHST", {{"LinhaEliminada", 1}, {"LinhaEliminadaUser", "v"}}, "LivrosHST");
    const auto linhas = ListagensAlteracoes::LerLinhasEliminadas(dono, marca(), true);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].motivo, "Motivo actual");
    EXPECT_EQ(linhas[1].utilizador, "v");
    EXPECT_EQ(linhas[1].motivo, "");
}

TEST_F(ListagensLivro, APrinterErrorMidListingDeliversNothing)
{
    // 120 altered rows and a deleted line, printed to a PDF inside a missing folder, make the
    // first listing fail.
    for (int i = 1; i <= 120; ++i)
        alteracao(i, i, "Sexo");
    eliminada(1, QVariant(), QVariant(), "u", "m");
    const QString destino = pasta.local() + "/nao-existe/listagem.pdf";
    impressora_->setOutput(prn::Output::PdfFile, destino);
    impressora_->setOrientation(prn::Landscape);
    // The failed first listing stops the page's listings: one message.
    mensagens.expect("").withTitle("E R R O");
    // After the failure no further listing may run. No file may be left, the document must be
    // closed, the caller's landscape orientation must be restored and no busy cursor may remain.
    EXPECT_FALSE(livro().ImprimirPaginaAlteracoes(1, 1, 200));
    EXPECT_EQ(mensagens.pending(), 0);
    EXPECT_FALSE(QFile::exists(destino));
    EXPECT_FALSE(impressora_->documentOpen());
    EXPECT_EQ(impressora_->Orientation(), prn::Landscape);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ListagensLivro, ALongListingWithObservationsToAPdfFile)
{
    const QString palavra = QString(200, u'W');  // wider than the box: a line of its own
    // One transaction wraps the 5000 inserts.
    pasta.exec("BEGIN");
    // Row 1's observation is one 200-character word that cannot fit the box, and the other rows
    // have ordinary sentences.
    for (int i = 1; i <= 5000; ++i)
        alteracao(i, i, "Sexo", "2024-01-02 10:00:00",
                  i == 1 ? palavra : QStringLiteral("Observação da alteração número %1 com algumas palavras").arg(i));
    pasta.exec("COMMIT");
    const QString pdf = pasta.local() + "/alterados.pdf";
    impressora_->setOutput(prn::Output::PdfFile, pdf);
    clsLivroExistencias l = livro();
    l.Observacoes = true;
    ASSERT_TRUE(l.ListarRegistosAlterados());
    EXPECT_GT(impressora_->lastDocument().pageCount, 100);
    QProcess texto;
    // pdftotext reads only the first page ("-l 1") to standard output ("-"), and the test waits up
    // to 60 seconds for it.
    texto.start("pdftotext", {"-l", "1", pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(texto.readAllStandardOutput()).contains("LISTAGEM DE REGISTOS ALTERADOS"));
}

}  // namespace
