#pragma once
// The windows were designed in twips (1/1440 inch); on a 96-dpi screen one
// pixel is 15 of them.

#include <QRect>

namespace Twips {

inline constexpr int porPixel = 15;

constexpr int px(int twips)
{
    return twips / porPixel;
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

}  // namespace Twips
