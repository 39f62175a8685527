#pragma once
// Notices told once a piece of work is over: while one of these lives, a
// message with the OK button alone is kept instead of shown (it answers OK)
// and the keeper shows it when it ends (a keeper inside another hands its
// notices on to the outer one). A step that may report a failure
// inside its write transaction keeps its notices in one declared before the
// transaction, so that no box is up while the files are locked. Questions
// are never kept: their answer is needed at once.

#include "platform/msg/MsgBox.h"

#include <QList>

namespace msg {

class AvisosAdiados {
public:
    AvisosAdiados();
    ~AvisosAdiados();
    AvisosAdiados(const AvisosAdiados&) = delete;
    AvisosAdiados& operator=(const AvisosAdiados&) = delete;

    // Keeps the message when a keeper lives and it is a notice.
    static bool guardar(const Message& message);

private:
    AvisosAdiados* anterior_;
    QList<Message> avisos_;
};

}  // namespace msg
