#pragma once
// How a long structure step tells the start how far it has gone: its text
// and the share done, 0 to 100, told again only when the share changes. It
// is told inside the step's write transaction: it shows, it never asks.

#include <QString>

#include <functional>

namespace upgrade {

using Progress = std::function<void(const QString& text, int percent)>;

}  // namespace upgrade
