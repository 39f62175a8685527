/*
 * Checks ui::LimitarTamanho, which sets a widget's minimum size from twips and its maximum by a
 * LimiteMaximo rule, and which sets those limits again each time the window is activated. With 15
 * twips to the pixel, 6090 × 4095 gives 406 × 273. Nenhum leaves no maximum, Ecra caps at the
 * screen, and AlturaFixa caps at the screen's width and the minimum height.
 */
#include "ui/LimitarTamanho.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(LimitarTamanho, TheMinimumInTwipsAndTheMaximumTheWindowsRuleGives)
{
    QWidget janela;
    const QSize ecra = janela.screen()->size();
    const struct {
        int largura;
        int altura;
        ui::LimiteMaximo maximo;
        QSize minimo;
        QSize maximoEsperado;
    } casos[] = {
        {6090, 4095, ui::LimiteMaximo::Nenhum, {406, 273}, {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}},
        {8850, 4560, ui::LimiteMaximo::Ecra, {590, 304}, ecra},
        {7200, 6750, ui::LimiteMaximo::AlturaFixa, {480, 450}, {ecra.width(), 450}},
        // Wider than the screen: the limits never cross.
        {(ecra.width() + 100) * Twips::porPixel, 3000, ui::LimiteMaximo::Ecra, {ecra.width() + 100, 200},
         {ecra.width() + 100, ecra.height()}},
    };
    for (const auto& c : casos) {
        // Clears the previous case's maximum, so each case starts from an unlimited window.
        janela.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        ui::LimitarTamanho(&janela, c.largura, c.altura, c.maximo);
        EXPECT_EQ(janela.minimumSize(), c.minimo) << c.largura;
        EXPECT_EQ(janela.maximumSize(), c.maximoEsperado) << c.largura;
    }
}

TEST(LimitarTamanho, EveryActivationSetsTheLastLimitsAgain)
{
    QWidget janela;
    ui::LimitarTamanho(&janela, 6090, 4095);
    ui::LimitarTamanho(&janela, 8850, 4560, ui::LimiteMaximo::Ecra);
    // Wipes both limits, so that only the activation handler can put them back.
    janela.setMinimumSize(0, 0);
    janela.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (int activacao = 0; activacao < 2; ++activacao) {
        QEvent activar(QEvent::WindowActivate);
        QApplication::sendEvent(&janela, &activar);
        // The second call's limits come back, not the first call's.
        EXPECT_EQ(janela.minimumSize(), QSize(590, 304));
        EXPECT_EQ(janela.maximumSize(), janela.screen()->size());
        janela.setMinimumSize(0, 0);
    }
    // The two calls leave one child object, so the second replaces the first rather than adding
    // another.
    EXPECT_EQ(janela.findChildren<QObject*>().size(), 1);
}

}  // namespace
