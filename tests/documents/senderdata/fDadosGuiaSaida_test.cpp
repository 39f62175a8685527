/*
 * Tests fDadosGuiaSaida and the DadosRemessa helpers it uses. The fixture's abrir fills the logo,
 * the name and three lines as an opener would, shows the form and processes events. ler reads a
 * DadosRemessa key from the settings and gives "<nada>" when the key is absent. The tests cover
 * four things: leaving stores nothing, and Gravar writes each line as text|size|font|bold|italic
 * in the current locale's number format. A new form shows the stored lines in place of the
 * opener's. The copies rule and stored sizes in every shown number format are also checked.
 */
#include "documents/senderdata/fDadosGuiaSaida.h"

#include "core/Settings.h"
#include "documents/senderdata/DadosRemessa.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/PastaDadosTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class DadosGuiaSaidaTest : public ::testing::Test {
protected:
    PastaDadosTeste pasta;

    // One test makes pt_PT the default locale; this puts C back so later tests are not affected.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    std::unique_ptr<fDadosGuiaSaida> abrir()
    {
        auto w = std::make_unique<fDadosGuiaSaida>();
        w->lLogo->setText("AGM");
        w->lNome->setText("Agro-Pecuária do Montado");
        w->Linha[0]->setPlainText("Herdade do Monte");
        w->Linha[1]->setPlainText("Évora");
        w->Linha[2]->setPlainText("7000-001 Évora");
        w->show();
        QApplication::processEvents();
        return w;
    }
    static QString ler(const QString& chave) { return LerIni("DadosRemessa", chave, "<nada>"); }
};

TEST_F(DadosGuiaSaidaTest, FirstUseShowsWhatTheOpenerGave)
{
    auto w = abrir();
    EXPECT_EQ(w->Linha[0]->toPlainText(), "Herdade do Monte");
    EXPECT_EQ(w->Linha[3]->toPlainText(), "");
    // Lines start in Arial at 9.75 points, and copies start at "2".
    EXPECT_EQ(w->Linha[0]->font().family(), "Arial");
    EXPECT_DOUBLE_EQ(w->Linha[0]->font().pointSizeF(), 9.75);
    EXPECT_EQ(w->Copias->text(), "2");
    // The name label sits to the right of the logo.
    EXPECT_GT(w->lNome->x(), w->lLogo->geometry().right());
    w->bSair->click();
    // Leaving with bSair writes nothing.
    EXPECT_EQ(ler("Linha_0"), "<nada>");
}

TEST_F(DadosGuiaSaidaTest, StoredLinesComeBackInTheirFonts)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    auto w = abrir();
    w->MostrarLinha(4, {"Tel. 266 000 000", 12, "Times New Roman", true, true});
    w->Linha[1]->clear();
    w->Copias->setText("3");
    w->bGravar->click();
    // Under pt_PT 9.75 is written "9,75" and flags as "True"/"False". Empty lines such as 1 and 7
    // are still stored, with their font.
    EXPECT_EQ(ler("Linha_0"), "Herdade do Monte|9,75|Arial|False|False");
    EXPECT_EQ(ler("Linha_1"), "|9,75|Arial|False|False");
    EXPECT_EQ(ler("Linha_4"), "Tel. 266 000 000|12|Times New Roman|True|True");
    EXPECT_EQ(ler("Linha_7"), "|9,75|Arial|False|False");
    EXPECT_EQ(ler("Copias"), "3");

    // Stored with size 0, "true" and "0": it is read back at 10 points, bold and not italic.
    GravarIni("DadosRemessa", "Linha_5", "Fax|0|Courier New|true|0");
    auto outra = std::make_unique<fDadosGuiaSaida>();
    outra->Linha[1]->setPlainText("Évora");
    outra->show();
    QApplication::processEvents();
    // The stored empty line wins over the text the opener put there.
    EXPECT_EQ(outra->Linha[1]->toPlainText(), "") << "a stored line replaces the opener's";
    EXPECT_EQ(outra->Linha[4]->font().family(), "Times New Roman");
    EXPECT_TRUE(outra->Linha[4]->font().bold());
    EXPECT_DOUBLE_EQ(outra->Linha[0]->font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(outra->Linha[5]->font().pointSizeF(), 10);
    EXPECT_TRUE(outra->Linha[5]->font().bold());
    EXPECT_FALSE(outra->Linha[5]->font().italic());
    EXPECT_EQ(outra->Copias->text(), "3");
}

TEST_F(DadosGuiaSaidaTest, Copies)
{
    const struct {
        const char* typed;
        const char* shown;
    } casos[] = {{"3", "3"}, {"0", "2"}, {"", "2"}, {"abc", "2"}, {"2.5", "2"}, {"3.5", "4"}, {"-1", "-1"}, {"7abc", "7"}};
    for (const auto& c : casos)
        EXPECT_EQ(DadosRemessa::NormalizarCopias(c.typed), c.shown) << c.typed;
    // A stored value that is no number opens as 2.
    EXPECT_EQ(DadosRemessa::CopiasAoAbrir("abc"), "2");
    EXPECT_EQ(DadosRemessa::CopiasAoAbrir("5"), "5");
}

// A stored size written grouped, as the lists show numbers, is read whole.
TEST(DadosRemessaLinha, AGroupedSizeReadsAsItsValue)
{
    for (const char* local : LocaisDosNumeros) {
        // Kept for the whole pass over one locale, so every reading in it uses that locale.
        const LocalTeste emUso(local);
        for (const NumeroMostrado& m : NumerosMostrados) {
            // Both the way a size is shown and the way it may be typed must read back to the same
            // value.
            for (const QString& texto : {m.texto(), m.digitado()}) {
                const std::optional<DadosRemessa::Linha> l = DadosRemessa::LerLinha("Remetente|" + texto + "|Arial|False|False");
                ASSERT_TRUE(l);
                EXPECT_EQ(l->tamanho, m.valor) << local << " " << texto.toStdString();
            }
        }
    }
}

}  // namespace
