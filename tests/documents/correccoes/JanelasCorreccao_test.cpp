/*
 * Drives the three correction windows the way a user would. abrir sets the guide number, records
 * each Alterou as "old>new" and shows the window. The tests then click, press keys and move focus,
 * and check the labels, the scripted messages and beeps, the Alterou list and the database.
 * Covered: fCorrigirNumGuia253 (normalising, checking on leaving, refusing, renumbering),
 * fCorrigirNumGuia255 (which model it shows), and fCorrigirDtSaida (same date, printed guide,
 * missing date or guide).
 */
#include "documents/correccoes/fCorrigirDtSaida.h"
#include "documents/correccoes/fCorrigirNumGuia253.h"
#include "documents/correccoes/fCorrigirNumGuia255.h"

#include "core/DateText.h"
#include "data/lookups/Relogio.h"
#include "tests/documents/correccoes/CorreccoesFixture.h"
#include "tests/support/Fotografia.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

const QString kNumero = QStringLiteral("S000001");

class JanelasCorreccao : public CorreccoesFixture {
protected:
    // The window shown and loaded, as its opener leaves it; every Alterou
    // it raises is kept.
    template <typename Janela>
    std::unique_ptr<Janela> abrir(const QString& numero)
    {
        auto j = std::make_unique<Janela>();
        // The number is set before show(), as given, so the window loads with it.
        j->sGuia = numero;
        QObject::connect(j.get(), &Janela::Alterou,
                         [this](const QString& a, const QString& b) { alteracoes << a + ">" + b; });
        j->show();
        // Lets the events queued by show run, such as the initial focus, before the test inspects
        // the window.
        QApplication::processEvents();
        return j;
    }
    // The focus goes first to de and then to para, with events processed in between. The leave
    // check of de therefore runs knowing para is where the focus goes; towards Cancelar nothing is
    // checked.
    static void sair(QWidget* de, QWidget* para)
    {
        de->setFocus();
        QApplication::processEvents();
        para->setFocus();
        QApplication::processEvents();
    }
    QStringList alteracoes;
};

const QString kFormato = QStringLiteral("O número de guia inserido não tem um formato válido!...");

}  // namespace

TEST_F(JanelasCorreccao, TheGuideNumberWindowShowsTheGuideAndChecksTheNewNumberOnLeaving)
{
    guia253(kNumero, 1, 0);
    // Opened with a lower-case number, which the window shows as given.
    auto j = abrir<fCorrigirNumGuia253>("s000001");
    guardarImagem(*j, "fCorrigirNumGuia253");
    j->activateWindow();
    EXPECT_EQ(j->windowTitle(), "Corrigir Número da Guia");
    EXPECT_EQ(j->Guia->text(), "s000001");
    EXPECT_EQ(j->Modelo->text(), "Mod.253/DGV");
    EXPECT_EQ(j->DtSaidaAnt->text(), DateText::shortDate(kDia));
    EXPECT_EQ(j->txtNumGuia->text(), "s000001");
    EXPECT_TRUE(j->cAlteracoes->isChecked());
    EXPECT_TRUE(j->bConfirmar->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), j->txtNumGuia);

    // Leaving normalises; an empty box passes.
    j->txtNumGuia->setText("b12");
    // "b12" becomes "B000012": the letter is raised and the digits are zero-padded to six.
    sair(j->txtNumGuia, j->cAlteracoes);
    EXPECT_EQ(j->txtNumGuia->text(), "B000012");
    j->txtNumGuia->clear();
    sair(j->txtNumGuia, j->cAlteracoes);
    EXPECT_EQ(QApplication::focusWidget(), j->cAlteracoes);

    // A refused number: its message once, the focus back, the text kept;
    // confirming the same text then only beeps.
    j->txtNumGuia->setText("12345");
    mensagens.expect(kFormato).exactly().withTitle("Alterar Num.Guia").withStyle(msg::OKOnly | msg::Information);
    sair(j->txtNumGuia, j->bConfirmar);
    EXPECT_EQ(QApplication::focusWidget(), j->txtNumGuia);
    EXPECT_EQ(j->txtNumGuia->text(), "12345");
    j->bConfirmar->click();
    EXPECT_EQ(mensagens.beeps(), 1);
    EXPECT_EQ(mensagens.shown().size(), 1);

    // "&Confirmar"'s shortcut leaves the box and confirms: one message.
    j->txtNumGuia->setText("A-5");
    j->txtNumGuia->setFocus();
    mensagens.expect(kFormato).exactly();
    // Alt+C moves focus out of the box and clicks Confirmar. The count of two shows that the leave
    // check and the confirm together give one message and no beep.
    QTest::keyClick(j->txtNumGuia, Qt::Key_C, Qt::AltModifier);
    // The shortcut's click comes when the button's pressed look ends.
    ASSERT_TRUE(j->bConfirmar->isDown());
    // Waits up to 30 seconds for the button's pressed look to end, since the click only comes
    // then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !j->bConfirmar->isDown(); }, 30000));
    QApplication::processEvents();
    EXPECT_EQ(mensagens.shown().size(), 2);
    EXPECT_EQ(mensagens.beeps(), 1);

    // Towards "Cancelar" nothing is checked, and it closes without Alterou.
    sair(j->txtNumGuia, j->bCancelar);
    EXPECT_EQ(mensagens.shown().size(), 2);
    j->bCancelar->click();
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(alteracoes, QStringList{});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Guias253 WHERE Numero = ?", {kNumero}), 1);

    // Nor on Esc.
    j = abrir<fCorrigirNumGuia253>(kNumero);
    j->txtNumGuia->setText("x");
    QTest::keyClick(j->txtNumGuia, Qt::Key_Escape);
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(mensagens.shown().size(), 2);
}

TEST_F(JanelasCorreccao, ConfirmingRenumbersRaisesAlterouAndClosesOrBeepsAndStays)
{
    guia253(kNumero, 1, 0);
    livros253(kNumero);
    // A second guide already holds the number B000012, so renumbering to it is refused.
    pasta.exec("INSERT INTO Guias253 (Numero, Sentido) VALUES ('B000012', 0)");
    auto j = abrir<fCorrigirNumGuia253>("s000001");

    // Its own number does nothing at all.
    j->txtNumGuia->setText("s1");
    j->bConfirmar->click();
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(mensagens.beeps(), 0);

    // An empty box is refused on confirming.
    j->txtNumGuia->clear();
    mensagens.expect(kFormato).exactly();
    j->bConfirmar->click();

    // A number in use: the refusal, a beep, the window open with the number.
    j->txtNumGuia->setText("b12");
    mensagens.expect("Já existe uma guia com este número: B000012.").withTitle("Alterar Num.Guia");
    j->bConfirmar->click();
    EXPECT_EQ(mensagens.beeps(), 1);
    EXPECT_TRUE(j->isVisible());
    EXPECT_EQ(j->txtNumGuia->text(), "B000012");

    j->txtNumGuia->setText("c7");
    // With the log turned off, the two origin lines are renumbered and no LivrosAlt rows are
    // written.
    j->cAlteracoes->setChecked(false);
    j->bConfirmar->click();
    EXPECT_FALSE(j->isVisible());
    // Alterou carries the number as opened and the new number normalised.
    EXPECT_EQ(alteracoes, QStringList{"s000001>C000007"});
    EXPECT_EQ(contar("SELECT COUNT(*) FROM Livros WHERE SaiDocumento = 'C000007'"), 2);
    EXPECT_EQ(registo(), QStringList{});
}

TEST_F(JanelasCorreccao, AGuideGoneLeavesOnlyCancelar)
{
    mensagens.expect("O documento solicitado já não existe na tabela!...")
        .exactly()
        .withTitle("Alterar Num.Guia")
        .withStyle(msg::OKOnly | msg::Exclamation);
    // A missing guide gives its message on opening, leaves the fields blank and disables
    // Confirmar.
    auto j = abrir<fCorrigirNumGuia253>("S000009");
    EXPECT_EQ(j->Guia->text(), "");
    EXPECT_EQ(j->DtSaidaAnt->text(), "");
    EXPECT_EQ(j->txtNumGuia->text(), "");
    EXPECT_FALSE(j->bConfirmar->isEnabled());
    QTest::keyClick(j.get(), Qt::Key_Escape);
    EXPECT_FALSE(j->isVisible());
}

TEST_F(JanelasCorreccao, TheDeclarationWindowShowsItsModelAndRenumbers)
{
    const struct {
        QVariant tipoB;
        const char* modelo;
    } casos[] = {{1, "Mod.255-B/DGV"}, {0, "Mod.255/DGV"}, {QVariant(), "Mod.255/DGV"}};
    for (const auto& c : casos) {
        pasta.exec("DELETE FROM Guias255");
        pasta.exec("INSERT INTO Guias255 (Numero, DtEmissao, TipoB, Proprietario, Exploracao) VALUES"
                   " ('D000001', ?, ?, 1, 'ORIG')",
                   {kDia, c.tipoB});
        auto j = abrir<fCorrigirNumGuia255>("d000001");
        EXPECT_EQ(j->Modelo->text(), c.modelo);
        EXPECT_EQ(j->txtDtEmissao->text(), DateText::shortDate(kDia));
        if (c.tipoB == 1)
            guardarImagem(*j, "fCorrigirNumGuia255");
    }
    mensagens.expect("O documento solicitado já não existe na tabela!...").withTitle("Alterar Num.Guia");
    auto vazia = abrir<fCorrigirNumGuia255>("D000009");
    EXPECT_EQ(vazia->Modelo->text(), "Mod.255/DGV");
    EXPECT_FALSE(vazia->bConfirmar->isEnabled());

    auto j = abrir<fCorrigirNumGuia255>("d000001");
    j->txtNumGuia->setText("e5");
    j->bConfirmar->click();
    EXPECT_EQ(alteracoes, QStringList{"d000001>E000005"});
    EXPECT_EQ(pasta.linhas("SELECT Numero FROM Guias255"), QStringList{"E000005"});
}

TEST_F(JanelasCorreccao, TheExitDateWindowCorrectsClosesOnTheSameDateAndBeepsOnFailure)
{
    guia253(kNumero, 1, 0);
    livros253(kNumero);
    auto j = abrir<fCorrigirDtSaida>("s000001");
    guardarImagem(*j, "fCorrigirDtSaida");
    EXPECT_EQ(j->windowTitle(), "Corrigir Data de Saída/Entrada da Guia");
    // The model label reads "Mod.253/GDV" in this window.
    EXPECT_EQ(j->Modelo->text(), "Mod.253/GDV");
    EXPECT_EQ(j->DtSaidaAnt->text(), DateText::shortDate(kDia));
    EXPECT_EQ(j->DtSaidaPos->date(), kDia);

    // The same date closes with nothing done.
    j->bConfirmar->click();
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(alteracoes, QStringList{});

    // Printed meanwhile: the refusal, a beep, the window stays.
    j = abrir<fCorrigirDtSaida>("s000001");
    // The guide is printed after the window opened, so the refusal comes only on confirming.
    pasta.exec("UPDATE Guias253 SET Impressa = 1");
    j->DtSaidaPos->setDate(QDate(2026, 3, 12));
    mensagens.expect("A Guia seleccionada já foi impressa!").withTitle("Alterar Data de Saída");
    j->bConfirmar->click();
    EXPECT_EQ(mensagens.beeps(), 1);
    EXPECT_TRUE(j->isVisible());

    pasta.exec("UPDATE Guias253 SET Impressa = 0");
    j->bConfirmar->click();
    EXPECT_FALSE(j->isVisible());
    EXPECT_EQ(alteracoes, QStringList{"s000001>" + DateText::shortDate(QDate(2026, 3, 12))});
    // Four log rows: kind 1/0 writes only on the origin, and each of its two lines logs two dates.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LivrosAlt"), 4);
}

// A guide without a date shows none and offers today; one gone leaves
// only "Cancelar".
TEST_F(JanelasCorreccao, TheExitDateWindowWithoutADateOrWithoutTheGuide)
{
    guia253(kNumero, 1, 0);
    pasta.exec("UPDATE Guias253 SET DtSaida = NULL");
    auto j = abrir<fCorrigirDtSaida>(kNumero);
    EXPECT_EQ(j->DtSaidaAnt->text(), "");
    // With no exit date the old label is empty and the picker offers today.
    EXPECT_EQ(j->DtSaidaPos->date(), Relogio::Hoje());
    EXPECT_TRUE(j->bConfirmar->isEnabled());

    mensagens.expect("O documento solicitado já não existe na tabela!...")
        .exactly()
        .withTitle("Alterar Data de Saída")
        .withStyle(msg::OKOnly | msg::Exclamation);
    auto vazia = abrir<fCorrigirDtSaida>("S000009");
    EXPECT_EQ(vazia->Guia->text(), "");
    EXPECT_EQ(vazia->DtSaidaPos->date(), Relogio::Hoje());
    EXPECT_FALSE(vazia->bConfirmar->isEnabled());
}
