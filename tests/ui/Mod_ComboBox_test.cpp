/*
 * Checks Mod_ComboBox's drop-down width, taken from the pixel width of the item with the most
 * characters plus the scroll bar, and capped by the available screen width.
 */
#include "ui/Mod_ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

namespace {

TEST(Mod_ComboBox, DroppedWidthRule)
{
    EXPECT_EQ(Mod_ComboBox::droppedWidth(40, 16, 1920), 73);
    EXPECT_EQ(Mod_ComboBox::droppedWidth(40, 0, 1920), 42);
    // A screen width of 0 gives the same answer as 1920, so 0 means no cap.
    EXPECT_EQ(Mod_ComboBox::droppedWidth(40, 16, 0), 73);
    // Text wider than the screen is cut down to the screen's width.
    EXPECT_EQ(Mod_ComboBox::droppedWidth(3000, 16, 1920), 1920);
    // A zero text width gives zero, with no scroll bar allowance added.
    EXPECT_EQ(Mod_ComboBox::droppedWidth(0, 16, 1920), 0);
}

TEST(Mod_ComboBox, EmptyComboIsLeftAsItIs)
{
    QComboBox combo;
    const int before = combo.view()->minimumWidth();
    Mod_ComboBox::mComboAdjustWidth(&combo);
    // An empty combo keeps its view's width, and a null combo is accepted without a crash.
    EXPECT_EQ(combo.view()->minimumWidth(), before);
    Mod_ComboBox::mComboAdjustWidth(nullptr);
}

TEST(Mod_ComboBox, TheItemWithMostCharactersSetsTheWidth)
{
    QComboBox combo;
    combo.addItems({"WWWW", "iiiiii", "lllll", "jjjjjj"});
    Mod_ComboBox::mComboAdjustWidth(&combo);
    // "iiiiii" has the most characters (the first of two), though "WWWW" is wider.
    const int text = Mod_ComboBox::mlStringLenInControl(&combo, "iiiiii");
    const int scroll = combo.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &combo);
    EXPECT_EQ(combo.view()->minimumWidth(), Mod_ComboBox::droppedWidth(text, scroll, combo.screen()->availableGeometry().width()));
    EXPECT_GT(text, 0);
}

TEST(Mod_ComboBox, MeasureInTheControlsFont)
{
    QComboBox combo;
    EXPECT_EQ(Mod_ComboBox::mlStringLenInControl(&combo, ""), 0);
    // Empty text or a null control measures 0.
    EXPECT_EQ(Mod_ComboBox::mlStringLenInControl(nullptr, "abc"), 0);
    EXPECT_LT(Mod_ComboBox::mlStringLenInControl(&combo, "ab"), Mod_ComboBox::mlStringLenInControl(&combo, "abcdef"));
}

}  // namespace
