/*
 * Tests the breed table's list and dialog against the 15 shipped breeds. The list shows the
 * aptitude by name and the growth with three decimals and a comma, and clicking a header changes
 * the order named in the order panel. The dialog parses growth from the typed text when the field
 * loses focus, and stores the chosen aptitude as its index plus one. It refuses to confirm, with a
 * beep, until an aptitude is picked.
 */
#include "masters/reference/fTbRacas.h"

#include "masters/reference/fTbRacas1.h"
#include "tests/masters/reference/CodeTableFixture.h"
#include "tests/support/ScriptedMessages.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class Racas : public CodeTableFixture {
protected:
    // Sends the focus event straight to the widget, so the dialog's focus-in and focus-out
    // handling runs without the window needing real focus.
    static void focar(QWidget* caixa, QEvent::Type tipo)
    {
        QFocusEvent e(tipo, Qt::TabFocusReason);
        QApplication::sendEvent(caixa, &e);
    }
};

TEST_F(Racas, ListsTheShippedBreedsWithAptitudeAndGrowth)
{
    // Only breed 1 gets values, which is why the second grid row shows an empty aptitude cell.
    execute("UPDATE TbRacas SET Aptidao = 2, Crescimento = 1.25 WHERE Codigo = 1");
    ScriptedMessages messages;
    fTbRacas lista;
    EXPECT_EQ(lista.painelRegistos->text(), "Registos: 15");
    EXPECT_EQ(lista.Grelha->model()->index(0, 2).data().toString(), "Carne");
    EXPECT_EQ(lista.Grelha->model()->index(0, 3).data().toString(), "1,250");
    EXPECT_EQ(lista.Grelha->model()->index(1, 2).data().toString(), "");
    // Columns 2 and 3 fall back to ordering by code, and column 1 orders by name.
    const struct {
        int coluna;
        QString painel;
        QString primeira;
    } casos[] = {{2, "Ordenação: Código ", "Alentejana"},
                 {3, "Ordenação: Código ", "Alentejana"},
                 {1, "Ordenação: Designação ", "Alentejana"}};
    // Renames breed 1 after the list has loaded. Each header click re-reads the rows, so ordered
    // by code the first name is Zebu, and ordered by name it is Algarvia.
    execute("UPDATE TbRacas SET Designacao = 'Zebu' WHERE Codigo = 1");
    for (const auto& c : casos) {
        emit lista.Grelha->horizontalHeader()->sectionClicked(c.coluna);
        EXPECT_EQ(lista.painelOrdem->text(), c.painel);
        EXPECT_EQ(lista.Grelha->model()->index(0, 1).data().toString(), c.coluna == 1 ? "Algarvia" : "Zebu");
    }
}

TEST_F(Racas, GrowthIsReadAndShownInTheUsersLocale)
{
    // Text that does not parse is stored as 0. A leading number followed by letters keeps the
    // number, so 2.25kg shows as 2,250 and is stored as 2.25.
    const struct {
        QString tipado;
        QString saida;   // shown on leaving
        double gravado;
    } casos[] = {{"1,5", "1,500", 1.5}, {"abc", "0,000", 0}, {"", "0,000", 0}, {"2.25kg", "2,250", 2.25}};
    ScriptedMessages messages;
    fTbRacas lista;
    // Each confirmed dialog saves one breed under the next code, 16, then 17 and so on, and the
    // selects below follow that code.
    int codigo = 16;
    for (const auto& c : casos) {
        comDialogo<fTbRacas1>([&] { lista.Novo(); }, [&](fTbRacas1& d) {
            EXPECT_EQ(d.Crescimento->text(), "0,000");
            EXPECT_EQ(d.Aptidao->count(), 3);
            EXPECT_EQ(d.Aptidao->itemText(0), "1 - Leite");
            // A new breed starts with no aptitude selected.
            EXPECT_EQ(d.Aptidao->currentIndex(), -1);
            focar(d.Crescimento, QEvent::FocusIn);
            d.Crescimento->setText(c.tipado);
            focar(d.Crescimento, QEvent::FocusOut);
            EXPECT_EQ(d.Crescimento->text(), c.saida);
            d.Designacao->setText("Cruzada");
            // Index 2, the third of the three aptitudes, is stored as 3.
            d.Aptidao->setCurrentIndex(2);
            d.bConfirmar->click();
        });
        EXPECT_DOUBLE_EQ(scalar(QString("SELECT Crescimento FROM TbRacas WHERE Codigo = %1").arg(codigo)).toDouble(),
                         c.gravado);
        EXPECT_EQ(scalar(QString("SELECT Aptidao FROM TbRacas WHERE Codigo = %1").arg(codigo)).toInt(), 3);
        ++codigo;
    }
}

TEST_F(Racas, ABreedWithoutAptitudeMustGetOneAndNullGrowthShowsZero)
{
    ScriptedMessages messages;
    fTbRacas lista;
    comDialogo<fTbRacas1>([&] { lista.Alterar(); }, [&](fTbRacas1& d) {
        EXPECT_EQ(d.windowTitle(), "Raça de Animais");
        EXPECT_EQ(d.Designacao->text(), "Alentejana");
        EXPECT_EQ(d.Designacao->maxLength(), 45);
        EXPECT_EQ(d.Aptidao->currentIndex(), -1);
        EXPECT_EQ(d.Crescimento->text(), "0,000");
        // With no aptitude chosen, the first confirm beeps, keeps the dialog open and moves focus
        // to the aptitude box.
        d.bConfirmar->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.Aptidao);
        d.Aptidao->setCurrentIndex(1);
        d.bConfirmar->click();
    });
    EXPECT_EQ(messages.beeps(), 1);
    // Index 1 is stored as 2, and the growth left at zero is stored as 0.0.
    EXPECT_EQ(scalar("SELECT Aptidao || '|' || Crescimento FROM TbRacas WHERE Codigo = 1").toString(), "2|0.0");
}

}  // namespace
