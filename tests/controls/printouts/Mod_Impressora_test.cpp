/*
 * Checks the printer helpers in Mod_Impressora. DescricaoImpressora builds a description from its
 * flags, and ExisteImpressora warns with one beep when there is no device but still treats PDF
 * output as a printer. ConfigurarImpressora applies a setup dialog's choice only when it is
 * confirmed, and LerMargensImpressao reads the margins from the settings file. Most cases use the
 * PrinterTest fixture's printers, while SemImpressoraTest installs an empty device catalogue for
 * one test and restores the previous catalogue when it is destroyed.
 */
#include "controls/printouts/Mod_Impressora.h"

#include "core/Settings.h"
#include "platform/print/PrintSetup.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDataFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

using namespace Mod_Impressora;

namespace {

// Compared with exactly(), so the wording and every CR-LF pair must match what ExisteImpressora
// shows.
const QString Aviso = QStringLiteral(
    "Não existe impressora Pré-Definida para\r\na qual enviar informação.\r\n"
    "Deve configurá-la no Painel de Controlo\r\ndo Windows.");

// A printer of the fixed catalogue with no printer installed at all.
class SemImpressoraTest : public ::testing::Test {
protected:
    prn::FixedDeviceCatalogue none_{{}, QString()};
    // Members initialise in declaration order, so none_ is built before it is installed; the
    // catalogue it replaces is kept for the destructor.
    prn::DeviceCatalogue* kept_ = prn::setDeviceCatalogue(&none_);
    prn::Printer printer_;
    ~SemImpressoraTest() override { prn::setDeviceCatalogue(kept_); }
};

}  // namespace

using DescricaoImpressoraTest = PrinterTest;

// Each row adds one part to the last: the prefix adds "Impressora: ", the port flag " em USB001"
// and the orientation flag the orientation in brackets; the fourth argument stays false so the
// printer's own device is described.
TEST_F(DescricaoImpressoraTest, EachFlagAddsItsPart)
{
    const struct {
        bool prefixo, porta, orientacao;
        int orientacaoImpressora;
        const char* esperado;
    } cases[] = {
        {false, false, false, prn::Portrait, "Laser Escritorio"},
        {true, false, false, prn::Portrait, "Impressora: Laser Escritorio"},
        {true, true, false, prn::Portrait, "Impressora: Laser Escritorio em USB001"},
        {true, true, true, prn::Portrait, "Impressora: Laser Escritorio em USB001 (Vertical)"},
        {false, false, true, prn::Landscape, "Laser Escritorio (Horizontal)"},
    };
    for (const auto& c : cases) {
        // The orientation part follows the printer's current setting, so it is set per row; the
        // last row's landscape gives "(Horizontal)".
        printer().setOrientation(c.orientacaoImpressora);
        EXPECT_EQ(DescricaoImpressora(c.prefixo, c.porta, c.orientacao, false, printer()), QString::fromUtf8(c.esperado));
    }
}

TEST_F(DescricaoImpressoraTest, AnEmptyPortAddsNoConnection)
{
    // The second printer has no port, so " em ..." is left out although the port flag is on.
    printer().setDeviceName(secondPrinter().name);
    EXPECT_EQ(DescricaoImpressora(true, true, true, false, printer()),
              QStringLiteral("Impressora: Matricial Armazem (Vertical)"));
}

TEST_F(SemImpressoraTest, DescriptionSaysNotInstalledAndNeverFails)
{
    // With no device the name becomes "<não instalada>" and port and orientation are dropped even
    // when asked for; only the prefix is still added.
    EXPECT_EQ(DescricaoImpressora(false, false, false, false, printer_), QStringLiteral("<não instalada>"));
    EXPECT_EQ(DescricaoImpressora(true, true, true, false, printer_), QStringLiteral("Impressora: <não instalada>"));
}

TEST_F(SemImpressoraTest, NoPrinterBeepsOnceAndWarns)
{
    ScriptedMessages messages;
    // Expects that warning once, titled "Impressora", with an OK button and an exclamation icon.
    messages.expect(Aviso).exactly().withTitle(QStringLiteral("Impressora")).withStyle(msg::OKOnly | msg::Exclamation);

    EXPECT_FALSE(ExisteImpressora(false, printer_));
    EXPECT_EQ(messages.beeps(), 1);
}

TEST_F(SemImpressoraTest, ThePdfFileCountsAsAPrinter)
{
    ScriptedMessages messages;  // none expected
    // PDF output needs no device, so it passes with an empty catalogue and is described as
    // "Ficheiro PDF" with an orientation but no port.
    printer_.setOutput(prn::Output::PdfFile);
    EXPECT_TRUE(ExisteImpressora(false, printer_));
    EXPECT_EQ(messages.beeps(), 0);
    EXPECT_EQ(DescricaoImpressora(true, true, true, false, printer_), QStringLiteral("Impressora: Ficheiro PDF (Vertical)"));
}

TEST_F(DescricaoImpressoraTest, WithAPrinterNothingIsShown)
{
    ScriptedMessages messages;  // none expected
    EXPECT_TRUE(ExisteImpressora(false, printer()));
    EXPECT_EQ(messages.beeps(), 0);
}

TEST_F(DescricaoImpressoraTest, TheDefaultSwitchFollowsTheSystemPrinter)
{
    // The printer is moved to the second device, yet the default switch makes the description name
    // the default, the laser.
    printer().setDeviceName(secondPrinter().name);
    EXPECT_EQ(DescricaoImpressora(false, false, false, true, printer()), laser().name);
}

TEST_F(DescricaoImpressoraTest, ConfigurarImpressoraAppliesOnlyAConfirmedChoice)
{
    auto run = [&](bool confirm) {
        // A zero-delay timer fires inside the modal dialog's event loop, so it can work the dialog
        // and close it; ConfigurarImpressora returns only after that.
        QTimer::singleShot(0, [confirm] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<prn::PrintSetupDialog*>(widget); dialog && dialog->isVisible()) {
                    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("impressoras"));
                    // MatchFixedString compares without case, so the lowercase text finds the
                    // second printer's entry.
                    list->setCurrentIndex(list->findText(QStringLiteral("matricial armazem"), Qt::MatchFixedString));
                    dialog->findChild<QRadioButton*>(QStringLiteral("horizontal"))->setChecked(true);
                    confirm ? dialog->accept() : dialog->reject();
                }
        });
        return ConfigurarImpressora(nullptr, PD_PRINTSETUP, printer());
    };

    // Rejecting first leaves the laser in portrait, so the unchanged values are checked before the
    // confirmed run changes both.
    EXPECT_FALSE(run(false));
    EXPECT_EQ(printer().DeviceName(), laser().name);
    EXPECT_EQ(printer().Orientation(), prn::Portrait);

    EXPECT_TRUE(run(true));
    EXPECT_EQ(printer().DeviceName(), secondPrinter().name);
    EXPECT_EQ(printer().Orientation(), prn::Landscape);
}

TEST(LerMargensImpressao, ReadsLeadingNumbersLeftFirst)
{
    // Margins are written into a folder that starts empty, so no earlier settings are read back.
    TestDataFolder pasta{TestDataFolder::EmptyFolder};
    pasta.makeCurrent();
    const struct {
        const char* valor;
        double lido;
    } cases[] = {{"12.5", 12.5}, {"8", 8}, {"", 0}, {"x", 0}};
    for (const auto& c : cases) {
        GravarIni("Configuracao", "MargemEsq", c.valor);
        GravarIni("Configuracao", "MargemTop", "3");
        double esquerda = -1, topo = -1;
        LerMargensImpressao(esquerda, topo);
        EXPECT_DOUBLE_EQ(esquerda, c.lido) << c.valor;
        EXPECT_DOUBLE_EQ(topo, 3);
    }
}
