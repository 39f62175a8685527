/*
 * Checks FichaAnimal::ImprimirFicha on a test printer. Answering the Yes/No/Cancel question prints
 * the card with the family tree, the card alone, or nothing, and the recorded pages are compared
 * with golden dumps and item positions in millimetres. SetUp seeds an animal whose sire is found
 * in TbAscendentes and whose dam is in Animais with a sire no table knows, so the tree shows where
 * each box's text comes from. A failing tree query must abandon the document and leave the printer
 * usable.
 */
#include "masters/animals/card/ImpressaoFicha.h"

#include "platform/print/Devices.h"
#include "platform/print/PageDump.h"
#include "tests/support/ImpressoraTeste.h"
#include "tests/masters/animals/card/FichaFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

class ImpressaoFichaTest : public FichaFixture {
protected:
    void SetUp() override
    {
        FichaFixture::SetUp();
        // Created here and reset in TearDown before FichaFixture::TearDown, so the printer is gone
        // before the base fixture tears down.
        impressoras.emplace();
        // A wide card, as the window is.
        janela.setFixedSize(900, 400);
        janela.show();

        // The animal, its insemination sire (known to the ancestors' table
        // with parents of his own) and its dam with a sire that no table
        // knows.
        animal("PT'1", {{"DtNascimento", "2020-05-06"}, {"Nome", "Estrela"}, {"Inseminacao", 1},
                        {"AuricularPai", "TOURO1"}, {"AuricularMae", "MAE1"}});
        animal("TOURO1", {{"Nome", "Em Animais"}});
        run("INSERT INTO TbAscendentes (SIA, Nome, DtNascimento, Pai, Mae) VALUES "
            "('TOURO1', 'Bravo', '2015-01-02', 'AVO1', 'AVO2')");
        animal("MAE1", {{"DtNascimento", "2016-03-04"}, {"Nome", "Mimosa"}, {"AuricularPai", "DESCONHECIDO"},
                        {"AuricularMae", "AVO3"}});
        animal("AVO3", {{"Nome", "Avó"}});
    }
    void TearDown() override
    {
        impressoras.reset();
        FichaFixture::TearDown();
    }

    prn::Printer& impressora() { return impressoras->impressora(); }
    const std::vector<prn::PageRecord>& paginas() { return impressora().lastDocument().pages; }

    void golden(const QString& nome)
    {
        testfiles::compareWithGolden(prn::dumpPages(paginas()), "tests/masters/animals/card/golden/" + nome);
    }

    void perguntar(msg::Answer resposta)
    {
        // exactly() makes the test fail if the question is asked twice or not at all.
        mensagens.expect("Pretende imprimir a ficha acompanhada da Árvore Genealógica?", resposta)
            .exactly()
            .withTitle("Imprimir Ficha")
            .withStyle(msg::YesNoCancel | msg::Question);
    }
    // The default tag is padded with spaces to show that ImprimirFicha trims it.
    void imprimir(msg::Answer resposta, const QString& auricular = QStringLiteral(" PT'1 "))
    {
        perguntar(resposta);
        FichaAnimal::ImprimirFicha(&janela, auricular, impressora());
    }

    // Collects the first page's items of one kind, in the order they were drawn.
    template <typename T>
    std::vector<T> itens()
    {
        std::vector<T> lista;
        for (const prn::Item& item : paginas().at(0).items)
            if (const auto* i = std::get_if<T>(&item))
                lista.push_back(*i);
        return lista;
    }

    std::optional<ImpressoraTeste> impressoras;
    QWidget janela;
    ScriptedMessages mensagens;
};

TEST_F(ImpressaoFichaTest, WithTheTreeBelowTheCard)
{
    imprimir(msg::Answer::Yes);
    ASSERT_EQ(paginas().size(), 1u);
    golden("ficha_com_arvore.txt");

    // The card fills the width of its band, centred between 15 and 120 mm.
    const auto imagem = itens<prn::PictureItem>();
    ASSERT_EQ(imagem.size(), 1u);
    EXPECT_NEAR(imagem[0].rect.left(), 15, 0.01);
    EXPECT_NEAR(imagem[0].rect.width(), paginas()[0].width() - 30, 0.01);
    // The band runs from 15 to 120 mm, so its centre is (15 + 120) / 2 = 67.5 mm; left 15 and
    // width page - 30 leave 15 mm on each side.
    EXPECT_NEAR(imagem[0].rect.center().y(), (15 + 120) / 2.0, 0.01);

    // Fifteen grey boxes at their places: the great-grandparents from 130 mm
    // every 17, the animal at 30 across and 189.5 down.
    std::vector<QPointF> cantos;
    // Only the tree's boxes have this grey fill; 15 = 8 great-grandparents, 4 grandparents, 2
    // parents and the animal, recorded in that order.
    for (const prn::BoxItem& caixa : itens<prn::BoxItem>())
        if (caixa.fill == QColor(224, 224, 224))
            cantos.push_back(caixa.rect.topLeft());
    ASSERT_EQ(cantos.size(), 15u);
    EXPECT_EQ(cantos[0], QPointF(155, 130));
    // The eighth great-grandparent sits 7 × 17 = 119 mm below the first: 130 + 119 = 249.
    EXPECT_EQ(cantos[7], QPointF(155, 249));
    // Each box sits halfway between the two it comes from: 138.5 lies between 130 and 147, the
    // parents at 155.5 and 223.5 between grandparent pairs, and the animal at 189.5 between the
    // parents.
    EXPECT_EQ(cantos[8], QPointF(105, 138.5));
    EXPECT_EQ(cantos[12], QPointF(55, 155.5));
    EXPECT_EQ(cantos[13], QPointF(55, 223.5));
    EXPECT_EQ(cantos[14], QPointF(30, 189.5));

    // The animal's two lines to its parents' stubs.
    const auto linhas = itens<prn::LineItem>();
    const auto tem = [&linhas](QPointF de, QPointF a) {
        return std::any_of(linhas.begin(), linhas.end(), [&](const prn::LineItem& l) { return l.from == de && l.to == a; });
    };
    // The animal's box spans 189.5 to 204.5; its lines reach 163 and 231, which are 7.5 mm below
    // the parents' box tops at 155.5 and 223.5.
    EXPECT_TRUE(tem({45, 189.5}, {45, 163}));
    EXPECT_TRUE(tem({45, 204.5}, {45, 231}));

    // What the boxes print: the typed tag trimmed; the insemination sire
    // from the ancestors' table, with no parents; the dam's unknown sire
    // by his tag alone.
    QStringList textos;
    for (const prn::TextItem& t : paginas()[0].texts())
        textos << t.text;
    // Bravo and 02/01/2015 come from TbAscendentes, though TOURO1 is also in Animais; his parents
    // there, AVO1 and AVO2, are not printed.
    for (const char* esperado : {"PT'1", "06/05/2020", "Estrela", "TOURO1", "02/01/2015", "Bravo", "MAE1", "Mimosa",
                                 "DESCONHECIDO", "AVO3", "Avó"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(esperado))) << esperado;
    for (const char* ausente : {"Em Animais", "AVO1", "AVO2"})
        EXPECT_FALSE(textos.contains(QString::fromUtf8(ausente))) << ausente;
    EXPECT_EQ(textos.count("[Animal]"), 1);
    // Every ancestor box carries a [Pai] or [Mãe] label, seven of each.
    EXPECT_EQ(textos.count("[Pai]"), 7);
    EXPECT_EQ(textos.count("[Mãe]"), 7);
}

TEST_F(ImpressaoFichaTest, WithoutTheTreeTheCardFillsThePage)
{
    imprimir(msg::Answer::No);
    ASSERT_EQ(paginas().size(), 1u);
    golden("ficha_sem_arvore.txt");
    const auto imagem = itens<prn::PictureItem>();
    ASSERT_EQ(imagem.size(), 1u);
    // Without the tree the picture is the page's only item, centred on the whole page.
    EXPECT_EQ(paginas()[0].items.size(), 1u);
    EXPECT_NEAR(imagem[0].rect.width(), paginas()[0].width() - 30, 0.01);
    EXPECT_NEAR(imagem[0].rect.center().y(), paginas()[0].height() / 2, 0.01);
}

TEST_F(ImpressaoFichaTest, CancelPrintsNothing)
{
    imprimir(msg::Answer::Cancel);
    // Cancel must not even open a document.
    EXPECT_FALSE(impressora().documentOpen());
    EXPECT_EQ(impressora().lastDocument().pageCount, 0);
    EXPECT_TRUE(paginas().empty());
}

TEST_F(ImpressaoFichaTest, AnErrorInTheTreeAbandonsTheDocument)
{
    // With TbAscendentes gone, the tree's query fails after the question is answered Yes.
    run("DROP TABLE TbAscendentes");
    perguntar(msg::Answer::Yes);
    mensagens.expect("O formulário não pode ser impresso...").withTitle("Impressão Exploração").withIcon(msg::Exclamation);
    FichaAnimal::ImprimirFicha(&janela, "PT'1", impressora());
    ASSERT_EQ(mensagens.shown().size(), 2);
    // The second message, the error, begins with "<".
    EXPECT_TRUE(mensagens.shown()[1].text.startsWith("<"));
    EXPECT_FALSE(impressora().documentOpen());
    EXPECT_TRUE(paginas().empty());
    // The printer is ready for the next printout.
    imprimir(msg::Answer::No);
    EXPECT_EQ(paginas().size(), 1u);
}

TEST_F(ImpressaoFichaTest, AnEmptyTagPrintsFifteenLabelledBoxes)
{
    // A blank tag finds nothing, so only the 15 box labels print: 1 [Animal], 7 [Pai], 7 [Mãe].
    imprimir(msg::Answer::Yes, QStringLiteral("  "));
    ASSERT_EQ(paginas().size(), 1u);
    QStringList textos;
    for (const prn::TextItem& t : paginas()[0].texts())
        if (!t.text.isEmpty())
            textos << t.text;
    EXPECT_EQ(textos.size(), 15);
}

}  // namespace
