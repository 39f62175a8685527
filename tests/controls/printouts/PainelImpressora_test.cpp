/*
 * Drives PainelImpressora with a label and a button in a plain window. The label must show the
 * fixture printer's description at once. A mouse release on the label, or a click on the button
 * linked by ligarBotao, must open the print setup dialog and then refresh the label with the
 * chosen printer. chooseInSetup queues a zero-delay timer before each trigger, because the dialog
 * runs modally and the timer fires only inside its event loop.
 */
#include "controls/printouts/PainelImpressora.h"

#include "platform/print/PrintSetup.h"
#include "tests/support/PrinterFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

void chooseInSetup(const QString& entry)
{
    QTimer::singleShot(0, [entry] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<prn::PrintSetupDialog*>(widget); dialog && dialog->isVisible()) {
                auto* list = dialog->findChild<QComboBox*>(QStringLiteral("impressoras"));
                list->setCurrentIndex(list->findText(entry));
                dialog->accept();
            }
    });
}

}  // namespace

using PainelImpressoraTest = PrinterTest;

TEST_F(PainelImpressoraTest, ShowsThePrinterAndAClickOrTheButtonSetsItUp)
{
    QWidget janela;
    auto* painel = new QLabel(&janela);
    painel->setObjectName(QStringLiteral("impressora"));
    auto* botao = new QPushButton(QStringLiteral("Conf.Impressora"), &janela);
    PainelImpressora impressora(painel, &janela, true, printer());
    impressora.ligarBotao(botao);
    EXPECT_EQ(painel->text(), QStringLiteral("Impressora: Laser Escritorio em USB001 (Vertical)"));

    chooseInSetup(secondPrinter().name);
    // A release alone, with no press before it, is enough to open the setup.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(painel, &release);
    EXPECT_EQ(painel->text(), QStringLiteral("Impressora: Matricial Armazem (Vertical)"));

    chooseInSetup(QStringLiteral("Ficheiro PDF"));
    botao->click();
    EXPECT_EQ(painel->text(), QStringLiteral("Impressora: Ficheiro PDF (Vertical)"));
}
