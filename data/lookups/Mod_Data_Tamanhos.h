#pragma once
// Window places per user and window, in `Tamanhos` of the users file (so a
// user finds his places on every workstation). Places are in twips; the
// windows convert at their edge.

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace Mod_Data {

// Where the window named janela goes for the current user (NomeUtilizador):
// its stored place, each axis of a position off the screen centred by
// itself; without a stored place (or with a Null in it) centred with its
// size. Only a resizable window takes the stored size, capped at the
// screen's. Nothing while the users file is closed. db::Error passes.
std::optional<QRectF> RestaurarTamanhoJanela(const QString& janela, const QRectF& actual, const QSizeF& ecra,
                                             bool redimensionavel);

// Stores the place of a window in its normal state (neither minimised nor
// maximised); nothing otherwise or while the users file is closed. Best
// effort: it runs at every close, so a users file that a colleague holds
// (or that fails) costs a short wait and the place, never the close.
void GravarTamanhoJanela(const QString& janela, const QRectF& lugar, bool estadoNormal);

}  // namespace Mod_Data
