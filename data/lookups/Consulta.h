#pragma once
// The two ways a lookup finds its record: a seek on a table's primary key
// and a query whose first row counts. Values always go in bound, never
// spliced; the table and field names are the caller's own constants. Each
// call reads and lets go before it returns, so it sees what is stored now.
// Engine errors (the file not open, a missing table) pass to the caller.

#include "core/ProgramState.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Consulta {

// The fields of the row whose primary key (the fields of chave, in order)
// equals the values, or nothing when no row does. Text keys compare as the
// table's key does (without regard to case).
std::optional<QVariantList> procurar(const QString& tabela, const QStringList& chave, const QVariantList& valores,
                                     const QStringList& campos, const db::Database& base = Arranque::DBase());

// The same for one field.
std::optional<QVariant> procurarCampo(const QString& tabela, const QStringList& chave, const QVariantList& valores,
                                      const QString& campo, const db::Database& base = Arranque::DBase());

// The first row of a query with its values bound, or nothing when it has
// no row.
std::optional<QVariantList> primeiraLinha(const QString& sql, const QVariantList& valores = {},
                                          const db::Database& base = Arranque::DBase());

// The first field of the first row, or nothing when there is no row.
std::optional<QVariant> primeiroCampo(const QString& sql, const QVariantList& valores = {},
                                      const db::Database& base = Arranque::DBase());

// Whether the query yields a row.
bool temLinhas(const QString& sql, const QVariantList& valores = {}, const db::Database& base = Arranque::DBase());

}  // namespace Consulta
