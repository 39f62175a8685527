/*
 * Tests fGuiasSelAnimaisF, the mask dialog. The fixture's usar shows a dialog with FiltroOriginal
 * set, types the text and runs an action. It then reports each Terminou emission, with its
 * cancelled flag and filter, and whether the dialog ended hidden. The handler asserts the dialog
 * is still visible when Terminou fires, so the answer reaches the opener before the dialog goes.
 * The cases cover each closing button and key, a blank mask that only beeps, and the examples
 * dialog, which opens over this one and leaves the typed text as it was.
 */
#include "documents/picker/fGuiasSelAnimaisF.h"

#include "documents/picker/fExempMask.h"
#include "tests/support/PastaDadosTeste.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/QuandoModal.h"
#include "tests/support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>


namespace {

class Mascara : public ::testing::Test {
protected:
    // Held as a member so the folder lasts for the whole of each test.
    PastaDadosTeste pasta;  // the dialogs keep their place per user

    struct Fim {
        int eventos = 0;
        bool cancelado = false;
        QString filtro;
        bool fechado = false;
    };
    // Shows the dialog with the typed text and runs accao on it.
    static Fim usar(const QString& texto, const std::function<void(fGuiasSelAnimaisF&)>& accao)
    {
        fGuiasSelAnimaisF d;
        // This is what a cancelled answer must hand back, as the Cancelar and Esc cases expect.
        d.FiltroOriginal = "ORIGINAL";
        Fim f;
        // Captures f and d by reference; both outlive every emission because the dialog is
        // destroyed when usar returns.
        QObject::connect(&d, &fGuiasSelAnimaisF::Terminou, [&](bool c, const QString& s) {
            ++f.eventos;
            f.cancelado = c;
            f.filtro = s;
            EXPECT_TRUE(d.isVisible());  // the opener's handler runs while the dialog is up
        });
        d.show();
        d.Filtro->setText(texto);
        accao(d);
        // Read after the action, so it records whether that action closed the dialog.
        f.fechado = !d.isVisible();
        return f;
    }
};

TEST_F(Mascara, EachButtonHandsBackItsAnswerOnceAndCloses)
{
    struct Caso {
        const char* nome;
        QString texto;
        std::function<void(fGuiasSelAnimaisF&)> accao;
        bool cancelado;
        QString filtro;
    };
    // Each case gives the typed text, the action, and the expected cancelled flag and filter.
    // Confirmar trims blanks ("  PT123*  " gives "PT123*"), Enter answers like Confirmar, Limpar
    // answers "*" as not cancelled, and Cancelar and Esc answer with FiltroOriginal whatever was
    // typed.
    const QList<Caso> casos = {
        {"Confirmar", "  PT123*  ", [](fGuiasSelAnimaisF& d) { d.bConfirmar->click(); }, false, "PT123*"},
        {"Enter", "PT?63*", [](fGuiasSelAnimaisF& d) { QTest::keyClick(d.Filtro, Qt::Key_Return); }, false, "PT?63*"},
        {"Limpar", "PT123*", [](fGuiasSelAnimaisF& d) { d.bLimpar->click(); }, false, "*"},
        {"Cancelar", "PT123*", [](fGuiasSelAnimaisF& d) { d.bCancelar->click(); }, true, "ORIGINAL"},
        {"Esc", "PT123*", [](fGuiasSelAnimaisF& d) { QTest::keyClick(d.Filtro, Qt::Key_Escape); }, true, "ORIGINAL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // usar builds a fresh dialog for each case, so event counts never carry over between
        // cases.
        const Fim f = usar(c.texto, c.accao);
        EXPECT_EQ(f.eventos, 1);
        EXPECT_EQ(f.cancelado, c.cancelado);
        EXPECT_EQ(f.filtro, c.filtro);
        EXPECT_TRUE(f.fechado);
    }
}

TEST_F(Mascara, ABlankMaskOnlyBeeps)
{
    ScriptedMessages mensagens;
    // A null string and a string of blanks both count as blank.
    for (const QString& texto : {QString(), QStringLiteral("   ")}) {
        const Fim f = usar(texto, [](fGuiasSelAnimaisF& d) { d.bConfirmar->click(); });
        EXPECT_EQ(f.eventos, 0);
        EXPECT_FALSE(f.fechado);
    }
    // One beep for each of the two blank confirmations.
    EXPECT_EQ(mensagens.beeps(), 2);
}

TEST_F(Mascara, TheExamplesOpenOverTheDialogAndLeaveTheTypedTextAlone)
{
    QStringList mascaras;
    // Set up before bAjuda is clicked so it is waiting for the examples dialog.
    QuandoModal<fExempMask> exemplos([&](fExempMask& e) {
        EXPECT_EQ(e.windowTitle(), "Exemplos de Máscaras");
        EXPECT_EQ(e.Grelha->horizontalHeaderItem(0)->text(), "Máscara");
        EXPECT_EQ(e.Grelha->horizontalHeaderItem(1)->text(), "Significado");
        for (int r = 0; r < e.Grelha->rowCount(); ++r)
            mascaras.append(e.Grelha->item(r, 0)->text());
        // Row 4 holds the "*" mask, the last of the five listed below.
        EXPECT_EQ(e.Grelha->item(4, 1)->text(), "Todas as marcas auriculares (sem filtro)...");
        EXPECT_EQ(e.Grelha->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Escape closes the examples; the mask dialog must still be visible afterwards.
        QTest::keyClick(&e, Qt::Key_Escape);
    });
    const Fim f = usar("PT12", [](fGuiasSelAnimaisF& d) {
        d.bAjuda->click();
        EXPECT_EQ(d.Filtro->text(), "PT12");
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_TRUE(exemplos.visto());
    EXPECT_EQ(mascaras, QStringList({"PT123*", "PT*4567", "*4567", "PT?63*", "*"}));
    // Asking for help answers nothing to the opener.
    EXPECT_EQ(f.eventos, 0);
}

}  // namespace
