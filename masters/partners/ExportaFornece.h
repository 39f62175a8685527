#pragma once
// The export of suppliers as clients below its window: the lists it shows,
// and the creation of the clients in one write transaction.

#include "platform/db/Database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace ExportaFornece {

// Numero, Nome, Contribuinte and Marca of every row of the table (Clientes
// or Fornecedores) by number, as texts, one row after another (four texts
// each); an empty field gives "".
QList<QString> Ler(const db::Database& DBase, const QString& tabela);

// The numbers `Clientes` holds, in no order.
QList<qint32> NumerosClientes(const db::Database& DBase);

// One client per pair (new client number, supplier number), copied from the
// supplier's record as it is now, country and foreign postal code included.
// All or nothing in one write transaction: a number `Clientes` already holds
// or a supplier deleted meanwhile throws db::Error with nothing written.
void CriarClientes(const db::Database& DBase, const QList<QPair<qint32, qint32>>& pares);

// The splitter's stored offset: nothing when it does not read as a number.
std::optional<int> LerPosicao(const QString& texto);

}  // namespace ExportaFornece
