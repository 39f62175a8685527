// The exit guide document: its number taken once and kept, the reprint
// mark, the copies, the sender lines, the totals, and whole pages against
// their golden dumps.
#include "documents/guideprint/GuiaSaida.h"

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "tests/documents/guideprint/ImpressaoFixture.h"
#include "data/lookups/Relogio.h"
#include "platform/msg/MsgBox.h"
#include "tests/support/ProcessoFilho.h"
#include "tests/support/TestDataFolder.h"


#include <gtest/gtest.h>

namespace {

// Sets company data that the exit document prints as sender. It also blanks the sender lines and
// copies in DadosRemessa, so values written by one test never reach the next.
class DocumentoSaida : public ImpressaoFixture {
protected:
    void SetUp() override
    {
        ImpressaoFixture::SetUp();
        // Reset before filling, so fields not set here are empty.
        Arranque::DadosPersonal = {};
        Arranque::DadosPersonal.Sigla = "AGRO";
        Arranque::DadosPersonal.Nome = "Agro Pecuária Lda";
        Arranque::DadosPersonal.Morada = "Rua da Empresa, 1";
        Arranque::DadosPersonal.Localidade = "Barcelos";
        Arranque::DadosPersonal.CodPostal = "4750-000 Barcelos";
        // All eight sender lines, Linha_0 to Linha_7, are blanked.
        for (int i = 0; i < 8; ++i)
            GravarIni("DadosRemessa", "Linha_" + QString::number(i), "");
        // An empty Copias gives two copies, as the copies test shows.
        GravarIni("DadosRemessa", "Copias", "");
    }
    void TearDown() override
    {
        // Company data is cleared so later suites do not see this sender.
        Arranque::DadosPersonal = {};
        ImpressaoFixture::TearDown();
    }

    // Texts of one page, in drawing order.
    QStringList textos(int pagina = 0) const
    {
        QStringList r;
        for (const prn::TextItem& t : paginas().at(pagina).texts())
            r << t.text;
        return r;
    }
    // Returns the stored exit number and date of a guide as "number|date", with "<null>" for an
    // unset column, as the expectations below read it.
    QString numeroGuardado(const QString& guia)
    {
        return pasta.linhas("SELECT GuiaSaida, DtGuiaSaida FROM Guias253 WHERE Numero = ?", {guia}).value(0);
    }
};

TEST_F(DocumentoSaida, TheFirstPrintTakesTheNextNumberAndEveryReprintRepeatsIt)
{
    // Two exit guides. Numbers are handed out in the order of first prints.
    guia("A000001", 1, 0, {tag(1), tag(2)});
    guia("A000002", 1, 1, {tag(3)});
    // The first print of A000001 takes number 1, shown as "ORI / 00000001", and stores the day's
    // date.
    ASSERT_TRUE(GuiaSaida::ImprimirGuiaSaida("A000001"));
    EXPECT_TRUE(textos().contains("ORI / 00000001"));
    EXPECT_FALSE(textos().contains("(2ª Via)"));
    EXPECT_EQ(numeroGuardado("A000001"), "1|2026-06-30");
    golden("saida-primeira.txt");

    // Printed on another day: the number and date of the first print.
    pasta.exec("UPDATE Guias253 SET DtGuiaSaida = '2026-06-01' WHERE Numero = 'A000001'");
    // Two reprints in a row. Each shows the reprint mark with the first print's number and date,
    // and neither changes what is stored.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(GuiaSaida::ImprimirGuiaSaida("A000001"));
        EXPECT_TRUE(textos().contains("ORI / 00000001"));
        EXPECT_TRUE(textos().contains("(2ª Via)"));
        EXPECT_TRUE(textos().contains("Data: 01/06/2026"));
        EXPECT_EQ(numeroGuardado("A000001"), "1|2026-06-01");
    }
    golden("saida-segunda-via.txt");

    // A000002, printed next, gets 2. A guide that does not exist prints nothing and returns false.
    ASSERT_TRUE(GuiaSaida::ImprimirGuiaSaida("A000002"));
    EXPECT_TRUE(textos().contains("ORI / 00000002"));
    EXPECT_FALSE(GuiaSaida::ImprimirGuiaSaida("A000099"));
}

TEST_F(DocumentoSaida, APrintThatReachedNoPrinterGivesItsNumberBack)
{
    guia("A000001", 1, 0, {tag(1)});
    // PDF output with a chooser that returns an empty path, so the job is cancelled before
    // reaching any device.
    prn::currentPrinter().setOutput(prn::Output::PdfFile);
    const prn::PdfFileChooser antes = prn::setPdfFileChooser([](const QString&) { return QString(); });
    EXPECT_FALSE(GuiaSaida::ImprimirGuiaSaida("A000001"));
    // The chooser and output are restored so the next print goes to the kept document again.
    prn::setPdfFileChooser(antes);
    prn::currentPrinter().setOutput(prn::Output::Keep);
    // Nothing is stored after the failed print, and the next print takes 1. The failure used no
    // number.
    EXPECT_EQ(numeroGuardado("A000001"), "<null>|<null>");
    ASSERT_TRUE(GuiaSaida::ImprimirGuiaSaida("A000001"));
    EXPECT_EQ(numeroGuardado("A000001"), "1|2026-06-30");
}

TEST_F(DocumentoSaida, CopiesAreNamedAndShowTheSameTotals)
{
    guia("A000001", 1, 2, {tag(1), tag(2), tag(3)});
    struct Caso {
        const char* copias;
        int paginas;
    };
    // "5" gives five pages, an empty or "0" count gives two, and "1" gives one.
    for (const Caso& c : {Caso{"5", 5}, Caso{"", 2}, Caso{"0", 2}, Caso{"1", 1}}) {
        GravarIni("DadosRemessa", "Copias", c.copias);
        ASSERT_TRUE(GuiaSaida::ImprimirGuiaSaida("A000001"));
        ASSERT_EQ(int(paginas().size()), c.paginas) << c.copias;
    }
    GravarIni("DadosRemessa", "Copias", "5");
    ASSERT_TRUE(GuiaSaida::ImprimirGuiaSaida("A000001"));
    const QStringList nomes = {"Original", "Duplicado", "Triplicado", "Quadriplicado"};
    // Page k carries only the k-th name. The fifth page carries none of the four.
    for (int k = 0; k < 5; ++k) {
        for (int n = 0; n < nomes.size(); ++n)
            EXPECT_EQ(textos(k).contains(nomes[n]), n == k) << k;
        // 400 + 410 + 420 kg at 2,50 €: every thousand grouped, as the
        // document's format has it (Qt's Portugal groups from five digits on).
        EXPECT_TRUE(textos(k).contains("1\u00a0230,000 Kg")) << textos(k).join('|').toStdString();
        // 3 075,00 € is 1 230 kg at 2,50. 1 025,00 € is a third of it, one value for each of the
        // three animals.
        EXPECT_TRUE(textos(k).contains("3\u00a0075,00 €"));
        EXPECT_TRUE(textos(k).contains("1\u00a0025,00 €"));
    }
    // Golden dump of the five-copy document.
    golden("saida-cinco-copias.txt");
}

// Money groups every thousand (1 000 too) and a line's price rounds its
// halves away from zero.
TEST_F(DocumentoSaida, AmountsGroupEveryThousandAndRoundHalvesAway)
{
    struct Montante {
        double peso;
        double preco;
        const char* total;
    };
    // Each case prints one line of weight times price. 1.005×1 gives 1,01, 2.675 gives 2,68 and
    // 0.125 gives 0,13, halves going up. The first four cases check grouping with a non-breaking
    // space from 1 000 on.
    const Montante casos[] = {{1, 999.99, "999,99 €"},
                              {1, 1000, "1\u00a0000,00 €"},
                              {1, 10000, "10\u00a0000,00 €"},
                              {1, 1000000, "1\u00a0000\u00a0000,00 €"},
                              {1.005, 1, "1,01 €"},
                              {2.675, 1, "2,68 €"},
                              {0.125, 1, "0,13 €"}};
    guia("A000001", 1, 0, {tag(1)});
    for (const Montante& m : casos) {
        SCOPED_TRACE(m.total);
        // Every line of the guide, here the only one, gets the case's weight and price.
        pasta.exec("UPDATE Guias253L SET PesoVivo = ?, PrecoKg = ?", {m.peso, m.preco});
        ASSERT_TRUE(GuiaSaida::ImprimirGuiaSaida("A000001"));
        // With weight 1 the kilo price prints as the same text as the amounts, so five matches are
        // expected; otherwise three.
        EXPECT_EQ(textos().count(QString::fromUtf8(m.total)), m.peso == 1 ? 5 : 3) << textos().join('|').toStdString();
    }
}

TEST_F(DocumentoSaida, SenderLinesTakeTheirOwnFontsAndDefaults)
{
    guia("A000001", 1, 0, {tag(1)});
    // Line format read here: text|size|font|bold|italic, with each missing part taking its
    // default.
    GravarIni("DadosRemessa", "Linha_0", "Texto grande|12|Times New Roman|true|FALSE");
    GravarIni("DadosRemessa", "Linha_2", "Só texto");
    GravarIni("DadosRemessa", "Linha_3", "|");
    GravarIni("DadosRemessa", "Linha_4", "Meio|8.5");
    GravarIni("DadosRemessa", "Linha_5", "Vírgula|8,5");
    struct Caso {
        int indice;
        const char* texto;
        double tamanho;
        const char* fonte;
        bool negrito;
    };
    for (const Caso& c : {Caso{0, "Texto grande", 12, "Times New Roman", true}, Caso{1, "Barcelos", 9, "Arial", false},
                          Caso{2, "Só texto", 9, "Arial", false}, Caso{3, "", 9, "Arial", false},
                          Caso{4, "Meio", 8.5, "Arial", false}, Caso{5, "Vírgula", 8.5, "Arial", false},
                          Caso{6, "", 9, "Arial", false}}) {
        const GuiaSaida::LinhaRemessa l = GuiaSaida::LerLinhaRemessa(c.indice);
        EXPECT_EQ(l.texto, c.texto) << c.indice;
        EXPECT_EQ(l.tamanho, c.tamanho) << c.indice;
        EXPECT_EQ(l.fonte, c.fonte) << c.indice;
        EXPECT_EQ(l.negrito, c.negrito) << c.indice;
        EXPECT_FALSE(l.italico) << c.indice;
    }
    ASSERT_TRUE(GuiaSaida::ImprimirGuiaSaida("A000001"));
    golden("saida-remetente.txt");
}

TEST_F(DocumentoSaida, DestinationsByKindAndAGuideWithoutLines)
{
    // Client 9 gets an address and postal code 4700123, printed as "4700-123 ".
    pasta.exec("UPDATE Clientes SET Morada = 'Rua do Cliente', CPO = 4700123 WHERE Numero = 9");
    struct Caso {
        const char* numero;
        int sentido;
        int saiPara;
        const char* referencia;
        const char* postal;
    };
    // The reference line shows the destination's tax number and code. The slaughterhouse MAT1 has
    // its number, client CLI9 has none, and the entry guide has neither.
    for (const Caso& c : {Caso{"A000001", 1, 0, "V/Nº Contribuinte: 509876543     V/Código Matadouro: MAT1", "4000 "},
                          Caso{"A000002", 1, 1, "V/Nº Contribuinte:      V/Marca Exploração: CLI9", "4700-123 "},
                          Caso{"E000003", 0, 0, "V/Nº Contribuinte:      V/Marca Exploração: ", nullptr}}) {
        // Guides with no lines at all.
        guia(c.numero, c.sentido, c.saiPara, {});
        ASSERT_TRUE(GuiaSaida::ImprimirGuiaSaida(c.numero));
        EXPECT_TRUE(textos().contains(c.referencia)) << c.numero;
        if (c.postal)
            EXPECT_TRUE(textos().contains(c.postal)) << textos().join('|').toStdString();
        // No lines: every average 0, never a division by zero.
        EXPECT_EQ(textos().count("0,000 Kg"), 2) << c.numero;
        EXPECT_EQ(textos().count("0,00 €"), 3) << c.numero;
    }
    golden("saida-vazia-entrada.txt");
}

// A workstation printing the first exit guide of each of its guides.
TEST(GuiaSaidaPostos, Filho)
{
    // Runs only in a child process started with HXR_LOCAL set, and skips in a normal run.
    const auto local = filho::papel("HXR_LOCAL");
    if (!local)
        GTEST_SKIP() << "runs only as a workstation of the test";
    // The child uses the parent's data folder with the clock fixed, so stored dates match.
    Arranque::DriveTrabalhoActual = *local;
    Relogio::Fixar(QDate(2026, 6, 30));
    TestDataFolder::openWorkspace(*local);
    const int primeira = filho::papel("HXR_PRIMEIRA")->toInt();
    // Waits for the parent's start signal so both workstations begin together.
    filho::esperarPartida(QString::number(primeira));
    int impressas = 0;
    // 200 guides starting at the given number, each printed for the first time.
    for (int n = primeira; n < primeira + 200; ++n)
        impressas += GuiaSaida::ImprimirGuiaSaida(QString("A%1").arg(n, 6, 10, QChar('0'))) ? 1 : 0;
    EXPECT_EQ(impressas, 200);
    // Closes the data so the parent can reopen the folder.
    Arranque::Dados().close();
}

TEST_F(DocumentoSaida, TwoWorkstationsFirstPrintingAtOnceNeverShareANumber)
{
    // Skipped when this process is itself a child.
    if (filho::papel())
        GTEST_SKIP();
    GravarIni("DadosRemessa", "Copias", "1");
    // 400 exit guides, A000001 to A000400, none with a number yet.
    for (int n = 1; n <= 400; ++n)
        pasta.exec("INSERT INTO Guias253 (Numero, Sentido, SaiPara, OrigemProp, OrigemExp) VALUES (?, 1, 0, 7, 'ORI')",
                   {QString("A%1").arg(n, 6, 10, QChar('0'))});
    // Closed so the children can open the folder.
    Arranque::Dados().close();
    const QString partida = pasta.local() + "/partida";
    std::vector<std::unique_ptr<QProcess>> postos;
    // Two workstations: guides 1 to 200 and 201 to 400.
    for (int primeira : {1, 201})
        postos.push_back(filho::lancar("GuiaSaidaPostos.Filho", {{"HXR_LOCAL", pasta.local()},
                                                                 {"HXR_PRIMEIRA", QString::number(primeira)},
                                                                 {"HXR_PARTIDA", partida}}));
    // Both are released together once each reports it is waiting.
    ASSERT_TRUE(filho::darPartida(partida, {"1", "201"})) << "a workstation did not start";
    for (auto& p : postos) {
        // Up to 240 s each. Exit code 0 means all 200 printed, and the last 2000 characters of
        // output are shown on failure.
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().right(2000).toStdString();
    }
    TestDataFolder::openWorkspace(pasta.local());
    // 400 distinct numbers with a maximum of 400 means 1 to 400 were each used once, with no gap
    // and no repeat.
    EXPECT_EQ(pasta.valor("SELECT COUNT(DISTINCT GuiaSaida) FROM Guias253").toInt(), 400);
    EXPECT_EQ(pasta.valor("SELECT MAX(GuiaSaida) FROM Guias253").toInt(), 400);
}

}  // namespace
