#pragma once
// The frame every annulment runs in: the write transaction taken first,
// the refusals checked under it, and a refusal or a failure shown only once
// the transaction has rolled back (never a box under the write lock).

#include "platform/msg/MsgBox.h"

#include <QString>

#include <functional>
#include <optional>

namespace EditarGuia {

// What the work under the lock answers: nothing to commit, a refusal to
// show after the rollback, or a refusal with an empty text, not shown.
using Recusa = std::optional<msg::Message>;

// The refusals' box: exclamation icon, OK only.
msg::Message aviso(const QString& texto, const QString& titulo);
// The same for "the document does not exist".
msg::Message naoExiste(const QString& numero, const QString& titulo);
// True when the work committed. An engine error is shown under the title.
bool sobBloqueio(const QString& titulo, const std::function<Recusa()>& trabalho);

}  // namespace EditarGuia
