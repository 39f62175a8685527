#pragma once
// Widening a field that the engine cannot resize in place: the table is built
// again with the field at its place, its values kept, in one transaction.

#include <QString>

namespace db {
class Database;
}

namespace mod_VerEstruturas {

// Gives the field the size (and allows zero-length values when it is text),
// at the same position, with every value; a leftover `TMP_<field>` goes too.
// True when the size was right already (nothing touched) or the rebuild
// committed; false after the "E R R O" message with nothing changed (the
// table or field missing, a value that does not fit).
bool ReestruturarCampo(const db::Database& db, const QString& tabela, const QString& campo,
                       int tamanho);

// The same for a field that may belong to the primary index: when it does,
// `PrimaryKey` is built again on the same fields in the same order, marked
// primary. A table without `PrimaryKey` fails with the message.
bool ReestruturarCampoChave(const db::Database& db, const QString& tabela, const QString& campo,
                            int tamanho);

}  // namespace mod_VerEstruturas
