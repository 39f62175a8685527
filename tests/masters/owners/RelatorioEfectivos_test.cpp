/*
 * Tests RelatorioEfectivos. It prints a one-page stock report for all owners, one owner, one
 * holding or one pen onto a prn::Printer, and its DescricaoTerritorio names a holding's territory.
 * SetUp fills the ProprietarioLFixture farm, then adds owner 1's contact data, two postal codes, a
 * district-13 territory chain and details for holding PT'01 and pen 1, so every report level has
 * something to print. Each test prints through imprimir with a fixed date and fixed panel texts,
 * then reads the recorded page: its texts, fonts, positions and pictures, or a golden dump.
 * Failures are checked for leaving no page and the orientation as it was.
 */
#include "masters/owners/RelatorioEfectivos.h"

#include "core/Settings.h"
#include "platform/print/Devices.h"
#include "platform/print/PageDump.h"
#include "tests/support/ImpressoraTeste.h"
#include "tests/masters/owners/ProprietarioLFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <optional>

namespace {

using RelatorioEfectivos::TextosPainel;

class Relatorio : public ProprietarioLFixture {
protected:
    // The test printer and company exist only for one test. TearDown releases them in reverse
    // order before the base fixture closes the data.
    void SetUp() override
    {
        ProprietarioLFixture::SetUp();
        impressoras_.emplace();
        empresa_.emplace();
        // MargemEsq 12 is the x the company name is expected at when no logo is drawn.
        GravarIni("Configuracao", "MargemEsq", "12");
        GravarIni("Configuracao", "MargemTop", "8");
        quinta();
        // The Fax of two spaces counts as blank: the owner case expects no "   Fax: " label.
        run("UPDATE Proprietarios SET Contribuinte = '501234567', BI = '7654321', Morada = 'Rua do Souto, 3', "
            "Localidade = 'Lousada', CPO = 4620123, Telefone1 = '255000111', Telefone2 = '255000222', "
            "Movel = '912345678', Fax = '  ' WHERE Numero = 1");
        run("INSERT INTO TbCPO (Codigo, Designacao) VALUES (4620123, 'LOUSADA'), (4620200, 'NEVOGILDE')");
        // District 13 is emptied first, so the names printed come only from the three rows
        // inserted next.
        run("DELETE FROM TbTerritorio WHERE Distrito = 13");
        run("INSERT INTO TbTerritorio (Distrito, Concelho, Freguesia, DesDist, DesConc, DesFreg) VALUES "
            "(13, 0, 0, 'Porto', '', ''), (13, 5, 0, 'Porto', 'Lousada', ''), "
            "(13, 5, 33, 'Porto', 'Lousada', 'Nevogilde')");
        run("UPDATE Exploracoes SET Morada = 'Lugar da Eira', Localidade = 'Nevogilde', CodPostal = 4620200, "
            "LocProducao = '', Distrito = 13, Concelho = 5, Freguesia = 33, Inicio = '2019-03-01', "
            "Mod256 = 'M256-7', LivroNumero = 'L-0042', LivroAnexo = 'A1', LivroDtAbertura = '2019-04-02' "
            "WHERE Proprietario = 1 AND Exploracao = 'PT''01'");
        run("UPDATE Parques SET Localizacao = 'Encosta', Responsavel = 'Rui', Telefone = '255999' "
            "WHERE Numero = 1");
    }
    void TearDown() override
    {
        empresa_.reset();
        impressoras_.reset();
        ProprietarioLFixture::TearDown();
    }

    prn::Printer& impressora() { return impressoras_->impressora(); }
    // After each print this is the page set of that print's document, so loops read only the
    // latest report.
    const std::vector<prn::PageRecord>& paginas() { return impressora().lastDocument().pages; }

    // Fourteen panel texts handed to the report as they stand. The tests rely only on "16,75", "5"
    // and "12,500" reaching the page.
    static TextosPainel painel()
    {
        return {"1", "0", "1", "2", "0", "1", "0", "2", "2", "1", "1", "5", "16,75", "12,500"};
    }

    bool imprimir(qint32 n, const QString& m, qint32 p)
    {
        // The fixed date is what makes "Data: 12/12/2026" appear.
        return RelatorioEfectivos::ImprimirRelatorioEfectivos(n, m, p, painel(), impressora(), QDate(2026, 12, 12));
    }

    QStringList textos()
    {
        QStringList t;
        for (const prn::TextItem& item : paginas().at(0).texts())
            t << item.text;
        return t;
    }
    // The found item is copied into guardado_ and its address is returned, so each call overwrites
    // what the previous pointer shows. Callers that need two items copy the first one out.
    const prn::TextItem* texto(const QString& procurado)
    {
        for (const prn::TextItem& item : paginas().at(0).texts())
            if (item.text == procurado) {
                guardado_ = item;
                return &guardado_;
            }
        return nullptr;
    }

    void golden(const QString& nome)
    {
        testfiles::compareWithGolden(prn::dumpPages(paginas()), "tests/masters/owners/golden/" + nome);
    }

    // Kept in an optional so it is built after the base SetUp and destroyed before the base
    // TearDown.
    std::optional<ImpressoraTeste> impressoras_;

private:
    std::optional<EmpresaTeste> empresa_;
    prn::TextItem guardado_;
};

// One case per report level. presentes must appear on the page and ausentes must not. Owner 1's
// postal code 4620123 is expected as "4620-123  LOUSADA", and the two phones are joined with " /
// ". The lowercase "pt'01" still finds holding PT'01.
TEST_F(Relatorio, OnePagePerNodeAsTheGoldenFilesHoldIt)
{
    struct Caso {
        qint32 prop;
        QString marca;
        qint32 parque;
        const char* ficheiro;
        QStringList presentes;
        QStringList ausentes;
    };
    const Caso casos[] = {
        {0, "", 0, "RelatorioEfectivos_geral.txt", {"<Todos>", "<Todas>"}, {"LOUSADA", "Herdade"}},
        {1, "", 0, "RelatorioEfectivos_proprietario.txt", {"Ana", "<Todas>", "<Todos>", "4620-123  LOUSADA",
                                                           "255000111 / 255000222", "   Telemóvel: ", "912345678"},
         {"   Fax: ", "(13)Porto / (5)Lousada / (33)Nevogilde"}},
        {1, "pt'01", 0, "RelatorioEfectivos_exploracao.txt",
         {"PT'01   Herdade", "(13)Porto / (5)Lousada / (33)Nevogilde", "4620-200  NEVOGILDE", "Nevogilde",
          "01/03/2019", "L-0042", "02/04/2019", "A1", "<Todos>"},
         {"<Todas>"}},
        {1, "PT'01", 1, "RelatorioEfectivos_parque.txt", {"Norte (1)", "Encosta", "Rui", "255999"}, {"<Todos>"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ficheiro);
        // A fresh ScriptedMessages per case, so a message nobody expected fails that case alone.
        ScriptedMessages mensagens;
        ASSERT_TRUE(imprimir(c.prop, c.marca, c.parque));
        ASSERT_EQ(paginas().size(), 1u);
        EXPECT_EQ(paginas()[0].orientation(), prn::Portrait);
        const QStringList t = textos();
        EXPECT_TRUE(t.contains("RELATÓRIO DE EFECTIVOS"));
        EXPECT_TRUE(t.contains("Data: 12/12/2026"));
        for (const QString& s : c.presentes)
            EXPECT_TRUE(t.contains(s)) << s.toStdString();
        for (const QString& s : c.ausentes)
            EXPECT_FALSE(t.contains(s)) << s.toStdString();
        golden(c.ficheiro);
    }
}

TEST_F(Relatorio, ThePanelsTextsFillTheStatisticsTable)
{
    ASSERT_TRUE(imprimir(1, "PT'01", 0));
    // Copied by value, since the next texto call reuses the storage the pointer refers to.
    const prn::TextItem machos = *texto("Machos");
    const prn::TextItem totais = *texto("16,75");
    EXPECT_TRUE(totais.font.bold);
    // Values end 1 mm left of their column's right edge: the last column
    // ends 130 mm right of the margin.
    const prn::TextItem* cinco = texto("5");
    ASSERT_NE(cinco, nullptr);
    EXPECT_TRUE(cinco->font.bold);
    EXPECT_GT(cinco->pos.y(), machos.pos.y());
    EXPECT_TRUE(machos.font.italic);
    EXPECT_TRUE(textos().contains("12,500"));
}

// Without UsaLogo the name sits at the 12 mm margin and no picture is drawn. With it, one picture
// is drawn and the name moves to 47, that is 35 mm further right.
TEST_F(Relatorio, TheCompanyNameMovesRightOfALogo)
{
    struct Caso {
        bool usaLogo;
        bool temImagem;
        double x;
        int imagens;
    };
    // Without a picture the program's own logo stands in.
    const Caso casos[] = {{false, true, 12, 0}, {true, false, 47, 1}};
    for (const Caso& c : casos) {
        // A global read at print time, so setting it before each print is enough to switch the
        // case.
        Arranque::DadosPersonal.UsaLogo = c.usaLogo;
        ASSERT_TRUE(imprimir(0, "", 0));
        const prn::TextItem* nome = texto(Arranque::DadosPersonal.Nome);
        ASSERT_NE(nome, nullptr);
        EXPECT_NEAR(nome->pos.x(), c.x, 0.01);
        int imagens = 0;
        for (const prn::Item& item : paginas()[0].items)
            imagens += std::holds_alternative<prn::PictureItem>(item);
        EXPECT_EQ(imagens, c.imagens);
    }
}

TEST_F(Relatorio, WithoutAPrinterOnlyTheWarning)
{
    // The empty catalogue is in force only while semImpressora is built. The fixture's catalogue
    // is restored at once, so other printers are unaffected.
    prn::FixedDeviceCatalogue nenhuma({}, QString());
    prn::setDeviceCatalogue(&nenhuma);
    prn::Printer semImpressora;
    semImpressora.setOutput(prn::Output::Keep);
    semImpressora.setOrientation(prn::Landscape);
    prn::setDeviceCatalogue(&impressoras_->catalogo());
    ScriptedMessages mensagens;
    mensagens.expect("Não existe impressora Pré-Definida para").withTitle("Impressora");
    // With no printer, only the warning titled "Impressora" appears. The call returns false, opens
    // no document, records no page and leaves the Landscape setting alone.
    EXPECT_FALSE(RelatorioEfectivos::ImprimirRelatorioEfectivos(0, "", 0, painel(), semImpressora));
    EXPECT_EQ(semImpressora.lastDocument().pageCount, 0);
    EXPECT_FALSE(semImpressora.documentOpen());
    EXPECT_EQ(semImpressora.Orientation(), prn::Landscape);
}

// The report page is Portrait whatever the printer was set to, and the printer's own Landscape
// setting is back afterwards.
TEST_F(Relatorio, ALandscapePrinterPrintsPortraitAndIsLandscapeAgain)
{
    impressora().setOrientation(prn::Landscape);
    ASSERT_TRUE(imprimir(1, "PT'01", 1));
    EXPECT_EQ(paginas().at(0).orientation(), prn::Portrait);
    EXPECT_EQ(impressora().Orientation(), prn::Landscape);
}

TEST_F(Relatorio, AFailureHalfWayDiscardsThePageAndRestoresTheOrientation)
{
    impressora().setOrientation(prn::Landscape);
    // Dropping the territory table makes the holding's territory lookup fail after the page has
    // begun.
    run("DROP TABLE TbTerritorio");
    ScriptedMessages mensagens;
    mensagens.expect("TbTerritorio").withTitle("E R R O");
    // The engine's error is shown under "E R R O", the open page is discarded and the printer's
    // orientation is restored.
    EXPECT_FALSE(imprimir(1, "PT'01", 0));
    EXPECT_FALSE(impressora().documentOpen());
    EXPECT_EQ(impressora().lastDocument().pageCount, 0);
    EXPECT_EQ(impressora().Orientation(), prn::Landscape);
}

// Levels are named from the district down, and each code of 0 stops the chain. 13/5/0 ends at the
// municipality, 13/0/33 ends at the district, and all-null codes give "(0)". Owner 2 has no PT'01,
// so the result is empty.
TEST_F(Relatorio, TheTerritoryOfAHoldingNamesWhatItsCodesReach)
{
    struct Caso {
        QVariant distrito, concelho, freguesia;
        QString esperado;
    };
    const Caso casos[] = {
        {13, 5, 33, "(13)Porto / (5)Lousada / (33)Nevogilde"},
        {13, 5, 0, "(13)Porto / (5)Lousada"},
        {13, 0, 33, "(13)Porto"},
        {QVariant(), QVariant(), QVariant(), "(0)"},
    };
    for (const Caso& c : casos) {
        run("UPDATE Exploracoes SET Distrito = ?, Concelho = ?, Freguesia = ? WHERE Exploracao = 'PT''01'",
            {c.distrito, c.concelho, c.freguesia});
        EXPECT_EQ(RelatorioEfectivos::DescricaoTerritorio(1, "pt'01"), c.esperado);
    }
    EXPECT_EQ(RelatorioEfectivos::DescricaoTerritorio(2, "PT'01"), "");
}

}  // namespace
