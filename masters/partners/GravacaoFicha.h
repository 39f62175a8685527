#pragma once
// What the record cards (partners and pens) share below their widgets: the
// number a key box begins with, the next number, the existence test, the
// save of one record in one write transaction, and the navigator's moves.

#include "platform/db/Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>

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

enum class Resultado { Gravado, JaExiste, NaoExiste };

// Adds (novo) or changes the current record of DN after testing, inside the
// same BEGIN IMMEDIATE transaction, that the key is free (adding) or still
// there (changing), so that two workstations never both take one key. An
// added record stands last in DN's order. After a save the record written is
// DN's current one; JaExiste / NaoExiste write nothing. Any other db::Error
// passes with nothing written and DN out of its edit.
Resultado Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const Campos& chave,
                 const Campos& campos, bool novo);
// The same with the fields written by `escrever` (the code tables too).
Resultado Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const Campos& chave,
                 bool novo, const std::function<void(db::Recordset&)>& escrever);

// The navigator's move codes: -3 first, -1 previous, 1 next, 3 last, -2 and
// 2 back and forward by n, 0 stay. A move past either end stops on the first
// or last record and answers false (the card beeps). DN must hold records.
bool Mover(db::Recordset& DN, int codigo, int n);

}  // namespace GravacaoFicha
