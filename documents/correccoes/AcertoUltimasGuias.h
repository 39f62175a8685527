#pragma once
// Every animal's last guide recomputed from the saved documents, in batches
// of animals in tag order, each batch computed and written under one write
// lock of its own: a run that stops leaves the batches before it done and
// the rest untouched, and other workstations wait a batch at most.

#include <QString>

#include <functional>
#include <optional>

namespace Correccoes {

// After each batch: the last tag of it and the share of animals done (0 to
// 100).
using ProgressoAcerto = std::function<void(const QString& auricular, int percentagem)>;

struct ResultadoAcerto {
    bool concluido = true;
    // Where a failed run stopped (the first tag of its batch) and the
    // error: its number, a line break and its description.
    QString auricular;
    QString erro;
    int gravados = 0;  // animals whose fields changed
};

// Batches of that many animals. An empty animal file does nothing.
ResultadoAcerto AcertarUltimasGuias(const ProgressoAcerto& progresso, int porLote = 5000);

}  // namespace Correccoes
