/*
 * Tests the printer setup window fImpressora against the test printer fixture. It checks the
 * labels for printer name, port and orientation, and which buttons are enabled with and without a
 * default printer. It also checks that a choice made in the setup dialog updates the labels, and
 * that each way of closing emits Respondeu once and hides the window. ScriptedMessages is created
 * before each window, so only the scripted message boxes may appear while it is built.
 */
#include "controls/printouts/fImpressora.h"

#include "platform/print/PrintSetup.h"
#include "tests/support/PrinterFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// findChild looks the label up by object name and is dereferenced at once, so every name passed
// here must match a label in the window.
QString text(const QWidget& window, const char* label)
{
    return window.findChild<QLabel*>(QString::fromLatin1(label))->text();
}

QPushButton* button(const QWidget& window, const char* name)
{
    return window.findChild<QPushButton*>(QString::fromLatin1(name));
}

}  // namespace

using fImpressoraTest = PrinterTest;

TEST_F(fImpressoraTest, ShowsTheCurrentPrinter)
{
    ScriptedMessages messages;  // none expected
    fImpressora window(nullptr, printer());

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Configuração da Impressora"));
    EXPECT_EQ(text(window, "lNome"), laser().name);
    EXPECT_EQ(text(window, "lPorta"), QStringLiteral("USB001"));
    EXPECT_EQ(text(window, "lOrientacao"), QStringLiteral("Vertical"));
    EXPECT_TRUE(button(window, "bConfirmar")->isEnabled());
    EXPECT_EQ(text(window, "Label3"), QStringLiteral("Ligação:"));
}

TEST(fImpressoraSemImpressora, ShowsNoneAfterTheWarningWithConfirmarDisabled)
{
    // An empty catalogue with no default device makes the window find no printer. The previous
    // catalogue is put back at 214 so later tests get the usual devices.
    prn::FixedDeviceCatalogue none({}, QString());
    prn::DeviceCatalogue* kept = prn::setDeviceCatalogue(&none);
    prn::Printer bare;
    ScriptedMessages messages;
    messages.expect(QStringLiteral("Não existe impressora Pré-Definida para")).withTitle(QStringLiteral("Impressora"));
    fImpressora window(nullptr, bare);
    prn::setDeviceCatalogue(kept);

    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(text(window, "lNome"), QStringLiteral("<Nenhuma>"));
    EXPECT_EQ(text(window, "lPorta"), QString());
    EXPECT_EQ(text(window, "lOrientacao"), QString());
    EXPECT_FALSE(button(window, "bConfirmar")->isEnabled());
    EXPECT_TRUE(button(window, "bConfPRN")->isEnabled());
}

TEST_F(fImpressoraTest, TheLabelsFollowASetUpChoice)
{
    ScriptedMessages messages;  // none expected
    fImpressora window(nullptr, printer());
    // The setup dialog runs modally, so the click at 237 blocks. This zero-delay timer fires
    // inside the dialog's event loop, where it picks the second printer and landscape and accepts,
    // and only then does the click return.
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<prn::PrintSetupDialog*>(widget); dialog && dialog->isVisible()) {
                auto* list = dialog->findChild<QComboBox*>(QStringLiteral("impressoras"));
                list->setCurrentIndex(list->findText(QStringLiteral("Matricial Armazem")));
                dialog->findChild<QRadioButton*>(QStringLiteral("horizontal"))->setChecked(true);
                dialog->accept();
            }
    });
    button(window, "bConfPRN")->click();

    EXPECT_EQ(text(window, "lNome"), secondPrinter().name);
    EXPECT_EQ(text(window, "lPorta"), QString());
    EXPECT_EQ(text(window, "lOrientacao"), QStringLiteral("Horizontal"));
}

TEST_F(fImpressoraTest, EachAnswerIsReportedAndClosesTheWindow)
{
    const struct {
        const char* how;
        bool cancelado;
    } cases[] = {{"bConfirmar", false}, {"bCancelar", true}, {"Esc", true}};
    for (const auto& c : cases) {
        fImpressora window(nullptr, printer());
        QList<bool> answers;
        QObject::connect(&window, &fImpressora::Respondeu, [&](bool cancelado) { answers << cancelado; });
        window.show();
        if (QByteArray(c.how) == "Esc") {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&window, &esc);
        } else {
            button(window, c.how)->click();
        }
        // Exactly one answer per close; a second emission or none would fail here.
        ASSERT_EQ(answers.size(), 1) << c.how;
        EXPECT_EQ(answers.at(0), c.cancelado) << c.how;
        EXPECT_FALSE(window.isVisible()) << c.how;
    }
}
