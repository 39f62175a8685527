/*
 * Tests VolanteV3, a navigator of six buttons. The pure function DisporTeclas maps each button to
 * a rectangle for a layout type, an end-button width and a size. The widget places its buttons
 * from that layout and raises Deslocou with a direction and a count. It offers a right-click menu
 * on the Ant10 and Seg10 buttons and changes the count through the fctlVolanteConfigura dialog.
 * Dialog tests queue their answer with a zero-delay timer before calling Configurar, because
 * Configurar returns only once the modal dialog closes.
 */
#include "controls/navigator/VolanteV3.h"

#include "controls/navigator/fctlVolanteConfigura.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

using B = VolanteV3::Botao;

TEST(VolanteV3, TheCardsNavigatorInTwoRows)
{
    // Type 1 makes two rows of 300. Anterior and Seguinte split the top row, 750 each. Below,
    // Primeiro and Ultimo take the default end width of 300, and Ant10 and Seg10 share the
    // remaining 900 as 450 each. Without Ant10 and Seg10, Primeiro and Ultimo split the lower row.
    const auto r = VolanteV3::DisporTeclas(1, true, 0, 1500, 600);
    EXPECT_EQ(r[B::Anterior], QRect(0, 0, 750, 300));
    EXPECT_EQ(r[B::Seguinte], QRect(750, 0, 750, 300));
    EXPECT_EQ(r[B::Primeiro], QRect(0, 300, 300, 300));
    EXPECT_EQ(r[B::Ant10], QRect(300, 300, 450, 300));
    EXPECT_EQ(r[B::Seg10], QRect(750, 300, 450, 300));
    EXPECT_EQ(r[B::Ultimo], QRect(1200, 300, 300, 300));
    const auto sem = VolanteV3::DisporTeclas(1, false, 0, 1500, 600);
    EXPECT_EQ(sem[B::Primeiro], QRect(0, 300, 750, 300));
    EXPECT_EQ(sem[B::Ultimo], QRect(750, 300, 750, 300));
}

TEST(VolanteV3, OneRow)
{
    // Type 0 puts all six buttons in one row. Four end buttons of 200 leave 3000 - 800 = 2200,
    // which Anterior and Seguinte split at 1100 each. Without Ant10 and Seg10 the middle is 3000 -
    // 400 = 2600, or 1300 each.
    const auto r = VolanteV3::DisporTeclas(0, true, 200, 3000, 300);
    EXPECT_EQ(r[B::Primeiro], QRect(0, 0, 200, 300));
    EXPECT_EQ(r[B::Ant10], QRect(200, 0, 200, 300));
    EXPECT_EQ(r[B::Anterior], QRect(400, 0, 1100, 300));
    EXPECT_EQ(r[B::Ultimo], QRect(2800, 0, 200, 300));
    EXPECT_EQ(r[B::Seg10], QRect(2600, 0, 200, 300));
    EXPECT_EQ(r[B::Seguinte], QRect(1500, 0, 1100, 300));
    const auto sem = VolanteV3::DisporTeclas(0, false, 200, 3000, 300);
    EXPECT_EQ(sem[B::Anterior], QRect(200, 0, 1300, 300));
    EXPECT_EQ(sem[B::Seguinte], QRect(1500, 0, 1300, 300));
}

TEST(VolanteV3, AWidthOfZeroOrLessIs300AndNarrowWidthsStopAtZero)
{
    EXPECT_EQ(VolanteV3::DisporTeclas(1, true, -5, 1500, 600), VolanteV3::DisporTeclas(1, true, 300, 1500, 600));
    EXPECT_EQ(VolanteV3::DisporTeclas(1, true, 0, 1500, 600), VolanteV3::DisporTeclas(1, true, 300, 1500, 600));
    // 600 - 4 * 300 leaves -600 for the middle buttons, which get a width of 0 rather than a
    // negative one.
    const auto r = VolanteV3::DisporTeclas(0, true, 300, 600, 300);
    EXPECT_EQ(r[B::Anterior].width(), 0);
    EXPECT_EQ(r[B::Seguinte].width(), 0);
}

class VolanteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        v.setTipoTeclas(1);
        v.setTeclas10(true);
        v.resize(100, 40);
        v.show();
        // Deslocou passes its arguments as qint16 references; the slot copies them as ints,
        // direction first, then count.
        QObject::connect(&v, &VolanteV3::Deslocou,
                         [this](qint16& s, qint16& n) { deslocou.append({int(s), int(n)}); });
    }

    // Answers the dialog once it shows.
    void responder(const std::function<void(fctlVolanteConfigura*)>& resposta)
    {
        // The zero-delay timer fires inside the modal loop of Configurar, while the dialog is the
        // active modal widget. An ASSERT failure here leaves only this lambda.
        QTimer::singleShot(0, [resposta] {
            auto* d = qobject_cast<fctlVolanteConfigura*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            resposta(d);
        });
    }

    VolanteV3 v;
    QList<QPair<int, int>> deslocou;
};

TEST_F(VolanteTest, TheButtonsArePlacedInPixels)
{
    EXPECT_EQ(v.botao(B::Anterior)->geometry(), QRect(0, 0, 50, 20));
    EXPECT_EQ(v.botao(B::Ant10)->geometry(), QRect(20, 20, 30, 20));
    EXPECT_EQ(v.botao(B::Ultimo)->geometry(), QRect(80, 20, 20, 20));
    EXPECT_EQ(v.botao(B::Ultimo)->toolTip(), "Último");
    EXPECT_EQ(v.botao(B::Seg10)->toolTip(), "Avançar 10");
    v.setTeclas10(false);
    EXPECT_FALSE(v.botao(B::Seg10)->isVisible());
}

TEST_F(VolanteTest, EachButtonRaisesItsDirection)
{
    v.setRegistosPassa(7);
    // Each left click raises one Deslocou: Primeiro -3, Anterior -1, Seguinte 1, Ultimo 3, and
    // Ant10 and Seg10 -2 and 2, each with the count 7.
    for (B b : {B::Primeiro, B::Anterior, B::Seguinte, B::Ultimo, B::Ant10, B::Seg10})
        QTest::mouseClick(v.botao(b), Qt::LeftButton);
    // A right click on Anterior raises nothing, so six pairs are expected for seven clicks.
    QTest::mouseClick(v.botao(B::Anterior), Qt::RightButton);
    EXPECT_EQ(deslocou, (QList<QPair<int, int>>{{-3, 0}, {-1, 0}, {1, 0}, {3, 0}, {-2, 7}, {2, 7}}));
}

TEST_F(VolanteTest, OnlyTheNButtonsOfferTheMenu)
{
    QTest::mousePress(v.botao(B::Anterior), Qt::RightButton);
    QTest::mouseRelease(v.botao(B::Anterior), Qt::RightButton);
    EXPECT_FALSE(v.menu()->isVisible());
    QTest::mousePress(v.botao(B::Seg10), Qt::RightButton);
    EXPECT_TRUE(v.menu()->isVisible());
    // While the menu is open from Seg10, Ant10 is also drawn in the highlight colour. It goes back
    // to the normal button colour once the button is released.
    EXPECT_EQ(v.botao(B::Ant10)->palette().color(QPalette::Button), v.palette().color(QPalette::Highlight));
    v.menu()->hide();
    // The test's mouse keeps a pressed button until it is released.
    QTest::mouseRelease(v.botao(B::Seg10), Qt::RightButton);
    EXPECT_EQ(v.botao(B::Ant10)->palette().color(QPalette::Button), v.palette().color(QPalette::Button));
    EXPECT_EQ(v.menu()->actions().value(0)->text(), "Configurar");
}

struct Confirmado {
    const char* texto;
    int registos;
};

class VolanteConfigurarTest : public VolanteTest, public ::testing::WithParamInterface<Confirmado> {};

TEST_P(VolanteConfigurarTest, ConfirmingACount)
{
    responder([](fctlVolanteConfigura* d) {
        EXPECT_EQ(d->windowTitle(), "Configurar");
        // The count starts at 10 here, and the dialog opens with it selected.
        EXPECT_EQ(d->tValor->text(), "10");
        EXPECT_EQ(d->tValor->selectedText(), "10");
        d->tValor->setText(QString::fromUtf8(GetParam().texto));
        d->bConfirmar->click();
    });
    v.Configurar();
    EXPECT_EQ(v.RegistosPassa(), GetParam().registos);
    EXPECT_EQ(v.botao(B::Ant10)->toolTip(), QString("Retroceder %1").arg(GetParam().registos));
    EXPECT_EQ(v.botao(B::Seg10)->toolTip(), QString("Avançar %1").arg(GetParam().registos));
}

// "0", empty text, non-numeric text and 40000, which is beyond qint16, all leave the count at 10.
// 2.5 keeps only its whole part, 2, and -4 is taken as it is.
INSTANTIATE_TEST_SUITE_P(Casos, VolanteConfigurarTest,
                         ::testing::Values(Confirmado{"0", 10}, Confirmado{"", 10}, Confirmado{"abc", 10},
                                           Confirmado{"25", 25}, Confirmado{"2.5", 2}, Confirmado{"-4", -4},
                                           Confirmado{"40000", 10}));

TEST_F(VolanteTest, CancellingOrEscapeKeepTheCount)
{
    v.setRegistosPassa(5);
    responder([](fctlVolanteConfigura* d) {
        d->tValor->setText("30");
        d->bCancelar->click();
    });
    v.Configurar();
    responder([](fctlVolanteConfigura* d) {
        d->tValor->setText("30");
        // Escape closes the dialog as Cancel does, so the 30 is not taken either.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    v.Configurar();
    EXPECT_EQ(v.RegistosPassa(), 5);
}

TEST_F(VolanteTest, DisabledGreysEveryButtonAndTheMenu)
{
    v.setEnabled(false);
    for (B b : {B::Primeiro, B::Anterior, B::Seguinte, B::Ultimo, B::Ant10, B::Seg10})
        EXPECT_FALSE(v.botao(b)->isEnabled());
    EXPECT_FALSE(v.menu()->actions().value(0)->isEnabled());
    v.setEnabled(true);
    EXPECT_TRUE(v.botao(B::Seg10)->isEnabled());
    EXPECT_TRUE(v.menu()->actions().value(0)->isEnabled());
    // setRegistosPassa takes 0 as given, whereas confirming 0 in the dialog leaves the count at
    // 10.
    v.setRegistosPassa(0);
    EXPECT_EQ(v.RegistosPassa(), 0);
}

}  // namespace
