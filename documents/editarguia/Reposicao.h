#pragma once
// What every annulment of a saved document puts back, inside the
// annulment's write transaction: the book line the document closed
// (reopened, its cells logged), the book line it opened (marked annulled,
// kept), and the animal. A failure throws posting::Falha, for the
// annulment to show once it has rolled back.

#include <QString>

namespace EditarGuia {

// Where a book line is looked for: the holding's book, the animal, and
// the document that closed or opened the line.
struct LinhaDoLivro {
    qint32 proprietario = 0;
    QString exploracao;
    QString auricular;
    QString documento;
    qint32 tipo = 0;
};

// Empties the exit of the first live line the document closed, each of
// the six logged cells logged first with its stored value and the note.
void ReabrirSaida(const LinhaDoLivro& linha, const QString& nota);
// Marks the first live line the document opened as annulled, with the
// motive; no log row.
void MarcarEntradaAnulada(const LinhaDoLivro& linha, const QString& motivo);

// Situation 1 and today's control date; nothing for a tag without animal.
bool ColocarAnimalLivrePratica(const QString& auricular);
// Today's control date alone: the situation stays.
bool MarcarControloAnimal(const QString& auricular);
// Owner, holding and the pen it left from set back, today's control date;
// the situation stays.
bool ColocarAnimalProprietarioAnterior(const QString& auricular, qint32 proprietario, const QString& exploracao,
                                       qint32 parque);

}  // namespace EditarGuia
