#pragma once
// The animal card's work on its record: the four code lists, the cleared
// card of new-record mode, the find in the card's recordset, the
// initial-entry check and the save of the editable fields.

#include "masters/animals/card/ValoresFicha.h"
#include "masters/partners/GravacaoFicha.h"

#include <QString>

#include <optional>

class ComboNum;
class QComboBox;

namespace db {
class Database;
class Recordset;
}  // namespace db

namespace FichaAnimal {

// Each empties its list and fills it from its code table, item data the
// code, nothing selected; colours and situations widen their drop-down.
void PreencherAptidoes(QComboBox& Aptidao, const db::Database& DBase);
void PreencherCores(QComboBox& Cor, const db::Database& DBase);
void PreencherSituacoes(QComboBox& Situacao, const db::Database& DBase);
// The breeds by designation, found by code.
void PreencherRacas(ComboNum& Raca, const db::Database& DBase);

// The card of new-record mode. The first items' codes of the aptitude and
// situation lists (none when a list is empty) are what the lists select.
void LimparFicha(ValoresFicha& ficha, std::optional<qint32> primeiraAptidao,
                 std::optional<qint32> primeiraSituacao);

// The first record of DN that meets the condition the filter builder
// rendered (without WHERE) becomes current: true, and the card shows it.
// Otherwise the "not found" message, DN back on the record it was on, and
// false; a condition the engine refuses is told the same way.
bool ProcurarRegisto(db::Recordset& DN, const QString& criterio);

// True when the animal entered a holding's book without a document.
bool TemEntradaInicial(const db::Database& DBase, const QString& sAuricular);

enum class Gravacao {
    Gravada,
    NaoGravada,
    Recarregar,  // another workstation changed the record and the user kept that: show it as stored
};

// Saves the card's values into the current record of DN, with the checks,
// questions and messages of the save, in one transaction that writes
// nothing over a change another workstation saved since the record was
// shown (`mostrado`, taken then) unless the user, asked after the rollback,
// chooses to (and then only the fields the user changed). aviso: the
// birth-date warning is blinking (the stored date was not valid).
// valoresEntrada: the four number boxes were filled for this record, so
// they are written (when they read as numbers); otherwise the four fields
// keep what is stored.
Gravacao GravarFicha(db::Recordset& DN, const db::Database& DBase, const ValoresFicha& ficha, bool aviso,
                     bool valoresEntrada, const GravacaoFicha::Modo& mostrado);

}  // namespace FichaAnimal
