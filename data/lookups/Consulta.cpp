/*
 * procurar and procurarCampo build a SELECT from the field names. Every path then runs through
 * primeiraLinha, which binds the values in order and reads only the first row's columns.
 */
#include "data/lookups/Consulta.h"

#include "platform/db/Statement.h"

namespace Consulta {

namespace {

// For chave {A, B} and campos {X}, this builds SELECT X FROM <table> WHERE A = ? AND B = ? LIMIT
// 1, with each name quoted. The values must follow the order of chave.
QString sqlProcura(const QString& tabela, const QStringList& chave, const QStringList& campos,
                   const db::Database& base)
{
    QStringList colunas;
    for (const QString& campo : campos)
        colunas << db::Database::quote(campo);
    QStringList condicoes;
    for (const QString& campo : chave)
        condicoes << db::Database::quote(campo) + " = ?";
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1")
        .arg(colunas.join(", "), base.qualify(tabela), condicoes.join(" AND "));
}

}  // namespace

std::optional<QVariantList> procurar(const QString& tabela, const QStringList& chave, const QVariantList& valores,
                                     const QStringList& campos, const db::Database& base)
{
    return primeiraLinha(sqlProcura(tabela, chave, campos, base), valores, base);
}

std::optional<QVariant> procurarCampo(const QString& tabela, const QStringList& chave, const QVariantList& valores,
                                      const QString& campo, const db::Database& base)
{
    const auto linha = procurar(tabela, chave, valores, {campo}, base);
    if (!linha)
        return std::nullopt;
    return linha->at(0);
}

std::optional<QVariantList> primeiraLinha(const QString& sql, const QVariantList& valores, const db::Database& base)
{
    db::Statement consulta(base.connection(), sql);
    // The values fill the placeholders in list order.
    consulta.bindAll(valores);
    if (!consulta.step())
        return std::nullopt;
    QVariantList linha;
    // The row has one entry per selected column, in select order.
    for (int i = 0; i < consulta.columnCount(); ++i)
        linha << consulta.value(i);
    return linha;
}

std::optional<QVariant> primeiroCampo(const QString& sql, const QVariantList& valores, const db::Database& base)
{
    const auto linha = primeiraLinha(sql, valores, base);
    if (!linha)
        return std::nullopt;
    return linha->at(0);
}

bool temLinhas(const QString& sql, const QVariantList& valores, const db::Database& base)
{
    // The first row is fetched and thrown away; only whether it exists matters.
    return primeiraLinha(sql, valores, base).has_value();
}

}  // namespace Consulta
