#include "data/lookups/Consulta.h"

#include "platform/db/Statement.h"

#include <QHash>

#include <memory>

namespace Consulta {

namespace {

// The prepared statements of one connection. While it holds any, a closed
// connection stays allocated (closed as a zombie until they go), so a new
// connection never has the old one's address: a change of either the
// object or its handle means another connection.
struct Preparados {
    const db::Connection* ligacao = nullptr;
    const void* handle = nullptr;
    QHash<QString, std::shared_ptr<db::Statement>> porSql;
};

thread_local Preparados preparados;

// A kept statement with its values bound, reset when the use ends so that
// it holds no lock between calls.
class Uso {
public:
    Uso(const db::Database& base, const QString& sql, const QVariantList& valores)
    {
        db::Connection& ligacao = base.connection();
        if (preparados.ligacao != &ligacao || preparados.handle != ligacao.handle()) {
            preparados.porSql.clear();
            preparados.ligacao = &ligacao;
            preparados.handle = ligacao.handle();
        }
        std::shared_ptr<db::Statement>& kept = preparados.porSql[sql];
        if (!kept)
            kept = std::make_shared<db::Statement>(ligacao, sql);
        // A use inside another use of the same text (a lookup called while
        // rows are read) gets a statement of its own.
        statement_ = kept.use_count() == 1 ? kept : std::make_shared<db::Statement>(ligacao, sql);
        statement_->bindAll(valores);
    }
    ~Uso() { statement_->reset(); }
    Uso(const Uso&) = delete;
    Uso& operator=(const Uso&) = delete;

    db::Statement& operator*() const { return *statement_; }
    db::Statement* operator->() const { return statement_.get(); }

private:
    std::shared_ptr<db::Statement> statement_;  // stays alive even if the cache is cleared meanwhile
};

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
    std::optional<QVariantList> linha;
    cadaLinha(
        sql, valores,
        [&](const db::Statement& consulta) {
            linha.emplace();
            for (int i = 0; i < consulta.columnCount(); ++i)
                linha->append(consulta.value(i));
            return false;
        },
        base);
    return linha;
}

std::optional<QVariant> primeiroCampo(const QString& sql, const QVariantList& valores, const db::Database& base)
{
    const auto linha = primeiraLinha(sql, valores, base);
    if (!linha)
        return std::nullopt;
    return linha->at(0);
}

void cadaLinha(const QString& sql, const QVariantList& valores, const std::function<bool(const db::Statement&)>& cada,
               const db::Database& base)
{
    Uso consulta(base, sql, valores);
    while (consulta->step())
        if (!cada(*consulta))
            return;
}

bool temLinhas(const QString& sql, const QVariantList& valores, const db::Database& base)
{
    return primeiraLinha(sql, valores, base).has_value();
}

}  // namespace Consulta
