#pragma once
// Line numbers of a holding's register book.

#include "core/ProgramState.h"

#include <QString>

namespace Mod_Data {

// The highest line number of the holding's book, current or history; 0
// when it has none.
qint32 UltimaLinhaComHistorico(qint32 proprietario, const QString& exploracao,
                               const db::Database& base = Arranque::DBase());
// The same over the current book only.
qint32 UltimaLinhaLivro(qint32 proprietario, const QString& exploracao);

// The number of the holding's next book line. It reserves the number until
// the caller's write transaction ends, so it runs only inside one and
// throws db::Error (ErrNoTransaction) outside: two workstations never take
// the same number.
qint32 ProximaLinhaLivro(qint32 proprietario, const QString& exploracao,
                         const db::Database& base = Arranque::DBase());

}  // namespace Mod_Data
