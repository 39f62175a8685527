// The official Mod.253 form: each value at its place, the tags' boxes, the
// cuts of long texts, and whole pages of each kind of guide against their
// golden dumps.
#include "documents/guideprint/FormularioGuia253.h"

#include "documents/guideprint/DefinicoesFormulario.h"
#include "documents/guideprint/TrabalhoFormulario.h"
#include "tests/documents/guideprint/ImpressaoFixture.h"

#include <gtest/gtest.h>

namespace {

// Every test prints through the fixture's laser printer, which keeps what it prints, so pages are
// read back from its last document and not from paper.
class Formulario : public ImpressaoFixture {
protected:
    // The form of a stored guide printed with the stored set-up.
    TrabalhoFormulario::Resultado imprimir(const QString& numero)
    {
        // Ler loads the guide saved earlier with guia(); the expectation flags a number that was
        // never saved.
        const auto g = FormularioGuia253::Ler(numero);
        EXPECT_TRUE(g.has_value());
        // The set-up comes from the PrnGuias253 settings section, which the fixture empties, so a
        // definir() call in a test changes what the next imprimir() uses.
        const auto d = DefinicoesFormulario::Ler(QStringLiteral("PrnGuias253"));
        // The callback draws one form at the stored margins; Imprimir runs it as the job and
        // reports in Resultado whether anything was printed.
        return TrabalhoFormulario::Imprimir(d, "Guia " + numero, QString(), [&](prn::Printer& p) {
            FormularioGuia253::Desenhar(p, *g, d.margemEsq, d.margemTop);
        });
    }

    // Page 0 unless another page is asked for.
    std::vector<prn::TextItem> textos(int pagina = 0) const { return paginas().at(pagina).texts(); }

    // Finds the first text on page 0 equal to t. The pointer is to a static copy, so it holds only
    // until the next call. Null means there is no such text.
    const prn::TextItem* texto(const QString& t) const
    {
        static prn::TextItem encontrado;
        for (const prn::TextItem& i : textos()) {
            if (i.text == t) {
                encontrado = i;
                return &encontrado;
            }
        }
        return nullptr;
    }
};

TEST_F(Formulario, EachKindOfGuideOnItsGoldenPage)
{
    struct Caso {
        const char* nome;
        int sentido;
        int saiPara;
    };
    for (const Caso& c : {Caso{"entrada", 0, 0}, Caso{"matadouro", 1, 0}, Caso{"cliente", 1, 1},
                          Caso{"interna", 1, 2}}) {
        SCOPED_TRACE(c.nome);
        // Each kind gets its own number, sentido*3+saiPara: entrada 0, matadouro 3, cliente 4,
        // interna 5. Guides from earlier rounds are never deleted, so the numbers must not clash.
        const QString numero = QString("A00000%1").arg(c.sentido * 3 + c.saiPara);
        guia(numero, c.sentido, c.saiPara, {tag(1), tag(2), tag(3)});
        ASSERT_TRUE(imprimir(numero).impresso);
        // The whole last document is compared with the named dump.
        golden(QString("formulario-%1.txt").arg(c.nome));
    }
}

TEST_F(Formulario, TicksMarkTheDirectionsColumnAndTheCountrysRow)
{
    struct Caso {
        int sentido;
        int pais;
        double x;   // from the form's origin, 9.5
        double y;   // from 50
    };
    // x is the column of the direction's tick, 32 for sentido 1 and 81 for 0. y is how far the
    // second tick lies below the first: 6, 12 and 18 for countries 0, 1 and 2, and 0 for country
    // 7.
    for (const Caso& c : {Caso{1, 0, 32, 6}, Caso{0, 0, 81, 6}, Caso{0, 2, 81, 18}, Caso{1, 1, 32, 12},
                          Caso{1, 7, 32, 0}}) {
        SCOPED_TRACE(QString("sentido %1 país %2").arg(c.sentido).arg(c.pais).toStdString());
        // The same guide number is reused each round, so its lines are deleted first and then its
        // header, before guia() inserts it again.
        pasta.exec("DELETE FROM Guias253L");
        pasta.exec("DELETE FROM Guias253");
        guia("A000001", c.sentido, 0, {tag(1)});
        // guia() always stores country 0, so the case's country is set afterwards.
        pasta.exec("UPDATE Guias253 SET Pais = ?", {c.pais});
        ASSERT_TRUE(imprimir("A000001").impresso);
        std::vector<QPointF> marcas;
        for (const prn::TextItem& t : textos()) {
            // Only bold "X" texts count as ticks, and exactly two are expected: the direction's
            // and the country's.
            if (t.text == "X" && t.font.bold)
                marcas.push_back(t.pos);
        }
        ASSERT_EQ(marcas.size(), 2u);
        // Each "X" centred in its 4 mm box.
        EXPECT_NEAR(marcas[0].x(), 9.5 + c.x + 2, 1.5);
        // Both ticks share one column. For sentido 1 the x is near 9.5+32+2 = 43.5.
        EXPECT_NEAR(marcas[1].x(), marcas[0].x(), 0.01);
        EXPECT_NEAR(marcas[1].y() - marcas[0].y(), c.y, 0.01);
    }
}

TEST_F(Formulario, TagBoxesShowDashesWhereNoCharacterIs)
{
    guia("A000001", 1, 0, {"PT1234567890", "PT12345678901234", "AB CD"});
    ASSERT_TRUE(imprimir("A000001").impresso);
    // Box k's characters: the texts on its row within its column.
    const auto caixa = [&](int k) {
        // Boxes run down columns of eight rows, each row 53.3/8 tall and each column 62 wide. Box
        // k=9 is row 1 of column 1, with its left edge at 9.5+62 = 71.5. The 0.01 keeps the next
        // row's top out.
        const double topo = 50 + 25.7 + 126.8 + (k % 8) * 53.3 / 8;
        const double esq = 9.5 + 62 * (k / 8);
        QString r;
        for (const prn::TextItem& t : textos()) {
            if (t.pos.y() >= topo && t.pos.y() < topo + 53.3 / 8 - 0.01 && t.pos.x() >= esq && t.pos.x() < esq + 62)
                r += t.text;
        }
        return r;
    };
    // Each box has 14 places. A 12-character tag gets two dashes, a 16-character one is cut to its
    // first 14, and a space prints as a dash. Boxes with no tag, up to the last box 23, are all
    // dashes.
    EXPECT_EQ(caixa(0), "PT1234567890--");
    EXPECT_EQ(caixa(1), "PT123456789012");
    EXPECT_EQ(caixa(2), "AB-CD---------");
    EXPECT_EQ(caixa(3), QString(14, '-'));
    EXPECT_EQ(caixa(23), QString(14, '-'));
    // The number of tags is the last text drawn, in bold at 9.5+164.
    const prn::TextItem contagem = textos().back();
    EXPECT_EQ(contagem.text, "3");
    EXPECT_NEAR(contagem.pos.x(), 9.5 + 164, 1e-6);
    EXPECT_TRUE(contagem.font.bold);
}

TEST_F(Formulario, LongTextsAreCutAtTheirWidthAndNamesNever)
{
    guia("A000001", 1, 0, {tag(1)});
    // The guide is edited in memory, not in the database, so fields read from other tables can
    // hold the long text.
    std::optional<FormularioGuia253::Guia> g = FormularioGuia253::Ler("A000001");
    ASSERT_TRUE(g);
    // 24 characters repeated 8 times makes 192 characters, more than any of the widths checked
    // below.
    const QString longo = QString("Endereço muito comprido ").repeated(8);
    g->origem.nome = g->origem.endereco = g->transpNome = g->matadouro->endereco = longo;
    // The form is drawn straight on the program's printer with zero margins and closed with
    // EndDoc, so texts sit at the bare origin 9.5.
    prn::Printer& p = prn::currentPrinter();
    FormularioGuia253::Desenhar(p, *g, 0, 0);
    p.EndDoc();
    // Returns the text drawn at 9.5+x, or an empty string if there is none.
    const auto em = [&](double x) -> QString {
        for (const prn::TextItem& t : textos()) {
            if (std::abs(t.pos.x() - (9.5 + x)) < 1e-6)
                return t.text;
        }
        return {};
    };
    // A separate printer measures widths in Courier New 9, the font the cuts are checked against.
    prn::Printer medida;
    medida.setFont(prn::Font{QStringLiteral("Courier New"), 9});
    EXPECT_EQ(em(35), longo);  // the owner's name whole
    struct Corte {
        double x;
        double largura;
    };
    // Each cut must be a non-empty prefix no wider than its limit, and adding one more character
    // must overflow it. So it is the longest prefix that fits.
    for (const Corte& c : {Corte{42, 140}, Corte{13, 104}, Corte{41, 119}}) {
        const QString t = em(c.x);
        ASSERT_TRUE(longo.startsWith(t) && !t.isEmpty()) << c.x;
        EXPECT_LE(medida.TextWidth(t), c.largura);
        EXPECT_GT(medida.TextWidth(longo.left(t.size() + 1)), c.largura);
    }
}

TEST_F(Formulario, MarginsShiftTheOriginWhicheverSeparatorTheyWereStoredWith)
{
    guia("A000001", 1, 0, {tag(1)});
    ASSERT_TRUE(imprimir("A000001").impresso);
    // Position of the certificate text when no margins are stored.
    const QPointF sem = texto("CERT-77")->pos;
    // Both the dot and the comma forms must read as 2.5 and 3. The text then moves right by the
    // left margin and down by the top margin.
    for (const auto& [esq, topo] : {std::pair{"2.5", "3"}, std::pair{"2,50", "3,00"}}) {
        definir("MargemLeft", esq);
        definir("MargemTop", topo);
        ASSERT_TRUE(imprimir("A000001").impresso);
        const QPointF com = texto("CERT-77")->pos;
        EXPECT_NEAR(com.x() - sem.x(), 2.5, 1e-6) << esq;
        EXPECT_NEAR(com.y() - sem.y(), 3, 1e-6) << topo;
    }
    // The golden page is the one printed with "2,50" and "3,00".
    golden("formulario-margens.txt");
}

TEST_F(Formulario, CopiesArePagesOfOneJobAndNoneIsRefused)
{
    guia("A000001", 1, 2, {tag(1), tag(2)});
    // Two copies come out as two identical pages of the same job.
    definir("Copias", "2");
    ASSERT_TRUE(imprimir("A000001").impresso);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(prn::dumpPages({paginas()[0]}), prn::dumpPages({paginas()[1]}));
    golden("formulario-duas-copias.txt");

    // No copy at all would mark the guide printed with nothing on paper.
    definir("Copias", "abc");
    // A copy count that is not a number makes the job fail, with an error text to show.
    const TrabalhoFormulario::Resultado r = imprimir("A000001");
    EXPECT_FALSE(r.impresso);
    EXPECT_FALSE(r.erro.isEmpty());
}

// A form drawn and kept under a save's lock, delivered after the commit,
// prints the same pages as one printed at once; a preview keeps nothing to
// deliver.
TEST_F(Formulario, AFormDrawnThenDeliveredPrintsTheSamePages)
{
    guia("A000001", 1, 2, {tag(1), tag(2)});
    definir("Copias", "2");
    ASSERT_TRUE(imprimir("A000001").impresso);
    // The direct print with two copies is the reference.
    const QString directo = prn::dumpPages(paginas());

    const auto g = FormularioGuia253::Ler(QStringLiteral("A000001"));
    ASSERT_TRUE(g.has_value());
    const auto d = DefinicoesFormulario::Ler(QStringLiteral("PrnGuias253"));
    const auto pagina = [&](prn::Printer& p) { FormularioGuia253::Desenhar(p, *g, d.margemEsq, d.margemTop); };
    // Desenhar only draws into a kept drawing and prints nothing. Entregar later sends that
    // drawing with the same set-up.
    const TrabalhoFormulario::Resultado desenhado = TrabalhoFormulario::Desenhar(d, "Guia A000001", pagina);
    ASSERT_TRUE(desenhado.desenho.has_value());
    EXPECT_FALSE(desenhado.impresso);
    const TrabalhoFormulario::Resultado entregue = TrabalhoFormulario::Entregar(d, desenhado, QString());
    EXPECT_TRUE(entregue.impresso);
    EXPECT_EQ(prn::dumpPages(paginas()), directo);
    // The delivered job keeps both copies as two pages.
    EXPECT_EQ(prn::currentPrinter().lastDocument().pageCount, 2);

    // With the preview device, Desenhar returns a preview instead of a drawing to deliver.
    definir("Device", "Pré-visualização");
    const auto previsao = TrabalhoFormulario::Desenhar(DefinicoesFormulario::Ler(QStringLiteral("PrnGuias253")),
                                                       "Guia A000001", pagina);
    EXPECT_FALSE(previsao.desenho.has_value());
    EXPECT_TRUE(previsao.previsao.has_value());
}

TEST_F(Formulario, TwentyFourTagsAndLongFieldsFillTheForm)
{
    // 24 tags fill every tag box, boxes 0 to 23.
    QStringList tags;
    for (int n = 1; n <= 24; ++n)
        tags << tag(n);
    guia("A000001", 1, 2, tags);
    // A long destination owner name, a long exploration address and 10-character exploration codes
    // fill the form to its fullest.
    pasta.exec("UPDATE Proprietarios SET Nome = ? WHERE Numero = 8", {QString("Nome Longo de Destino ").repeated(2)});
    pasta.exec("UPDATE Exploracoes SET Morada = ? WHERE Exploracao = 'DES'", {QString("Rua Comprida ").repeated(3)});
    pasta.exec("UPDATE Guias253 SET DestinoExp = 'DES4567890', OrigemExp = 'ORI4567890'");
    ASSERT_TRUE(imprimir("A000001").impresso);
    // The tag count prints as 24.
    EXPECT_EQ(textos().back().text, "24");
    golden("formulario-24-animais.txt");
}

TEST_F(Formulario, APrinterThatCannotBeReachedIsToldAndThePrinterPutBack)
{
    guia("A000001", 1, 0, {tag(1)});
    // An empty catalogue with no default printer, so a Printer built now has no device.
    prn::FixedDeviceCatalogue nenhuma({}, QString());
    prn::setDeviceCatalogue(&nenhuma);
    prn::Printer sem;  // no printer at all
    const auto g = FormularioGuia253::Ler("A000001");
    // Default set-up, and the printer without a device is passed in place of the program's
    // printer.
    const auto r = TrabalhoFormulario::Imprimir(DefinicoesFormulario::Definicoes{}, "G", QString(),
                                                [&](prn::Printer& p) { FormularioGuia253::Desenhar(p, *g, 0, 0); },
                                                sem);
    // The fixture's catalogue goes back right after the call, so everything after it sees the
    // three printers again.
    prn::setDeviceCatalogue(&*catalogo);
    EXPECT_FALSE(r.impresso);
    // The failure comes with a title and a message that starts with the printer-access text, and
    // impresso stays false.
    EXPECT_EQ(r.tituloErro, "Erro de Impressora");
    EXPECT_TRUE(r.erro.startsWith("Não é possível aceder à informação da impressora:"));
}

}  // namespace
