#pragma once
// The official form of a document just saved: drawn under the save's write
// lock from what the save wrote, and sent to the printer only once the save
// has committed, so a slow printer never holds the lock. Printed, the
// document is marked so in a write of its own; a print that fails now
// leaves it saved and unprinted, and the user is told.

#include <QString>

#include <functional>

namespace ImpressaoGravada {

struct Passos {
    std::function<bool()> imprimir;  // sends what was drawn; true once printed
    std::function<void()> marcar;    // the printed mark, run in its own write transaction
    std::function<void()> concluir;  // the print's own error or preview
};

void Imprimir(const QString& numero, const Passos& passos);

}  // namespace ImpressaoGravada
