#pragma once
// How a listing asks for its rows: one query, the names of its masters
// joined in it (LEFT JOIN, so a row whose master is gone still comes, with
// an empty name) instead of a look-up per row, conditions with bound
// values, and date ranges that take whole days.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db {
class Database;
class Recordset;
}  // namespace db

namespace listagens {

// Every stored value from the first moment of `de` to the last moment of
// `ate`, with a time of day or without: a date-and-time on the last day
// counts. An invalid bound leaves that side open; a reversed range selects
// nothing.
class IntervaloDias {
public:
    IntervaloDias(const QDate& de, const QDate& ate) : de_(de), ate_(ate) {}

    // The condition over a column the code names, with its values.
    QString Condicao(const QString& coluna) const;
    QVariantList Valores() const;

private:
    QDate de_;
    QDate ate_;
};

// The masters whose name a listing shows beside a row.
enum class Mestre {
    Proprietario,   // Proprietarios.Nome by owner number
    Exploracao,     // Exploracoes.Designacao by owner and mark
    Parque,         // Parques.Designacao by owner, mark and pen number
    Matadouro,      // Matadouros.Nome by code
    Cliente,        // Clientes.Nome by number
    Fornecedor,     // Fornecedores.Nome by number
    Transportador,  // Transportadores.Nome by number
    Raca,           // TbRacas.Designacao by code
    Aptidao,        // TbAptidao.Designacao by code
};

class ConsultaListagem {
public:
    // The source of the rows: a table and its alias ("Livros AS L"), or a
    // joined source the caller writes.
    explicit ConsultaListagem(const QString& origem);

    // Select-list entries, in order.
    ConsultaListagem& Campos(const QString& campos);
    // The master's name as column `alias`, found by the row's key columns
    // (in the master's key order).
    ConsultaListagem& Nome(Mestre mestre, const QString& alias, const QStringList& chaves);
    // ANDed conditions; every outside value goes in `valores`.
    ConsultaListagem& Onde(const QString& condicao, const QVariantList& valores = {});
    ConsultaListagem& Entre(const QString& coluna, const IntervaloDias& dias);
    ConsultaListagem& Ordem(const QString& ordem);

    QString Sql() const;
    QVariantList Valores() const;
    // The rows as a read-only snapshot.
    db::Recordset Abrir(const db::Database& base) const;

private:
    QString origem_;
    QStringList campos_;
    QStringList juncoes_;
    QStringList condicoes_;
    QVariantList valores_;
    QString ordem_;
};

}  // namespace listagens
