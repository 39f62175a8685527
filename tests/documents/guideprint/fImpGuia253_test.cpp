// The Mod.253 print window and the guide print driver: the stored set-up
// shown and stored, only the stored set-up printing, the guide marked
// printed only by a real print, and the program's printer put back on
// every way out.
#include "documents/guideprint/fImpGuia253.h"

#include "documents/guideprint/clsImprimirGuia.h"
#include "platform/print/PrintSetup.h"
#include "tests/documents/guideprint/ImpressaoFixture.h"
#include "tests/support/NumerosTeste.h"
#include "tests/support/PreviewProbe.h"
#include "tests/support/QuandoModal.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// executar drives clsImprimirGuia as the program does: it sets the type and number, arms the
// window handler, and runs Executar, which opens the window modally.
class JanelaImpressao : public ImpressaoFixture {
protected:
    // Executar on the guide with the window driven by accao.
    bool executar(const QString& numero, const std::function<void(fImpGuia253&)>& accao, qint32 tipo = 253)
    {
        clsImprimirGuia driver;
        driver.setTipoGuia(tipo);
        driver.setNumero(numero);
        // The handler is armed before Executar because the window blocks inside that call.
        QuandoModal<fImpGuia253> janela(accao);
        const bool r = driver.Executar();
        // visto tells whether the window opened at all, for the cases where the driver stops
        // before showing it.
        visto = janela.visto();
        return r;
    }
    int impressa(const QString& numero)
    {
        // toInt of a null or missing value gives 0, so a guide that was never printed and a guide
        // that does not exist both read 0.
        return pasta.valor("SELECT Impressa FROM Guias253 WHERE Numero = ?", {numero}).toInt();
    }
    bool visto = false;
};

// A margin typed grouped, as the lists show numbers, keeps its value.
TEST_F(JanelaImpressao, AGroupedMarginKeepsItsValue)
{
    // In each locale, both the shown form and the typed form of every number must come back as its
    // value with two decimals in that locale.
    for (const char* local : LocaisDosNumeros) {
        const LocalTeste emUso(local);
        fImpGuia253 w;
        for (const NumeroMostrado& m : NumerosMostrados) {
            for (const QString& texto : {m.texto(), m.digitado()}) {
                w.MargemEsq->setText(texto);
                // The focus-out is sent straight to the box, which reformats it without the box
                // needing real focus.
                QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(w.MargemEsq, &saida);
                EXPECT_EQ(w.MargemEsq->text(), QLocale().toString(m.valor, 'f', 2)) << local << " " << texto.toStdString();
            }
        }
    }
}

TEST_F(JanelaImpressao, WithNothingStoredTheCurrentPrinterAndItsQualityAreShown)
{
    // With nothing stored under PrnGuias253, the window selects the program's current printer.
    guia("A000001", 1, 2, {tag(1)});
    fImpGuia253 w;
    EXPECT_EQ(w.Impressora->currentText(), "Laser Escritorio");
    EXPECT_EQ(w.Qualidade->currentText(), "Alta");
    EXPECT_EQ(w.Label2->text(), "-4");
    EXPECT_EQ(w.Copias->text(), "1");
    // The zero margin is shown with the Portuguese decimal comma set by the fixture.
    EXPECT_EQ(w.MargemEsq->text(), "0,00");
    // Printers in the system's order, then the PDF file and the preview.
    QStringList lista;
    for (int i = 0; i < w.Impressora->count(); ++i)
        lista << w.Impressora->itemText(i);
    EXPECT_EQ(lista, (QStringList{"Laser Escritorio", "Matricial Armazem", "Jacto Cor", "Ficheiro PDF",
                                  "Pré-visualização"}));
}

TEST_F(JanelaImpressao, EachPrintersOwnQualityIsShownAndZeroCountsAsNormal)
{
    struct Caso {
        const char* impressora;
        const char* label;
        const char* qualidade;
    };
    fImpGuia253 w;
    // Label2 shows the printer's own quality number. 0 is shown as "Normal", while 600 matches no
    // entry and leaves the quality box empty.
    for (const Caso& c : {Caso{"Matricial Armazem", "0", "Normal"}, Caso{"Jacto Cor", "600", ""},
                          Caso{"Laser Escritorio", "-4", "Alta"}}) {
        w.Impressora->setCurrentText(c.impressora);
        EXPECT_EQ(w.Label2->text(), c.label) << c.impressora;
        EXPECT_EQ(w.Qualidade->currentText(), c.qualidade) << c.impressora;
    }
}

TEST_F(JanelaImpressao, AStoredPrinterNoLongerInstalledKeepsTheStoredQuality)
{
    definir("Device", "Impressora Antiga");
    definir("Qualidade", "-1");
    fImpGuia253 w;
    // A stored printer that is no longer installed leaves the list with no selection, yet the
    // stored quality "-1" is still shown.
    EXPECT_EQ(w.Impressora->currentIndex(), -1);
    EXPECT_EQ(w.Qualidade->currentText(), "Muito Baixa (Draft)");
}

TEST_F(JanelaImpressao, StoringRefusesAMissingQualityAndFewerThanOneCopy)
{
    fImpGuia253 w;
    w.Impressora->setCurrentText("Jacto Cor");  // no quality of the list
    mensagens.expect("Indique a qualidade de impressão...").withTitle("Impressora");
    // The refused store writes nothing, so Device stays empty.
    w.bGravarDef->click();
    EXPECT_EQ(definido("PrnGuias253", "Device"), "");

    // The third quality entry is picked, and it is stored below as "-2".
    w.Qualidade->setCurrentIndex(2);
    // "abc" is not a number of copies, so the store is refused again and Copias stays empty.
    w.Copias->setText("abc");
    mensagens.expect("Indique um número de cópias válido...").withTitle("Impressora");
    w.bGravarDef->click();
    EXPECT_EQ(definido("PrnGuias253", "Copias"), "");

    w.Copias->setText("3");
    w.MargemEsq->setText("2,5");
    // All the fields are valid now, so they are stored together.
    w.bGravarDef->click();
    EXPECT_EQ(definido("PrnGuias253", "Device"), "Jacto Cor");
    EXPECT_EQ(definido("PrnGuias253", "Qualidade"), "-2");
    EXPECT_EQ(definido("PrnGuias253", "Copias"), "3");
    // A full stop, so any workstation reads it back.
    EXPECT_EQ(definido("PrnGuias253", "MargemLeft"), "2.50");
    // The top margin was never touched and is stored as "0.00".
    EXPECT_EQ(definido("PrnGuias253", "MargemTop"), "0.00");
}

TEST_F(JanelaImpressao, MarginBoxesShowTwoDecimalsAndThePlainNumberWhenEntered)
{
    fImpGuia253 w;
    const auto foco = [](QLineEdit* caixa, QEvent::Type tipo) {
        QFocusEvent e(tipo, Qt::TabFocusReason);
        QApplication::sendEvent(caixa, &e);
    };
    // Text that is not a number falls back to "0,00" on leaving the box.
    w.MargemEsq->setText("abc");
    foco(w.MargemEsq, QEvent::FocusOut);
    EXPECT_EQ(w.MargemEsq->text(), "0,00");
    w.MargemTop->setText("3,5");
    foco(w.MargemTop, QEvent::FocusOut);
    EXPECT_EQ(w.MargemTop->text(), "3,50");
    // Entering the box shows the plain "3,5" and selects all of it, so typing replaces the whole
    // number.
    foco(w.MargemTop, QEvent::FocusIn);
    EXPECT_EQ(w.MargemTop->text(), "3,5");
    EXPECT_EQ(w.MargemTop->selectedText(), "3,5");
}

TEST_F(JanelaImpressao, TheGuideFrameShowsTheGuideOfTheDriver)
{
    guia("A000001", 1, 2, {tag(1)});
    guia("E000002", 0, 0, {tag(2)});
    guia("A000003", 1, 9, {tag(3)});
    struct Caso {
        const char* numero;
        QStringList caixas;  // Sentido, Origem, OrigemMarca, Destino, DestinoMarca
        bool para;
    };
    // The lower-case "a000001" still finds the guide, and the window shows it upper-cased.
    for (const Caso& c : {Caso{"a000001", {"Saída", "7 - Ana", "ORI", "8 - Bruno", "DES"}, true},
                          Caso{"E000002", {"Entrada", "5 - Fornecedor", "FMARCA", "8 - Bruno", "DES"}, false},
                          Caso{"A000003", {"Saída", "< indeterminado >", "", "< indeterminado >", ""}, true}}) {
        QStringList vistas;
        bool para = false;
        EXPECT_FALSE(executar(c.numero, [&](fImpGuia253& w) {
            vistas = {w.Sentido->text(), w.Origem->text(), w.OrigemMarca->text(), w.Destino->text(),
                      w.DestinoMarca->text()};
            // SaiPara is visible only for the two exits, as the cases show.
            para = w.SaiPara->isVisible();
            EXPECT_EQ(w.Numero->text(), QString(c.numero).toUpper());
            EXPECT_EQ(w.DtEmissao->text(), "30/06/2026");
            w.bCancelar->click();
        }));
        EXPECT_EQ(vistas, c.caixas) << c.numero;
        EXPECT_EQ(para, c.para) << c.numero;
    }
}

TEST_F(JanelaImpressao, PrintingUsesOnlyTheStoredSetUpAndMarksTheGuidePrinted)
{
    guia("A000001", 1, 0, {tag(1)});
    EXPECT_TRUE(executar("A000001", [](fImpGuia253& w) {
        // Copies typed in the window are not stored, and the print takes only the stored set-up.
        w.Copias->setText("3");  // not stored: one copy prints
        w.bImprimir->click();
    }));
    EXPECT_EQ(paginas().size(), 1u);
    EXPECT_EQ(impressa("A000001"), 1);
    // The program's printer is left as it was, while the print itself went where the stored set-up
    // says.
    EXPECT_EQ(prn::currentPrinter().DeviceName(), "Laser Escritorio");
}

TEST_F(JanelaImpressao, EveryWayOutPutsTheProgramsPrinterBack)
{
    guia("A000001", 1, 0, {tag(1)});
    definir("Device", "matricial armazem");  // another letter case
    // The program's printer is changed here, so that each way out can be checked to put back
    // landscape and two copies.
    prn::currentPrinter().setOrientation(prn::Landscape);
    prn::currentPrinter().setCopies(2);
    struct Caso {
        const char* nome;
        std::function<void(fImpGuia253&)> accao;
        bool resultado;
    };
    // There are three ways out: the Cancelar button, Esc through reject, and printing. Only the
    // print returns true.
    for (const Caso& c : {Caso{"cancelled", [](fImpGuia253& w) { w.bCancelar->click(); }, false},
                          Caso{"escape", [](fImpGuia253& w) { w.reject(); }, false},
                          Caso{"printed", [](fImpGuia253& w) { w.bImprimir->click(); }, true}}) {
        EXPECT_EQ(executar("A000001", c.accao), c.resultado) << c.nome;
        EXPECT_EQ(prn::currentPrinter().DeviceName(), "Laser Escritorio") << c.nome;
        EXPECT_EQ(prn::currentPrinter().Orientation(), prn::Landscape) << c.nome;
        EXPECT_EQ(prn::currentPrinter().Copies(), 2) << c.nome;
    }
    // The form went to the stored printer, in portrait.
    EXPECT_EQ(prn::currentPrinter().lastDocument().deviceName, "Matricial Armazem");
    // The form printed in portrait even though the program's printer was in landscape.
    EXPECT_EQ(paginas().at(0).orientation(), prn::Portrait);
}

TEST_F(JanelaImpressao, AStoredPrinterNoLongerInstalledPrintsOnTheCurrentOne)
{
    guia("A000001", 1, 0, {tag(1)});
    definir("Device", "Impressora Antiga");
    // The print falls back to the current printer and still marks the guide printed.
    EXPECT_TRUE(executar("A000001", [](fImpGuia253& w) { w.bImprimir->click(); }));
    EXPECT_EQ(prn::currentPrinter().lastDocument().deviceName, "Laser Escritorio");
    EXPECT_EQ(impressa("A000001"), 1);
}

TEST_F(JanelaImpressao, ConfigurarMakesTheListFollowTheProgramsPrinter)
{
    fImpGuia253 w;
    // The set-up dialog is accepted with "Jacto Cor" chosen, and the window's list and Label2 then
    // follow the program's printer.
    QuandoModal<prn::PrintSetupDialog> dialogo([](prn::PrintSetupDialog& d) {
        d.findChild<QComboBox*>("impressoras")->setCurrentText("Jacto Cor");
        d.accept();
    });
    w.bConfigurar->click();
    EXPECT_TRUE(dialogo.visto());
    EXPECT_EQ(w.Impressora->currentText(), "Jacto Cor");
    EXPECT_EQ(w.Label2->text(), "600");
}

TEST_F(JanelaImpressao, AGuideThatCannotPrintIsToldAndLeftUnprinted)
{
    // The extra 0 leaves the guide without a carrier, as the expected message shows.
    guia("A000001", 1, 0, {tag(1)}, 0);
    guia("A000002", 1, 0, {});
    struct Caso {
        const char* numero;
        const char* texto;
    };
    // There are three refusals: an unknown number, a guide with no carrier, and a guide with no
    // animals. Each is told under "Imprimir Guia" and leaves Impressa at 0.
    for (const Caso& c : {Caso{"A000009", "A Guia não existe ou não foi ainda gravada..."},
                          Caso{"A000001", "A Guia não tem indicado o Transportador..."},
                          Caso{"A000002", "A Guia não existe ou não tem animais lançados..."}}) {
        mensagens.expect(c.texto).withTitle("Imprimir Guia");
        EXPECT_FALSE(executar(c.numero, [](fImpGuia253& w) { w.bImprimir->click(); })) << c.numero;
        EXPECT_EQ(impressa(c.numero), 0);
    }
}

TEST_F(JanelaImpressao, APreviewOrADroppedPdfNameIsNoPrint)
{
    guia("A000001", 1, 0, {tag(1)});
    definir("Device", "Pré-visualização");
    {
        // The probe's scope ends here, before the PDF case begins.
        PreviewProbe previsao;
        EXPECT_FALSE(executar("A000001", [](fImpGuia253& w) { w.bImprimir->click(); }));
        EXPECT_EQ(previsao.pages(), 1);
    }
    definir("Device", "Ficheiro PDF");
    // The chooser is swapped for one that returns an empty name, as if the file dialog were left,
    // and the old chooser is put back right after.
    const prn::PdfFileChooser antes = prn::setPdfFileChooser([](const QString&) { return QString(); });
    EXPECT_FALSE(executar("A000001", [](fImpGuia253& w) { w.bImprimir->click(); }));
    prn::setPdfFileChooser(antes);
    EXPECT_EQ(impressa("A000001"), 0);
    // After the dropped PDF, the program's printer output is back at Keep.
    EXPECT_EQ(prn::currentPrinter().output(), prn::Output::Keep);
}

TEST_F(JanelaImpressao, TheDriverAnswersByTheLastWordOfTheWindow)
{
    guia("A000001", 1, 0, {tag(1)});
    struct Caso {
        qint32 tipo;
        const char* mensagem;  // nullptr: none
        bool janela;
        bool resultado;
    };
    // Type 0 returns true without opening any window. Type 255 shows its message and returns
    // false, also without a window.
    for (const Caso& c : {Caso{0, nullptr, false, true}, Caso{255, "Esta função ainda não está disponível.", false, false}}) {
        if (c.mensagem)
            mensagens.expect(c.mensagem).withTitle("Imprimir Guia");
        EXPECT_EQ(executar("A000001", [](fImpGuia253& w) { w.bCancelar->click(); }, c.tipo), c.resultado) << c.tipo;
        EXPECT_EQ(visto, c.janela);
    }
    // Cancelled, then printed: the flag does not carry over.
    clsImprimirGuia driver;
    driver.setTipoGuia(253);
    driver.setNumero("A000001");
    {
        QuandoModal<fImpGuia253> janela([](fImpGuia253& w) { w.bCancelar->click(); });
        EXPECT_FALSE(driver.Executar());
    }
    QuandoModal<fImpGuia253> janela([](fImpGuia253& w) { w.bImprimir->click(); });
    EXPECT_TRUE(driver.Executar());
    // No busy cursor is left behind after Executar returns.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
