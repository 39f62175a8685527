// The official Mod.255-B form: each kind of declaration on its golden
// page, the cell, weight, tick and wrap rules at their places, copies as
// pages of one job, and the print window's set-up and agent.
#include "documents/guias255b/FormularioGuia255b.h"

#include "core/Settings.h"
#include "documents/guias255b/ImprimirGuia255B.h"
#include "tests/documents/guideprint/ImpressaoFixture.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Every test starts from the print fixture with the whole Guias255b settings section wiped, so
// copies, margins, device and agent only take the values a test writes itself. The breed, colour,
// holding and postcode rows give the form long texts to cut and wrap.
class Formulario255b : public ImpressaoFixture {
protected:
    void SetUp() override
    {
        ImpressaoFixture::SetUp();
        // Removing the group under this organisation scope keeps values stored by an earlier run,
        // such as a copy count of 0, from reaching the next test.
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HXR")).remove(SeccaoGuias255b);
        // This name is wider than the breed cell, and the weight-and-tag test expects the tail
        // "Alto Douro" to be gone from the page.
        pasta.exec("INSERT OR REPLACE INTO TbRacas (Codigo, Designacao) VALUES (3, 'Mirandesa de Trás-os-Montes e"
                   " Alto Douro')");
        pasta.exec("INSERT OR REPLACE INTO TbCores (Codigo, Designacao) VALUES (1, 'Castanha')");
        // Two long runs of wide letters: the 20 M's fit on a line of the holding's box, while the
        // W run fits on neither line and must be dropped whole.
        pasta.exec("UPDATE Exploracoes SET Designacao = 'Herdade MMMMMMMMMMMMMMMMMMMM WWWWWWWWWWWWWWWW', Localidade = 'Amarante', LocProducao = 'Vale' WHERE Exploracao = 'ORI'");
        pasta.exec("INSERT OR REPLACE INTO TbCPO (Codigo, Designacao) VALUES (4700123, 'BRAGA')");
    }

    // Writes only a header row (TipoB 1, owner 7, holding ORI) with no lines. On its own it makes
    // the form refuse with the "no animals" message.
    void cabecalho(const QString& numero)
    {
        pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, Proprietario, Exploracao, TipoB) VALUES (?, '2026-06-30',"
                   " 7, 'ORI', 1)",
                   {numero});
    }
    void nascimento(const QString& numero, const QString& auricular = "PT123456789")
    {
        pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtNascimento, Sexo, Raca,"
                   " AuricularMae, AuricularPai, TipoNascimento, TipoParto, Cor, Obs, Peso, TE, Dadora) VALUES"
                   " (?, 0, 1, ?, '2026-06-28', 'F', 3, 'PT11', 'PT22', 2, 1, 1, 'Gémeo', 38.46, 1, 'DE987')",
                   {numero, auricular});
    }
    // An occurrence line is TipoMovimento 1, dated the day before issue, carrying the occurrence
    // code given.
    void ocorrencia(const QString& numero, int linha, const QString& auricular, int codigo)
    {
        pasta.exec("INSERT INTO Guias255L (Numero, TipoMovimento, Linha, Auricular, DtOcorrencia, Ocorrencia) VALUES"
                   " (?, 1, ?, ?, '2026-06-29', ?)",
                   {numero, linha, auricular, codigo});
    }
    // Fills the agent block of the form. The organisation is stored as the text "1" and the date
    // as dd/MM/yyyy text.
    void agente()
    {
        GravarSetting(SeccaoGuias255b, "AgenteCodigo", "AG-1");
        GravarSetting(SeccaoGuias255b, "AgenteNome", "Luís Gomes");
        GravarSetting(SeccaoGuias255b, "AgenteOrganizacao", "1");
        GravarSetting(SeccaoGuias255b, "AgenteDtIdentificacao", "29/06/2026");
    }
    // Dumps every captured page and compares it with the named golden file, so any move of a cell
    // or text shows up as a difference.
    void golden255b(const QString& nome)
    {
        testfiles::compareWithGolden(prn::dumpPages(paginas()), "tests/documents/guias255b/golden/" + nome);
    }
    // paginas().at() throws if the page asked for was never printed, which fails the test instead
    // of reading past the end.
    std::vector<prn::TextItem> textos(int pagina = 0) const { return paginas().at(pagina).texts(); }
};

// Three declarations are printed one after another: the full one with the agent set and true as
// second argument, then occurrences only, then birth only. Each has its own golden page.
TEST_F(Formulario255b, EachKindOfDeclarationOnItsGoldenPage)
{
    cabecalho("A000001");
    nascimento("A000001");
    ocorrencia("A000001", 1, "PT555", 2);
    ocorrencia("A000001", 2, "PT556", 0);
    agente();
    ASSERT_TRUE(ImprimirGuia255B("A000001", true).impresso);
    golden255b("formulario-completo.txt");

    cabecalho("A000002");
    ocorrencia("A000002", 1, "PT557", 3);
    ASSERT_TRUE(ImprimirGuia255B("A000002", false).impresso);
    golden255b("formulario-so-ocorrencias.txt");

    cabecalho("A000003");
    nascimento("A000003", "PT000000003");
    ASSERT_TRUE(ImprimirGuia255B("A000003", false).impresso);
    golden255b("formulario-so-nascimento.txt");
}

TEST_F(Formulario255b, WeightAndTagCellsFollowTheirRules)
{
    cabecalho("A000001");
    nascimento("A000001");
    ASSERT_TRUE(ImprimirGuia255B("A000001", false).impresso);
    // All text items are joined with no separator, so characters drawn one per cell read back as a
    // single run such as the tag.
    QStringList vistos;
    for (const prn::TextItem& t : textos())
        vistos << t.text;
    const QString todos = vistos.join("");
    EXPECT_TRUE(todos.contains("385")) << todos.toStdString();  // 38.46 -> 3 8 5
    EXPECT_TRUE(todos.contains("PT123456789"));
    EXPECT_TRUE(todos.contains("DE987"));
    // A breed name wider than its space is cut from the right; the holding's
    // name loses the word that fits on neither line.
    EXPECT_FALSE(todos.contains("Alto Douro"));
    EXPECT_TRUE(todos.contains("MMMMMMMMMMMMMMMMMMMM"));
    EXPECT_FALSE(todos.contains("WWWW"));
}

// Two copies must come out as two pages of the same job and match one golden. A stored copy count
// of 0 is not printed: impresso is false and erro carries a message.
TEST_F(Formulario255b, CopiesArePagesOfOneJobAndNoCopyIsRefused)
{
    cabecalho("A000001");
    nascimento("A000001");
    GravarSetting(SeccaoGuias255b, "Copias", "2");
    ASSERT_TRUE(ImprimirGuia255B("A000001", false).impresso);
    EXPECT_EQ(paginas().size(), 2u);
    golden255b("formulario-duas-copias.txt");
    GravarSetting(SeccaoGuias255b, "Copias", "0");
    const TrabalhoFormulario::Resultado r = ImprimirGuia255B("A000001", false);
    EXPECT_FALSE(r.impresso);
    EXPECT_FALSE(r.erro.isEmpty());
}

// The left margin is stored with a decimal comma and the top margin with a point. Both must be
// read as 2.5, and the shifted page is held against its golden.
TEST_F(Formulario255b, MarginsShiftTheOriginWhicheverSeparatorTheyWereStoredWith)
{
    cabecalho("A000001");
    nascimento("A000001");
    GravarSetting(SeccaoGuias255b, "MargemLeft", "2,5");
    GravarSetting(SeccaoGuias255b, "MargemTop", "2.5");
    ASSERT_TRUE(ImprimirGuia255B("A000001", false).impresso);
    golden255b("formulario-margem.txt");
}

// The set-up naming the PDF file: a real file whose text a reader finds.
TEST_F(Formulario255b, APdfCopyCarriesTheFormsText)
{
    cabecalho("A000001");
    nascimento("A000001");
    ocorrencia("A000001", 1, "PT555", 2);
    agente();
    // Choosing the PDF device is what makes the third argument of ImprimirGuia255B act as the
    // output file path.
    GravarSetting(SeccaoGuias255b, "Device", prn::pdfDeviceName());
    const QString pdf = pasta.local() + "/guia255b.pdf";
    ASSERT_TRUE(ImprimirGuia255B("A000001", true, pdf).impresso);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess leitor;
    // With -layout and "-" as output, pdftotext writes the page text to standard output, roughly
    // keeping columns. If the program cannot start, the test is skipped rather than failed.
    leitor.start("pdftotext", {"-layout", pdf, "-"});
    if (!leitor.waitForStarted())
        GTEST_SKIP() << "pdftotext is not installed";
    // Allows the converter up to 60 seconds before the test fails.
    ASSERT_TRUE(leitor.waitForFinished(60000));
    const QString texto = QString::fromUtf8(leitor.readAllStandardOutput());
    for (const char* visto : {"Mirandesa", "Castanha", "Gémeo", "Rua Um", "BRAGA", "AG-1", "Luís Gomes"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(visto))) << visto << "\n" << texto.toStdString();
    // The calf's tag, one character a cell.
    EXPECT_TRUE(texto.contains(QRegularExpression("1\\s*2\\s*3\\s*4\\s*5\\s*6\\s*7\\s*8\\s*9")));
}

// A number absent from Guias255 and a header with no lines give different messages, both under the
// title "Imprimir Guia".
TEST_F(Formulario255b, AMissingDeclarationOrOneWithoutLinesIsTold)
{
    TrabalhoFormulario::Resultado r = ImprimirGuia255B("A000009", false);
    EXPECT_FALSE(r.impresso);
    EXPECT_EQ(r.erro, "A Guia não existe ou não foi ainda gravada...");
    cabecalho("A000009");
    r = ImprimirGuia255B("A000009", false);
    EXPECT_EQ(r.erro, "A Guia não existe ou não tem animais lançados...");
    EXPECT_EQ(r.tituloErro, "Imprimir Guia");
}

}  // namespace
