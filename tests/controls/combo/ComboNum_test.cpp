/*
 * Tests ComboNum, a numeric code box beside a list of names. It raises mValorAlterou with the new
 * code, the previous code and the list's value, and passes the codes by reference so that handlers
 * can change them. The fixture inserts three owners and records each event. Its entregar method
 * binds Numero and Nome to a model ordered by name: Ana 7, Bruno 12, Carla 3. The tests cover
 * lookups made by setting, typing and picking, plus focus, the locked and disabled states, colours
 * and layout.
 */
#include "controls/combo/ComboNum.h"

#include "controls/combo/CaixaCodigo.h"
#include "controls/combo/ListaCodigos.h"
#include "controls/combo/ModeloCodigos.h"
#include "core/ProgramState.h"
#include "tests/controls/AnfitriaoTeste.h"
#include "tests/support/PastaDadosTeste.h"

#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// One recorded event: the new code, the previous code and the list's value as text, compared
// member by member.
struct EventoNum {
    qint32 novo;
    qint32 ultimo;
    QString lista;
    bool operator==(const EventoNum&) const = default;
};

// Lets gtest print a failed event comparison readably.
void PrintTo(const EventoNum& e, std::ostream* os)
{
    *os << "(" << e.novo << ", " << e.ultimo << ", \"" << e.lista.toStdString() << "\")";
}

class ComboNumTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta.exec("INSERT INTO Proprietarios (Numero, Nome) VALUES (7, 'Ana'), (12, 'Bruno'), (3, 'Carla')");
        QObject::connect(host.controlo, &ComboNum::mValorAlterou,
                         [this](qint32& novo, qint32& ultimo, const QVariant& lista) {
                             eventos.append({novo, ultimo, lista.toString()});
                         });
    }

    void entregar()
    {
        combo()->setmCampoNumero("Numero");
        combo()->setmCampoLista("Nome");
        combo()->setmRecordSet(ModeloCodigos::daConsulta(Arranque::DBase().connection(),
                                                         "select Numero, Nome from Proprietarios order by Nome"));
    }

    ComboNum* combo() { return host.controlo; }
    QString caixa() { return combo()->caixa()->text(); }
    QString lista() { return combo()->lista()->currentText(); }

    void escrever(const QString& texto)
    {
        host.focar(combo()->caixa());
        QTest::keyClicks(combo()->caixa(), texto);
    }

    PastaDadosTeste pasta;
    AnfitriaoTeste<ComboNum> host;
    QList<EventoNum> eventos;
};

TEST_F(ComboNumTest, DefaultsOfANewBox)
{
    // A width of 780 twips at 15 twips per pixel gives the 52-pixel code box. The list takes the
    // rest of the host's 320 pixels.
    EXPECT_EQ(combo()->mTamanhoNumero(), 780);
    EXPECT_TRUE(combo()->Enabled());
    EXPECT_FALSE(combo()->Locked());
    EXPECT_EQ(combo()->Versao(), 2);
    EXPECT_EQ(caixa(), "0");
    EXPECT_EQ(combo()->mValorNumero(), 0);
    EXPECT_EQ(combo()->caixa()->objectName(), "Numero");
    EXPECT_EQ(combo()->lista()->objectName(), "Designa");
    EXPECT_EQ(combo()->caixa()->geometry(), QRect(0, 0, 52, 21));
    EXPECT_EQ(combo()->lista()->geometry(), QRect(52, 0, 320 - 52, 21));
}

TEST_F(ComboNumTest, WithoutRowsEveryLookupGivesZeroAndKeepsThePreviousCode)
{
    // With no rows, setting 7 shows 0 and reports 0 as the new code. That 0, not 7, is then
    // carried as the previous code into the event for 12.
    combo()->setmValorNumero(7);
    EXPECT_EQ(caixa(), "0");
    entregar();
    combo()->setmValorNumero(12);
    combo()->setmValorNumero(3);
    EXPECT_EQ(eventos, (QList<EventoNum>{{0, 0, ""}, {12, 0, "Bruno"}, {3, 12, "Carla"}}));
}

TEST_F(ComboNumTest, SettingACodeShowsItsNameAndRaisesEveryTime)
{
    entregar();
    // Setting the same code twice raises twice, and the second event carries 7 as its previous
    // code.
    combo()->setmValorNumero(7);
    combo()->setmValorNumero(7);
    EXPECT_EQ(caixa(), "7");
    EXPECT_EQ(lista(), "Ana");
    EXPECT_EQ(combo()->mValorLista().toString(), "Ana");
    EXPECT_EQ(eventos, (QList<EventoNum>{{7, 0, "Ana"}, {7, 7, "Ana"}}));
}

TEST_F(ComboNumTest, AnAbsentCodeClearsBothPartsAndIsCarriedAsThePreviousCode)
{
    entregar();
    combo()->setmValorNumero(12);
    // 99 is absent, so the box and the value drop to 0. The event still reports 99, and the next
    // event carries 99 as its previous code.
    combo()->setmValorNumero(99);
    EXPECT_EQ(caixa(), "0");
    EXPECT_EQ(lista(), "");
    EXPECT_EQ(combo()->mValorNumero(), 0);
    combo()->setmValorNumero(3);
    EXPECT_EQ(eventos, (QList<EventoNum>{{12, 0, "Bruno"}, {99, 12, ""}, {3, 99, "Carla"}}));
}

TEST_F(ComboNumTest, AHandlerMayChangeTheCodeKeptAsPrevious)
{
    entregar();
    // This handler is connected after the fixture's recorder, so it runs after the recorder has
    // seen 7. It rewrites the code to 55, and the next event then carries 55 as its previous code.
    QObject::connect(combo(), &ComboNum::mValorAlterou, [](qint32& novo, qint32&, const QVariant&) { novo = 55; });
    combo()->setmValorNumero(7);
    combo()->setmValorNumero(3);
    EXPECT_EQ(eventos[1].ultimo, 55);
}

struct EscritoNum {
    const char* teclas;
    const char* caixa;
    qint32 procurado;
};

class ComboNumEscritaTest : public ComboNumTest, public ::testing::WithParamInterface<EscritoNum> {};

// Only digits reach the box; leaving it writes the number plainly and
// looks it up.
TEST_P(ComboNumEscritaTest, LeavingTheCodeBoxLooksUpWhatWasTyped)
{
    entregar();
    // 007 is written as 7. The letters and spaces in 1a2 b are dropped, and the backspace in 3\b
    // is ignored. 99 is absent, so the box shows 0 while the event still reports 99. Eleven nines
    // exceed qint32's range and give 0.
    escrever(QString::fromUtf8(GetParam().teclas));
    host.sair();
    EXPECT_EQ(caixa(), QString::fromUtf8(GetParam().caixa));
    // Each time the box is left, exactly one event is raised.
    ASSERT_EQ(eventos.size(), 1);
    EXPECT_EQ(eventos[0].novo, GetParam().procurado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ComboNumEscritaTest,
                         ::testing::Values(EscritoNum{"007", "7", 7}, EscritoNum{"", "0", 0}, EscritoNum{"1a2 b", "12", 12},
                                           EscritoNum{"3\b", "3", 3}, EscritoNum{"99", "0", 99},
                                           EscritoNum{"99999999999", "0", 0}));

TEST_F(ComboNumTest, EnteringTheBoxSelectsItsText)
{
    entregar();
    combo()->setmValorNumero(12);
    // Leaving first makes the next focus a real entry into the box, which triggers the selection.
    host.sair();
    host.focar(combo()->caixa());
    EXPECT_EQ(combo()->caixa()->selectedText(), "12");
}

TEST_F(ComboNumTest, BackspaceIsDiscarded)
{
    entregar();
    combo()->setmValorNumero(12);
    host.focar(combo()->caixa());
    // With the cursor at the end, an accepted backspace would have removed the 2.
    combo()->caixa()->end(false);
    QTest::keyClick(combo()->caixa(), Qt::Key_Backspace);
    EXPECT_EQ(caixa(), "12");
}

TEST_F(ComboNumTest, PickingARowByKeysShowsItsCode)
{
    entregar();
    combo()->setmValorNumero(7);  // Ana, first in the list
    eventos.clear();
    // Down moves from Ana to Bruno, and the event carries 7 as its previous code.
    QTest::keyClick(combo()->lista(), Qt::Key_Down);
    EXPECT_EQ(caixa(), "12");
    EXPECT_EQ(eventos, (QList<EventoNum>{{12, 7, "Bruno"}}));
}

TEST_F(ComboNumTest, TypingThenPickingInTheListRaisesTwice)
{
    entregar();
    escrever("3");
    // Moving the focus to the list leaves the code box, which raises the lookup of 3 before the
    // list is opened.
    host.focar(combo()->lista());
    combo()->lista()->showPopup();
    QAbstractItemView* vista = combo()->lista()->view();
    const QModelIndex ana = vista->model()->index(0, combo()->lista()->modelColumn());
    vista->scrollTo(ana);
    const QPoint ponto = vista->visualRect(ana).center();
    // The popup row must be scrolled into view and clicked at its centre on the viewport for the
    // click to select Ana.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, ponto);
    QApplication::processEvents();
    EXPECT_EQ(eventos, (QList<EventoNum>{{3, 0, "Carla"}, {7, 3, "Ana"}}));
    EXPECT_EQ(caixa(), "7");
}

TEST_F(ComboNumTest, LockedTakesTheFocusButChangesNothingYetLooksUpOnLeaving)
{
    entregar();
    combo()->setmValorNumero(7);
    // While locked, the box still takes the focus, but typing and Down change nothing. Leaving
    // still raises one lookup.
    combo()->setLocked(true);
    host.focar(combo()->caixa());
    EXPECT_TRUE(combo()->caixa()->hasFocus());
    QTest::keyClicks(combo()->caixa(), "3");
    QTest::keyClick(combo()->lista(), Qt::Key_Down);
    EXPECT_EQ(caixa(), "7");
    EXPECT_EQ(lista(), "Ana");
    eventos.clear();
    host.sair();
    EXPECT_EQ(eventos.size(), 1);
}

TEST_F(ComboNumTest, DestroyedWithTheFocusInItsCodeBoxLooksNothingUp)
{
    entregar();
    host.focar(combo()->caixa());
    eventos.clear();
    // Deleting the control while its code box has the focus must not raise the lookup that leaving
    // the box would.
    delete host.controlo;
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(ComboNumTest, DisabledAndColours)
{
    // Disabling the control disables both parts, and setBackColor sets the Base role of both.
    combo()->setEnabled(false);
    EXPECT_FALSE(combo()->caixa()->isEnabled());
    EXPECT_FALSE(combo()->lista()->isEnabled());
    combo()->setBackColor(Qt::yellow);
    EXPECT_EQ(combo()->caixa()->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(combo()->lista()->palette().color(QPalette::Base), QColor(Qt::yellow));
}

TEST_F(ComboNumTest, AWidthAndANarrowBox)
{
    // 600 twips give a 40-pixel box, and the list fills the remaining 280 of the host's 320
    // pixels. Shrinking the control to 20 pixels leaves the list where it was.
    combo()->setmTamanhoNumero(600);
    EXPECT_EQ(combo()->caixa()->width(), 40);
    EXPECT_EQ(combo()->lista()->geometry(), QRect(40, 0, 280, 21));
    combo()->resize(20, 21);
    EXPECT_EQ(combo()->lista()->geometry(), QRect(40, 0, 280, 21));
}

}  // namespace
