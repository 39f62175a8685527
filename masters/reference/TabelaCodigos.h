#pragma once
// The rules the code-table windows share, on plain values and the database,
// so that tests call them without widgets: reading a typed code, proposing
// the next one, and the save of one record (existence test and write in one
// write transaction, so that two workstations never take the same code).

#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace db {
class Error;
class Recordset;
}  // namespace db

namespace TabelaCodigos {

// The code typed in a box, read as far as it reads as a number ("12ab" is
// 12); nothing for 0, a fraction or a number beyond the 16-bit range, which
// the column cannot hold.
std::optional<qint16> LerCodigo(const QString& texto);

// The highest code plus 1, at least `piso`; 1 (or `piso`) on an empty
// table. Past 32767 it proposes the lowest free code from `piso`, and 0
// when there is none.
qint16 ProximoCodigo(const db::Database& DBase, const QString& tabela, qint16 piso = 1);

// Whether the table holds the key, read afresh.
bool CodigoExiste(const db::Database& DBase, const QString& tabela, const QString& chave, const QVariant& valor);

enum class Gravacao { Gravado, Existe, NaoExiste };

// Adds (novo) or changes the current record of DN, after testing in the
// same write transaction that the key is free (adding) or still there
// (changing); `campos` writes the fields into DN. After a save the record
// written is DN's current one. Existe / NaoExiste write nothing (a key the
// engine finds taken is Existe too). Any other db::Error passes, with
// nothing written.
Gravacao Gravar(db::Recordset& DN, const db::Database& DBase, const QString& tabela, const QString& chave,
                const QVariant& valor, bool novo, const std::function<void(db::Recordset&)>& campos);

// Deletes the current record (one that another workstation deleted first
// counts as deleted) and makes the next one current, or the last one when
// it was the last. db::Error passes.
void Eliminar(db::Recordset& rs);

// The engine's refusal as the program reports errors ("E R R O").
void MostrarErro(const db::Error& erro);

// The window's place per user (LugarJanela): restoring tells an engine
// error and passes over it, storing is best effort; a place is never worth
// a window that does not open or close.
void RestaurarLugar(QWidget* janela);
void GravarLugar(QWidget* janela);

// A postal code from its four-digit prefix (1000 to 9999) and three-digit
// suffix (0 to 999), whole numbers both: prefix x 1000 + suffix; which part
// is wrong otherwise.
enum class ParteCodPostal { Nenhuma, Prefixo, Sufixo };
ParteCodPostal ValidarCodPostal(double prefixo, double sufixo);

// Formats shown in the grids and boxes.
QString FormatarCodPostal(const QVariant& codigo);   // "####-###"
QString FormatarDecimal(double valor);               // "0.000" in the user's locale
// A number as the user typed it: read in the user's locale, else its
// leading number with a full stop (0 without one).
double LerDecimal(const QString& texto);

}  // namespace TabelaCodigos
