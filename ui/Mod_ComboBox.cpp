/*
 * Finds the longest item by character count and measures it in the combo box's font. droppedWidth
 * turns that measurement into the minimum width of the drop-down list.
 */
#include "ui/Mod_ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>

namespace Mod_ComboBox {

namespace {

QString longestItem(const QComboBox* combo)
{
    QString longest;
    for (int i = 0; i < combo->count(); ++i) {
        const QString text = combo->itemText(i);
        if (text.size() > longest.size())
            longest = text;
    }
    return longest;
}

}  // namespace

void mComboAdjustWidth(QComboBox* combo)
{
    if (!combo)
        return;
    const int textWidth = mlStringLenInControl(combo, longestItem(combo));
    const QScreen* screen = combo->screen();
    // With no screen, a screen width of 0 is passed, which droppedWidth treats as no cap.
    const int width = droppedWidth(textWidth, combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo),
                                   screen ? screen->availableGeometry().width() : 0);
    if (width > 0)
        combo->view()->setMinimumWidth(width);
}

qint32 mlStringLenInControl(const QWidget* controlo, const QString& texto)
{
    return controlo ? QFontMetrics(controlo->font()).horizontalAdvance(texto) : 0;
}

int droppedWidth(int textWidth, int scrollBarWidth, int screenWidth)
{
    if (textWidth == 0)
        return 0;
    // For example, text 120, scroll bar 16 and screen 100 give 120 + 2 = 122, then 122 + 16 + 15 =
    // 153, capped at 100.
    int width = textWidth + 2;
    if (scrollBarWidth != 0)
        width += scrollBarWidth + 15;
    if (screenWidth != 0 && screenWidth < width)
        width = screenWidth;
    return width;
}

}  // namespace Mod_ComboBox
