#pragma once
// What the record cards (partners, pens, owners, holdings, animals) share
// below their widgets: the number a key box begins with, the next number,
// the existence test, the save of one record in one write transaction that
// never writes back what another workstation changed since the card showed
// it, the delete that tests its reasons again under the lock, and the
// navigator's moves.

#include "platform/db/Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace db {
class Recordset;
}

namespace GravacaoFicha {

// Field names with their values, in the order they are written.
using Campos = QList<QPair<QString, QVariant>>;

// The number a typed text begins with, blanks ignored ("12abc" is 12); 0
// when it begins with none or the number does not fit 32 bits.
qint32 NumeroInicial(const QString& texto);

// Blanks off both ends; other white space (a line break in the notes) stays.
QString Aparar(const QString& texto);

// The largest `Numero` of the rows that match `filtro` (every row when it is
// empty) plus 1; 1 when there is none. Read from the table itself.
qint32 ProximoNumero(const db::Database& DBase, const QString& tabela, const Campos& filtro = {});

// Whether the table holds a row with that key, read afresh.
bool ExisteRegisto(const db::Database& DBase, const QString& tabela, const Campos& chave);

enum class Resultado { Gravado, JaExiste, NaoExiste, AlteradoNoutroPosto };

// What a save does: add a record, or change the one the card showed.
struct Modo {
    bool novo = true;
    Campos lidos;             // a change: every field as the card showed it
    bool substituir = false;  // a change: the user chose to overwrite what changed since
};
Modo Novo();
// A change of DN's current record, its fields as they read now: taken when
// the card shows the record.
Modo Alterar(const db::Recordset& DN);

// A field's value in the list, its name without regard to case; Null when
// the list does not hold it.
QVariant Valor(const Campos& campos, const QString& campo);

// Whether two values are stored alike: numbers by value (1 and 1.0), a date
// and its text, texts exactly; Null only as Null.
bool MesmoValor(const QVariant& a, const QVariant& b);

// Called by a change, under the lock, before it writes: the stored values of
// the fields it is about to write (a log of what the save changes).
using AntesDeEscrever = std::function<void(const Campos& guardados)>;

// Adds (novo) or changes the current record of DN after testing, inside the
// same BEGIN IMMEDIATE transaction, that the key is free (adding) or still
// there (changing), so that two workstations never both take one key. A
// change then compares the stored fields it writes with those the card
// showed (modo.lidos): where one differs, another workstation saved the
// record since, and AlteradoNoutroPosto writes nothing unless
// modo.substituir; even then a field the user left as shown keeps what the
// other workstation stored. An added record stands last in DN's order. After
// a save the record written is DN's current one, read afresh; the other
// outcomes write nothing. Any other db::Error passes with nothing written
// and DN out of its edit.
Resultado Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const Campos& chave,
                 const Campos& campos, const Modo& modo, const AntesDeEscrever& antesDeEscrever = {});
// Adds or changes with the fields written by `escrever` (the code tables),
// without the comparison.
Resultado Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const Campos& chave,
                 bool novo, const std::function<void(db::Recordset&)>& escrever);

// A refusal as the card shows it.
struct Aviso {
    QString texto;
    QString titulo;
};
// What keeps a record from being deleted; nothing when it may go.
using Impedimento = std::function<std::optional<Aviso>()>;

// The delete of a card or list: a reason against it is told and nothing
// asked; else the question (Yes/No, No the default); on Yes the reason is
// tested again and the record deleted (`eliminar`) in one write
// transaction, and a reason that appeared meanwhile is told after the
// rollback. True when deleted; db::Error passes with nothing deleted.
bool EliminarComPergunta(const db::Database& DBase, const Impedimento& impedimento, const Aviso& pergunta,
                         const std::function<void()>& eliminar);

// The navigator's move codes: -3 first, -1 previous, 1 next, 3 last, -2 and
// 2 back and forward by n, 0 stay. A move past either end stops on the first
// or last record and answers false (the card beeps). DN must hold records.
bool Mover(db::Recordset& DN, int codigo, int n);

}  // namespace GravacaoFicha
